/*
 * Puts four hand-made rats, two of them already dead, through one firework and one combo, and
 * checks that the damage passes over the dead and that a rat killed here leaves only after a
 * while.
 */
#include "battle/rats/legacy/rat_controller.h"
#include "board/detection/swap_data.h"
#include "engine/ui/builders.h"
#include "support/engine_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using LegacyRats = EngineTest;

TEST_F(LegacyRats, HitsGoToTheLivingAndTheDeadLeaveLater) {
  RatController& fight = scene.Add<RatController>();
  fight.ratsHps = {0, 0, 1, 8};
  for (int i = 0; i < 4; ++i) {
    Node& rat = *fight.ratsObj.emplace_back(scene.AddChild("Rat", {i, 0}));
    fight.ratsTextHp.emplace_back(AddLabel(rat, "Health", "", {}, 40));
    fight.ratsHealthBar.emplace_back(AddImage(rat, "Bar", "hud/health_fill").GetNode());
  }
  fight.Initialize();

  fight.DoubleVerticalFireWorkDamage({0, 0});
  // Rat 2 has just lost its single point, so all five hits go to rat 3 and leave it 8 - 5 = 3 of
  // its 8.
  EXPECT_EQ(fight.CheckComboDamage(ComboType::SingleFirework_TripleFirework, {}),
            std::vector(5, Vec2{3, 0}));
  EXPECT_TRUE(fight.ratsObj[2]->IsActiveSelf());
  RunFor(4);
  EXPECT_FALSE(fight.ratsObj[2]->IsActiveSelf());
  EXPECT_FLOAT_EQ(fight.ratsHealthBar[3]->Require<Image>().fillAmount, 3.f / 8);
  EXPECT_FALSE(fight.AllRatsDead());
}

}  // namespace
}  // namespace mv::BasicMatch3
