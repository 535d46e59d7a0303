// The base of each kind's rules, with the steps that all hits share. A hit reads:
//
//   StonePrefab* stone = Hittable(Board().createdStones, ObstacleType::Stone, tile);
//   if (!stone) return;
//   stone->HandleHit();
//   PlayEffect(Pool().GetStoneDestroyObject(), CenterOf(tile), kEffectSeconds, "stone_breaking");
//   if (stone->level > 0) return;
//   gsc.tileLocks.HoldFor(kLockSeconds, tile);
//   Uncover(Board().createdStones, ObstacleType::Stone, tile);
//   Model().RemoveStoneByTileIndex(tile);
//   stone->DestroyAfter(kEndSeconds);
#pragma once

#include <string_view>

#include "board_view/obstacle_views.h"
#include "play/level_part.h"

namespace mv::BasicMatch3 {

class DropView;

class ObstacleRules : public LevelPart {
 public:
  using LevelPart::LevelPart;

 protected:
  /// On the board, in the zone that is being played, and not under snow.
  bool IsExposed(int tile) const;
  /// Exposed, with this kind as its main obstacle.
  bool IsExposed(int tile, ObstacleType kind) const;

  /// The `LayeredView` that a hit on this tile reaches, or null.
  template <class View>
  View* Hittable(const ObstacleViews<View>& views, ObstacleType kind, int tile) const {
    View* view = IsExposed(tile, kind) ? views.At(tile) : nullptr;
    return view && !view->isLocked ? view : nullptr;
  }
  /// The drop with layers that a hit on this tile reaches, or null. Its type is yours to check.
  DropView* HittableDrop(int tile) const;

  /// Takes a layer off a firefly, cheese or flower, and stops it on its tile. The model follows,
  /// and a drop left with no layer leaves the tile; its view is yours to pool. Locks nothing.
  void HitDrop(DropView& drop) const;
  /// Takes an obstacle off `views` and out of the registry, and leaves its tile open and without
  /// a drop. The kind's own record is yours to remove.
  void Uncover(ObstacleViewList& views, ObstacleType kind, int tile) const;

  Vec2 CenterOf(int tile) const;
  /// Shows a pooled effect there, and gives it back after `seconds`.
  void PlayEffect(Node& effect, Vec2 at, float seconds, std::string_view sound = {}) const;
};

}  // namespace mv::BasicMatch3
