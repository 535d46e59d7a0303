/*
 * Keeps the hit points of a row of rats and shows them as text, bars and colours. Damage passes
 * through HitDamage, which lowers ratsData at once, while the Delay routine updates the display
 * later and then hides the dead. Until then the numbers run ahead of the screen, and target
 * picking and AllRatsDead go by the numbers. Initialize has to run before the first hit, because
 * it builds the lists that share an index with ratsObj.
 */
#include "battle/rats/legacy/rat_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/detection/swap_data.h"
#include "engine/core/random.h"
#include "engine/ui/builders.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kMissileSeconds = 1.9f;
constexpr float kLeaveDelay = 1.9f;
constexpr float kBarSeconds = 1;
constexpr float kColorSeconds = 0.75f;
constexpr float kZoneBorders[] = {-2.5f, 0, 2.5f};
constexpr float kDiscoDamage = 2;

struct ComboHits {
  ComboType combo;
  int missiles = 0;
  /// These land at once.
  int randomHits = 0;
  bool hitsAbove = false;
};

using enum ComboType;
// Columns are missiles, randomHits and hitsAbove. A horizontal double with a triple, for instance,
// makes 3 random hits and 1 on the rat above, 4 points in all. A combo without a row here does no
// damage, apart from the two disco balls handled in CheckComboDamage.
constexpr ComboHits kComboHits[] = {
    {SingleFirework_SingleFirework, 3},
    {SingleFirework_TripleFirework, 5},
    {TripleFirework_TripleFirework, 7},
    {SingleFirework_DoubleHorizontalFirework, 0, 1, true},
    {SingleFirework_DoubleVerticalFirework, 0, 1, true},
    {DoubleFireworkHorizontal_DoubleFireworkHorizontal, 0, 0, true},
    {DoubleFireworkHorizontal_DoubleFireworkVertical, 0, 0, true},
    {DoubleFireworkVertical_DoubleFireworkVertical, 0, 0, true},
    {DoubleFireworkHorizontal_TripleFirework, 0, 3, true},
    {DoubleFireworkVertical_TripleFirework, 0, 3, true},
};

// The limits are inclusive: 3 of 4 points is 0.75 and still takes the first colour. A share below
// 0, left by a killing blow, takes the last.
Color ColorOf(float share) {
  if (share >= 0.75f) return Color::Bytes(125, 231, 11);
  if (share >= 0.5f) return Color::Bytes(242, 229, 0);
  if (share >= 0.25f) return Color::Bytes(233, 151, 0);
  return Color::Bytes(231, 11, 22);
}

}  // namespace

void RatController::Initialize() {
  ratsData.clear();
  hpImg_.clear();
  ratsPos_.clear();
  for (int i = 0; i < std::ssize(ratsObj); ++i) {
    ratsData.push_back({ratsHps.at(i)});
    hpImg_.emplace_back(ratsHealthBar.at(i)->Require<Image>())->fillAmount = 1;
    // Positions are read once, so the targets handed to missiles stay where the rats stood at this
    // moment.
    ratsPos_.push_back(ratsObj[i]->Position());
    RefreshTMP(i);
  }
}

void RatController::RefreshTMP(int index) {
  ratsTextHp.at(index)->SetText(fmt::format("{}", ratsData.at(index).hp));
  ratsTextHp[index]->color = ColorOf(1);
}

void RatController::HitDamage(float decrease, int index, float delay, bool refresh) {
  ratsData.at(index).RatHitDamage(decrease);
  if (refresh) Run(Delay(index, delay));
}

Routine RatController::Delay(int index, float delay) {
  // The points are read after the wait, so hits booked meanwhile already show. If two missiles
  // pick a rat with 3 points, the first refresh shows 1.
  co_await Seconds(delay);
  RefreshTMP(index);
  ChangeHP(ratsData[index].hp, 0, index);
  co_await Seconds(kLeaveDelay);
  CheckMouseDead();
}

void RatController::ChangeHP(float hp, float delay, int index) {
  Tween(*hpImg_[index], &Image::fillAmount, hp / ratsHps[index], kBarSeconds)
      .Ease(Ease::Linear)
      .Delay(delay);
  // Only the colour follows this: writing it back to the rat would undo the hits made meanwhile.
  TweenValue(ratsData[index].hp, hp, kColorSeconds, [this, index](float shown) {
    hpImg_[index]->color = ratsTextHp[index]->color = ColorOf(shown / ratsHps[index]);
  }).Ease(Ease::Linear);
}

int RatController::GetRandomRatIndex() const {
  std::vector<int> living;
  for (int i = 0; i < std::ssize(ratsData); ++i) {
    if (ratsData[i].hp > 0) living.push_back(i);
  }
  // Damage is booked at once, so later missiles of a combo avoid rats that earlier ones have
  // already doomed. With none left, rat 0 is returned: its points stay as they are, but the
  // missile still gets a place to fly to.
  return living.empty() ? 0 : RulesRandom().Pick(living);
}

Vec2 RatController::HitAtRandom(float delay) {
  const int index = GetRandomRatIndex();
  HitDamage(1, index, delay, true);
  return ratsPos_[index];
}

Vec2 RatController::SingleFireWorkDamage() { return HitAtRandom(kMissileSeconds); }

Vec2 RatController::HitRandomRat() { return HitAtRandom(0); }

void RatController::DoubleVerticalFireWorkDamage(Vec2 firework) {
  // The count of borders at or left of x is the rat's index: x = -3 gives 0, x = 0 gives 2, x = 3
  // gives 3. This needs four rats, as HitDamage throws on an index out of range.
  const int index = std::ranges::count_if(kZoneBorders, [&](float x) { return firework.x >= x; });
  // The higher the firework starts, the sooner it hits: y = 5.49 gives 11.5 / 23 = 0.5 seconds.
  const float flightSeconds = 11.5f / (firework.y + 17.51f);
  HitDamage(1, index, flightSeconds, true);
}

std::vector<Vec2> RatController::CheckComboDamage(ComboType comboType, Vec2 firework) {
  if (comboType == DiscoBall_DiscoBall) {
    for (int i = 0; i < std::ssize(ratsData); ++i) HitDamage(kDiscoDamage, i, 0, true);
  }
  std::vector<Vec2> targets;
  const ComboHits* hits = std::ranges::find(kComboHits, comboType, &ComboHits::combo);
  if (hits == std::end(kComboHits)) return targets;
  for (int i = 0; i < hits->missiles; ++i) targets.push_back(SingleFireWorkDamage());
  for (int i = 0; i < hits->randomHits; ++i) targets.push_back(HitRandomRat());
  if (hits->hitsAbove) DoubleVerticalFireWorkDamage(firework);
  return targets;
}

void RatController::CheckMouseDead() {
  for (int i = 0; i < std::ssize(ratsData); ++i) {
    // Goes through the whole list, so a rat killed without a refresh leaves at the next check too.
    // It is hidden, not removed, which keeps the indices valid.
    if (ratsData[i].hp <= 0) ratsObj[i]->SetActive(false);
  }
}

bool RatController::AllRatsDead() const {
  // Also true for an empty list, and so before Initialize.
  return std::ranges::none_of(ratsData, [](const Rat& rat) { return rat.hp > 0; });
}

}  // namespace mv::BasicMatch3
