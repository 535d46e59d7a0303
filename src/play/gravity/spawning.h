// New drops enter at the spawners. The way out of a portal is a spawner too: it swallows the drop
// that rests on the way in, and brings out a copy.
#pragma once

#include <map>
#include <vector>

#include "board/records/tile_data.h"
#include "play/level_part.h"

namespace mv::BasicMatch3 {

class DropView;
class PortalPrefab;

class Spawning : public LevelPart {
 public:
  using LevelPart::LevelPart;

  /// Serves every empty spawner, once a tick.
  void TryToSpawn();
  /// Sinks the drop that rests on a portal's way in, if it is free to go.
  void MoveTileToPortalIn(int tileIndex);

  /// An empty spawner that the turn has to wait for. One that had nothing to give when it was last
  /// served, because of the level's limits or a blocked portal, is not waited for.
  bool IsWaitingForDrop(int tileIndex) const;
  /// No unlocked spawner is waiting.
  bool AllSpawnersHaveDrop() const;

  /// A drop passes each portal once in a move, or a ring of portals would never come to rest.
  void OnPlayerMoved() { portalsPassed_.clear(); }

 private:
  bool IsEmptySpawner(int tile) const;
  // These two are false if there was nothing to give.
  bool Serve(int tile);
  bool PassThrough(PortalPrefab& exit);
  void Sink(DropView& drop, int exitTile);
  DropView* Spawn(int tile, const DropData& data);
  void ThrowFromGenerator(DropView& drop);
  void FadeIn(DropView& drop);
  void Arrive(DropView& drop);

  std::vector<int> dryTiles_;
  /// For a drop's instance id, the ways out that it has come through.
  std::map<int, std::vector<int>> portalsPassed_;
};

}  // namespace mv::BasicMatch3
