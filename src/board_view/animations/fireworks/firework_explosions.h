// One firework going off. Its blast area or its rockets hit the tiles as they reach them; these
// animations only move them, and hold up the turn meanwhile.
//
// Each sends the firework's view back to the pool at once, keeps `tileViews` locked while it runs,
// and returns the seconds that its caller waits. `blastedDrops` are those it is about to clear.
#pragma once

#include "board_view/animations/fireworks/blast_effects.h"
#include "board_view/animations/fireworks/firework_flights.h"
#include "board_view/view_lists.h"
#include "play/level_part.h"

namespace mv::BasicMatch3 {

class EffectPool;
enum class LockList;

class FireworkExplosions : public LevelPart {
 public:
  explicit FireworkExplosions(GameSceneController& controller);

  float PlaySingleFireworkExplosion(const DropViews& blastedDrops, DropView& firework,
                                    FireworkHit hit, const TileViews& tileViews);
  float PlayDoubleFireworkHorizontalExplosion(DropView& firework, const TileViews& tileViews);
  float PlayDoubleFireworkVerticalExplosion(DropView& firework, FireworkHit hit,
                                            const TileViews& tileViews);
  /// Takes three hits.
  float PlayTripleFireworkExplosion(const DropViews& blastedDrops, DropView& firework,
                                    const FireworkHits& hits, const TileViews& tileViews);

 private:
  using EffectGetter = Node& (EffectPool::*)();

  struct Site {
    Vec2 position;
    int tileIndex;
  };

  /// Notes where the firework stands: the pool may hand its view out again before the blast.
  Site TakeOffBoard(DropView& firework);
  void ShowLaunch(EffectGetter get, Vec2 at, float delay, float seconds);
  void ShowArea(EffectGetter get, Vec2 at, AreaSweep sweep, float seconds);
  void HoldBoard(float seconds, const char* reason, LockList list, const TileViews& tileViews);
  void PlayDoubleFirework(const LineFireworkExplosionParams& config, EffectGetter getLaunch,
                          Site site, Callback launchRockets);
};

}  // namespace mv::BasicMatch3
