/*
 * Checks the pool that hands out effect nodes by row name: how it prewarms, grows and reuses them,
 * and which row its getters choose. An effect is free for reuse while it is hidden, so a caller
 * has to show what it takes if the getter has not. Most tests build effects from a plain template,
 * which makes them independent of the drawn art. The last one covers the edge particles of a
 * target area, without a pool.
 */
#include "pool/effect_pool.h"

#include "engine/effects/particle_system.h"
#include "engine/effects/ribbon.h"
#include "pool/effect_components.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace mv::BasicMatch3 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Opens Park and PrewarmEffects to the tests and sets home_, the node that the pool's effects are
// made under, which lets the tests count them as its children.
struct OpenPool : EffectPool {
  explicit OpenPool(Node& home) { home_ = home; }
  using EffectPool::Park;
  using EffectPool::PrewarmEffects;
};

/// Has the children that every reuse test asks for.
void BuildComplete(Node& effect, std::string_view) {
  // The order of the children matters: the rocket test reaches the trail as Child(0).Child(1), the
  // second child of Body.
  Node& body = effect.AddChild("Body");
  body.AddChild("Picture");
  body.AddChild("Trail");
  effect.AddChild("Trail");
}

class EffectPoolTest : public EngineTest {
 protected:
  EffectPoolTest() {
    for (const EffectRow& row : kEffectTable) pool.UseTemplates({{{row.name, BuildComplete}}});
  }

  // Has to stand before pool, as members are initialised in the order of their declaration and
  // pool takes home.
  Node& home = scene.AddChild("Pool");
  OpenPool pool{home};
};

TEST_F(EffectPoolTest, PrewarmsEachRowOnceAndHidden) {
  pool.PrewarmEffects();
  // The second call must add nothing. The total below is the sum over the whole table, so it
  // changes with any row's prewarm count; a row may also prewarm none, as combos/triple_triple
  // does.
  pool.PrewarmEffects();
  EXPECT_EQ(home.ChildCount(), 395);
  EXPECT_EQ(pool.EffectCount("drops/blast:red"), 8);
  EXPECT_EQ(pool.EffectCount("combos/triple_triple"), 0);
  EXPECT_THAT(pool.EffectsInUse(), IsEmpty());
}

TEST_F(EffectPoolTest, GrowsOnlyWhenAllAreInUseAndReusesTheEarliest) {
  Node& first = pool.GetResinBlast();
  Node& second = pool.GetResinBlast();
  EXPECT_NE(&first, &second);
  // This getter hands out its effect still hidden, so it is missing from the list of those in use.
  pool.GetBirdCageIdlePrefab();
  EXPECT_THAT(pool.EffectsInUse(), ElementsAre("resin/blast", "resin/blast"));

  // Parked in reverse order, yet the first one made comes back first: the choice follows the order
  // of making, not of parking.
  pool.Park(second);
  pool.Park(first);
  EXPECT_EQ(&pool.GetResinBlast(), &first);
  EXPECT_EQ(pool.EffectCount("resin/blast"), 2);

  EXPECT_EQ(&pool.GetVanAttackPrefab(), &pool.GetVanAttackPrefab()) << "hidden, so still free";
  pool.HammerTargetPS().SetActive(true);
  EXPECT_TRUE(pool.HammerTargetPS().IsActiveSelf()) << "there is only one";
}

TEST_F(EffectPoolTest, OneLeftUnderAHiddenNodeShowsWhenItIsTakenAgain) {
  Node& drop = scene.AddChild("Drop", {5, 5});
  Node& glow = pool.GetDiscoFWGlowFor(DropType::TripleFirework, {5, 5});
  glow.SetParent(drop);
  // Hiding the drop leaves the glow's own flag as it was. The pool must therefore judge by the
  // whole hierarchy, and taking the glow again must bring it out from under the drop, or it would
  // stay invisible.
  drop.SetActive(false);

  EXPECT_EQ(&pool.GetDiscoFWGlowFor(DropType::TripleFirework, {1, 2}), &glow);
  EXPECT_TRUE(glow.IsActiveInHierarchy());
  EXPECT_EQ(glow.Position(), Vec2(1, 2));
}

TEST_F(EffectPoolTest, SelectorsFindTheirRows) {
  using enum DropType;
  // The getters count differently: GetFireflyIdle(3) gives "four", so it starts from 0, while
  // GetPackFirework(8) gives row 8 and refuses 0. Different arguments may also share a row, as
  // both double fireworks do for the success effect.
  const std::pair<Node*, const char*> cases[] = {
      {pool.GetBlastParticlesFor(Turquoise, false), "drops/blast:turquoise"},
      {pool.GetBlastParticlesFor(Green, true), "drops/disco_blast:green"},
      {&pool.GetDiscoLightFor(Blue, {}), "disco/light:blue"},
      {&pool.GetDiscoLightFor(SingleFirework, {}), "disco/light:power_up"},
      {&pool.GetDiscoGlowFor(Purple, {}), "disco/glow:purple"},
      {&pool.GetDiscoFWGlowFor(DoubleFireworkVertical, {}), "disco/firework_glow:vertical"},
      {&pool.GetGrassExplosionFor(3), "grass/break:3"},
      {&pool.GetIceExplosionFor(14), "ice/break:3"},
      {&pool.GetIceExplosionFor(29), "ice/break:2_empty"},
      {&pool.GetBirdCageExplosionFor(4), "bird_cage/break:4"},
      {&pool.GetFireflyIdle(3), "firefly/idle:four"},
      {pool.GetFireflyExplosion(1, 2), "firefly/destroy:2_single"},
      {pool.GetFireflyExplosion(1, 3), "firefly/destroy:3"},
      {&pool.GetDiscoFlowerExplosion(2, false), "disco_flower/break:2_empty"},
      {&pool.GetDiscoFlowerExplosion(3, false), "disco_flower/break:3"},
      {&pool.GetPackFirework(8), "sealed_pack/firework:8"},
      {&pool.GetLevelSuccessFireworkExplosionFor(DoubleFireworkHorizontal, {}),
       "success/firework:double"},
      {&pool.GetLevelSuccessFireworkExplosionFor(DoubleFireworkVertical, {}),
       "success/firework:double"},
      {&pool.GetLevelSuccessFireworkExplosionFor(DiscoBall, {}), "success/firework:disco"},
      {&pool.GetAsianLinePrefab().GetNode(), "heroes/asian_line"},
  };
  for (const auto& [effect, name] : cases) EXPECT_EQ(effect->name, name);

  // Counted before the refused calls and compared after them, so that a refusal leaves no stray
  // node. Getters that return a pointer answer null, those that return a reference throw; 29 is
  // still an ice row and 30 is not.
  const int made = home.ChildCount();
  EXPECT_EQ(pool.GetBlastParticlesFor(DiscoBall, false), nullptr);
  EXPECT_EQ(pool.GetFireflyExplosion(1, 1), nullptr);
  EXPECT_THROW(pool.GetIceExplosionFor(30), std::out_of_range);
  EXPECT_THROW(pool.GetPackFirework(0), std::out_of_range);
  EXPECT_THROW(pool.GetLevelSuccessFireworkExplosionFor(Firefly, {}), std::out_of_range);
  EXPECT_EQ(home.ChildCount(), made);
}

TEST_F(EffectPoolTest, ARocketWaitsForItsTrailAndLosesItsMark) {
  Node& rocket = pool.GetDoubleFireworkTrailFor();
  rocket.Add<VerticalFireworkIndicator>();
  Node& trail = rocket.Child(0).Child(1);
  // With its trail elsewhere the rocket is incomplete, so the pool must pass it over even when it
  // is parked, and hand out another.
  trail.SetParent(home);
  pool.Park(rocket);
  EXPECT_NE(&pool.GetDoubleFireworkTrailFor(), &rocket);

  trail.SetParent(rocket.Child(0));
  EXPECT_EQ(&pool.GetDoubleFireworkTrailFor(), &rocket);
  // The mark added above must be gone by the time the rocket is handed out again, or it would
  // carry over to the next use.
  EXPECT_EQ(rocket.Get<VerticalFireworkIndicator>(), nullptr);
}

TEST_F(EffectPoolTest, AMolesHitIsFoundOnlyWhileItPlays) {
  Node& hit = pool.GetMoleRatDamageObject();
  hit.SetPosition({1, 2});
  EXPECT_EQ(pool.GetMoleRatDamageByPosition({1, 2}), &hit);
  // The lookup needs a close match: 0.01 away already finds nothing.
  EXPECT_EQ(pool.GetMoleRatDamageByPosition({1, 2.01f}), nullptr);
  pool.Park(hit);
  EXPECT_EQ(pool.GetMoleRatDamageByPosition({1, 2}), nullptr);
}

TEST(EffectArt, ARowWithoutArtIsSilentUntilItIsTaken) {
  ErrorWatch errors;
  TempFolder folder;
  // Reads from an empty folder and gets no templates, so no row has art. Prewarming must pass over
  // that quietly, while taking an effect reports one error that names its row.
  Content content(folder.path);
  Engine engine(content, 1);
  Node& home = engine.world.CreateScene("Test");
  OpenPool pool(home);

  pool.PrewarmEffects();
  EXPECT_EQ(home.ChildCount(), 0);
  EXPECT_THAT(errors.Take(), IsEmpty());

  pool.GetStoneDestroyObject();
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("stone/break")));
}

using EffectComponents = EngineTest;

TEST_F(EffectComponents, ATargetAreasEdgesAddUpFadeAndCanBeShownAgainMidFade) {
  auto& area = scene.Add<CrossHammerEffectArea>();
  area.topEdgePS = scene.AddChild("T").Add<ParticleSystem>();
  area.bottomEdgePS = scene.AddChild("B").Add<ParticleSystem>();
  area.leftEdgePS = scene.AddChild("L").Add<ParticleSystem>();
  area.rightEdgePS = scene.AddChild("R").Add<ParticleSystem>();
  // Lists the visible edges in the order they were added, T, B, L, R, so top plus both vertical
  // edges reads "TLR". It also checks that a fade has left no edge at a changed scale.
  const auto shown = [&] {
    std::string edges;
    for (const auto& edge : scene.Children()) {
      EXPECT_EQ(edge->LocalScale(), Vec2(1));
      if (edge->IsActiveSelf()) edges += edge->name;
    }
    return edges;
  };

  area.ShowVerticalEdgePS();
  area.HighlightTopEdgePS();
  EXPECT_EQ(shown(), "TLR");

  area.FadeOutAllEdgeParticles();
  // Three ticks stop partway through the fade. Showing the top edge again must cancel its fade,
  // while left and right go on fading until they are hidden.
  Tick(3);
  area.ShowHorizontalEdgePS();
  RunFor(0.2f);
  EXPECT_EQ(shown(), "TB");

  area.FadeOutAllEdgeParticles();
  RunFor(0.2f);
  EXPECT_EQ(shown(), "");
}

}  // namespace
}  // namespace mv::BasicMatch3
