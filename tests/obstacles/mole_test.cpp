/*
 * Checks when a mole comes out and hides, and how the blows of several moles reach a rat.
 * OnPlayerMoved followed by ApplyChanges stands in for a turn that missed the mole, so a test can
 * end a turn without a match.
 */
#include "obstacles/mole/mole_prefab.h"
#include "pool/pool_manager.h"
#include "support/obstacle_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using MoleTest = ObstacleTest;

TEST_F(MoleTest, StaysOutForOneTurnAndHidesAfterAMissedOne) {
  Play(BoardPicture({"3", "", "", "", "", "", "..R.", "RRb."}).Mole(3, 2));
  const MolePrefab& mole = *Board().createdMoles.At(3);
  Swap(10, 2);
  Settle();
  ASSERT_EQ(mole.level, MolePrefab::kOut);

  Hits().moles.OnPlayerMoved();
  Hits().moles.ApplyChanges();
  EXPECT_EQ(mole.level, MolePrefab::kIn);
  EXPECT_TRUE(IsLocked(3));
  // While the mole goes in its tile is locked, and a hit changes nothing.
  Hits().CheckMole(3);
  EXPECT_EQ(mole.level, MolePrefab::kIn);
  Settle();
}

TEST_F(MoleTest, DoesNotHideUnderSnow) {
  Play(BoardPicture({"..R..", "RRbRR"}).Mole(7, 1).Snow(7, 7));
  Hits().moles.OnPlayerMoved();
  Hits().moles.ApplyChanges();
  EXPECT_EQ(Board().createdMoles.At(7)->level, MolePrefab::kOut);
}

TEST_F(MoleTest, OneVisitorDealsAllTheBlowsOnARatInTurn) {
  BoardPicture board({"..R..", "RRbRR"});
  for (int tile = 56; tile < 61; ++tile) board.Mole(tile, 1);
  Play(board);
  // Holds back board updates while the blows are counted; given back before Settle.
  Level().locks.DisableUpdating();
  for (int tile = 56; tile < 61; ++tile) Hits().CheckMole(tile);
  // The health for all five blows is booked at once, though by 1.2 seconds only four have landed.
  EXPECT_EQ(BookedHealth(), 35);
  Wait(1.2f);
  EXPECT_EQ(std::ranges::count(Pool().EffectsInUse(), "mole/hit"), 4);
  EXPECT_EQ(std::ranges::count(sounds, "mole_hitting_rat"), 4);
  EXPECT_FALSE(Level().locks.AllAnimationsStoppedForPopups());
  Wait(1.3f);
  EXPECT_EQ(std::ranges::count(sounds, "mole_hitting_rat"), 5);
  EXPECT_EQ(ShownHealth(), 35);
  Level().locks.EnableUpdating();
  Settle();
}

}  // namespace
}  // namespace mv::BasicMatch3
