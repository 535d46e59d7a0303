/*
 * Lays chained fireworks on the board, then checks how they are grouped and when a group fires.
 * Members light one by one, and the last one sets off the whole chain.
 */
#include "obstacles/chinese_firework/chinese_firework_prefab.h"
#include "support/obstacle_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using ChineseFireworkTest = ObstacleTest;

TEST_F(ChineseFireworkTest, GapsTurnsAndRowEndsBreakAChain) {
  BoardPicture board({"..R..", "RRbRR"});
  for (const int tile : {23, 22, 24, 26}) board.ChainFirework(tile, true);
  for (const int tile : {27, 35, 43, 30}) board.ChainFirework(tile, false);
  Play(board);
  // 24 follows 23 but starts a new row, 26 lies behind a gap, and 27 beside it runs up the column
  // instead of along the row.
  const std::vector<int> chains[] = {{22, 23}, {24}, {26}, {27, 35, 43}, {30}};
  for (const std::vector<int>& chain : chains) {
    std::vector<int> found;
    for (const auto& member : Board().createdChineseFireworks.At(chain.back())->neighbors)
      found.push_back(member->tileIndex);
    EXPECT_EQ(found, chain);
  }
}

TEST_F(ChineseFireworkTest, ChainFiresOnlyWhenAllOfItIsLit) {
  Play(BoardPicture({"..R..", "RRbRR"})
           .ChainFirework(7, false)
           .ChainFirework(15, false, 1)
           .ChainFirework(23, false));
  // The repeated 7 adds nothing: three hits on a chain of three still leave 23 unlit.
  for (const int tile : {7, 7, 15}) Hits().CheckChineseFirework(tile);
  EXPECT_EQ(BookedHealth(), 60);

  Hits().CheckChineseFirework(23);
  EXPECT_EQ(BookedHealth(), 48);
  EXPECT_TRUE(Board().createdChineseFireworks.IsEmpty());
  Wait(1.5f);
  EXPECT_TRUE(IsLocked(7));
  EXPECT_EQ(ShownHealth(), 60);
  Wait(0.1f);
  EXPECT_FALSE(IsLocked(7));
  EXPECT_EQ(ShownHealth(), 56);
  Settle();
  EXPECT_TRUE(DropAt(7));
}

}  // namespace
}  // namespace mv::BasicMatch3
