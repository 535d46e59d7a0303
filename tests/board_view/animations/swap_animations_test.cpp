/*
 * Plays swaps, merges, match sounds, pushes and tile flashes in a real level, and checks drops,
 * camera and locks at chosen ticks. A test starts a level, calls the animation controller or makes
 * a swap, then ticks to a moment that tells a right animation from a wrong one. Drops are measured
 * against their cells, so one helper shows both which of them a push has moved and that they have
 * come home. The tick counts follow the animations' timings and have to change with them.
 */
#include "board_view/animations/swap_animations.h"

#include "board_view/animations/animation_parameters.h"
#include "board_view/animations/board_animation_controller.h"
#include "board_view/animations/neighbour_push.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/render/sprite.h"
#include "play/animation_locks.h"
#include "play/hints.h"
#include "play/moves/blasts.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Forces = ExplosionForceDefinitions;

MATCHER_P(IsNear, point, "") { return glm::distance(arg, Vec2(point)) < 0.002f; }

class BoardAnimations : public LevelTest {
 protected:
  BoardAnimationController& Animations() { return *Level().animController; }
  DropView& DropAt(int tile) { return *Level().boardView->GetDropViewByTileIndex(tile); }
  Vec2 Cell(int tile) { return Level().boardView->GetDropPositionByTileIndex(tile); }
  Vec2 OffsetAt(int tile) { return DropAt(tile).GetNode().Position() - Cell(tile); }

  std::vector<int> DisplacedTiles() {
    std::vector<int> tiles;
    for (int tile = 0; tile < Model().TileCount(); ++tile) {
      // The hint moves this drop without any push, so it would show up as displaced.
      if (tile == kHintedTile) continue;
      // OffsetAt needs a drop view, and a tile without a drop has none.
      const bool hasDrop = Level().boardView->GetDropViewByTileIndex(tile);
      if (hasDrop && glm::length(OffsetAt(tile)) > 0.002f) tiles.push_back(tile);
    }
    return tiles;
  }

  // The last row is the bottom one, so the lone R in the upper row is tile 10. Swapping it with
  // tile 2 lines up tiles 0, 1 and 2.
  const PictureRows kOneMove{"..R.", "RRbB"};
  /// The hint rocks this drop after a second.
  static constexpr int kHintedTile = 10;
};

TEST_F(BoardAnimations, ADudSwapCrossesOverAndComesBack) {
  Play(BoardPicture(kOneMove));
  EXPECT_FLOAT_EQ(Animations().swaps.PlayPossibleLegalSwap(DropAt(27), DropAt(28), false), 0.4f);
  Tick(6);
  EXPECT_THAT(DropAt(27).GetNode().LocalScale(), IsNear(Vec2(1.8f)));
  EXPECT_THAT(DropAt(28).GetNode().LocalScale(), IsNear(Vec2(0.6f)));
  Tick(6);
  EXPECT_THAT(DropAt(27).GetNode().Position(), IsNear(Cell(28)));
  Tick(1);
  // On the way back the drops trade places in depth, and the one from tile 28 now sorts higher.
  EXPECT_GT(DropAt(28).sortGroup->sorting.Get(), DropAt(27).sortGroup->sorting.Get());
  Tick(10);
  // The lock has to last as long as the 0.4 seconds returned above: it is still held at tick 23
  // and gone at tick 25.
  EXPECT_FALSE(Level().locks.AllAnimationsStopped());
  Tick(2);
  EXPECT_TRUE(Level().locks.AllAnimationsStopped());
  EXPECT_THAT(DisplacedTiles(), IsEmpty());
}

TEST_F(BoardAnimations, TheSwipeLiesBetweenTheCellsAndPointsTheWay) {
  Play(BoardPicture(kOneMove));
  const Node& swipe = *Animations().GetNode().Find("YellowSwipe");
  // A cell is 1.24 wide, so the midpoint is 0.62 away. The swipe sits 0.12 to the left of it for
  // sideways swaps and 0.12 above it for upright ones, which gives 0.5 and -0.74, or 0.74 and
  // -0.5.
  const std::pair<Vec2, Vec2> cases[] = {
      {{1, 0}, {0.5f, 0}}, {{-1, 0}, {-0.74f, 0}}, {{0, 1}, {0, 0.74f}}, {{0, -1}, {0, -0.5f}}};
  for (const auto& [way, position] : cases) {
    Animations().swaps.ShowComboSwipeAnimation(way * BoardView::kTileSize, {0, 0});
    EXPECT_THAT(swipe.Position(), IsNear(position));
    EXPECT_THAT(swipe.ToWorld().Vector({1, 0}), IsNear(way));
  }
}

TEST_F(BoardAnimations, PopsClimbTheMatchSoundsAndStartOver) {
  Play(BoardPicture(kOneMove));
  Swap(10, 2);
  // One short of the last sound, so that the three drops of this match play the eighth and then
  // wrap round to the first.
  Level().blasts.matchSoundCounter = 7;
  const auto matches = [&] {
    std::vector<std::string> heard = sounds;
    std::erase_if(heard, [](const std::string& name) { return !name.starts_with("match"); });
    return heard;
  };
  // The wait ends on the first sound, so all three have to be played within the same tick.
  WaitUntil([&] { return !matches().empty(); });
  EXPECT_THAT(matches(), ElementsAre("match8", "match1", "match2"));
  Settle();
}

TEST_F(BoardAnimations, MergingDropsTiltInAndThePowerUpWaitsUntilItHasFormed) {
  Play(BoardPicture({"..R.", "RRbR"}));
  // Tile 9 lies up and to the right of 0, tile 8 up and to the left of 1, and tile 16 straight
  // above 0.
  EXPECT_EQ(Animations().CalculateRotation(0, 9), 45);
  EXPECT_EQ(Animations().CalculateRotation(1, 8), -45);
  EXPECT_EQ(Animations().CalculateRotation(0, 16), 0);

  // Held from before the swap, because the merge takes this drop off its tile.
  const Ref<DropView> flier = DropAt(0);
  Swap(10, 2);
  WaitUntil([&] { return flier->isMoving; });
  const Ref<DropView> powerUp = DropAt(2);
  ASSERT_TRUE(powerUp->IsPowerUp());
  Tick(10);
  EXPECT_THAT(flier->GetNode().LocalScale(), IsNear(Vec2(1.3f, 0.7f)));
  Tick(30);
  EXPECT_FALSE(powerUp->isBlastable);
  Tick(3);
  EXPECT_TRUE(powerUp->isBlastable);
  EXPECT_FALSE(powerUp->mergeLight->IsActiveSelf());
}

TEST_F(BoardAnimations, APushSparesWhatIsHeldAndNeverWrapsRoundTheEdge) {
  Play(BoardPicture(kOneMove).Resin(40).Ivy(24));
  // Tile 32 is at the left edge. The ivy on 24 and the resin on 40 stay put while 16 and 48 behind
  // them move, and 31, one index lower but at the right end of the row below, must not move.
  Animations().push.MakeExplosion(32, Forces::singleFireworkExplosionForceData);
  Tick(21);
  EXPECT_THAT(DisplacedTiles(), ElementsAre(16, 25, 33, 34, 41, 48));
  EXPECT_THAT(OffsetAt(33), IsNear(Vec2(0.42f, 0)));
  Tick(40);
  EXPECT_THAT(DisplacedTiles(), IsEmpty());
}

TEST_F(BoardAnimations, APushSwingsPowerUpsAndOwlEggsButNotCheese) {
  Play(BoardPicture({"e3c", "1R|"}));
  // The hint would rock the triple, which is a move of its own.
  Level().hints.ScheduleShowingHint(60);
  // The blast is right above tile 9. The push weakens from 1.4 there to 0.392 one cell further
  // down, and to 0.21 on either side of that.
  Animations().push.MakeExplosion(17, Forces::tripleFireworkExplosionForceData);
  Tick(21);
  EXPECT_THAT(OffsetAt(0), IsNear(Vec2(0, -0.21f)));
  EXPECT_THAT(OffsetAt(1), IsNear(Vec2(0, -0.392f)));
  EXPECT_THAT(OffsetAt(2), IsNear(Vec2(0, -0.21f)));
  EXPECT_THAT(OffsetAt(8), IsNear(Vec2(-0.56f, -0.56f)));
  EXPECT_THAT(OffsetAt(9), IsNear(Vec2(0, -1.4f)));
  // The cheese is as near to the blast as the egg on tile 8, so only its type spares it.
  EXPECT_THAT(OffsetAt(10), IsNear(Vec2(0, 0)));
  Tick(40);
  EXPECT_THAT(DisplacedTiles(), IsEmpty());
}

TEST_F(BoardAnimations, DiscoBallsThatAreStillSwingingDanceFromTheirCells) {
  Play(BoardPicture({"@@"}));
  const Ref<DropView> left = DropAt(0);
  Animations().push.MakeExplosion(9, Forces::tripleFireworkExplosionForceData);
  Tick(10);
  // The ball has to be well off its cell when the swap begins, or the test would prove nothing
  // about where the dance starts.
  ASSERT_GT(glm::length(OffsetAt(1)), 0.3f);
  Swap(1, 0);
  WaitUntil([&] {
    return std::ranges::count(Level().locks.Entries(), std::string("combo disco disco"),
                              &AnimationLocks::Entry::reason) > 0;
  });
  // The ball on the left goes out to the left and comes back past its cell.
  const DiscoDiscoExplosionParams& tuning = Animations().parameters.discoDiscoExplosion;
  // By now both moves are done. Any offset left over from the push would be added to this
  // position.
  Tick(47);
  EXPECT_THAT(left->GetNode().Position(),
              IsNear(Cell(0) + tuning.left.movePos1 + tuning.left.movePos2));
}

TEST_F(BoardAnimations, APullWaitsForThePushAndTheCameraComesBack) {
  Play(BoardPicture(kOneMove));
  const Vec2 camera = MainCamera().GetNode().Position();
  Animations().push.MakeExplosion(27, Forces::tripleFireworkExplosionForceData, {}, true, true);
  Tick(20);
  // Tile 28 is to the right of the blast, so a negative x means that the drop is drawn towards it.
  EXPECT_THAT(OffsetAt(28), IsNear(Vec2(-0.9f, 0)));
  EXPECT_NE(MainCamera().GetNode().Position(), camera);

  // This starts while the camera is still displaced. If that spot were taken for its home, the
  // camera would stay shifted after both have ended.
  Animations().push.MakeExplosion(27, Forces::tripleFireworkExplosionForceData, {}, false, true);
  Tick(61);
  EXPECT_THAT(DisplacedTiles(), IsEmpty());
  EXPECT_EQ(MainCamera().GetNode().Position(), camera);
}

TEST_F(BoardAnimations, ASwapEndsARunningPush) {
  Play(BoardPicture(kOneMove));
  Animations().push.MakeExplosion(27, Forces::tripleFireworkExplosionForceData);
  Tick(10);
  // With true as the last argument the drops keep their new cells, unlike the dud swap. A push
  // that went on running would carry them back to the old ones.
  Animations().swaps.PlayPossibleLegalSwap(DropAt(28), DropAt(29), true);
  Tick(60);
  EXPECT_THAT(DropAt(28).GetNode().Position(), IsNear(Cell(29)));
  EXPECT_THAT(DropAt(29).GetNode().Position(), IsNear(Cell(28)));
}

TEST_F(BoardAnimations, AFlashThatStartsOverIsNotEndedByTheFirst) {
  Play(BoardPicture(kOneMove));
  TileView* tile = Level().boardView->GetTileViewByTileIndex(5);
  Animations().HighlightSingleTileView(tile);
  Tick(55);
  // The second flash ends within 62 ticks of its start. The first would therefore be over by tick
  // 62, and the check at tick 67 would catch it switching off the second.
  Animations().HighlightSingleTileView(tile);
  Tick(12);
  EXPECT_TRUE(tile->bgRenderer->IsRunning());
  EXPECT_GT(tile->bgRenderer->color->a, 0.3f);
  Tick(50);
  EXPECT_FALSE(tile->bgRenderer->IsRunning());
}

}  // namespace
}  // namespace mv::BasicMatch3
