// One snow area in play: the snow on each of its tiles, and the sign that its drops fly to.
#pragma once

#include <map>

#include "obstacles/collectors/collector.h"

namespace mv::BasicMatch3 {

class SnowSignPrefab;

/// Its `tileIndex` is the bottom left tile, by which the model knows it.
class CreatedSnowData : public Collector {
 public:
  struct Patch {
    /// What is drawn of the snow is on or below this node.
    Ref<Node> cover;
    Ref<Node> meltEffect;
    Ref<Node> finishedEffect;
  };

  Node& Target() const override;
  void DisplayRemaining() override;

  /// By tile.
  std::map<int, Patch> area;
  Ref<SnowSignPrefab> signPrefab;
  /// The last drop has landed.
  bool canRemove = false;

 private:
  void ShowFull() override;
};

}  // namespace mv::BasicMatch3
