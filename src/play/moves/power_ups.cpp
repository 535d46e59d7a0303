/*
 * Sets off a single power-up: gathers the views it affects, books the damage to the rats, starts
 * the animation and clears the power-up's own cell. Swaps come in through ExplodePowerUpAtBoard,
 * and hits by missiles through OnPowerUpTriggered, which wraps the tile in a SwapData and takes
 * the same road by way of MoveHandling. The two disco lists are shared with the rules' searches
 * and with MissileHits, so that colours and tiles already taken are known to them.
 */
#include "play/moves/power_ups.h"

#include <algorithm>
#include <cmath>

#include "backend/transaction_log/data_balance_manager.h"
#include "battle/health_manager.h"
#include "battle/hero/hero_attacks.h"
#include "battle/zone_position_manager.h"
#include "board/rules/game_manager.h"
#include "board_view/animations/board_animation_controller.h"
#include "board_view/animations/disco/disco_explosion.h"
#include "board_view/animations/fireworks/firework_explosions.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "foundation/player/player_data_manager.h"
#include "hud/hud_controller.h"
#include "level_flow/match3_scene_game_event_controller.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "obstacles/obstacle_hits.h"
#include "play/game_scene_controller.h"
#include "play/gravity/tile_locks.h"
#include "play/moves/blasts.h"
#include "play/moves/gauge_fill.h"
#include "play/moves/missile_hits.h"
#include "play/moves/move_handling.h"
#include "play/turn_end.h"

namespace mv::BasicMatch3 {
namespace {

constexpr int kMissileDamage = 1;
constexpr int kTripleMissileCount = 3;
constexpr int kColumnsPerZone = 2;
constexpr float kRocketLaunchSeconds = 0.2f;

FireworkHit ToHit(const ZonePositionData& booked) {
  return {booked.position, booked.zone, kMissileDamage};
}

}  // namespace

// Holds views and not tile indexes, because Gather removes some of them from the registry, after
// which a lookup by tile would no longer find them.
struct PowerUps::Explosion {
  DropView& powerUp;
  DropViews drops;
  TileViews tileViews;
};

// The blast is taken by value: Gather gets it as a mutable reference, and the caller's data stays
// untouched.
float PowerUps::ExplodePowerUpAtBoard(BlastedPowerUpData blast, const TileViews& lockTiles,
                                      bool isComboFireworkCombo) {
  const int tile = blast.parentTile;
  DropView* powerUp = Board().GetDropViewByTileIndex(tile);
  // In a chain the same power-up can be asked for twice. The second call ends here, before quests,
  // gauge and counters are told, so nothing is credited twice.
  if (!powerUp) return 0;
  gsc.questManager->BlastPowerUpsHero(blast.typeOfPowerUp, 1);
  Explosion explosion = Gather(blast, *powerUp);
  TileLocks::EvaluateLockTiles(lockTiles, explosion.tileViews);

  // Tweens go first, or a running one would pull the view off the cell's position that is set
  // next.
  KillTweensOf(powerUp->GetNode());
  const Vec2 position = Board().GetDropPositionByTileIndex(tile);
  powerUp->GetNode().SetPosition(position);
  gsc.gauge.FillGauge(position, blast.typeOfPowerUp);
  // Explosions that belong to a firework combo, or come once the success screen is up, stay out of
  // the count of this method.
  if (!isComboFireworkCombo && !gsc.turnEnd.successScreenFirstTime) CountExploded(1);
  gsc.gameEventController->CheckFireworkFestGameEventForBlast(blast.typeOfPowerUp, position);

  const float seconds = Play(blast, explosion);
  // Cleared when the animation has started, not when it ends: Play needs the view, and the cell
  // must be empty for a second trigger to be turned away above.
  gsc.blasts.ClearCell(tile);
  return seconds;
}

PowerUps::Explosion PowerUps::Gather(BlastedPowerUpData& blast, DropView& powerUp) {
  BoardView& board = Board();
  // The power-up's own tile always opens the list, so it is held even if the blast reaches nothing
  // else.
  Explosion explosion{powerUp, {}, {board.GetTileViewByTileIndex(blast.parentTile)}};
  for (const int tile : Rules().FixExplosionForDisco(blast)) {
    explosion.tileViews.emplace_back(board.GetTileViewByTileIndex(tile));
  }
  // A disco ball gets its drops only from the loop below; adding its blasted tiles here as well
  // would list them twice.
  if (blast.typeOfPowerUp != PowerUpType::DiscoBall) {
    for (const int tile : blast.blastedTiles.Tiles()) {
      explosion.drops.emplace_back(board.GetDropViewByTileIndex(tile));
    }
  }
  for (const auto [tile, isCleared] :
       Rules().ClearDataForDiscoExplosion(blast, selectedDropsByDisco)) {
    explosion.tileViews.emplace_back(board.GetTileViewByTileIndex(tile));
    explosion.drops.emplace_back(board.GetDropViewByTileIndex(tile));
    // The view is stored above before its entry is removed. Tiles that are not cleared keep their
    // drop on the board.
    if (isCleared) board.UnregisterDropViewReferenceForTileIndex(tile);
  }
  return explosion;
}

float PowerUps::Play(const BlastedPowerUpData& blast, const Explosion& explosion) {
  const auto& [powerUp, drops, tileViews] = explosion;
  FireworkExplosions& fireworks = Animations().fireworks;
  const int tile = blast.parentTile;
  // Filled before the animation call, since the fireworks need their targets at launch.
  FireworkHits hits;
  float seconds = 0;
  switch (blast.typeOfPowerUp) {
    case PowerUpType::SingleFirework:
      BookMissiles(hits, 1, RatDamageType::SingleFirework);
      return fireworks.PlaySingleFireworkExplosion(drops, powerUp, hits[0], tileViews);
    case PowerUpType::TripleFirework:
      BookMissiles(hits, kTripleMissileCount, RatDamageType::TripleFirework);
      return fireworks.PlayTripleFireworkExplosion(drops, powerUp, hits, tileViews);
    case PowerUpType::DoubleFireworkHorizontal:
      seconds = fireworks.PlayDoubleFireworkHorizontalExplosion(powerUp, tileViews);
      // The tiles beside the rocket are hit 0.2 s after the start, whatever length the animation
      // reports.
      After(kRocketLaunchSeconds, [this, tile] { HitAcrossRocket(tile, false); });
      return seconds;
    case PowerUpType::DoubleFireworkVertical: {
      const FireworkHit hit = BookVerticalHit(tile);
      // The rocket flies straight up, and leaves the point on the rat to other flights.
      ZonePositionManager::Instance().DecreaseHitCountForPosition(hit.zone, hit.to);
      seconds = fireworks.PlayDoubleFireworkVerticalExplosion(powerUp, hit, tileViews);
      After(kRocketLaunchSeconds, [this, tile] { HitAcrossRocket(tile, true); });
      return seconds;
    }
    case PowerUpType::DiscoBall:
      seconds = Animations().disco.PlayDiscoBallExplosion(drops, powerUp, tileViews);
      // The list is copied into the callback, because `blast` is a reference that will not live
      // until the animation ends.
      After(seconds, [this, taken = blast.blastedTiles.Tiles()] {
        for (const int takenTile : taken) gsc.obstacles.CheckGrasses(takenTile);
      });
      return seconds;
    case PowerUpType::None:
      break;
  }
  return 0;
}

void PowerUps::HitAcrossRocket(int tile, bool isVertical) {
  gsc.obstacles.CheckGrasses(tile);
  if (isVertical) {
    // Ice is hit on the two tiles across the path: for a vertical rocket on tile 20 these are 19
    // and 21, if they are in the same row. A horizontal one takes the tiles a row above and below.
    for (const int side : {tile - 1, tile + 1}) {
      if (gsc.missiles.InSameRow(tile, side)) gsc.obstacles.CheckIces(side);
    }
  } else {
    gsc.obstacles.CheckIces(tile + Model().columnCount);
    gsc.obstacles.CheckIces(tile - Model().columnCount);
  }
}

float PowerUps::TriggerPowerUp(int tileIndex, bool isDiscoFireworkCombo) {
  // A tile outside the current window does nothing and takes no time.
  if (std::ranges::count(Model().currentValidIndexList, tileIndex) == 0) return 0;
  // This swap has only a touched tile and a power-up. It goes straight to RunSwapData, so no move
  // is spent and no cells are exchanged.
  SwapData swap;
  swap.touchedTile = tileIndex;
  swap.blastedPowerUp = Rules().GetBlastedPowerUpData(swap, catchedDropsByDisco);
  return gsc.moves.RunSwapData(swap, false, isDiscoFireworkCombo);
}

void PowerUps::OnPowerUpTriggered(DropView& drop, bool isDiscoFireworkCombo) {
  TriggerPowerUp(drop.tileIndex, isDiscoFireworkCombo);
}

void PowerUps::MarkDisco(DropType dropType) {
  // Keeps each colour in the list once.
  if (std::ranges::count(catchedDropsByDisco, dropType) > 0) return;
  catchedDropsByDisco.push_back(dropType);
}

void PowerUps::OnHitTarget(int zone, int damageAmount, RatDamageType ratDamageType) {
  Hud().DamageRat(zone, damageAmount, ratDamageType);
}

int PowerUps::GetZoneByColumn(int column) {
  // Two columns share a rat: columns 0 and 1 give zone 1, and column 5 gives 5 / 2 + 1 = 3.
  // Columns past the last rat, and negative ones, fall to the last zone.
  return column < 0 ? kRatCount : std::min(column / kColumnsPerZone + 1, kRatCount);
}

FireworkHit PowerUps::BookVerticalHit(int tile) {
  // With an obstacle in the way, nothing is booked with the health manager, so no rat loses
  // health.
  if (gsc.hero.values.HasObstacleForVerticalFirework(tile)) return ToHit({});
  const GameViewModel& model = Model();
  // The column is counted from the start of the current zone. With start 27, 9 columns and tile
  // 50, 23 % 9 gives column 5, and so zone 3 if the window is wider than that.
  const int column = std::abs(tile - model.currentZone.startIndex) % model.maxColumnCount;
  return ToHit(gsc.hm.GetZoneByDamage(kMissileDamage, GetZoneByColumn(column % kWindowSize),
                                      RatDamageType::DoubleFireworkVertical));
}

void PowerUps::BookMissiles(FireworkHits& hits, int count, RatDamageType type) {
  for (int i = 0; i < count; ++i) {
    // Each missile is booked on its own with 1 damage, so those of a triple firework may go to
    // different rats.
    hits.push_back(ToHit(gsc.hm.GetZoneByDamage(kMissileDamage, type)));
  }
}

void PowerUps::CountExploded(int count) {
  explodedPowerUpCount += count;
  // At least 1, so an explosion before the first move does not divide by zero.
  const int moves = std::max(1, PlayerDataManager::Instance().moveCount);
  // Power-ups per move, kept to two decimals: 7 in 3 moves is 233.3, rounded to 233 and stored as
  // 2.33.
  gsc.dbm.SetPowerUpExplodedCount(std::round(100.f * explodedPowerUpCount / moves) / 100);
}

}  // namespace mv::BasicMatch3
