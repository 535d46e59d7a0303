/*
 * Checks the pool within a level: giving back single drops and effects, and releasing everything
 * at once. Giving an object back also takes off the animation lock held under its name. Without
 * that the level would go on waiting for an object that is no longer playing.
 */
#include "pool/pool_manager.h"

#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "play/animation_locks.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

using PoolInALevel = LevelTest;

TEST_F(PoolInALevel, GivingBackEndsTheWaitForItOnce) {
  Play(BoardPicture({"..R..", "RRbRR"}));
  EXPECT_TRUE(Pool().Initialize());
  AnimationLocks& locks = Level().locks;

  DropView* drop = Pool().GetDropViewForDropType(DropType::DiscoBall);
  EXPECT_NE(Pool().GetDropViewForDropType(DropType::DiscoBall), drop);
  // The key joins "falling" with the view's instance id, and DeactivateDropView has to clear that
  // same key.
  locks.IncreaseAnimationCounter("falling" + std::to_string(drop->instanceId));
  Pool().DeactivateDropView(drop);
  EXPECT_THAT(locks.Entries(), IsEmpty());
  EXPECT_EQ(Pool().GetDropViewForDropType(DropType::DiscoBall), drop);
  EXPECT_EQ(Pool().GetDropViewForDropType(DropType::Random), nullptr);

  Node& effect = Pool().Show("drops/blast:red");
  effect.SetParent(drop->GetNode());
  locks.IncreaseAnimationCounter(effect.name);
  // Locked twice but given back once, so an entry must remain: giving back ends one wait, not all
  // of those under the name.
  locks.IncreaseAnimationCounter(effect.name);
  Pool().DeactivateAnimationObject(effect);
  EXPECT_THAT(locks.Entries(), SizeIs(1));
  EXPECT_EQ(effect.Parent(), &Pool().GetNode());
  EXPECT_THAT(Pool().EffectsInUse(), IsEmpty());
}

TEST_F(PoolInALevel, AReleaseInMidMoveLeavesNothingAndEndsThePendingSteps) {
  Play(BoardPicture({"..R.", "RRbB"}));
  Swap(10, 2);
  WaitUntil([] { return !Pool().EffectsInUse().empty(); });
  // A Ref turns false when its node is destroyed, so it can be tested after the release.
  const Ref<Node> tile = Level().boardView->tileViews[0]->GetNode();
  // A trail moved out of its rocket lies directly under the pool's node, and the release must
  // clear it away too.
  Pool().GetDoubleFireworkTrailFor().Child(0).Child(1).SetParent(Pool().GetNode());

  Pool().ReleaseAllObjects();
  // Long enough for steps left over from the interrupted move to come due, when the objects they
  // were meant for are gone.
  RunFor(2);
  EXPECT_EQ(Pool().GetNode().ChildCount(), 0);
  EXPECT_FALSE(tile);
}

TEST_F(PoolInALevel, AReleaseThatDestroysNoEffectsParksThem) {
  Play(BoardPicture({"..R.", "RRbB"}));
  const Ref<Node> blast = Pool().Show("drops/blast:red");
  const Ref<DropView> drop = Level().boardView->GetDropViewByTileIndex(0);

  // Drop views are destroyed even so; the effect is just hidden, and the next Take returns the
  // same node.
  Pool().ReleaseAllObjects(/*canDestroy=*/false);
  Tick();
  EXPECT_FALSE(drop);
  EXPECT_FALSE(blast->IsActiveSelf());
  EXPECT_EQ(&Pool().Take("drops/blast:red"), blast.Get());
}

}  // namespace
}  // namespace mv::BasicMatch3
