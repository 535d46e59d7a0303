// The order in which the world is drawn. Hit testing asks here too, so the two always agree.
#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace mv {

class World;

/// A running renderer, with what it inherits from the nodes above it.
struct PlacedRenderer {
  Renderer* renderer;
  /// The product of its alpha groups.
  float alpha;
  /// In world space; vast when nothing clips it.
  Rect clip;
  /// Null for the masks that belong to the whole world.
  const MaskScope* maskScope;
};

/// Every running renderer from the back to the front, invisible ones included. Good until the tree
/// next changes.
std::vector<PlacedRenderer> DrawOrder(const World& world);

}  // namespace mv
