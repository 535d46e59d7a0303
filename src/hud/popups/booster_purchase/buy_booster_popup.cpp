/*
 * Builds the cards off the left edge, slides them in, and later carries them off to the right
 * before destroying itself. Creation leaves everything out of sight and taps blocked, so nothing
 * can be used until `Show` has run its course. Both moves are timed by the first card, which is
 * the last to arrive and the last to leave. A tap on a price only emits the pack's index, and the
 * owner decides what follows.
 */
#include "hud/popups/booster_purchase/buy_booster_popup.h"

#include "engine/audio/sound_manager.h"
#include "engine/scene/screen.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/screens/level_texts.h"
#include "foundation/screens/click_block.h"
#include "foundation/sorting_layers.h"
#include "foundation/widgets/kit.h"
#include "foundation/widgets/rays.h"
#include "hud/popups/booster_purchase/booster_offers.h"

namespace mv::BasicMatch3 {
namespace {

// `shownX` is the resting place and `exitX` the end of the way out, before the extra margin of a
// wide screen. The entrance adds `kEnterDelay` to `enterDelay`, while the exit uses `exitDelay` as
// it is.
struct PanelLayout {
  float shownX, enterDelay;
  float exitX, exitDelay;
  /// A bigger pack shows a bigger heap.
  int pictureCount;
};

// In the order of `kBoosterPacks`, from left to right. The right card sets off first both ways, so
// that the cards behind it do not run into it.
constexpr PanelLayout kPanels[] = {
    {-330, 0.4f, 850, 0.4f, 1},
    {0, 0.25f, 1200, 0.2f, 2},
    {330, 0.1f, 1550, 0.11f, 3},
};
constexpr float kPanelY = -390;
constexpr Vec2 kPanelSize{320, 520};
constexpr float kStartX = -1200;

// The flow's `kPanelsMoveSeconds` has to keep up with these times and with the delays above.
constexpr float kEnterDelay = 0.1f;
constexpr float kMoveSeconds = 0.6f;
constexpr float kSettleSeconds = 0.2f;
// Above the top bar, which is at 8 in the same layer.
constexpr Sorting kBlockerSorting{Layer::HUD, 12};

/// How much further than on a phone each edge of the screen is.
float ExtraMargin() { return (TheScreen().Size().x - kReferenceScreen.x) / 2; }

// Fans the pictures out round the middle, smaller as they grow in number. One stands upright at
// 215 pixels; three are 171 pixels each, at 50, 0 and -50, turned by -14, 0 and 14 degrees.
void AddHeap(NodeArg parent, std::string_view picture, int count) {
  constexpr float kSpread = 50, kTilt = 14, kSize = 215, kShrink = 22;
  for (int i = 0; i < count; ++i) {
    const float side = (count - 1) / 2.f - i;
    const Place place{.position = {side * kSpread, 0}, .size = Vec2(kSize - kShrink * (count - 1))};
    AddImage(parent, "Booster", picture, place).GetNode().SetLocalRotation(-side * kTilt);
  }
}

}  // namespace

void BuyBoosterPopup::OnCreate() {
  for (int pack = 0; pack < std::ssize(panels_); ++pack) panels_[pack] = BuildPanel(pack);
  // A child of the last card, so it slides along with it. The cards must be built by now.
  Image& flag =
      AddPanel(*panels_.back(), "BestValue", "popups/sash", {Anchor::Top, {0, 4}, {330, 84}});
  GetNode().Add<LanguageM3BoosterPopup>().bestValue =
      AddLabel(flag, "Label", {}, {.position = {0, 7}, .size = {256, 56}}, 40, TextStyles::kOnRed);

  Image& plate =
      AddPanel(*this, "Info", "ui/well_dark", {.position = {0, 210}, .size = {980, 240}});
  AddLocalizedParagraph(plate, "Explanation", OfferOf(currentBooster_).explanationKey,
                        Place::Stretch(32), 66, TextStyles::kTitle);
  boosterInfo_ = plate.GetNode().Add<CanvasGroup>(0.f);
  closeButton = AddCloseButton(*this, {.position = {420, 0}, .size = Vec2(124)});
  // Starts at nothing, like the faded text above, and `Show` brings both in.
  closeButton->GetNode().SetLocalScale(0);
  disableClickObj_ = AddBlocker(*this, "DisableClick").GetNode();
  disableClickObj_->Add<Canvas>(kBlockerSorting);
  // Taps wait until the panels have come in.
  BlockClicks(*disableClickObj_, ClickBlockReason::BoosterPanel, true);
}

Node& BuyBoosterPopup::BuildPanel(int pack) {
  const BoosterOffer& offer = OfferOf(currentBooster_);
  const int amount = kBoosterPacks[pack].amount;
  // Each card starts the same distance left of its resting place, so all travel equally far in the
  // same time. With no extra margin, they start at -1530, -1200 and -870.
  const Vec2 start{kStartX - ExtraMargin() + kPanels[pack].shownX, kPanelY};
  Image& card = AddPanel(*this, fmt::format("Pack{}", amount), "popups/pack_card",
                         {.position = start, .size = kPanelSize});

  RectTransform& stage = AddRect(card, "Stage", {.position = {0, 92}});
  AddRays(stage, 280);
  AddHeap(stage, offer.picture, kPanels[pack].pictureCount);
  AddLabel(card, "Amount", fmt::format("x{}", amount), {.position = {0, -40}, .size = {240, 110}},
           88, TextStyles::kShinyTitle);

  MVButton& buy = AddStyledButton(card, fmt::format("Buy{}", amount), ButtonColor::Green, {},
                                  {Anchor::Bottom, {0, 98}, {276, 132}});
  AddImage(buy, "Gem", "ui/gem", {.position = {-80, 7}, .size = Vec2(72)});
  AddLabel(buy, "Price", std::to_string(offer.prices[pack]),
           {.position = {36, 8}, .size = {138, 84}}, 56, TextStyles::kOnGreen);
  // `pack` is captured by value, as it has to outlive this call.
  buy.onClick.Add(*this, [this, pack] { buyClicked.Emit(pack); });
  return card.GetNode();
}

void BuyBoosterPopup::Show() {
  Sounds().Play("packs_slide");
  for (int pack = 0; pack < std::ssize(panels_); ++pack) {
    Tween(*panels_[pack])
        .MoveLocalX(kPanels[pack].shownX, kMoveSeconds)
        .Delay(kEnterDelay + kPanels[pack].enterDelay)
        .Ease(Ease::OutBack);
  }
  boosterInfo_->Fade(*this, 1, kMoveSeconds).Delay(kEnterDelay);

  // The left card has the longest delay, so its arrival, at 1.1 seconds, is that of the whole row.
  // The close button grows only then, and taps are let through when it has finished, at 1.3.
  const float arrival = kEnterDelay + kPanels[0].enterDelay + kMoveSeconds;
  Tween(closeButton->GetNode()).Scale(1, kSettleSeconds).Delay(arrival).Ease(Ease::OutBack);
  After(arrival + kSettleSeconds,
        [this] { BlockClicks(*disableClickObj_, ClickBlockReason::BoosterPanel, false); });
}

void BuyBoosterPopup::Hide() {
  Sounds().Play("packs_slide");
  // Blocks taps before anything moves, so that no card can be bought on its way out.
  BlockClicks(*disableClickObj_, ClickBlockReason::BoosterPanel, true);
  for (int pack = 0; pack < std::ssize(panels_); ++pack) {
    Tween(*panels_[pack])
        .MoveLocalX(kPanels[pack].exitX + ExtraMargin(), kMoveSeconds)
        .Delay(kPanels[pack].exitDelay)
        .Ease(Ease::InOutBack);
  }
  boosterInfo_->Fade(*this, 0, kMoveSeconds / 2);
  Tween(closeButton->GetNode()).Scale(0, kSettleSeconds).Ease(Ease::InBack);
  // The left card is gone after 1 second, and the settling time is added before the node is
  // destroyed, at 1.2.
  After(kPanels[0].exitDelay + kMoveSeconds + kSettleSeconds, [this] { GetNode().Destroy(); });
}

}  // namespace mv::BasicMatch3
