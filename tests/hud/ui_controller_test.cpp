/*
 * Checks the gauge and the hero of UIController on a small node tree built by hand, with no level
 * behind it. IncreaseGauge raises the value at once, while the flying particle, the fill, the
 * shine and the hero follow as tweens, so the tests read GaugeValue straight away and the picture
 * after RunFor. ResetCat and HitToRat both take the value back to 0.
 */
#include "hud/ui_controller.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "support/engine_fixture.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kNear = 0.02f;

/// The old HUD on a tree of its own: a gauge bar with its fill, shine and rim particles, and a
/// hero.
class UIControllerTest : public EngineTest {
 protected:
  // `ui` and `particlesMade` are declared further down but have their own initializers, which run
  // before this body, so it can already fill `ui` in.
  UIControllerTest() {
    Node& root = scene.AddChild("Hud", {1, 2});
    ui.movesText = root.AddChild("Moves").Add<Text>();
    Node& bar = root.AddChild("GaugeBar", {3, 0});
    ui.gaugeBar = bar;
    ui.gaugeFillImage = bar.AddChild("Fill").Add<Image>();
    ui.gaugeFillImage->fillAmount = 0;
    ui.shineEffect = bar.AddChild("Shine", {5, -80});
    ui.gaugeParticles = bar.AddChild("Particles", {7, -48});
    ui.gaugeParticles->SetActive(false);
    ui.catHero = root.AddChild("Cat", {-2, 0}).Add<Image>();
    // Counts the particles made, so that a test can tell a reused one from a new one.
    ui.gaugeFillParticleForPowerup = [this](Node& parent) -> Node& {
      ++particlesMade;
      return parent.AddChild("Particle");
    };
  }

  Node& Cat() const { return ui.catHero->GetNode(); }
  float Fill() const { return ui.gaugeFillImage->fillAmount; }
  Vec2 RimAt() const { return ui.gaugeParticles->LocalPosition(); }
  bool AnyTweenRunning() const {
    // Walks the ids as a range, so the tween ids of UIController must stay consecutive from the
    // first named here to the last.
    for (int id = UIController::_gaugeFillAnimId; id <= UIController::_shineAnimId; ++id) {
      if (IsTweening(id)) return true;
    }
    return false;
  }

  UIController& ui = scene.AddChild("Controller", {1, 2}).Add<UIController>();
  int particlesMade = 0;
};

TEST_F(UIControllerTest, TheMovesLabelShowsTheCount) {
  ui.UpdateMovesText(17);
  EXPECT_EQ(ui.movesText->GetText(), "17");
}

TEST_F(UIControllerTest, AShareFillsAfterASecondOverTwiceItsSizeWhileTheShinePasses) {
  ui.IncreaseGauge(0.25f, {10, 10});
  EXPECT_TRUE(ui.gaugeParticles->IsActiveSelf());
  EXPECT_FLOAT_EQ(ui.shineEffect->LocalPosition().y, -140);
  EXPECT_FLOAT_EQ(ui.GaugeValue(), 0.25f);

  // The fill starts at 1 s and lasts 2 * 0.25 = 0.5 s, so it is still 0 at 0.95 s and complete at
  // 1.5 s.
  RunFor(0.95f);
  EXPECT_FLOAT_EQ(Fill(), 0);
  // Up and down twice, 0.4 s a way, from the same second on.
  RunFor(0.45f);
  EXPECT_NEAR(ui.shineEffect->LocalPosition().y, 140, 12);
  RunFor(0.1f);
  EXPECT_NEAR(Fill(), 0.25f, kNear);
  // The rim follows the fill over a height of 96 around the middle: 0.25 * 96 - 48 = -24.
  EXPECT_NEAR(RimAt().y, 0.25f * 96 - 48, 2);
  EXPECT_FLOAT_EQ(RimAt().x, 7);
  EXPECT_FALSE(ui.gaugeParticles->IsActiveSelf());
  // Now at 1.9 s. The shine reached the top at 1.4 s and was down again by 1.8 s.
  RunFor(0.4f);
  EXPECT_FLOAT_EQ(ui.shineEffect->LocalPosition().y, -140);
  EXPECT_FALSE(AnyTweenRunning());
}

TEST_F(UIControllerTest, AParticleFliesFromThePowerUpToTheBarAndIsUsedAgain) {
  ui.IncreaseGauge(0.1f, {-4, 6});
  Node& particle = *ui.GetNode().Find("Particle");
  EXPECT_NEAR(particle.Position().x, -4, 1e-4f);
  EXPECT_NEAR(particle.Position().y, 6, 1e-4f);
  RunFor(0.5f);
  EXPECT_TRUE(particle.IsActiveSelf());
  RunFor(0.55f);
  EXPECT_NEAR(glm::distance(particle.Position(), ui.gaugeBar->Position()), 0, 1e-3f);
  EXPECT_FALSE(particle.IsActiveSelf());

  // The first particle has landed and is free, so one of these two shares takes it and the other
  // needs a new one: two made for three shares.
  ui.IncreaseGauge(0.1f, {0, 0});
  ui.IncreaseGauge(0.1f, {0, 0});
  EXPECT_EQ(particlesMade, 2);
}

TEST_F(UIControllerTest, ALaterShareKeepsTheRimParticlesUntilItsOwnFillEnds) {
  ui.IncreaseGauge(0.1f, {0, 0});  // would hide them at 1.2 s
  RunFor(0.5f);
  ui.IncreaseGauge(0.3f, {0, 0});  // hides them at 2.1 s
  RunFor(1);
  // At 1.5 s the first share's end at 1.2 s has passed without hiding the particles. By 2.15 s the
  // second share's own end has.
  EXPECT_TRUE(ui.gaugeParticles->IsActiveSelf());
  RunFor(0.65f);
  EXPECT_FALSE(ui.gaugeParticles->IsActiveSelf());
  EXPECT_NEAR(Fill(), 0.4f, kNear);
}

TEST_F(UIControllerTest, TheHeroWakesOnceTheGaugeIsNearlyFullAndTheFullBarBreathes) {
  // 0.85 is not enough to wake the hero; the next share brings the gauge to 0.95, which is, though
  // it does not count as filled.
  ui.IncreaseGauge(0.85f, {0, 0});
  EXPECT_FALSE(IsTweening(UIController::_catColorRotateId));
  ui.IncreaseGauge(0.1f, {0, 0});
  EXPECT_NEAR(Cat().Rotation(), -1, 1e-4f);
  EXPECT_TRUE(IsTweening(UIController::_catColorRotateId));
  EXPECT_TRUE(IsTweening(UIController::_catColorAnimId));
  EXPECT_FALSE(ui.HasFilled());

  RunFor(1.05f);
  EXPECT_GT(Cat().Rotation(), -1);
  EXPECT_LT(ui.catHero->color->g, 1);
  RunFor(2);
  // Rocking between the two tilts for as long as it lasts.
  EXPECT_LE(std::abs(Cat().Rotation()), 1 + 1e-3f);

  ui.IncreaseGauge(0.05f, {0, 0});
  EXPECT_TRUE(ui.HasFilled());
  // A share beyond the full gauge is cut off, so the value stays at 1.
  ui.IncreaseGauge(0.5f, {0, 0});
  EXPECT_FLOAT_EQ(ui.GaugeValue(), 1);
  RunFor(1.2f);
  // A share that leaves the gauge short of full would have hidden the particles at its end; at a
  // full gauge they stay on.
  EXPECT_TRUE(ui.gaugeParticles->IsActiveSelf());
  EXPECT_TRUE(IsTweening(UIController::_gaugeAnimId));
  RunFor(0.6f);
  EXPECT_GT(ui.gaugeBar->LocalScale().x, 1.05f);
  EXPECT_GT(ui.gaugeBar->LocalScale().y, 1);
  EXPECT_LT(ui.gaugeBar->LocalScale().y, ui.gaugeBar->LocalScale().x);
  // Long after any single pass would have ended, the shine and the breathing still run, so they
  // repeat until something stops them.
  RunFor(30);
  EXPECT_TRUE(IsTweening(UIController::_shineAnimId));
  EXPECT_TRUE(IsTweening(UIController::_gaugeAnimId1));
}

TEST_F(UIControllerTest, ResetStopsEverythingAndSettlesInATenthOfASecond) {
  ui.IncreaseGauge(1, {0, 0});
  RunFor(4);
  ASSERT_TRUE(AnyTweenRunning());
  ui.ResetCat();
  EXPECT_FLOAT_EQ(ui.GaugeValue(), 0);
  EXPECT_FALSE(ui.HasFilled());
  // The value drops to 0 at once but the picture takes 0.1 s. The shine returns to -80, where the
  // tree had it, and not to the -140 where a pass starts.
  RunFor(0.12f);
  EXPECT_EQ(ui.gaugeBar->LocalScale(), Vec2(1));
  EXPECT_NEAR(Cat().Rotation(), 0, 1e-4f);
  EXPECT_EQ(ui.catHero->color, kWhite);
  EXPECT_FLOAT_EQ(Fill(), 0);
  EXPECT_FLOAT_EQ(RimAt().y, -48);
  EXPECT_FLOAT_EQ(ui.shineEffect->LocalPosition().y, -80);
  EXPECT_FALSE(ui.gaugeParticles->IsActiveSelf());
  EXPECT_FALSE(AnyTweenRunning());

  // The gauge fills, and the hero wakes, as from new.
  ui.IncreaseGauge(0.95f, {0, 0});
  EXPECT_TRUE(IsTweening(UIController::_catColorRotateId));
}

TEST_F(UIControllerTest, TheHeroLeapsAtTheRatAndBack) {
  ui.IncreaseGauge(0.95f, {0, 0});
  RunFor(1.5f);
  const Vec2 home = Cat().Position();
  ui.HitToRat({6, 4});
  EXPECT_FALSE(IsTweening(UIController::_catColorRotateId));
  // The leap takes about 0.1 s to reach the target and as long to come back. The rocking is
  // stopped first and the gauge is emptied.
  RunFor(0.1f);
  EXPECT_NEAR(glm::distance(Cat().Position(), Vec2(6, 4)), 0, 0.05f);
  RunFor(0.12f);
  EXPECT_NEAR(glm::distance(Cat().Position(), home), 0, 1e-3f);
  EXPECT_FLOAT_EQ(ui.GaugeValue(), 0);
}

}  // namespace
}  // namespace mv::BasicMatch3
