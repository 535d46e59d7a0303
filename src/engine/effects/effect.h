// An effect as its file in content/effects describes it; docs/content.md explains the fields.
// Lengths are pixels, angles degrees and times seconds.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/timeline.h"
#include "engine/content/strict_fields.h"

namespace mv {

class Content;
struct Picture;

/// Each particle takes its own value between the two.
struct Spread {
  float low = 0;
  float high = 0;
};

struct Burst {
  float time = 0;
  int count = 0;
};

/// One kind of particle, and when and where it is born.
struct EffectLayer {
  /// When the last particle of one round is born.
  float EmissionEnd() const;
  /// A particle's time is up after this, counted from its birth.
  float LongestLife() const { return std::max(life.low, life.high); }

  std::vector<const Picture*> pictures;
  bool flipbook = false;
  bool additive = false;
  bool world = false;

  OneOrMore<Burst> bursts;
  float rate = 0;
  float spacing = 0;
  float delay = 0;
  float duration = 1;
  bool loop = false;
  bool prewarm = false;
  Spread life{0.5f, 0.5f};

  /// Of the whole layer, about the effect's origin.
  float scale = 1;
  Vec2 at{0, 0};
  float circle = 0;
  Spread ring;
  Vec2 box{0, 0};
  Spread angle{0, 360};
  bool even = false;

  Spread speed;
  float gravity = 0;
  float drag = 0;
  float pull = 0;
  Spread orbit;
  float wander = 0;

  Spread rotation;
  Spread spin;
  bool align = false;
  float stretch = 0;
  float tumble = 0;

  std::optional<Spread> size;
  float aspect = 1;
  OneOrMore<Color> colors;
  float twinkle = 0;
  /// Over a particle's life, from 0 to 1.
  Timeline grow, growX, growY, alpha, red, green, blue;
};

struct Effect {
  /// "drops/burst:red" is the variant "red" of the file "drops/burst".
  static Effect Load(Content& content, std::string_view name);
  /// The names of all effects, variants included.
  static std::vector<std::string> List(Content& content);

  std::vector<EffectLayer> layers;
  bool loops = false;
  /// Some particles stay behind in the world.
  bool leavesParticles = false;
  float longestLife = 0;
  /// Until the last particle of one round is gone.
  float duration = 0;
};

}  // namespace mv
