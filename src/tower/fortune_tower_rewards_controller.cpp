/*
 * Drives the row of won cards: a pick reveals its slot, re-centres the row, and after a short
 * delay scrolls if needed and flies the picture in. Whether a slot's node is active is the only
 * record of it being shown, and counting, layout and scrolling all read that flag. `Init` must run
 * before the first pick, since until then no type has a slot and a pick does nothing.
 * `imgFlayingCard` has to be set by the time the flight starts, half a second after the pick.
 */
#include "tower/fortune_tower_rewards_controller.h"

#include <vector>

#include "engine/audio/sound_manager.h"
#include "engine/ui/builders.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tower/fortune_tower_earned_card.h"
#include "tower/tower_pictures.h"
#include "tower/tower_rewards.h"

namespace mv {
namespace {

/// Along the foot of the screen, under the claim button.
constexpr Place kStripPlace{Anchor::Bottom, {0, 40}, {1080, 270}, {0.5f, 0}};

// Both routes start the flight 0.5 s after the pick: 0.1 + 0.4 with a scroll, 0.1 + (0.5 - 0.1)
// without. Keep `kScroll` below `kScrollToFlight`, because the flight reads the slot's position
// once, at its start, and would miss a row still moving.
constexpr float kBeforeScroll = 0.1f, kScroll = 0.3f, kScrollToFlight = 0.4f;
constexpr float kBeforeFlight = 0.5f;
constexpr float kFlight = 0.3f, kFlightScale = 0.5f;
constexpr float kSoundAfterFlightStart = 0.1f, kSoundAfterPunch = 0.1f;
constexpr Vec2 kPunch{0.15f, 0.15f};
constexpr float kPunchSeconds = 0.3f;
constexpr int kPunchVibrato = 1;
constexpr float kPunchElasticity = 0;

}  // namespace

FortuneTowerRewardsController& FortuneTowerRewardsController::Build(Node& parent) {
  Node& node = AddRect(parent, "EarnedStrip", kStripPlace).GetNode();
  AddImage(node, "Shelf", tower::kStrip, Place::Stretch());
  auto& strip = node.Add<FortuneTowerRewardsController>();
  strip.container = AddRect(node, "Row", {.size = {0, FortuneTowerEarnedCard::kSize.y}}).GetNode();
  strip.earnedCardPrefab = &FortuneTowerEarnedCard::Build;
  return strip;
}

void FortuneTowerRewardsController::Init() {
  for (std::size_t i = 0; i < earnedCardArr.size(); ++i) {
    FortuneTowerEarnedCard& slot =
        (earnedCardPrefab ? earnedCardPrefab : &FortuneTowerEarnedCard::Build)(*container);
    // The type goes in before the slot's `Init`, which takes no arguments.
    slot.cardType = tower::kRewardRows[i].card;
    slot.Init();
    earnedCardArr[i] = slot;
  }
}

FortuneTowerEarnedCard* FortuneTowerRewardsController::SlotOf(CardType card) const {
  for (const Ref<FortuneTowerEarnedCard>& slot : earnedCardArr) {
    if (slot && slot->cardType == card) return slot.Get();
  }
  return nullptr;
}

int FortuneTowerRewardsController::ShownCount() const {
  int shown = 0;
  for (const Ref<FortuneTowerEarnedCard>& slot : earnedCardArr) {
    if (slot && slot->GetNode().IsActiveSelf()) ++shown;
  }
  return shown;
}

// A count of 3 at a worth of 2 adds 6; a type without a reward row adds nothing.
float FortuneTowerRewardsController::GetTotalValue() const {
  float value = 0;
  for (const Ref<FortuneTowerEarnedCard>& slot : earnedCardArr) {
    if (!slot) continue;
    if (const tower::RewardRow* row = tower::RewardRowOf(slot->cardType)) {
      value += static_cast<float>(slot->earnedCardCount) * row->valuePerSticker;
    }
  }
  return value;
}

void FortuneTowerRewardsController::SlideContainerAndFlyCard(CardType cardTypeX) {
  FortuneTowerEarnedCard* target = SlotOf(cardTypeX);
  if (!target) return;
  // Activated first, so that both the layout and the count below include the new slot.
  target->GetNode().SetActive(true);
  Arrange();
  const bool scrolls = ShownCount() > kSlotsInView;
  After(kBeforeScroll, [this, slot = Ref<FortuneTowerEarnedCard>(*target), scrolls] {
    if (!slot) return;
    if (scrolls) {
      Scroll(*slot);
      After(kScrollToFlight, [this, slot] {
        if (slot) Fly(*slot, /*soundAfterLanding=*/true);
      });
    } else {
      After(kBeforeFlight - kBeforeScroll, [this, slot] {
        if (slot) Fly(*slot, /*soundAfterLanding=*/false);
      });
    }
  });
}

void FortuneTowerRewardsController::Arrange() {
  std::vector<Node*> shown;
  for (const Ref<FortuneTowerEarnedCard>& slot : earnedCardArr) {
    if (slot && slot->GetNode().IsActiveSelf()) shown.push_back(&slot->GetNode());
  }
  // Six slots give a middle of 2.5, so they lie at -490, -294, -98, 98, 294 and 490. With none
  // shown the subtraction wraps, but the loop then never uses the result.
  const float middle = static_cast<float>(shown.size() - 1) / 2;
  for (std::size_t k = 0; k < shown.size(); ++k) {
    shown[k]->SetLocalPosition({(static_cast<float>(k) - middle) * kSlotPitch, 0});
  }
}

void FortuneTowerRewardsController::Scroll(FortuneTowerEarnedCard& target) {
  std::vector<Node*> shown;
  for (const Ref<FortuneTowerEarnedCard>& slot : earnedCardArr) {
    if (slot && slot->GetNode().IsActiveSelf()) shown.push_back(&slot->GetNode());
  }
  const int n = static_cast<int>(shown.size());
  // These indices need at least three shown slots; the caller scrolls only after counting more
  // than five.
  thirdTransform = *shown[2];
  lastThirdTransform = *shown[static_cast<std::size_t>(n - 3)];
  Node* to = &target.GetNode();
  // With six slots, a target at index 5 is clamped to index 3, so a centred row shifts left by
  // half a pitch.
  if (to->Position().x < thirdTransform->Position().x) to = thirdTransform.Get();
  if (to->Position().x > lastThirdTransform->Position().x) to = lastThirdTransform.Get();
  // The strip's own middle stands for the middle of the screen, wherever the scene puts it.
  const float by = GetNode().Position().x - to->Position().x;
  // The shift is relative and measured from current positions, so an earlier scroll's offset is
  // already accounted for.
  Tween(*container).MoveX(by, kScroll).Relative();
}

// Without a scroll the sound comes as the picture sets off; after one, once it has landed.
void FortuneTowerRewardsController::Fly(FortuneTowerEarnedCard& target, bool soundAfterLanding) {
  const Ref<FortuneTowerEarnedCard> slot = target;
  const auto punch = [this, slot, soundAfterLanding] {
    if (!slot) return;
    Tween(slot->GetNode()).PunchScale(kPunch, kPunchSeconds, kPunchVibrato, kPunchElasticity);
    if (soundAfterLanding) {
      After(kSoundAfterPunch, [] { Sounds().Play(tower::kSoundItemAdded); });
    }
  };
  if (!soundAfterLanding) {
    After(kSoundAfterFlightStart, [] { Sounds().Play(tower::kSoundItemAdded); });
  }
  // Without a picture the slot still gets its punch, and its sound.
  if (!imgFlayingCard) {
    punch();
    return;
  }
  Node& flying = imgFlayingCard->GetNode();
  // Released at take-off, so a picture handed over for the next pick is not mixed up with the one
  // in flight.
  imgFlayingCard = nullptr;
  Tween(flying).Move(target.GetNode().Position(), kFlight).OnComplete(punch);
  // Shrinking takes as long as the move, so the picture is destroyed as it lands.
  Tween(flying).Scale(kFlightScale, kFlight).OnComplete([made = Ref<Node>(flying)] {
    if (made) made->Destroy();
  });
}

}  // namespace mv
