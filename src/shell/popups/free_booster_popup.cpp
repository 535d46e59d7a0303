/*
 * Builds a gift popup with one overlapping panel for each booster it knows, then shows the panel
 * that fits the gift. Build makes the panels in the order of a shared booster list, and
 * ShowPanelOf walks the same list to switch one on and the rest off. Build itself leaves them all
 * active, so ShowPanelOf must run before the player sees the popup. The claim button closes it
 * through the scene controller.
 */
#include "shell/popups/free_booster_popup.h"

#include "engine/text/text.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/text_styles.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/buttons.h"
#include "foundation/widgets/kit.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene_controller.h"

namespace mv {
namespace {

constexpr Vec2 kFrameSize{900, 1180};
// Glow, plate and picture share a centre 320 below the top: 40 plus half of 560, 130 plus half of
// 380, and 170 plus half of 300. Resizing one means shifting its offset by half the change.
constexpr Place kGlow{Anchor::Top, {0, -40}, {560, 560}, {0.5f, 1}};
constexpr Place kPlate{Anchor::Top, {0, -130}, {380, 380}, {0.5f, 1}};
constexpr Place kPicture{Anchor::Top, {0, -170}, {300, 300}, {0.5f, 1}};
constexpr Place kInfo{Anchor::Top, {0, -570}, {760, 200}, {0.5f, 1}};
constexpr float kInfoSize = 54;
// Overlaps the picture's lower right corner: the picture ends 150 right of the middle and 470
// down, while the count starts at 50 and 420.
constexpr Place kCountPlace{Anchor::Top, {150, -420}, {200, 120}, {0.5f, 1}};
constexpr float kCountSize = 96;
constexpr Place kButton{Anchor::Bottom, {0, 110}};

/// Given at once, whatever booster it is.
constexpr std::string_view kCountCaption = "x3";

/// The backdrop is up, all but clear, before the popup grows half a second later.
constexpr PopupStyle kStyle{.sound = nullptr,
                            .showDelay = 0.5f,
                            .backdropStaysWhileQueued = true,
                            .preDarkenedAlpha = 0.01f};

// Holds views, not copies, so the strings must outlive it; the literals returned by LookOf do.
struct PanelLook {
  std::string_view picture;
  std::string_view infoKey;
};

// Picks the picture and the text key for a booster.
constexpr PanelLook LookOf(BoosterType booster) {
  switch (booster) {
    case BoosterType::Disco:
      return {"power_ups/disco_ball", "free_Booster_Popup_Disco_Info"};
    case BoosterType::Triple:
      return {"power_ups/triple", "free_Booster_Popup_Triple_Info"};
    case BoosterType::Double:
      return {"power_ups/double_horizontal", "free_Booster_Popup_Double_Info"};
    case BoosterType::HammerLevel1:
      return {"boosters/hammer_1", "free_Booster_Popup_Hammer1_Info"};
    case BoosterType::HammerLevel2:
      return {"boosters/hammer_2", "free_Booster_Popup_Hammer2_Info"};
    case BoosterType::HammerLevel3:
      return {"boosters/hammer_3", "free_Booster_Popup_Hammer3_Info"};
    // Any booster not named above gets the paw and the glove text, so a new one added to the panel
    // list needs its own case here.
    default:
      return {"boosters/paw", "free_Booster_Popup_Glove_Info"};
  }
}

}  // namespace

FreeBoosterPopup& FreeBoosterPopup::Build(Node& layer, MainMenuPopupController& controller) {
  const PopupFrame frame =
      AddPopupFrame(layer, "FreeBoosterPopup", kFrameSize, "free_Booster_Popup_Sign");
  // The gift is given already: the claim is the only way out.
  frame.close.GetNode().SetActive(false);
  auto& popup = frame.root.Add<FreeBoosterPopup>();
  popup.freeBoosterSign = frame.title;
  AddImage(frame.body, "Glow", "ui/glow", kGlow);
  AddImage(frame.body, "Plate", "ui/round_wood", kPlate);
  // The index ties a panel to its booster: slot i always belongs to kPanelBoosters[i], and
  // ShowPanelOf relies on that.
  for (std::size_t i = 0; i < kPanelBoosters.size(); ++i) {
    const PanelLook look = LookOf(kPanelBoosters[i]);
    // Each panel fills the whole body, so they lie on top of one another and just one should be
    // active.
    Node& panel =
        AddRect(frame.body, "Panel" + std::string(ToString(kPanelBoosters[i])), Place::Stretch())
            .GetNode();
    AddImage(panel, "Picture", look.picture, kPicture);
    AddLocalizedParagraph(panel, "Info", look.infoKey, kInfo, kInfoSize);
    popup.boosterInfoPanelsForRewardPopup[i] = panel;
  }
  // Added after the panels so that it is drawn over the picture it overlaps. The caption is the
  // same for every booster, so it sits outside the panels.
  popup.freeBosterCountText =
      AddLabel(frame.body, "Count", kCountCaption, kCountPlace, kCountSize, TextStyles::kCounter)
          .GetNode();
  popup.claim = AddStyledButton(frame.body, "Claim", ButtonColor::Green,
                                "free_Booster_Popup_Claim_Button", kButton);
  popup.claim->onClick.Add(popup, [owner = Ref<MainMenuPopupController>(controller)] {
    // Goes through the scene controller and does not hide the popup directly, so closing stays
    // with the code that handles the reward.
    owner->mmscRef->CloseFreeBoosterRewardPopup();
  });
  return popup;
}

// Sets every panel on each call, so it can be called again for another booster. For one that is
// not in the list, no panel stays active, and just the glow, plate, count and button remain.
void FreeBoosterPopup::ShowPanelOf(BoosterType booster) {
  for (std::size_t i = 0; i < kPanelBoosters.size(); ++i) {
    boosterInfoPanelsForRewardPopup[i]->SetActive(kPanelBoosters[i] == booster);
  }
}

// The builder returns with all panels still active; choosing one is left to whoever shows the
// popup.
void RegisterFreeBoosterPopup(PopupHost& host, MainMenuPopupController& controller) {
  host.Register(
      MVPopup::PopupType::FreeBoosterPopup,
      [owner = Ref<MainMenuPopupController>(controller)](Node& layer) -> Node& {
        return FreeBoosterPopup::Build(layer, *owner).GetNode();
      },
      kStyle);
}

}  // namespace mv
