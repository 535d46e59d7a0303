/*
 * Drives the battle HUD through its controller and reads the results from its gauge, moves
 * counter, bars and popups. Nearly everything here is animated, so a test makes a call, runs the
 * clock for a chosen time and then looks; the times are part of what is checked. The fixture
 * starts a fight and sets up the gauge before each test.
 */
#include "battle/battle_fixture.h"
#include "engine/ui/builders.h"
#include "foundation/records/booster.h"
#include "hud/boosters/hud_bottom_bar.h"
#include "hud/top_bar/hud_gauge_panel.h"
#include "hud/top_bar/hud_moves_panel.h"
#include "hud/top_bar/hud_top_bar.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HudTest : public BattleTest {
 protected:
  HudTest() {
    Fight();
    // With a capacity of 100, energy reads as a percentage: 20 gives a gauge value of 0.2.
    Hud().SetGaugeCapacity(100);
    RunFor(0.5f);
  }

  /// Or the hero would spend a full gauge while it is being looked at.
  void HoldBackHero() { Level().locks.IncreaseAnimationCounter("test", LockList::CatControl); }

  HudGaugePanel& Gauge() const { return *Hud().topBar->gaugePanel; }
  HudMovesPanel& Moves() const { return *Hud().topBar->movesPanel; }
};

TEST_F(HudTest, EnergyCountsWhenItsFlameLandsAndTheFlameGoesBackToThePool) {
  Hud().FillGauge(20, {0, 0}, 0);
  Hud().FillGauge(30, {0, 0}, 5);
  // At 0.55 seconds nothing has landed, at 0.65 only the first 20 has, and a second later both
  // make 20 + 30 = 50 of 100.
  RunFor(0.55f);
  EXPECT_EQ(Hud().GetGaugeValue(), 0);
  RunFor(0.1f);
  EXPECT_FLOAT_EQ(Hud().GetGaugeValue(), 0.2f);
  RunFor(1);
  EXPECT_FLOAT_EQ(Gauge().gaugeFill->fillAmount, 0.5f);
  EXPECT_THAT(Pool().EffectsInUse(), IsEmpty());
}

TEST_F(HudTest, AGaugeThatIsNearlyOrOverFullBecomesExactlyFullOnce) {
  HoldBackHero();
  // 98 stays at 0.98, 99 is rounded up to full and 105 is cut back to it. The energy comes in two
  // parts, for example 89 + 10, so that only the second can fill the gauge.
  for (auto [energy, share] : {std::pair{98, 0.98f}, {99, 1.f}, {105, 1.f}}) {
    SCOPED_TRACE(energy);
    sounds.clear();
    Hud().FillGaugeForPregame(energy - 10);
    Hud().FillGaugeForPregame(10);
    RunFor(1);
    const bool isFull = share == 1;
    EXPECT_FLOAT_EQ(Hud().GetGaugeValue(), share);
    EXPECT_EQ(Hud().CanHeroAttack(), isFull);
    EXPECT_EQ(Gauge().gaugeFullParticles->IsActiveSelf(), isFull);
    EXPECT_EQ(std::ranges::count(sounds, "hero_gauge"), isFull);

    Hud().ResetGauge(false);
    RunFor(1);
    EXPECT_EQ(Gauge().gaugeFill->fillAmount, 0);
    EXPECT_EQ(Gauge().gaugeFill->material->amount, 0);
    EXPECT_FALSE(Gauge().gaugeFullParticles->IsActiveSelf());
  }
  // Counted over the whole loop: once for 99 and once for 105.
  EXPECT_EQ(Gauge().gaugeFullCount, 2);
}

TEST_F(HudTest, EnergyThatLandsRightAfterAResetDoesNotRefillTheGauge) {
  HoldBackHero();
  Hud().FillGaugeForPregame(100);
  RunFor(1);
  Hud().ResetGauge(false);
  // Sent with no time in between, so it meets a reset that has only just begun. The 5 must count
  // from zero and give 0.05.
  Hud().FillGaugeForPregame(5);
  RunFor(1);
  EXPECT_FLOAT_EQ(Hud().GetGaugeValue(), 0.05f);
  EXPECT_FLOAT_EQ(Gauge().gaugeFill->fillAmount, 0.05f);
}

TEST_F(HudTest, TheHeroNeedsABreatherBetweenAttacks) {
  Hud().Attack();
  Hud().Attack();
  // The second call, made while the first attack runs, must not add another lock.
  EXPECT_EQ(Locks("cat attack"), 1);
  RunFor(1.5f);
  EXPECT_EQ(Locks("cat attack"), 0);
  Hud().FillGaugeForPregame(100);
  // The lock is gone and the gauge is full, yet the hero still has to wait a little longer.
  EXPECT_FALSE(Hud().CanHeroAttack());
  RunFor(0.5f);
  EXPECT_TRUE(Hud().CanHeroAttack());
}

TEST_F(HudTest, TheCounterWarnsFromFiveMovesOn) {
  const auto peakScaleAt = [&](int moves) {
    Hud().SetMovesCount(moves, true);
    // The counter is read at this moment of its pulse, where it swells to 1.2 for an ordinary
    // count and to 2.2 from five moves down.
    RunFor(0.21f);
    return Moves().Counter().LocalScale().x;
  };
  EXPECT_NEAR(peakScaleAt(6), 1.2f, 0.02f);
  EXPECT_NEAR(peakScaleAt(5), 2.2f, 0.02f);
  RunFor(0.3f);
  EXPECT_TRUE(Moves().moves2Text->GetNode().IsActiveSelf());
  EXPECT_NEAR(peakScaleAt(0), 2.2f, 0.02f);
  peakScaleAt(5);
  RunFor(1.3f);
  EXPECT_FALSE(Moves().moves2Text->GetNode().IsActiveSelf());
  EXPECT_EQ(Moves().Counter().LocalScale(), Vec2(1));
  // The four changes, to 6, 5, 0 and 5, make just these two sounds.
  EXPECT_THAT(sounds, ElementsAre("5moves_left", "Level Start"));
}

TEST_F(HudTest, LeftoverMovesAreCountedDownAPulseEach) {
  Hud().SetMovesCount(20, false);
  Hud().StartRemainingMovesCountAnimation(3, 7);
  // Three pulses starting from 7 show 6, 5 and 4. The old 20 stays until the first pulse, and the
  // long last wait proves that the count stops at 4.
  const std::pair<float, const char*> shown[] = {
      {0.15f, "20"}, {0.1f, "6"}, {0.22f, "5"}, {0.22f, "4"}, {1, "4"}};
  for (const auto& [seconds, text] : shown) {
    RunFor(seconds);
    EXPECT_EQ(Moves().movesText->GetText(), text) << text;
  }
}

TEST_F(HudTest, TheBarsComeBackToWhereTheyFirstStood) {
  const auto places = [&] {
    return std::pair(Hud().topBar->GetNode().Position(), Hud().bottomBar->GetNode().Position());
  };
  const auto rest = places();
  Hud().HideHud();
  RunFor(0.2f);
  // Hiding again while the bars are still moving must not make their halfway position the one they
  // return to.
  Hud().HideHud();
  RunFor(0.4f);
  EXPECT_FALSE(MainCamera().View().Contains(places().first));
  Hud().ShowHud();
  RunFor(0.6f);
  EXPECT_EQ(places(), rest);
}

TEST_F(HudTest, AimingThatIsCalledOffAtOnceLeavesNoShade) {
  HudBoosterButton& button = *Hud().bottomBar->GetBoosterButtonByIndex(3);
  const Canvas& canvas = Hud().GetNode().Require<Canvas>();
  const Sorting usual = canvas.sorting;
  Hud().ActivateBoosterView(button, BoosterType::Paw);
  RunFor(0.1f);
  // While the player aims, the whole HUD canvas sorts lower; calling it off must restore the exact
  // value.
  EXPECT_LT(canvas.sorting, usual);
  Hud().DeactivateBoosterView();
  RunFor(0.5f);
  EXPECT_EQ(canvas.sorting, usual);
  EXPECT_EQ(Hud().maskBorder->color, kWhite);
  EXPECT_EQ(Hud().activeBoosterType, BoosterType::None);
}

TEST_F(HudTest, TheGearOpensAPopupThatHoldsTheBoardUntilItIsClosed) {
  Tap("Settings");
  RunFor(1);
  EXPECT_TRUE(Hud().IsAnyPopupActive());
  Tap("CloseButton");
  WaitUntil([&] { return !Hud().IsAnyPopupActive(); });
  Settle();
  // The swap is accepted only if the closed popup has released the board, and it uses up a move.
  Swap(26, 27);
  Settle();
  EXPECT_EQ(MovesLeft(), 19);
}

}  // namespace
}  // namespace mv::BasicMatch3
