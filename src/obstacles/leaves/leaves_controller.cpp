/*
 * Picks one leaf and one neighbouring tile for it to grow onto, then carries out the growth. A
 * move with leaves on the board marks a spread as pending, and ApplyChanges settles it unless
 * canSpreadNextTurn is false. The model changes at once and the views follow, so the rules already
 * see a leaf where the player still sees it creeping.
 */
#include "obstacles/leaves/leaves_controller.h"

#include "board/model/game_view_model.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/random.h"
#include "obstacles/leaves/leaf_prefab.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kWaitSeconds = 1;
constexpr float kSoundDelay = 0.25f;
constexpr float kSwallowSeconds = 0.7f;
constexpr float kSwallowedScale = 0.5f;

// ChooseGrowth tries the sides in this order, so a leaf with equally good tiles below and to its
// right grows down.
constexpr GravityDirection kSides[] = {GravityDirection::Down, GravityDirection::Up,
                                       GravityDirection::Right, GravityDirection::Left};

bool HasNoDrop(const DropData& drop) { return drop.dropType == DropType::None; }
bool HasColorDrop(const DropData& drop) { return IsColor(drop.dropType) && !drop.hasResin; }
bool HasPowerup(const DropData& drop) { return IsPowerUp(drop.dropType); }

}  // namespace

void LeavesController::OnPlayerMoved() {
  if (!Board().createdLeaves.IsEmpty()) hasChanges = true;
}

// Clears hasChanges without testing it, so whether a spread is pending is for the caller to check.
void LeavesController::ApplyChanges() {
  hasChanges = false;
  if (!canSpreadNextTurn) return;
  if (const std::optional<LeafSpreadData> growth = ChooseGrowth()) Grow(*growth);
}

// Goes through GetSide, so a leaf on a tile that is closed to spreading does not count.
bool LeavesController::HasLeafAround(int tileIndex) const {
  return std::ranges::any_of(kSides, [&](GravityDirection side) {
    return Model().GetObstacleTypeByTileIndex(GetSide(tileIndex, side)) == ObstacleType::Leaf;
  });
}

int LeavesController::GetSide(int tileIndex, GravityDirection direction) const {
  if (!IsExposed(tileIndex)) return kNoTile;
  const GameViewModel& model = Model();
  const int columns = model.columnCount;
  const bool isAcross = direction == GravityDirection::Left || direction == GravityDirection::Right;
  const bool isBack = direction == GravityDirection::Left || direction == GravityDirection::Down;
  // Rows count upwards. With 9 columns, tile 20 has 21 to its right, 19 to its left, 29 above and
  // 11 below.
  const int side = tileIndex + (isAcross ? 1 : columns) * (isBack ? -1 : 1);

  // The row test stops a step across the edge: with 9 columns, 17 + 1 is 18, which lies in row 2
  // and not row 1. It cannot catch tile 0 going left, as -1 / 9 is also 0, so the board test is
  // needed as well.
  const bool isOpen = model.IsOnBoard(side) && model.IsIndexValidForMultipleBoard(side) &&
                      (!isAcross || side / columns == tileIndex / columns) &&
                      std::ranges::count(model.levelData.notSpreadableTiles, side) == 0;
  return isOpen ? side : kNoTile;
}

std::optional<LeafSpreadData> LeavesController::ChooseGrowth() const {
  std::vector<LeafPrefab*> leaves = Board().createdLeaves.All();
  RulesRandom().Shuffle(leaves);
  const GameViewModel& model = Model();
  // The kind of target is the outer loop, so all leaves are tried for an empty tile before one may
  // take a colour drop. The shuffle decides only between leaves that do equally well.
  for (const auto isTarget : {HasNoDrop, HasColorDrop, HasPowerup}) {
    for (LeafPrefab* leaf : leaves) {
      if (!leaf->spreadable) continue;
      for (const GravityDirection direction : kSides) {
        const int tile = GetSide(leaf->tileIndex, direction);
        if (model.DoesTileHaveObstacle(tile) || model.HasSnow(tile)) continue;
        if (isTarget(model.tiles[tile].dropData)) return LeafSpreadData{leaf, tile, direction};
      }
    }
  }
  return std::nullopt;
}

void LeavesController::Grow(const LeafSpreadData& growth) {
  const int tile = growth.targetTileIndex;
  gsc.locks.HoldFor(kWaitSeconds, "spreading leaves");
  growth.leaf->Spread(growth.direction);
  After(kSoundDelay, [] { Sounds().Play("Leaf_Spreading"); });

  const Ref<DropView> swallowed = Board().GetDropViewByTileIndex(tile);
  if (swallowed)
    Tween(swallowed->GetNode()).Scale(kSwallowedScale, kSwallowSeconds).Ease(Ease::InBack);
  // The view was fetched first, because the board no longer knows it after this. The Ref keeps
  // track of it until it goes back to the pool.
  Board().UnregisterDropViewReferenceForTileIndex(tile);
  Model().CreateSpreadingLeaf(tile);
  Model().tiles[tile].dropData = {DropType::None, kNoDropLevel};
  // The drop has finished shrinking by now, at 0.7 of 0.8 seconds, and the 1 second lock is still
  // held.
  After(LeafPrefab::kGrowthSeconds, [this, tile, swallowed] {
    if (swallowed) Pool().DeactivateDropView(swallowed.Get());
    Board().CreateSpreadingLeaf(tile);
  });
}

}  // namespace mv::BasicMatch3
