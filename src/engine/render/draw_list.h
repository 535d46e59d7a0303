// One frame as batches of quads, ready for the backend. Building it needs no window and no GL.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/renderer.h"

namespace mv {

class World;

/// Materials that differ only in their numbers share a shader, and so a batch.
/// `Plain` multiplies its colour by one and `effect.x`: the batcher sums stacked additive quads.
enum class Shader { Plain, Recolor, Dissolve, Glyph };
inline constexpr int kShaderCount = 4;

struct BatchVertex {
  /// In the world.
  Vec2 position;
  /// On the page.
  Vec2 uv;
  /// Premultiplied, and with no alpha at all to be added to what is behind.
  Pixel color;
  Pixel effectColor;
  /// The numbers of the material, as its shader reads them.
  Vec2 effect;
};
using BatchQuad = std::array<BatchVertex, 4>;

struct BatchState {
  int page = 0;
  Shader shader = Shader::Plain;
  MaskInteraction maskInteraction = MaskInteraction::None;
  /// Which of the list's masks it interacts with.
  int mask = 0;
  /// Hides all that is behind, and so is drawn without blending.
  bool isOpaque = false;
  bool operator==(const BatchState&) const = default;
};

/// One draw call.
struct Batch {
  BatchState state;
  std::vector<BatchQuad> quads;
  Rect bounds;
};

struct DrawList {
  Rect view;
  std::vector<Batch> batches;
  /// For each mask in use, the batches that make it.
  std::vector<std::vector<Batch>> masks;

  int DrawCalls() const;
  int QuadCount() const;
  /// Draws the same pixels as `other` would, on the same pages and into the same viewport: the
  /// same quads in the same batches and masks, bit for bit.
  bool Matches(const DrawList& other) const;
};

/// Where two lists that do not match first differ, for a message; nothing if they match.
std::optional<std::string> FirstDifference(const DrawList& shown, const DrawList& built);

/// What `view` shows of the world, for a viewport that is `pixelHeight` high. Handing back
/// the previous frame's list saves allocating its memory again.
DrawList BuildDrawList(const World& world, Rect view, float pixelHeight, Atlas& atlas,
                       DrawList spent = {});

/// Holds the frames to their revision: a frame built again while the revision, the view and the
/// atlas stood still must come out as the last one did, or some change did not move the revision
/// and the window would not have shown it. The first such frame is logged at error level.
class StillFrameWitness {
 public:
  /// Builds the frame and compares it with the last one built, if nothing it depends on moved.
  /// False if it differs.
  bool Check(const World& world, Rect view, float pixelHeight, Atlas& atlas);
  /// The same for a list that has been built already, against the one built before it.
  bool Judge(const DrawList& shown, const DrawList& built);

 private:
  struct Key {
    std::uint64_t revision;
    Rect view;
    float pixelHeight;
    int atlasGeneration;
    bool operator==(const Key&) const = default;
  };
  std::optional<Key> last_;
  DrawList list_;
  bool hasSaid_ = false;
};

}  // namespace mv
