/*
 * Holds the steps that the rules of the kinds share: deciding whether a hit reaches a tile, taking
 * a layer off a drop, and opening a tile once its obstacle is gone. View and model are changed
 * together here, so that the two keep telling the same story about a tile.
 */
#include "obstacles/obstacle_rules.h"

#include "board/model/game_view_model.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/audio/sound_manager.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {

bool ObstacleRules::IsExposed(int tile) const {
  const GameViewModel& model = Model();
  // The board check comes first and ends the test for a tile outside it.
  return model.IsOnBoard(tile) && model.IsIndexValidForMultipleBoard(tile) && !model.HasSnow(tile);
}

bool ObstacleRules::IsExposed(int tile, ObstacleType kind) const {
  return Model().GetObstacleTypeByTileIndex(tile) == kind && IsExposed(tile);
}

DropView* ObstacleRules::HittableDrop(int tile) const {
  DropView* drop = Board().GetDropViewByTileIndex(tile);
  if (!drop || drop->dropLevel < 1 || !drop->isBlastable || !drop->canBeHit) return nullptr;
  return IsExposed(tile) && !Model().HasIvy(tile) ? drop : nullptr;
}

void ObstacleRules::HitDrop(DropView& drop) const {
  const int tile = drop.tileIndex;
  // The tweens must end before the drop is aligned, or a running one would carry it off its tile
  // again.
  drop.isMoving = false;
  KillTweensOf(drop.GetNode());
  Board().AlignDropViewInsideTileView(tile);
  drop.HandleHit();

  DropData& record = Model().tiles[tile].dropData;
  record.level = drop.dropLevel;
  // With layers left, say 2 down to 1, only the level is copied; at 0 the tile's record is emptied
  // too.
  if (drop.dropLevel > 0) return;
  record = {DropType::None, kNoDropLevel};
  Board().UnregisterDropViewReferenceForTileIndex(tile);
}

// Opens one tile, so a kind that covers several calls it for each.
void ObstacleRules::Uncover(ObstacleViewList& views, ObstacleType kind, int tile) const {
  views.RemoveAt(tile);
  Model().RemoveObstacleByTileIndex(tile, kind);
  TileData& record = Model().tiles[tile];
  record.tileType = TileType::Normal;
  record.dropData.dropType = DropType::None;
}

Vec2 ObstacleRules::CenterOf(int tile) const { return Board().GetDropPositionByTileIndex(tile); }

void ObstacleRules::PlayEffect(Node& effect, Vec2 at, float seconds, std::string_view sound) const {
  effect.SetPosition(at);
  effect.SetActive(true);
  if (!sound.empty()) Sounds().Play(sound);
  After(seconds, [lent = Ref(effect)] { Pool().DeactivateAnimationObject(lent); });
}

}  // namespace mv::BasicMatch3
