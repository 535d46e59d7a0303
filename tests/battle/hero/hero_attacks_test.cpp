/*
 * Takes the heroes through whole attacks: the gauge is filled, the hero winds up and throws, the
 * board reacts and the turn returns to the player. The tests watch the gauge, the mask, the sounds
 * and the named animation locks to tell these stages apart. Most rats get plenty of health, so the
 * fight outlasts the attacks. One test starts an attack on the board by hand and has to supply the
 * lock itself.
 */
#include "battle/hero/hero_fixture.h"
#include "engine/anim/skeleton.h"
#include "engine/ui/image.h"
#include "foundation/general_helper.h"
#include "playtest/level/level_state.h"

namespace mv::BasicMatch3 {
namespace {

using enum CatType;

class HeroAttacksTest : public HeroTest {
 protected:
  // A full gauge reads 1, and its fall below a half marks the throw.
  void AwaitThrow() {
    WaitUntil([this] { return Hud().GetGaugeValue() < 0.5f; });
  }
  bool IsMaskShown() const { return Level().focusMask->GetNode().IsActiveSelf(); }
  std::string_view Pose() const { return Panel().HeroGraphic().CurrentClip(); }
};

TEST_F(HeroAttacksTest, EveryHeroAttacksTwiceAndPlayGoesOn) {
  const std::pair<CatType, std::string_view> heroes[] = {
      {EuropeanShortHair, "european_hitting"},
      {ScottishFold, "scottish_powerup_placing"},
      {Siamese, "dart_hitting"},
      {Sphynx, "scottish_powerup_placing"},
      {ExoticShorthair, "exotic_thunder"},
      {GrumpyCat, "grumpy_bouncing"},
      {NorwegianForest, "norwegian_bomb_explosion"},
      {AsianLeopardCat, "asian"},
      {VanCat, "scottish_powerup_placing"},
  };
  for (const auto& [cat, sound] : heroes) {
    SCOPED_TRACE(static_cast<int>(cat));
    PlayAs(cat);
    for (int attack = 0; attack < 2; ++attack) {
      // Cleared before each attack, so the second one must make its own sound.
      sounds.clear();
      FillGauge();
      AwaitThrow();
      EXPECT_TRUE(IsMaskShown());
      EXPECT_EQ(Settle(), Rest::PlayersTurn);
      EXPECT_FALSE(IsMaskShown());
      EXPECT_GT(std::ranges::count(sounds, sound), 0);
    }
  }
}

// Two kinds of lock are told apart here. "cat attack" is held for every hero up to the throw, and
// "hero powerup throw" is held as well during that time by the two heroes listed with 1.
TEST_F(HeroAttacksTest, TheTurnWaitsForEveryHerosThrowAndOnlyTheSlowestHoldItThemselves) {
  const std::pair<CatType, int> heroes[] = {
      {EuropeanShortHair, 0},
      {ScottishFold, 0},
      {Siamese, 0},
      {Sphynx, 0},
      {ExoticShorthair, 1},
      {GrumpyCat, 0},
      {NorwegianForest, 0},
      {AsianLeopardCat, 0},
      {VanCat, 1},
  };
  for (const auto& [cat, ownHolds] : heroes) {
    SCOPED_TRACE(static_cast<int>(cat));
    PlayAs(cat);
    bool thrown = false;
    // The handler in place is copied into the new one before it is replaced, then called from it.
    // The board thus still gets its throw, and the test learns of it first.
    Panel().StartAttackAnimationForBoard.Set(
        Level(),
        [&, toBoard = Panel().StartAttackAnimationForBoard](CatType hero, const Node& paw) {
          thrown = true;
          toBoard(hero, paw);
        });
    FillGauge();
    WaitUntil([this] { return Locks("cat attack") == 1; });
    while (!thrown) {
      // Checked before each tick, so a single frame without a lock between the wind-up and the
      // throw fails the test.
      ASSERT_FALSE(Level().locks.AllAnimationsStopped());
      EXPECT_EQ(Locks("hero powerup throw"), ownHolds);
      session.Tick();
    }
    EXPECT_EQ(Settle(), Rest::PlayersTurn);
  }
}

TEST_F(HeroAttacksTest, AThrownFireworkStaysForThePlayer) {
  for (const CatType cat : {ScottishFold, Sphynx, VanCat}) {
    PlayAs(cat);
    FillGauge();
    AwaitThrow();
    // Read after the throw and before the board settles, as are the target tile and its lock. Only
    // the firework itself is looked at afterwards.
    const DropType expected = cat == Sphynx   ? Targets().SphynxDropType()
                              : cat == VanCat ? DropType::TripleFirework
                                              : DropType::SingleFirework;
    const int tile = Targets().cellValueList.front().tileIndex;
    EXPECT_EQ(Model().tiles[tile].lockLevel, 1);
    Settle();
    EXPECT_EQ(Model().StoredDropType(tile), expected);
  }
}

TEST_F(HeroAttacksTest, TheShorthairStrikesOneRat) {
  PlayAs(EuropeanShortHair);
  FillGauge();
  AwaitThrow();
  EXPECT_EQ(Hud().boardTotalHits,
            GeneralHelper::Instance().GetCatAbilityInteger(EuropeanShortHair));
}

TEST_F(HeroAttacksTest, TheCloudsHoldTheTurnUntilTheLastHasStruck) {
  PlayAs(ExoticShorthair);
  // Rat 2 loses all its 500 health first, so the clouds have three rats to strike.
  Strike(2, 500);
  // The attack is started directly below, so the hold that goes with it is taken here by hand.
  Level().locks.IncreaseAnimationCounter("hero powerup throw");
  Level().hero.StartHeroAttackAnimationForBoard(ExoticShorthair, Panel().GetNode());
  session.Wait(2.25f);
  // After 2.25 seconds rats 1 and 3 have lost 2 each, and rat 4 nothing. By 2.4 seconds rat 4 is
  // struck too, and one of the two holds is gone.
  EXPECT_EQ(Hud().ratDamages, (std::array{2, 500, 2, 0}));
  EXPECT_EQ(Locks("hero powerup throw"), 2);
  session.Wait(0.15f);
  EXPECT_EQ(Hud().ratDamages[3], 2);
  EXPECT_EQ(Locks("hero powerup throw"), 1);
}

TEST_F(HeroAttacksTest, WithoutATargetTheGaugeStaysFullAndThePlayerKeepsControl) {
  // The targets vanish either before the hero begins or when the attack pose is already showing.
  // Either way the attack is dropped, the gauge is not spent and nothing stays held.
  for (const bool goesDuringWindUp : {false, true}) {
    PlayAs(VanCat, BoardPicture({"11"}));
    FillGauge();
    if (goesDuringWindUp) WaitUntil([this] { return Pose() == "attack"; });
    // Resin keeps a firework off a drop. The two fireworks are the move that is left.
    for (TileData& tile : Model().tiles) tile.dropData.hasResin = IsColor(tile.dropData.dropType);
    session.Wait(4);
    EXPECT_EQ(driver.Settle(), Rest::PlayersTurn) << playtest::WhatHoldsTheTurn(Level());
    EXPECT_EQ(Hud().GetGaugeValue(), 1);
    EXPECT_EQ(Locks("hero powerup throw"), 0);
    EXPECT_FALSE(IsMaskShown());
    EXPECT_FALSE(Level().hero.WillHeroAttack());
  }
}

TEST_F(HeroAttacksTest, MoodsGiveWayToTheReadyPose) {
  PlayAs(ScottishFold);
  Panel().AnimateDiscoDisco();
  Panel().AnimateRemaining5Moves();
  // The second mood came while the first was playing and did not replace it. Once the hero is
  // idle, the same call works.
  EXPECT_EQ(Pose(), "level_disco_excitement");
  WaitUntil([this] { return Pose().starts_with("level_idle"); });
  Panel().AnimateRemaining5Moves();
  EXPECT_EQ(Pose(), "level_moves_worry");
  WaitUntil([this] { return Pose() == "level_idle_normal"; });

  Panel().SetForAttack(false);
  WaitUntil([this] { return Pose() == "ability_idle"; });
  // Neither a repeated call nor a mood may move the hero out of the ready pose.
  Panel().SetForAttack(false);
  Panel().AnimateDiscoDisco();
  Panel().AnimateRemaining5Moves();
  EXPECT_EQ(Pose(), "ability_idle");
}

}  // namespace
}  // namespace mv::BasicMatch3
