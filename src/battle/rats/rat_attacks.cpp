/*
 * Carries out the rats' attacks on the board and reports their deaths.
 * StartRatAttackAnimationForBoard packs an Attack and Throw picks the method for the rat's type.
 * That method asks targets_ for a tile, changes the model, hands the views to throws_ for the
 * animation and returns how long the board must wait. Because the model changes ahead of the
 * animation, a later attack chooses from the new state. A throw that finds no tile leaves the
 * board as it was.
 */
#include "battle/rats/rat_attacks.h"

#include "battle/rats/rat_kinds.h"
#include "battle/rats/rat_prefab.h"
#include "board/model/game_view_model.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "hud/hud_controller.h"
#include "level_flow/match3_scene_game_event_controller.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "obstacles/collectors/drop_collection.h"
#include "play/animation_locks.h"
#include "play/board_shuffle.h"
#include "play/game_scene_controller.h"
#include "play/moves/blasts.h"

namespace mv::BasicMatch3 {
namespace {

// Where each thing appears, from a rat that faces right.
constexpr Vec2 kCheeseStart{0.05f, -1.05f};
constexpr Vec2 kWaterStart{0.52f, -2.4f};
constexpr Vec2 kLeafStart{1.42f, 0.24f};
constexpr Vec2 kStoneStart{0.61f, -1.367f};

struct ResinThrow {
  float delay;
  Vec2 startFacingRight;
  Vec2 startFacingLeft;
};
constexpr ResinThrow kResinThrows[] = {{0, {1.55f, -0.3f}, {-1.6f, -0.3f}},
                                       {0.155f, {0.95f, -0.13f}, {-0.95f, -0.47f}}};
// Counted from the first throw, so it also has to cover the second, which starts at 0.155 and has
// 0.445 seconds left.
constexpr float kResinWait = 0.6f;
constexpr int kStoneLevel = 2;
// Whole-number division: a window of 9 columns and 4 rats give 2 columns to a zone, with one left
// over on the right.
constexpr int kColumnsPerZone = kWindowSize / kRatCount;

}  // namespace

struct RatAttacks::Attack {
  // Mirrors the offset for a rat that faces left: kLeafStart becomes {-1.42, 0.24}. The height
  // stays the same.
  Vec2 Start(Vec2 offset) const { return ratPos + offset * Vec2{facing, 1}; }

  RatType ratType;
  std::vector<int> attackTiles;
  Vec2 ratPos;
  /// +1 to the right, -1 to the left.
  float facing;
  int zone;
};

bool RatAttacks::WillAnyRatAttack() const {
  return Hud().HasAnyRatWillAttack() && HasAvaliableTileForRatAttack() &&
         !gsc.focusMask->GetNode().IsActiveSelf();
}

bool RatAttacks::HasAnyRatTakenObstacle() const {
  return Hud().HasAnyRatTakenObstacle() && !gsc.focusMask->GetNode().IsActiveSelf();
}

void RatAttacks::StartRatAttackAnimationForBoard(RatType ratType,
                                                 const std::vector<int>& attackTiles, Vec2 ratPos,
                                                 float direction, int zone) {
  if (gsc.shuffle.IsShuffling() || KindOf(ratType).role != RatRole::Attacker) return;
  // The sign turns round here: a negative direction becomes facing +1, while 0 or more becomes -1.
  const float seconds = Throw({ratType, attackTiles, ratPos, direction < 0 ? 1.f : -1.f, zone});
  gsc.locks.DisableUpdating();
  // Pairs with DisableUpdating above, even when the wait is 0 because no target was found. A
  // return placed between the two would leave the board held.
  After(seconds, [this] { gsc.locks.EnableUpdating(); });
}

float RatAttacks::Throw(const Attack& attack) {
  switch (attack.ratType) {
    case RatType::CheeseYellow:
    case RatType::CheeseRed:
      return ThrowCheese(attack);
    case RatType::Water:
      return ThrowWater(attack);
    case RatType::Leaf:
      return ThrowLeaf(attack);
    case RatType::Resin:
      return ThrowResin(attack);
    case RatType::Ivy1:
    case RatType::Ivy2:
      return ThrowIvy(attack);
    case RatType::Stone:
      return ThrowStone(attack);
    default:
      return 0;
  }
}

float RatAttacks::ThrowCheese(const Attack& attack) {
  const int tile = targets_.FindDrop(attack.attackTiles);
  if (tile == kNoTile) return 0;
  // The tile has to be emptied before the cheese goes in, since TakeDrop clears whatever drop data
  // and view registration it finds there.
  const Ref<DropView> replaced = TakeDrop(tile);
  const int level = attack.ratType == RatType::CheeseRed ? 2 : 1;
  DropView& cheese =
      *Board().CreateDropViewByDropType(DropType::Cheese, tile, /*isBlastable=*/true, level);
  gsc.blasts.FillCell(tile, cheese);
  cheese.ShowIdleState();
  return throws_.PlayCheeseRatAttack(tile, replaced, cheese, attack.Start(kCheeseStart),
                                     attack.facing);
}

float RatAttacks::ThrowWater(const Attack& attack) {
  // Unlike the other throws, water ignores the rat's attackTiles. It also puts nothing in place of
  // the drop, so the tile is left empty.
  const int tile = targets_.FindTileForWater();
  if (tile == kNoTile) return 0;
  return throws_.PlayWaterRatAttack(tile, TakeDrop(tile), attack.Start(kWaterStart), attack.facing);
}

float RatAttacks::ThrowLeaf(const Attack& attack) {
  const int tile = targets_.FindTileForLeaf(attack.attackTiles);
  if (tile == kNoTile) return 0;
  const Ref<DropView> replaced = TakeDrop(tile);
  Model().CreateSpreadingLeaf(tile);
  return throws_.PlayLeafRatAttack(tile, replaced, attack.Start(kLeafStart));
}

float RatAttacks::ThrowResin(const Attack& attack) {
  for (int i = 0; i < std::ssize(kResinThrows); ++i) {
    // The copy of attack is needed: the original is a temporary of StartRatAttackAnimationForBoard
    // and is gone when the delayed blob is thrown.
    After(kResinThrows[i].delay, [=, this] { ThrowResinBlob(attack, i); });
  }
  return kResinWait;
}

void RatAttacks::ThrowResinBlob(const Attack& attack, int throwIndex) {
  // The tile is chosen when the blob leaves, so the second one sees the board as the first left
  // it. If there is no target the blob is skipped, but the board still waits for kResinWait.
  const int tile = targets_.FindDrop(attack.attackTiles);
  if (tile == kNoTile) return;
  // The drop stays and is just marked. From now on TileValuation::CanTakePowerUp refuses this
  // tile.
  Model().tiles[tile].dropData.hasResin = true;
  const ResinThrow& blob = kResinThrows[throwIndex];
  const Vec2 offset = attack.facing > 0 ? blob.startFacingRight : blob.startFacingLeft;
  throws_.PlayResinRatAttack(tile, attack.ratPos + offset, throwIndex);
}

float RatAttacks::ThrowIvy(const Attack& attack) {
  const int tile = targets_.FindTileForIvy(attack.attackTiles);
  if (tile == kNoTile) return 0;
  const int level = KindOf(attack.ratType).strength;
  // There is no TakeDrop here, so a drop on the tile stays under the ivy. The model and the view
  // have to be given the same level.
  Model().CreateIvy(tile, level);
  return throws_.PlayIvyRatAttack(tile, *Board().CreateIvy(tile, level),
                                  GetIvyRatTrailStartPosition(attack.zone));
}

float RatAttacks::ThrowStone(const Attack& attack) {
  const int tile = targets_.FindDrop(attack.attackTiles);
  if (tile == kNoTile) return 0;
  const Ref<DropView> replaced = TakeDrop(tile);
  Model().CreateStone(tile, kStoneLevel);
  return throws_.PlayStoneRatAttack(tile, replaced, *Board().CreateStone(tile, kStoneLevel),
                                    attack.Start(kStoneStart));
}

Ref<DropView> RatAttacks::TakeDrop(int tile) {
  // Fetch the view before unregistering it; afterwards the tile no longer leads to it, and the
  // caller could not animate or end it.
  const Ref<DropView> drop = Board().GetDropViewByTileIndex(tile);
  Board().UnregisterDropViewReferenceForTileIndex(tile);
  Model().tiles[tile].dropData = {DropType::None, kNoDropLevel};
  return drop;
}

Vec2 RatAttacks::GetIvyRatTrailStartPosition(int zone) const {
  // Zones count from 1, and the clamp brings 0 or a number too high to the nearest zone. With 2
  // columns to a zone, zone 3 starts at column 4.
  const int column = (std::clamp(zone, 1, kRatCount) - 1) * kColumnsPerZone;
  // Picks from the last row of the window's list. In a window of 9 by 9, column 4 is entry 81 - 9
  // + 4 = 76.
  const int topLeft = Model().currentValidIndexList[kWindowTileCount - kWindowSize + column];
  return Board().GetDropPositionByTileIndex(topLeft) + Vec2(BoardView::kTileSizeHalf);
}

void RatAttacks::HandleRatDead(RatPrefab& rat, const RatData& data) {
  // Adds one defeat per call, so call this once for each dead rat; a second call would count it
  // again.
  gsc.questManager->DefeatRats(1, data.ratType);
  gsc.gameEventController->ProgressHiddenTreasure(data.ratType, rat.GetNode().Position(),
                                                  data.zone);
  gsc.collectors.TryToDisableCannonByZone(data.zone);
}

}  // namespace mv::BasicMatch3
