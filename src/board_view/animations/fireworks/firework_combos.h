// Two fireworks swapped together. The touched one flies onto the other, and everything happens
// there, whichever of the two is of which kind.
#pragma once

#include "board_view/animations/explosion_forces.h"
#include "board_view/animations/fireworks/blast_effects.h"
#include "board_view/animations/fireworks/firework_flights.h"
#include "board_view/view_lists.h"
#include "play/level_part.h"

namespace mv::BasicMatch3 {

class EffectPool;

struct FireworkCombo {
  /// The touched firework, and the one it lands on. Both have left the board's registry.
  Ref<DropView> first;
  Ref<DropView> second;
  /// Where rockets fly, the first hit is the upward rocket's. The others are the missiles'.
  FireworkHits hits;
  /// Locked until the combo ends.
  TileViews tileViews;
  /// Only two single fireworks clear these themselves; the other combos hit tiles by touch.
  DropViews blastedDrops;
};

class FireworkCombos : public LevelPart {
 public:
  explicit FireworkCombos(GameSceneController& controller);

  // Each returns the seconds that its caller waits, which need not be when it lets the board go.
  float PlaySingleSingleCombo(const FireworkCombo& combo);
  float PlaySingleDoubleCombo(const FireworkCombo& combo);
  float PlaySingleTripleCombo(const FireworkCombo& combo);
  float PlayDoubleDoubleCombo(const FireworkCombo& combo);
  float PlayDoubleTripleCombo(const FireworkCombo& combo);
  float PlayTripleTripleCombo(const FireworkCombo& combo);

 private:
  using EffectGetter = Node& (EffectPool::*)(Vec2);

  /// What the later steps need. By then the two views may stand on other cells.
  struct Meeting {
    const FireworkComboParams* config;
    Vec2 position;
    int firstTile;
    int secondTile;
  };

  Meeting Start(const FireworkCombo& combo, const FireworkComboParams& config, const char* reason,
                const char* sound);
  void Merge(const FireworkCombo& combo, Meeting meeting);
  void EndAt(float moment, const FireworkCombo& combo, const char* reason);

  void ShowEffect(EffectGetter get, Meeting meeting, float from, float until);
  void ShowAreaBlast(EffectGetter get, Meeting meeting, AreaSweep sweep, float seconds);
  void PullIn(Meeting meeting, ExplosionForces forces, const DropViews& blastedDrops = {});
  void PushOut(Meeting meeting, ExplosionForces forces);
  void LaunchMissiles(Meeting meeting, std::span<const FireworkHit> hits, float moment);
  void LaunchRocketCross(Meeting meeting, FireworkHit hit);
  void Highlight(Meeting meeting);
  void UnlockFirstTileAfter(float seconds, Meeting meeting);
  TileView& TileAt(int tileIndex) const;

  void BlastDropsAt(float moment, const DropViews& drops, float destroySeconds);
  void BlastDrop(DropView& drop, float destroySeconds);
  void BlastColorDrop(DropView& drop, float destroySeconds);
};

}  // namespace mv::BasicMatch3
