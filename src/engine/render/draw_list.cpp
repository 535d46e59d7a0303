/*
 * Turns the world's draw order into batches. The masks' shapes are built first, scope by scope;
 * then the remaining renderers pass through the same batcher from back to front, narrowed by a
 * clip or tied to a mask where they interact with one. A shape enters the list only when a
 * renderer needs it there. The other half compares finished lists byte by byte, so that a frame
 * built again under an unchanged key can be held against the one before.
 */
#include "engine/render/draw_list.h"

#include <cstring>

#include "engine/core/log.h"
#include "engine/render/batcher.h"
#include "engine/scene/draw_revision.h"

namespace mv {
namespace {

/// The masks of one scope, taken together.
struct Mask {
  const MaskScope* scope;
  std::vector<Batch> shape;
  /// Set if the shape is one plain upright rectangle, which can be clipped to at no cost.
  std::optional<Rect> rectangle;
  /// In the draw list, once something needs it there.
  std::optional<int> index;
};

// Accepts a single quad that samples only the white picture, at full alpha, with each corner on a
// corner of the bounds. A quad turned by 45 degrees fails, because its corners lie in the middle
// of the bounds' sides.
std::optional<Rect> AsPlainRectangle(const std::vector<Batch>& shape, Atlas& atlas) {
  if (shape.size() != 1 || shape[0].quads.size() != 1) return std::nullopt;
  const Rect bounds = shape[0].bounds;
  const AtlasSlot& white = atlas.Place(*WhitePicture().texture, 1);
  const auto isPlainCorner = [&](const BatchVertex& corner) {
    const Vec2 at = corner.position;
    return Rect{white.uvOffset, white.uvOffset + white.uvScale}.Contains(corner.uv) &&
           corner.color.a == 255 && (at.x == bounds.min.x || at.x == bounds.max.x) &&
           (at.y == bounds.min.y || at.y == bounds.max.y);
  };
  // Apart from the page, the state must be the default one, so a shape with another shader, say a
  // dissolving one, is not taken for a rectangle.
  if (shape[0].state != BatchState{.page = white.page}) return std::nullopt;
  if (!std::ranges::all_of(shape[0].quads[0], isPlainCorner)) return std::nullopt;
  return bounds;
}

// Handles each scope once, when its first mask turns up, and gathers all of that scope's masks in
// the inner loop. A null scope counts as one like the others. `Take` has to end one shape before
// the next begins, since the batcher is shared.
std::vector<Mask> BuildMasks(const std::vector<PlacedRenderer>& order, Batcher& batcher,
                             Atlas& atlas) {
  std::vector<Mask> masks;
  for (const PlacedRenderer& first : order) {
    const MaskScope* scope = first.maskScope;
    if (!first.renderer->isMask || std::ranges::count(masks, scope, &Mask::scope) > 0) continue;
    for (const PlacedRenderer& placed : order) {
      if (placed.renderer->isMask && placed.maskScope == scope) batcher.Add(placed);
    }
    Mask& mask = masks.emplace_back(Mask{.scope = scope, .shape = batcher.Take()});
    mask.rectangle = AsPlainRectangle(mask.shape, atlas);
  }
  return masks;
}

// Without a mask, or with an empty one, nothing is covered: what shows inside is dropped and what
// shows outside is drawn whole. A rectangle serves only the inside case, because a clip cannot cut
// a hole. `placed` is a copy, so narrowing its clip leaves the draw order alone.
void AddMasked(PlacedRenderer placed, std::vector<Mask>& masks, Batcher& batcher, DrawList& list) {
  const MaskInteraction interaction = placed.renderer->maskInteraction;
  const bool inside = interaction == MaskInteraction::VisibleInsideMask;
  const auto mask = std::ranges::find(masks, placed.maskScope, &Mask::scope);
  if (mask == masks.end() || mask->shape.empty()) {
    if (!inside) batcher.Add(placed);
  } else if (inside && mask->rectangle) {
    placed.clip = placed.clip.Intersection(*mask->rectangle);
    batcher.Add(placed);
  } else {
    if (!mask->index) {
      // The size before the push is the new mask's index: the first one used gets 0, and later
      // renderers of the same scope share it.
      mask->index = list.masks.size();
      list.masks.push_back(mask->shape);
    }
    batcher.Add(placed, interaction, *mask->index);
  }
}

}  // namespace

int DrawList::DrawCalls() const {
  std::size_t count = batches.size();
  for (const std::vector<Batch>& mask : masks) count += mask.size();
  return static_cast<int>(count);
}

// Leaves out the masks' quads, while `DrawCalls` does count the masks' batches.
int DrawList::QuadCount() const {
  std::size_t count = 0;
  for (const Batch& batch : batches) count += batch.quads.size();
  return static_cast<int>(count);
}

namespace {

// Compared as bytes: no padding lies between a quad's numbers, and a number that comes out with
// other bits (say -0 for 0) only costs a frame that did not need drawing.
static_assert(sizeof(BatchQuad) == 4 * (3 * sizeof(Vec2) + 2 * sizeof(Pixel)));

// The sizes must be compared before the bytes, as `memcmp` reads the same length from both sides.
// Bounds are not compared.
bool SameBatches(const std::vector<Batch>& a, const std::vector<Batch>& b) {
  return std::ranges::equal(a, b, [](const Batch& x, const Batch& y) {
    return x.state == y.state && x.quads.size() == y.quads.size() &&
           std::memcmp(x.quads.data(), y.quads.data(), x.quads.size() * sizeof(BatchQuad)) == 0;
  });
}

}  // namespace

bool DrawList::Matches(const DrawList& other) const {
  return view == other.view && SameBatches(batches, other.batches) &&
         std::ranges::equal(masks, other.masks, SameBatches);
}

// Goes from coarse to fine, so the batches are compared pair by pair only once their numbers are
// known to agree.
std::optional<std::string> FirstDifference(const DrawList& shown, const DrawList& built) {
  if (shown.Matches(built)) return std::nullopt;
  if (!(shown.view == built.view)) return "the view";
  if (!std::ranges::equal(shown.masks, built.masks, SameBatches)) {
    return fmt::format("the masks, {} against {}", shown.masks.size(), built.masks.size());
  }
  if (shown.batches.size() != built.batches.size()) {
    return fmt::format("the number of batches, {} against {}", shown.batches.size(),
                       built.batches.size());
  }
  for (std::size_t i = 0; i < shown.batches.size(); ++i) {
    const Batch& a = shown.batches[i];
    const Batch& b = built.batches[i];
    if (SameBatches({a}, {b})) continue;
    if (!(a.state == b.state))
      return fmt::format("batch {}'s state (page {} against {})", i, a.state.page, b.state.page);
    const std::size_t quads = std::min(a.quads.size(), b.quads.size());
    std::size_t quad = 0;
    while (quad < quads && std::memcmp(&a.quads[quad], &b.quads[quad], sizeof(BatchQuad)) == 0) {
      ++quad;
    }
    // If one batch merely ends sooner, `quad` is the shorter length: with 3 quads against 5, the
    // place is that of the fourth built quad. If the built batch is the shorter, it has no such
    // quad and its bounds give the place.
    const Vec2 at = quad < b.quads.size() ? b.quads[quad][0].position : b.bounds.min;
    return fmt::format("batch {}, quad {} of {} against {}, at ({:.3f}, {:.3f})", i, quad,
                       a.quads.size(), b.quads.size(), at.x, at.y);
  }
  return "nothing that can be named";
}

bool StillFrameWitness::Judge(const DrawList& shown, const DrawList& built) {
  const std::optional<std::string> difference = FirstDifference(shown, built);
  if (!difference) return true;
  // The flag is set only when a difference is found, so the first is logged and later ones still
  // return false.
  if (!std::exchange(hasSaid_, true)) {
    LogError("The frame changed while its revision stood still: {}", *difference);
  }
  return false;
}

bool StillFrameWitness::Check(const World& world, Rect view, float pixelHeight, Atlas& atlas) {
  const Key before{DrawRevision::Now(), view, pixelHeight, atlas.Generation()};
  DrawList built = BuildDrawList(world, view, pixelHeight, atlas);
  // Building may move the atlas on; what matters is that nothing moved since the last build.
  const Key key{before.revision, view, pixelHeight, atlas.Generation()};
  // `before` and `key` can differ only by the atlas generation that this build reached. If the
  // last build ended at generation 3 and this one goes from 3 to 4, it is not judged, but the next
  // can be. On the first call `last_` is empty, which also counts as moved.
  const bool stood = last_ == before && before == key;
  const bool same = !stood || Judge(list_, built);
  last_ = key;
  list_ = std::move(built);
  return same;
}

DrawList BuildDrawList(const World& world, Rect view, float pixelHeight, Atlas& atlas,
                       DrawList spent) {
  atlas.BeginFrame();
  const std::vector<PlacedRenderer> order = DrawOrder(world);
  Batcher batcher(atlas, view, pixelHeight);
  std::vector<Mask> masks = BuildMasks(order, batcher, atlas);

  DrawList list{.view = view};
  batcher.Recycle(std::move(spent.batches));
  for (const PlacedRenderer& placed : order) {
    // Masks have already gone into their scope's shape and are not drawn as pictures themselves.
    if (placed.renderer->isMask) continue;
    if (placed.renderer->maskInteraction == MaskInteraction::None) {
      batcher.Add(placed);
    } else {
      AddMasked(placed, masks, batcher, list);
    }
  }
  list.batches = batcher.Take();
  return list;
}

}  // namespace mv
