/*
 * Checks the badges that AnimatePreGameBooster throws at the gauge and the moves: how long they
 * fly, what their strike does to the gauge and its flame, how the halo dissolves and what is left
 * of the badge. Each test plays a board of one row, starts a throw by a direct call and finds the
 * pieces by node name under the thrower, "Halo" for the flying badge and "BadgeHit" for the
 * strike. Durations are read from the game clock.
 */
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "hud/hud_controller.h"
#include "hud/throws/animate_pre_game_booster.h"
#include "hud/top_bar/hud_gauge_panel.h"
#include "hud/top_bar/hud_top_bar.h"
#include "support/board_picture.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

// One frame at 60 a second. Flight times are checked to within two of these, about 0.033 s.
constexpr float kStep = 1 / 60.f;

class BadgeThrowsTest : public LevelTest {
 protected:
  // This and the accessors below dereference parts of the running level, so Play has to come
  // first.
  AnimatePreGameBooster& Throws() const { return *Level().animatePreGameBoosters; }
  HudGaugePanel& Gauge() const { return *Level().hudController->topBar->gaugePanel; }
  Node& Lightning() const { return *Gauge().gaugeTargetObject; }
  Image& LightningImage() const { return Lightning().Find("Flame")->Require<Image>(); }
  // Null until a strike has made the node, which is what WaitForHit waits for. A node left by an
  // earlier throw would end that wait at once.
  Node* Hit() const { return Throws().GetNode().Find("BadgeHit"); }
  /// Every badge flies wrapped in its halo, which stays with it.
  Node& Badge() const { return *Throws().GetNode().Find("Halo")->Parent(); }
  Image& Halo() const { return Throws().GetNode().Find("Halo")->Require<Image>(); }
  float Since(Moment start) const { return ToSeconds(Time().game - start); }
  /// Waits for the badge to strike, and says how long it flew.
  float WaitForHit() {
    const Moment start = Time().game;
    WaitUntil([&] { return Hit() != nullptr; }, 4);
    return Since(start);
  }
};

TEST_F(BadgeThrowsTest, TheFastGaugeTurnsTheGaugeGreenAndAddsNoEnergy) {
  Play(BoardPicture({"R."}));
  const float energy = Gauge().GetGaugeValue();
  const Vec2 flame = Lightning().Position();
  Throws().AnimateFastGaugeBooster();
  // The strike is due 0.95 s after the start, give or take two frames.
  EXPECT_NEAR(WaitForHit(), 0.15f + 0.8f, 2 * kStep);

  const Node& hit = *Hit();
  EXPECT_LT(glm::distance(hit.Position(), flame + Vec2(0, 1.15f)), 0.01f);
  EXPECT_EQ(LightningImage().picture, FindPicture("hud/energy_fast"));
  EXPECT_EQ(Gauge().gaugeFill->color, Color::Bytes(0, 255, 47));
  // The glow over the gauge lasts 1.75 s from the strike.
  EXPECT_TRUE(hit.Child(1).IsActiveSelf());
  // 1.7 s after the strike the glow is still on; at 1.8 s it has passed its 1.75 s and is off.
  session.Wait(1.7f);
  EXPECT_TRUE(hit.Child(1).IsActiveSelf());
  session.Wait(0.1f);
  EXPECT_FALSE(hit.Child(1).IsActiveSelf());

  // The strike changes the look of the gauge but not its value, so the hero must not be able to
  // attack.
  EXPECT_FLOAT_EQ(Gauge().GetGaugeValue(), energy);
  EXPECT_EQ(Gauge().gaugeFullCount, 0);
  EXPECT_FALSE(Level().hudController->CanHeroAttack());
}

TEST_F(BadgeThrowsTest, AnArrivedBadgeStaysBehindAtNoSize) {
  const struct {
    const char* name;
    void (*start)(AnimatePreGameBooster&);
  } cases[] = {
      {"more moves", [](AnimatePreGameBooster& throws) { throws.AnimateMoreMovesBooster(); }},
      {"full gauge", [](AnimatePreGameBooster& throws) { throws.AnimateFullGaugeBooster(); }},
      {"fast gauge", [](AnimatePreGameBooster& throws) { throws.AnimateFastGaugeBooster(); }},
  };
  for (const auto& c : cases) {
    Play(BoardPicture({"R."}));
    c.start(Throws());
    // Held as a Ref because a Ref turns false when its node is destroyed. That lets the check
    // after Settle tell a badge that stayed from one that is gone.
    const Ref<Node> badge = Badge();
    // It swells as it sets off, and has shrunk to a third on arrival.
    session.Wait(0.4f);
    EXPECT_GT(badge->LocalScale().x, 1) << c.name;
    WaitForHit();
    session.Wait(0.05f);
    EXPECT_EQ(badge->LocalScale(), Vec2(0)) << c.name;
    Settle();
    ASSERT_TRUE(badge) << c.name;
    EXPECT_EQ(badge->Parent(), &Throws().GetNode()) << c.name;
    EXPECT_EQ(badge->LocalScale(), Vec2(0)) << c.name;
  }
}

TEST_F(BadgeThrowsTest, TheHaloOfTheGaugeAndMovesBadgesBurnsAwayFromHalfASecondToOneAndAHalf) {
  const struct {
    const char* name;
    void (*start)(AnimatePreGameBooster&);
    bool dissolves;
  } cases[] = {
      {"more moves", [](AnimatePreGameBooster& throws) { throws.AnimateMoreMovesBooster(); }, true},
      {"full gauge", [](AnimatePreGameBooster& throws) { throws.AnimateFullGaugeBooster(); }, true},
      {"fast gauge", [](AnimatePreGameBooster& throws) { throws.AnimateFastGaugeBooster(); },
       false},
  };
  for (const auto& c : cases) {
    Play(BoardPicture({"R."}));
    c.start(Throws());
    Image& halo = Halo();
    EXPECT_EQ(halo.GetNode().IsActiveSelf(), c.dissolves) << c.name;
    // The fast gauge's halo exists but is inactive from the start, so there is no dissolve to
    // follow.
    if (!c.dissolves) continue;
    EXPECT_EQ(halo.material->kind, Material::Kind::Dissolve) << c.name;
    // The dissolve runs from 0.5 s to 1.5 s after the start, so at 0.45 s nothing has burned yet.
    session.Wait(0.45f);
    EXPECT_FLOAT_EQ(halo.material->amount, 0) << c.name;
    // Half way through, eased out.
    session.Wait(0.55f);
    // At 1.0 s half the time has gone; easing out gives 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(halo.material->amount, 0.75f, 0.03f) << c.name;
    session.Wait(0.45f);
    EXPECT_TRUE(halo.GetNode().IsActiveSelf()) << c.name;
    // From 1.45 s to 1.55 s, across the end of the dissolve. The halo is then switched off and its
    // amount is back at 0.
    session.Wait(0.1f);
    EXPECT_FALSE(halo.GetNode().IsActiveSelf()) << c.name;
    EXPECT_FLOAT_EQ(halo.material->amount, 0) << c.name;
    Settle();
  }
}

TEST_F(BadgeThrowsTest, TheFullGaugeStrikesTheFlameWhichSwellsJoltsAndSettles) {
  Play(BoardPicture({"R."}));
  const Vec2 rest = Lightning().LocalPosition();
  Throws().AnimateFullGaugeBooster();
  EXPECT_NEAR(WaitForHit(), 0.25f + 1, 2 * kStep);
  const Node& surge = Hit()->Child(1);
  EXPECT_TRUE(surge.IsActiveSelf());

  float largest = 1, farthest = 0;
  const Moment struck = Time().game;
  // Swell and jolt are short peaks, so the flame is sampled frame by frame and the largest values
  // are kept. After 0.6 s it must be back at its normal size and place.
  while (Since(struck) < 0.6f) {
    session.Wait(kStep);
    largest = std::max(largest, Lightning().LocalScale().x);
    farthest = std::max(farthest, glm::distance(Lightning().LocalPosition(), rest));
  }
  EXPECT_GT(largest, 1.3f);
  EXPECT_GT(farthest, 2);
  EXPECT_EQ(Lightning().LocalScale(), Vec2(1));
  EXPECT_LT(glm::distance(Lightning().LocalPosition(), rest), 1e-3f);
  session.Wait(1);
  EXPECT_FALSE(surge.IsActiveSelf());

  // The gauge fills once, and the hero attacks.
  Settle();
  EXPECT_EQ(Gauge().gaugeFullCount, 1);
}

}  // namespace
}  // namespace mv::BasicMatch3
