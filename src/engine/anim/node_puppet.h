// Writes the poses of an animator's clips to nodes and their renderers.
#pragma once

#include <vector>

#include "engine/anim/clip.h"
#include "engine/core/ref.h"

namespace mv {

class AlphaGroup;
class Node;
class Renderer;

class NodePuppet {
 public:
  NodePuppet(const ClipSet& clips, Node& root);

  /// What the last clip had keys for and this one has not goes back to rest. `clip` may be null.
  void Show(const Clip* clip, float time);

 private:
  /// A node, and how it stood when a clip first asked for it.
  struct Target {
    bool searched = false;
    Ref<Node> node;
    Ref<AlphaGroup> group;
    /// The node's own, or else all that are below it.
    std::vector<Ref<Renderer>> renderers;
    Vec2 position{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};
    int order = 0;
    const Picture* picture = nullptr;
    ChannelValues rest;
  };

  Target& Bind(int index);
  void Write(Target& target, Channel channel, float value) const;

  const ClipSet& clips_;
  Node& root_;
  std::vector<Target> targets_;
  const Clip* shown_ = nullptr;
};

}  // namespace mv
