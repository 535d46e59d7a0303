/*
 * Strikes a drop held by ivy or resin in each way listed in kHits, and checks that the holder
 * takes the hit while the drop stays. The other tests cover combinations with a disco ball, the
 * time for which ivy is deaf, and the shelter a held drop gives its neighbour. View and model are
 * both read, since each has its own resin flag.
 */
#include <gmock/gmock.h>

#include "obstacles/ivy/ivy_prefab.h"
#include "support/obstacle_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using IvyAndResinTest = ObstacleTest;

/// A way to hit the red drop on tile 0.
struct Hit {
  const char* name;
  PictureRows rows;
  int from;
  /// `kNoTile` for a double tap.
  int to = kNoTile;
};
const Hit kHits[] = {
    {"match", {"..R", "RRb"}, 10, 2},
    {"merge", {"..R.", "RRbR"}, 10, 2},
    {"rocket", {"R..-"}, 3},
    {"single firework", {"R1"}, 1},
    {"triple firework", {"R3"}, 1},
    {"disco ball", {"R...R@"}, 5, 4},
    {"rocket and rocket", {"R..-|"}, 4, 3},
    {"triple and triple", {"R.33"}, 3, 2},
    {"single and rocket", {"R1-"}, 2, 1},
    {"two disco balls", {"R...@@"}, 5, 4},
};

TEST_F(IvyAndResinTest, TakeTheHitInPlaceOfTheirDrop) {
  for (const Hit& hit : kHits) {
    // 0 stands for resin; 1 and 2 are layers of ivy.
    for (const int ivyLevel : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << hit.name << ", ivy " << ivyLevel);
      BoardPicture picture(hit.rows);
      Play(ivyLevel > 0 ? picture.Ivy(0, ivyLevel) : picture.Resin(0));
      const DropView* held = DropAt(0);
      hit.to == kNoTile ? DoubleTap(hit.from) : Swap(hit.from, hit.to);
      // The lock goes on and comes off again as the hit is taken, so waiting for both makes sure
      // the hit is over before the checks.
      WaitUntil([&] { return held->isLocked; });
      WaitUntil([&] { return !held->isLocked; });

      EXPECT_EQ(DropAt(0), held);
      EXPECT_EQ(Model().StoredDropType(0), DropType::Red);
      EXPECT_FALSE(held->hasResin || Model().tiles[0].dropData.hasResin);
      EXPECT_EQ(Model().HasIvy(0), ivyLevel == 2);
      Settle();
    }
  }
}

TEST_F(IvyAndResinTest, SurviveAFireworkAndADiscoBallInGoodOrder) {
  for (const char* combo : {"1@", "-@", "3@"}) {
    SCOPED_TRACE(combo);
    BoardPicture picture({combo, "RRBRRBRR", "BRRBRRBR", "RBRRBRRB", "RRBRRBRR"});
    for (const int tile : {0, 3, 13, 18}) picture.Ivy(tile, 2).Resin(tile + 1);
    Play(picture);
    Swap(32, 33);
    Settle();
    EXPECT_THAT(sounds, testing::IsSupersetOf({"cheese_rind", "resin_crack"}));
  }
}

TEST_F(IvyAndResinTest, IvyIsDeafForHalfASecondAndUnderSnow) {
  Play(BoardPicture({"R.@.R"}).Ivy(0, 2).Ivy(4).Snow(4, 4));
  const Ref<IvyPrefab> ivy = Board().ivyPrefabs.At(0);
  Hits().CheckIvy(4);
  EXPECT_TRUE(Model().HasIvy(4));

  Hits().CheckIvy(0);
  Wait(0.45f);
  // Half a second has not passed, so the level stays at 1; at 0.55 seconds the next hit takes the
  // last layer.
  Hits().CheckIvy(0);
  EXPECT_EQ(ivy->level, 1);
  Wait(0.1f);
  Hits().CheckIvy(0);
  EXPECT_FALSE(Model().HasIvy(0));
  EXPECT_TRUE(IsLocked(0));
  Wait(1.1f);
  EXPECT_FALSE(ivy);
  EXPECT_THAT(sounds, testing::ElementsAre("cheese_rind", "cheese"));
}

TEST_F(IvyAndResinTest, HeldDropShieldsWhatStandsBesideIt) {
  Play(BoardPicture({"...R", ".RRb"}).Stone(0).Resin(1));
  // The match covers tiles 1 to 3, and its end at tile 1, held by resin, is the one beside the
  // stone on tile 0.
  Swap(11, 3);
  WaitUntil([&] { return !DropAt(1)->hasResin; });
  Wait(0.3f);
  EXPECT_TRUE(Board().createdStones.Has(0));
}

}  // namespace
}  // namespace mv::BasicMatch3
