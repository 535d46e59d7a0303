// What a rocket or a blast does to a tile that it enters.
#pragma once

#include <optional>

#include "play/level_part.h"

namespace mv::BasicMatch3 {

class DropView;
class TileView;
enum class HitDirection;

class MissileHits : public LevelPart {
 public:
  using LevelPart::LevelPart;

  /// One hit on the tile's drop and obstacles. `other` is the trigger's node; a hero's blow has
  /// none.
  void HandleCollision(TileView& tileView, Node* other);
  /// Jolts the drops on both sides of a rocket's path.
  void PushDropsAfterDoubleFireworkCollision(const Node& other, int tileIndex);

  bool InSameRow(int firstTile, int secondTile) const;
  bool InSameColumn(int firstTile, int secondTile) const;

 private:
  /// How far a hit gets past the drop.
  enum class Reach { Nothing, DropOnly, AboveGround, Everything };

  Reach HitDrop(DropView& drop, int tile);
  void SetOff(DropView& powerUp, int tile);
  void Destroy(DropView& drop, int tile);
  HitDirection StopRocket(Node& rocket, int tile);
  void HitObstacles(int tile, Reach reach, std::optional<HitDirection> rocketOnCheese);
  void Jolt(int tile, Vec2 away);
};

}  // namespace mv::BasicMatch3
