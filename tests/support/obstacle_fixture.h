// The fixture for tests that hit obstacles directly, and watch what follows tick by tick.
#pragma once

#include "battle/health_manager.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "obstacles/obstacle_hits.h"
#include "play/animation_locks.h"
#include "play/gravity/tile_locks.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {

class ObstacleTest : public LevelTest {
 protected:
  ObstacleHits& Hits() const { return Level().obstacles; }
  BoardView& Board() const { return *Level().boardView; }
  DropView* DropAt(int tile) const { return Board().GetDropViewByTileIndex(tile); }
  bool IsLocked(int tile) const { return Level().tileLocks.IsLocked(tile); }
  void Wait(float seconds) { session.Wait(seconds); }

  /// Of all rats together: as the rules have booked it, and as the bars show it.
  int BookedHealth() const {
    int health = 0;
    for (const RatData& rat : Rules().hudData.rats) {
      health += Level().hm.GetZoneHealthData(rat.zone)->health;
    }
    return health;
  }
  int ShownHealth() const {
    int health = 0;
    for (const RatData& rat : Rules().hudData.rats) health += rat.health;
    return health;
  }
};

}  // namespace mv::BasicMatch3
