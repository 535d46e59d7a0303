/*
 * Builds the gift's popup with an empty amount and its panel switched off, then shows one gift
 * with it. `Open` writes the number and grows the panel; the button runs `Claim`, which shrinks
 * the panel and calls `onClaimed`. `claimed_` is never cleared here, so a popup that has been
 * claimed does not answer its button again.
 */
#include "shell/popups/gem_gift_popup.h"

#include "foundation/localization/labels.h"
#include "foundation/widgets/animations.h"
#include "foundation/widgets/kit.h"

namespace mv {
namespace {

constexpr Vec2 kFrameSize{900, 1260};
constexpr Place kIllustration{Anchor::Top, {0, -90}, {460, 420}, {0.5f, 1}};
constexpr Place kGem{Anchor::Top, {-80, -520}, {110, 110}, {0.5f, 1}};
constexpr Place kAmount{Anchor::Top, {50, -505}, {260, 150}, {0.5f, 1}};
constexpr float kAmountSize = 120;
constexpr Place kDescription{Anchor::Top, {0, -660}, {740, 170}, {0.5f, 1}};
constexpr float kDescriptionSize = 52;
constexpr Place kButton{Anchor::Bottom, {0, 110}};

}  // namespace

GemGiftPopup& GemGiftPopup::Build(Node& layer) {
  RectTransform& root = AddStretch(layer, "AdminGiftPopup");
  auto& popup = root.GetNode().Add<GemGiftPopup>();
  const PopupFrame frame = AddPopupFrame(root, "Panel", kFrameSize, "GemGift_Title");
  frame.close.GetNode().SetActive(false);
  popup.panel = frame.root;
  AddImage(frame.body, "Illustration", "menu/gem_gift", kIllustration);
  AddImage(frame.body, "Gem", "ui/gem", kGem);
  popup.amountText = AddLabel(frame.body, "Amount", "", kAmount, kAmountSize, TextStyles::kTitle);
  AddLocalizedParagraph(frame.body, "Description", "GemGift_Description", kDescription,
                        kDescriptionSize);
  popup.button =
      AddStyledButton(frame.body, "Claim", ButtonColor::Green, "GemGift_Button", kButton);
  popup.button->onClick.Add(popup, [&popup] { popup.Claim(); });
  frame.root.SetActive(false);
  return popup;
}

void GemGiftPopup::Open(int amount) {
  amountText->SetText(std::to_string(amount));
  GetNode().SetActive(true);
  Animations::ScalePanelUp(*panel, 0, 1);
}

void GemGiftPopup::Claim() {
  // The exchange reads the old flag and sets it in one step: the first tap gets false and goes on,
  // and a later one gets true and returns, even while the panel is still shrinking.
  if (std::exchange(claimed_, true)) return;
  Animations::ScalePanelDown(*panel, 1);
  onClaimed();
}

}  // namespace mv
