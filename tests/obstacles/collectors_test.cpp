/*
 * Plays matches on a drawn board and checks who receives the red drops: the orangutan first, then
 * cannons, then snow. Cannons and snow book a drop in collectedCount when it is taken and raise
 * visibleCollectedCount when it arrives. A full collector acts: it throws power-ups, fires at a
 * rat or melts. These actions overlap in time, so several tests wait for a state and then look at
 * counts and named animation locks. The last tests turn to the snow's pictures and their drawing
 * order, the choice of power-ups and the older orangutan by itself.
 */
#include <gmock/gmock.h>

#include "battle/health_manager.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/anim/skeleton.h"
#include "engine/render/draw_order.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "obstacles/cannon/cannon_ball_prefab.h"
#include "obstacles/collectors/drop_collection.h"
#include "obstacles/legacy/orangutan.h"
#include "obstacles/orangutan/orangutan_prefab.h"
#include "obstacles/orangutan/power_up_bag.h"
#include "obstacles/snow/snow_creator.h"
#include "play/animation_locks.h"
#include "play/board_input.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using enum DropType;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Swapping 58 and 59 matches three reds in the top row. The blues keep a move on the board.
BoardPicture Reds() { return BoardPicture().Draw(48, {"RRBR.B.B", "......B."}); }
// Upper left tile of the orangutan's footprint, two wide and three high, and its key in
// createdOrangutans.
constexpr int kOrangutanTile = 16;

void Occupy(BoardPicture& picture, int tile, ObstacleType type) {
  picture.Draw(tile, {"#"}).Obstacle(tile, type);
}

void AddOrangutan(BoardPicture& picture, int count) {
  for (const int tile : {0, 1, 8, 9, 16, 17}) Occupy(picture, tile, ObstacleType::Orangutan);
  // The 3 asks for three power-ups a throw, but one guaranteed and one in the bag make just two.
  picture.level.orangutans.push_back({Red, count, kOrangutanTile, 3, {TripleFirework}, {1}, {1}});
}

void AddCannon(BoardPicture& picture, int tile, int count) {
  Occupy(picture, tile, ObstacleType::Cannon);
  picture.level.cannons.push_back({tile, Red, count});
}

class Collectors : public LevelTest {
 protected:
  BoardView& Board() const { return *Level().boardView; }
  OrangutanPrefab& Ape() const { return *Board().createdOrangutans.At(kOrangutanTile); }
  CannonBallPrefab& Cannon(int tile) const { return *Board().createdCannonBalls.At(tile); }
  CreatedSnowData& Snow(int tile) const {
    return *Board().GetNode().Require<SnowCreator>().createdSnows.At(tile);
  }
  /// Nothing red falls in afterwards, so the counts are those of the picture.
  void Start(BoardPicture picture) {
    for (auto& chance : picture.level.spawnerChances) {
      if (chance.dropData.dropType == Red) chance.dropData.dropType = Green;
    }
    Play(picture);
  }
  // True means that a collector took the drop, not merely that its colour was right.
  bool Offer(int tile) {
    return Level().collectors.CheckOrangutanForDiscoDrop(Board().GetDropViewByTileIndex(tile),
                                                         true);
  }
  int Held(std::string_view reason) const {
    return std::ranges::count(Level().locks.Entries(), reason, &AnimationLocks::Entry::reason);
  }
};

TEST_F(Collectors, AMatchGoesToOrangutanThenCannonThenSnowAndShowsOnArrival) {
  BoardPicture picture = Reds().Snow(6, 15, Red, 5);
  AddOrangutan(picture, 1);
  AddCannon(picture, 7, 5);
  AddCannon(picture, 3, 1);
  Start(picture);
  // The three reds are shared out one each: the first fills the orangutan, the second fills cannon
  // 3, and the third is left for the snow.
  Swap(58, 59);
  WaitUntil([&] { return Ape().collectedCount > 0; });
  EXPECT_EQ(Cannon(3).collectedCount, 1);
  EXPECT_EQ(Cannon(7).collectedCount, 0) << "under snow";
  EXPECT_EQ(Snow(6).collectedCount, 1);
  EXPECT_EQ(Snow(6).visibleCollectedCount, 0);
  WaitUntil([&] { return Snow(6).visibleCollectedCount == 1; }, 2);
}

TEST_F(Collectors, ASingleDropCountsOnceAndACoveredOneNotAtAll) {
  BoardPicture picture = Reds().Snow(6, 15, Red, 5).Resin(56).Ivy(57);
  AddCannon(picture, 3, 5);
  Start(picture);
  EXPECT_FALSE(Offer(56));
  EXPECT_FALSE(Offer(57));
  EXPECT_TRUE(Offer(59));
  EXPECT_EQ(Held("cannon collecting"), 1);
  Settle();
  EXPECT_EQ(Cannon(3).visibleCollectedCount, 1);
  // Cannon 3 took the drop, so the snow, which comes after it, gets nothing from the same one.
  EXPECT_EQ(Snow(6).collectedCount, 0);
}

// A disco ball lets go of a target's cell when it lights it; a drop may fall in before the target
// is taken.
TEST_F(Collectors, ADropTakenFromACellThatFilledAgainLeavesTheNewcomerThere) {
  BoardPicture picture = Reds();
  AddCannon(picture, 3, 5);
  Start(picture);
  // Held by Ref, since the tile no longer leads to this view once it is unregistered.
  const Ref<DropView> target = Board().GetDropViewByTileIndex(59);
  Board().UnregisterDropViewReferenceForTileIndex(59);
  DropView* newcomer = Board().CreateDropViewByDropType(Blue, 59, true, kNoDropLevel);
  Board().RegisterDropViewForTileIndex(59, newcomer);
  Model().tiles[59].dropData = {Blue, kNoDropLevel, false};

  EXPECT_TRUE(Level().collectors.CheckOrangutanForDiscoDrop(target.Get(), true));
  EXPECT_EQ(Board().GetDropViewByTileIndex(59), newcomer);
  EXPECT_EQ(Model().tiles[59].dropData.dropType, Blue);
  EXPECT_FALSE(target->IsInUse());
}

TEST_F(Collectors, AWonLevelFeedsNoneOfThemAnyMore) {
  BoardPicture picture = Reds().Snow(6, 15, Red, 5);
  AddOrangutan(picture, 1);
  AddCannon(picture, 3, 1);
  Start(picture);
  Level().collectors.StopCollecting();
  EXPECT_FALSE(Offer(59));
  Swap(58, 59);
  Settle();
  EXPECT_EQ(Ape().collectedCount, 0);
  EXPECT_EQ(Cannon(3).collectedCount, 0);
  EXPECT_EQ(Snow(6).collectedCount, 0);
  EXPECT_FALSE(Level().collectors.IsSnowWaitingForRemoveEndGame());
}

TEST_F(Collectors, WhatWasBookedBeforeAMovingDropStillFlies) {
  Start(Reds().Snow(6, 15, Red, 1));
  Board().GetDropViewByTileIndex(57)->isMoving = true;
  int tiles[] = {56, 57, 59};
  Level().collectors.CheckBlastedTiles(tiles, 0, true);
  Board().GetDropViewByTileIndex(57)->isMoving = false;
  // A tile whose drop was taken is overwritten with kNoTile in place, so the array is also the
  // result.
  EXPECT_THAT(tiles, ElementsAre(kNoTile, 57, 59));
  WaitUntil([&] { return !Model().HasSnow(6); });
}

TEST_F(Collectors, MergedDropsCountAndStillMakeTheirPowerUp) {
  BoardPicture picture = BoardPicture().Draw(48, {"RRBR....", "..R....."});
  AddCannon(picture, 3, 5);
  Start(picture);
  // The red from 50 moves up to 58, so 56 to 59 are four reds. They merge into a power-up at 58
  // and still fill the cannon to 4 of 5.
  Swap(50, 58);
  WaitUntil([&] { return Cannon(3).visibleCollectedCount == 4; });
  EXPECT_TRUE(Model().DoesTileHaveAnyPowerUp(58));
  Settle();
  EXPECT_FLOAT_EQ(Cannon(3).FillLevel(), 0.8f);
}

TEST_F(Collectors, AnOrangutanThrowsWhatItHasAndStartsOver) {
  BoardPicture picture = Reds();
  AddOrangutan(picture, 3);
  Start(picture);
  Swap(58, 59);
  WaitUntil([&] { return Ape().isLocked; });
  WaitUntil([&] { return Ape().canCollect; }, 1.7f);
  EXPECT_EQ(std::ranges::count(sounds, "orangutan_placing"), 2) << "its bag is one short";
  Settle();
  EXPECT_GE(std::ranges::count(Model().tiles, TripleFirework,
                               [](const TileData& tile) { return tile.dropData.dropType; }),
            2);
  EXPECT_EQ(Ape().collectedCount, 0);
  EXPECT_EQ(Ape().targetCountText->GetText(), "3");
}

TEST_F(Collectors, ACannonHitsTheRatAboveItAndIsPluggedByItsDeath) {
  BoardPicture picture = Reds();
  AddCannon(picture, 3, 1);
  AddCannon(picture, 6, 2);
  // One shot takes 10, as rats[1] shows by going from 15 to 5, so this rat dies of the first ball.
  picture.level.rats[3].health = 10;
  Start(picture);
  Swap(58, 59);
  WaitUntil([&] { return Cannon(6).IsClosed(); });
  WaitUntil([&] { return Cannon(3).canCollect; });
  EXPECT_EQ(Rules().hudData.rats[1].health, 5);
  EXPECT_EQ(Cannon(3).visibleCollectedCount, 0);
  Settle();
  EXPECT_FALSE(Cannon(6).canCollect);
}

TEST_F(Collectors, ACannonClosedInMidShotReleasesOnlyItsOwnLocksAndReopensEmpty) {
  BoardPicture picture = Reds();
  AddCannon(picture, 3, 3);
  Start(picture);
  Swap(58, 59);
  WaitUntil([&] { return Cannon(3).isLocked; });
  // A hold of the test's own under the cannon's reason: if closing the cannon released by name
  // alone, this one would go too.
  Level().locks.IncreaseAnimationCounter("cannon throwing");
  // Zones count from 1 and hudData.rats from 0, so zone 2 is rats[1], the rat above cannon 3.
  Level().collectors.TryToDisableCannonByZone(2);
  session.Wait(2);
  EXPECT_EQ(Held("cannon throwing"), 1);
  EXPECT_EQ(Rules().hudData.rats[1].health, 15);

  // The rat in zone 2 is still alive, so the cannon opens again, but without the three drops it
  // had collected.
  Level().collectors.UpdateCannonTargetZones();
  WaitUntil([&] { return Cannon(3).canCollect; });
  EXPECT_EQ(Cannon(3).collectedCount, 0);
  EXPECT_EQ(Cannon(3).visibleCollectedCount, 0);
}

TEST_F(Collectors, SnowHidesItsTilesMeltsBeforeACannonFiresAndReleasesOneHold) {
  BoardPicture picture = Reds().Snow(5, 23, Red, 2);
  AddCannon(picture, 3, 1);
  Start(picture);
  const Ref<DropView> buried = Board().GetDropViewByTileIndex(14);
  EXPECT_FALSE(buried->GetNode().IsActiveSelf());
  Swap(58, 59);
  WaitUntil([&] { return Snow(5).isLocked; });
  // One red fills the cannon and the other two fill the snow in the same match; the cannon has to
  // wait while the snow melts.
  EXPECT_TRUE(Cannon(3).IsWaiting());
  EXPECT_TRUE(buried->GetNode().IsActiveSelf());

  // Adds a hold beside the snow's own. Once the snow is gone, updating must still be off; one
  // release too many would turn it on here.
  Level().locks.DisableUpdating();
  session.Wait(10);
  EXPECT_FALSE(Model().HasSnow(14));
  EXPECT_FALSE(Level().locks.CanUpdate());
  EXPECT_FALSE(Level().input.IsBoardInteractable());
  Level().locks.EnableUpdating();
  Settle();
}

// Areas three by three, two by two, one row, one column and one tile.
BoardPicture AreasOfEveryThickness() {
  return Reds().Snow(0, 18).Snow(44, 53).Snow(37, 39).Snow(4, 20).Snow(42, 42);
}

// Gives the last part of the picture's path; a name without a slash comes back whole, because npos
// + 1 is 0.
std::string PieceOf(const CreatedSnowData::Patch& patch) {
  const std::string& name = patch.cover->GetAllInChildren<Sprite>().at(0)->picture->name;
  return name.substr(name.rfind('/') + 1);
}

TEST_F(Collectors, EachSnowTileTakesTheFirstPieceThatFitsItsSides) {
  Start(AreasOfEveryThickness());
  // In a corner's name the first 1 means the right side and the second the top. Thin areas show
  // the order of choice: 42 fits every corner and gets corner00, 20 fits corner01 and corner11 and
  // gets corner01, 39 fits corner10 and corner11 and gets corner11. So the order is 00, 01, 11,
  // 10.
  const std::pair<int, std::string> cases[] = {
      {0, "corner00"},  {1, "bottom"},    {2, "corner10"}, {8, "left"},      {9, "center"},
      {10, "right"},    {16, "corner01"}, {17, "top"},     {18, "corner11"}, {37, "corner00"},
      {38, "bottom"},   {39, "corner11"}, {4, "corner00"}, {12, "left"},     {20, "corner01"},
      {42, "corner00"}, {52, "corner01"}, {53, "corner11"}};
  std::map<int, const CreatedSnowData::Patch*> patches;
  for (const CreatedSnowData* snow : Board().GetNode().Require<SnowCreator>().createdSnows.All()) {
    for (const auto& [tile, patch] : snow->area) patches[tile] = &patch;
  }
  for (const auto& [tile, expected] : cases) {
    ASSERT_TRUE(patches.contains(tile)) << tile;
    EXPECT_EQ(patches[tile]->cover->GetAllInChildren<Sprite>().size(), 1u) << tile;
    EXPECT_EQ(PieceOf(*patches[tile]), expected) << tile;
  }
}

TEST_F(Collectors, TheEdgesThatCloseAThinAreaAreDrawnUnderTheNeighbourOnThatSide) {
  Start(AreasOfEveryThickness());
  // The sides on which each picture also carries an edge, in steps across the board: 8 is up.
  const std::map<std::string, std::vector<int>> closes = {
      {"corner00", {8, 1}}, {"corner01", {1}}, {"corner11", {-8}}, {"bottom", {8}}, {"left", {1}}};
  const std::vector<PlacedRenderer> order = DrawOrder(TheWorld());
  const auto drawnAt = [&](const CreatedSnowData::Patch& patch) {
    const Renderer* piece = patch.cover->GetAllInChildren<Sprite>().at(0);
    return std::ranges::find(order, piece, &PlacedRenderer::renderer) - order.begin();
  };
  int checked = 0;
  for (const CreatedSnowData* snow : Board().GetNode().Require<SnowCreator>().createdSnows.All()) {
    for (const auto& [tile, patch] : snow->area) {
      const auto sides = closes.find(PieceOf(patch));
      if (sides == closes.end()) continue;
      for (const int step : sides->second) {
        // Looks in this snow alone: 45 lies above 37 but belongs to the two by two area.
        if (!snow->area.contains(tile + step)) continue;
        // An earlier place in the order lies further down, so the neighbour covers the edge, which
        // would otherwise run through the middle of the snow.
        EXPECT_LT(drawnAt(patch), drawnAt(snow->area.at(tile + step))) << tile << " " << step;
        ++checked;
      }
    }
  }
  // Six pairs in the three by three area, four in the two by two, one each in the row and the
  // column, none for the single tile. Without this count, a loop that skipped everything would
  // pass.
  EXPECT_EQ(checked, 12);
}

TEST_F(Collectors, AThrowHoldsItsConstantsAndDrawsTheRestWithoutPuttingBack) {
  Start(Reds());
  OrangutanData data{Red,          1,        0, 4, {SingleFirework, TripleFirework, DiscoBall},
                     {0, 1.5f, 1}, {1, 0, 0}};
  // One SingleFirework is guaranteed, which leaves three to draw. The weight 1.5 puts two
  // TripleFireworks in the bag and the weight 1 puts in one DiscoBall; three draws empty it, so
  // the result is the same whatever the order.
  EXPECT_THAT(GetPowerUpList2(data),
              UnorderedElementsAre(SingleFirework, TripleFirework, TripleFirework, DiscoBall));
  data.powerUpCount = 0;
  EXPECT_THAT(GetPowerUpList2(data), ElementsAre(SingleFirework));
}

TEST_F(Collectors, TheOlderOrangutanCountsDownAndPaysOnceASecond) {
  Start(Reds());
  Node& node = Level().GetNode().AddChild("Older");
  node.Add<Skeleton>("orangutan");
  Text& counter = node.AddChild("Counter").Add<Text>();
  Orangutan& older = node.Add<Orangutan>(counter, node.AddChild("Check"));
  std::vector<DropType> paid;
  older.SetData({Red, 2, 0, 3, {SingleFirework, DiscoBall}, {0, 1}, {1, 0}}, Level(),
                [&](Orangutan& payer) { paid.push_back(payer.createdPowerUp); });
  older.CollectDrop(1);
  session.Wait(0.1f);
  EXPECT_EQ(counter.GetText(), "1");
  EXPECT_FALSE(older.orangutanCanThrow);
  older.CollectDrop(1);
  EXPECT_TRUE(older.orangutanCanThrow);
  older.GivePowerUp();
  older.GivePowerUp();
  // Three power-ups, not six, as the second call follows at once and pays nothing. DiscoBall comes
  // twice although its weight is 1, so here a draw does not use it up.
  EXPECT_THAT(paid, ElementsAre(SingleFirework, DiscoBall, DiscoBall));
}

}  // namespace
}  // namespace mv::BasicMatch3
