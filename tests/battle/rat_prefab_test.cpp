/*
 * Follows single rats through hits, moves, attacks and death in a running battle, and ends with a
 * table of clip names that needs no battle. Damage shows up in two places at different times: the
 * zone's health data changes first, and the rat's own data and bar follow when the missile lands.
 * Many checks rest on that gap, so they wait for one or the other before they look.
 */
#include "battle/battle_fixture.h"
#include "battle/rats/rat_health_bar.h"
#include "engine/ui/builders.h"

namespace mv::BasicMatch3 {
namespace {

using enum RatType;
using testing::ElementsAre;
using Rats = BattleTest;

TEST_F(Rats, TheBarMovesWhenTheMissileLandsAndNotBefore) {
  Fight({{{4}, {10}, {10}, {10}}});
  const RatHealthBar& bar = *Rat(1).healthBar;
  DoubleTap(0);
  WaitUntil([&] { return Health().GetZoneHealthData(1)->health == 3; });
  // A few frames more, so that a bar that reacted to the zone's data too early would already have
  // begun to move.
  Tick(3);
  EXPECT_EQ(bar.healthFillImage->fillAmount, 1);
  EXPECT_EQ(bar.healthText->color, Color::Bytes(125, 231, 11));

  WaitUntil([&] { return Rat(1).Data().health == 3; });
  RunFor(0.2f);
  // The bar goes from 4/4 to 3/4. After 0.2 seconds it is halfway, at 0.875, and after 0.45 it has
  // come to rest at 0.75.
  EXPECT_NEAR(bar.healthFillImage->fillAmount, 0.875f, 0.02f);
  RunFor(0.25f);
  EXPECT_FLOAT_EQ(bar.healthFillImage->fillAmount, 0.75f);
  EXPECT_EQ(bar.healthFillImage->color, Color::Bytes(242, 229, 0));
  EXPECT_EQ(bar.healthText->color, Color::Bytes(242, 229, 0)) << "the number in the bar's colour";
  EXPECT_EQ(bar.healthText->GetText(), "3");
  EXPECT_GE(Hud().ratDamages[0], 1);
}

TEST_F(Rats, ADeadRatLeavesItsFlagAndIsMournedOnce) {
  Fight();
  int deaths = 0;
  Rat(2).HandleDead.Set(Level(), [&](RatPrefab&, const RatData&) { ++deaths; });
  Strike(2, 4);
  Strike(2, 6);
  // Two strikes are on their way, but the rat holds a single damage lock for both.
  EXPECT_EQ(Locks("rat damage"), 1);
  EXPECT_EQ(deaths, 0);

  WaitUntil([&] { return deaths > 0; });
  EXPECT_EQ(Locks("rat damage"), 0);
  // The damage lock has given way to the one for the death, so the board is still held while the
  // rat goes down.
  EXPECT_EQ(Locks("rat dead"), 1);
  // A strike on a dead rat must neither call the handler nor play the sound a second time.
  Strike(2, 1);
  RunFor(4);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(std::ranges::count(sounds, "rat_defeated"), 1);
  EXPECT_TRUE(Level().locks.AllAnimationsStoppedForPopups());

  const Node& rat = Rat(2).GetNode();
  EXPECT_FALSE(rat.Find("Figure")->IsActiveSelf());
  EXPECT_FALSE(rat.Find("HealthBar")->IsActiveSelf());
  // This also asks about the parents, so the rat's own node has to stay active while its figure
  // and bar are hidden.
  EXPECT_TRUE(rat.Find("Flag")->IsActiveInHierarchy());
  EXPECT_EQ(rat.Find("Flag")->Require<Image>().color, kWhite);
}

TEST_F(Rats, AGuardLosesItsArmourToFireworksAndPutsItBackOn) {
  Fight({{{10, GuardedMouse2, 2}, {10}, {10}, {10}}});
  const RatData& guard = Rat(1).Data();
  // A move made with the armour on does not count towards putting it back: after the loss the
  // guard still waits for two full moves.
  Hud().OnPlayerMoved();
  Strike(1, 2, RatDamageType::Firefly);
  // Fireflies do nothing to armour. Fireworks take one layer per strike here, and those strikes
  // are not counted as hits.
  EXPECT_EQ(guard.armor, 2);
  Strike(1, 1);
  Strike(1, 1);
  EXPECT_EQ(guard.armor, 0);
  EXPECT_EQ(Hud().boardTotalHits, 0);
  Strike(1, 3, RatDamageType::Firefly);
  // With the armour gone the three fireflies reach the rat: 10 - 3 = 7.
  EXPECT_EQ(guard.health, 7);
  EXPECT_THAT(Hud().ratDamages, ElementsAre(3, 0, 0, 0));

  Hud().OnPlayerMoved();
  Hud().PlaySpecialRatAnimation();
  EXPECT_EQ(guard.armor, 0);
  Hud().OnPlayerMoved();
  EXPECT_TRUE(Hud().HasAnyRatTakenObstacle());
  // A guard that is ready to put its armour on is not reported as about to attack.
  EXPECT_FALSE(Hud().HasAnyRatWillAttack());
  Hud().PlaySpecialRatAnimation();
  EXPECT_EQ(Health().GetZoneHealthData(1)->armor, 2);
  EXPECT_EQ(guard.currentCoolDown, 2);
}

TEST_F(Rats, AnAttackerCountsMovesAndHoldsTheTurnWhileItAttacks) {
  Fight({{{10, Stone, 3, 2}, {10}, {10}, {10}}});
  // Its count stands at 2 of 3. This move brings it to 1, when it takes up the stone but still
  // refuses to attack; the next brings it to 0.
  Hud().OnPlayerMoved();
  EXPECT_TRUE(Hud().HasAnyRatTakenObstacle());
  EXPECT_FALSE(Rat(1).DoAttack());
  Hud().OnPlayerMoved();
  EXPECT_TRUE(Hud().HasAnyRatWillAttack());

  ASSERT_TRUE(Rat(1).DoAttack());
  RunFor(0.95f);
  // The lock is still held at 0.95 seconds and gone at 1, and the count is then back at its full
  // 3.
  EXPECT_EQ(Locks("rat attack"), 1);
  RunFor(0.05f);
  EXPECT_EQ(Locks("rat attack"), 0);
  EXPECT_EQ(Rat(1).GetCurrentCoolDown(true), 3);

  Strike(1, 10);
  // A dead rat reports -1, which no waiting rat could be taken for.
  EXPECT_EQ(Rat(1).GetCurrentCoolDown(true), -1);
}

TEST_F(Rats, EveryTypeGetsThroughItsWholeLifeWithTheClipsItHas) {
  // Stone has to remain the last value of the enum for this loop to reach all the types.
  for (int number = 1; number <= static_cast<int>(Stone); ++number) {
    SCOPED_TRACE(number);
    Fight({{{9, static_cast<RatType>(number), 2}, {10}, {10}, {10}}});
    RatPrefab& rat = Rat(1);
    // The four small strikes take at most 4 of the 9 points, so the rat lives through all the
    // steps and the defeat is left to the last strike.
    const std::function<void()> life[] = {
        [&] { Strike(1, 1, RatDamageType::Firefly); },
        [&] { Strike(1, 1); },
        [&] { Strike(1, 1); },
        [&] { rat.OnPlayerMoved(), rat.PlaySpecialRatAnimation(); },
        [&] { Strike(1, 1); },
        [&] { rat.OnPlayerMoved(), rat.DoAttack(); },
        [&] { rat.PlayOutOfMovesAnimation(), rat.PlayIdleAnimation(false); },
    };
    for (const auto& step : life) {
      step();
      RunFor(3);
      EXPECT_THAT(std::string(rat.CurrentClip()), testing::StartsWith("idle"));
    }
    Strike(1, 9);
    RunFor(3);
    EXPECT_THAT(std::string(rat.CurrentClip()), testing::StartsWith("defeat"));
    EXPECT_THAT(errors.Take(), testing::IsEmpty());
  }
}

// The clip being played counts as well as the data. Water with one move to go stays in idle_normal
// until take_obstacle plays, and then continues in idle_obstacle. A guard down to one layer still
// uses hit_obstacle2 if it was in idle_obstacle2, but its next idle is idle_obstacle.
TEST(RatClips, FollowWhatTheRatCarries) {
  struct Case {
    RatType type;
    int coolDown, armor;
    const char* current;
    // In the order in which the loop below asks for them. An empty name stands for a type without
    // such a clip.
    std::vector<std::string> idleHitDefeatGloat;
  };
  // clang-format off
  const Case cases[] = {
      {Type1, 0, 0, "idle_normal", {"idle_normal", "hit_normal", "defeat_normal", "oom_normal"}},
      {Type5, 0, 0, "idle", {"idle", "hit", "defeat", ""}},
      {Water, 1, 0, "idle_normal", {"idle_normal", "hit_normal", "defeat_normal", "oom_normal"}},
      {Water, 1, 0, "take_obstacle", {"idle_obstacle", "hit_normal", "defeat_normal", "oom_obstacle"}},
      {Leaf, 0, 0, "idle_obstacle_action", {"idle_obstacle", "hit_obstacle", "defeat_normal", "oom_obstacle"}},
      {Leaf, 0, 0, "attack_obstacle", {"idle_normal", "hit_normal", "defeat_normal", "oom_normal"}},
      {Resin, 2, 0, "hit_obstacle", {"idle_normal", "hit_normal", "defeat_normal", ""}},
      {Ivy2, 1, 0, "hit_obstacle2", {"idle_obstacle2", "hit_obstacle2", "defeat_obstacle2", ""}},
      {GuardedMouse2, 0, 1, "idle_obstacle2", {"idle_obstacle", "hit_obstacle2", "defeat_normal", ""}},
      {GuardedMouse, 0, 0, "hit_obstacle", {"idle_normal", "hit_obstacle", "defeat_normal", ""}},
  };
  // clang-format on
  for (const Case& c : cases) {
    RatData rat;
    rat.ratType = c.type;
    rat.currentCoolDown = c.coolDown;
    rat.armor = c.armor;
    const RatClips clips(rat, c.current);
    EXPECT_EQ(std::vector({clips.Idle(false), clips.Hit(), clips.Defeat(), clips.OutOfMoves()}),
              c.idleHitDefeatGloat)
        << "type " << static_cast<int>(c.type) << " after " << c.current;
  }
}

}  // namespace
}  // namespace mv::BasicMatch3
