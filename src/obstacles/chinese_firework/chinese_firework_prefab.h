// One firework of a chain: a run of fireworks that lie the same way in one row or column.
#pragma once

#include <vector>

#include "obstacles/layered_view.h"

namespace mv {
class ParticleSystem;
class Skeleton;
}  // namespace mv

namespace mv::BasicMatch3 {

struct ChineseFireworkData;
struct LevelData;

/// It stays locked from its first hit on.
class ChineseFireworkPrefab : public LayeredView {
 public:
  static constexpr int kLit = 1;
  static constexpr int kUnlit = 2;

  void SetData(const ChineseFireworkData& data, const LevelData& levelData);
  /// Finds its chain, once all have their data.
  void AddNeighbors(const ObstacleViews<ChineseFireworkPrefab>& all, int columnCount);

  /// Lights it. If that leaves none of the chain unlit, they all go to level 0.
  void HandleHit();
  void PlayDestroyAnimation();

  bool isHorizontal = false;
  /// Its chain, itself included, in the order of their tiles.
  std::vector<Ref<ChineseFireworkPrefab>> neighbors;

 private:
  Ref<Skeleton> figure_;
  Ref<ParticleSystem> fuse_;
};

}  // namespace mv::BasicMatch3
