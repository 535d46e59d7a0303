// One power-up going off. The rats' damage is booked at once and shown when the missiles land. A
// firework clears no cell here: its rockets and its blast do, as they enter them (missile_hits.h),
// and they set off the power-ups they meet.
#pragma once

#include <vector>

#include "board/detection/swap_data.h"
#include "board_view/view_lists.h"
#include "play/level_part.h"

namespace mv::BasicMatch3 {

enum class RatDamageType;
struct FireworkHit;

class PowerUps : public LevelPart {
 public:
  using LevelPart::LevelPart;

  /// Gives the seconds of the animation, during which `lockTiles` are held too; 0 if the power-up
  /// has gone already.
  float ExplodePowerUpAtBoard(BlastedPowerUpData blast, const TileViews& lockTiles,
                              bool isComboFireworkCombo);
  /// Sets off the power-up on a tile of the window without a swap.
  float TriggerPowerUp(int tileIndex, bool isDiscoFireworkCombo = false);
  void OnPowerUpTriggered(DropView& drop, bool isDiscoFireworkCombo = false);

  /// A disco ball has taken this colour, so the next one of the turn picks another.
  void MarkDisco(DropType dropType);
  /// Shows a hit that was booked when its missile left.
  void OnHitTarget(int zone, int damageAmount, RatDamageType ratDamageType);

  /// The rat's zone, 1 to 4, above a column of the window.
  static int GetZoneByColumn(int column);
  /// Books the hit of a rocket that goes up from this tile. Zone 0 if a cheese is in its way.
  FireworkHit BookVerticalHit(int tile);
  /// Books the hits of so many homing missiles, and appends them to `hits`.
  void BookMissiles(std::vector<FireworkHit>& hits, int count, RatDamageType type);
  /// For the play record.
  void CountExploded(int count);

  // Both last for one turn.
  std::vector<DropType> catchedDropsByDisco;
  /// Tiles under resin or ivy that a disco ball has picked. Missiles leave them to it.
  std::vector<int> selectedDropsByDisco;

  int explodedPowerUpCount = 0;

 private:
  struct Explosion;

  Explosion Gather(BlastedPowerUpData& blast, DropView& powerUp);
  float Play(const BlastedPowerUpData& blast, const Explosion& explosion);
  void HitAcrossRocket(int tile, bool isVertical);
};

}  // namespace mv::BasicMatch3
