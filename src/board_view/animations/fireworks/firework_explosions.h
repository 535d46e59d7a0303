// One firework going off. Its blast area or its rockets hit the tiles as they reach them; these
// animations only move them, and hold up the turn meanwhile.
//
// Each sends the firework's view back to the pool at once, keeps `tileViews` locked while it runs,
// and returns the seconds that its caller waits. `blastedDrops` are those it is about to clear.
#pragma once

#include "board_view/animations/fireworks/firework_flights.h"
#include "board_view/view_lists.h"
#include "play/level_part.h"

namespace mv::BasicMatch3 {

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
  struct Line;
  using EffectGetter = Node& (*)();

  float PlayDoubleFirework(const Line& line, DropView& firework, const TileViews& tileViews,
                           Callback launchRockets);
};

}  // namespace mv::BasicMatch3
