/*
 * Lays out the popup for a gift of unlimited lives and words its duration. DrawInfLifePopup only
 * builds the nodes and returns the frame's root, the time label and the claim button. The caller
 * has to fill the label, for which InfLifeTimeText makes the text, and to handle the button.
 */
#include "menu_pages/bank/inf_life_popup_view.h"

#include "engine/text/text.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/text_styles.h"
#include "foundation/widgets/buttons.h"
#include "foundation/widgets/kit.h"

namespace mv {
namespace {

constexpr Vec2 kFrameSize{900, 1160};
constexpr Place kGlow{Anchor::Top, {0, -10}, {520, 520}, {0.5f, 1}};
// Hung by its top edge, like the time and the description: the heart ends at 70 + 340 = 410, just
// where the time begins.
constexpr Place kHeart{Anchor::Top, {0, -70}, {360, 340}, {0.5f, 1}};
constexpr Place kInfinity{Anchor::Center, {0, 10}, {200, 104}};
constexpr Place kTime{Anchor::Top, {0, -410}, {420, 140}, {0.5f, 1}};
constexpr float kTimeSize = 120;
constexpr Place kDescription{Anchor::Top, {0, -560}, {740, 190}, {0.5f, 1}};
constexpr float kDescriptionSize = 52;
constexpr Place kButton{Anchor::Bottom, {0, 110}};

/// Up to this many minutes the time is told in minutes.
constexpr int kLastMinutes = 30;
constexpr int kMinutesPerHour = 60;

}  // namespace

InfLifePopupView DrawInfLifePopup(Node& layer) {
  const PopupFrame frame =
      AddPopupFrame(layer, "PurchaseInfLiveGiftPopup", kFrameSize, "InfLifeGift_Title");
  // Leaves the claim button as the only one showing here.
  frame.close.GetNode().SetActive(false);
  AddImage(frame.body, "Glow", "ui/glow", kGlow);
  Image& heart = AddImage(frame.body, "Heart", "menu_hud/heart", kHeart);
  AddImage(heart, "Infinity", "menu_hud/infinity", kInfinity);
  Text& time = AddLabel(frame.body, "Time", "", kTime, kTimeSize, TextStyles::kCounter);
  AddLocalizedParagraph(frame.body, "Description", "InfLifeGift_Description", kDescription,
                        kDescriptionSize);
  MVButton& claim = AddStyledButton(frame.body, "Claim", ButtonColor::Green,
                                    "free_Booster_Popup_Claim_Button", kButton);
  return {frame.root, time, claim};
}

// Puts the number straight before the short unit: 30 still counts as minutes, while 120 gives 2
// with the hour mark.
std::string InfLifeTimeText(int minutes) {
  if (minutes > kLastMinutes)
    return std::to_string(minutes / kMinutesPerHour) + Localized("Hours_Short");
  return std::to_string(minutes) + Localized("Minutes_Short");
}

}  // namespace mv
