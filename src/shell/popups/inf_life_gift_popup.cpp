#include "shell/popups/inf_life_gift_popup.h"

#include "engine/text/text.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/text_styles.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/buttons.h"
#include "foundation/widgets/kit.h"
#include "shell/main_menu/main_menu_popup_controller.h"

namespace mv {
namespace {

constexpr Vec2 kFrameSize{900, 1160};
constexpr Place kGlow{Anchor::Top, {0, -10}, {520, 520}, {0.5f, 1}};
constexpr Place kHeart{Anchor::Top, {0, -70}, {360, 340}, {0.5f, 1}};
constexpr Place kInfinity{Anchor::Center, {0, 10}, {200, 104}};
constexpr Place kTime{Anchor::Top, {0, -410}, {420, 140}, {0.5f, 1}};
constexpr float kTimeSize = 120;
constexpr Place kDescription{Anchor::Top, {0, -560}, {740, 190}, {0.5f, 1}};
constexpr float kDescriptionSize = 52;
constexpr Place kButton{Anchor::Bottom, {0, 110}};

/// Up to this, the number counts hours.
constexpr int kLastHours = 28;

constexpr PopupStyle kStyle{.sound = nullptr, .backdropFadesIn = false};

}  // namespace

std::string InfLifePopupMainMenu::TimeCaption(int amount) {
  return std::to_string(amount) + (amount > kLastHours ? "m" : "h");
}

InfLifePopupMainMenu& InfLifePopupMainMenu::Build(Node& layer,
                                                  MainMenuPopupController& controller) {
  const PopupFrame frame =
      AddPopupFrame(layer, "PurchaseInfLiveGiftPopup", kFrameSize, "InfLifeGift_Title");
  frame.close.GetNode().SetActive(false);
  auto& popup = frame.root.Add<InfLifePopupMainMenu>();
  AddImage(frame.body, "Glow", "ui/glow", kGlow);
  Image& heart = AddImage(frame.body, "Heart", "menu_hud/heart", kHeart);
  AddImage(heart, "Infinity", "menu_hud/infinity", kInfinity);
  popup.timeText = AddLabel(frame.body, "Time", "", kTime, kTimeSize, TextStyles::kCounter);
  AddLocalizedParagraph(frame.body, "Description", "InfLifeGift_Description", kDescription,
                        kDescriptionSize);
  popup.claimButton = AddStyledButton(frame.body, "Claim", ButtonColor::Green,
                                      "free_Booster_Popup_Claim_Button", kButton);
  popup.claimButton->onClick.Add(
      popup, [owner = Ref<MainMenuPopupController>(controller)] { owner->HideInfLivePopup(); });
  return popup;
}

void InfLifePopupMainMenu::Open(int amount) {
  infLifeClicked = false;
  infLifeClicked2 = false;
  timeText->SetText(TimeCaption(amount));
}

void RegisterInfLifeGiftPopup(PopupHost& host, MainMenuPopupController& controller) {
  host.Register(
      MVPopup::PopupType::InfLifePopup,
      [owner = Ref<MainMenuPopupController>(controller)](Node& layer) -> Node& {
        return InfLifePopupMainMenu::Build(layer, *owner).GetNode();
      },
      kStyle);
}

}  // namespace mv
