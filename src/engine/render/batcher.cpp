#include "engine/render/batcher.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace mv {
namespace {

using Corners = std::array<Vertex, 4>;

constexpr float kFaintestAlpha = 0.5f / 255;
/// The size of the holes that dissolving eats, in texels.
constexpr float kDissolveGrain = 24;
/// How many batches a quad may jump back over to join one of its kind.
constexpr int kBatchReach = 8;
/// A batch with more quads than this is taken to fill its bounds.
constexpr std::size_t kMostQuadsToTest = 96;
/// Glows and beams are mostly clear, and drawing their clear parts costs as much as the rest. Below
/// this many pixels, the extra corners would cost more than they save.
constexpr float kLeastPixelsToTrim = 128 * 128;
/// How far the plain shader may brighten a stack of additive quads merged into one. Each step
/// costs a bit of the colours' precision.
constexpr float kMostAdditiveGain = 4;

template <class Quad>
Rect Bounds(const Quad& quad) {
  Rect bounds{quad[0].position, quad[0].position};
  for (const auto& corner : quad) bounds = bounds.Union({corner.position, corner.position});
  return bounds;
}

bool Overlap(Rect a, Rect b) { return !a.Intersection(b).IsEmpty(); }

bool Covers(const Batch& batch, Rect area) {
  if (!Overlap(batch.bounds, area)) return false;
  return batch.quads.size() > kMostQuadsToTest ||
         std::ranges::any_of(batch.quads,
                             [&](const BatchQuad& quad) { return Overlap(Bounds(quad), area); });
}

/// Along the quad's more finely drawn side: a squashed picture must not blur the other way.
float TexelsPerUnit(const Corners& quad, Vec2 textureSize) {
  const auto squared = [&](const Vertex& to) {
    const Vec2 texels = (to.uv - quad[0].uv) * textureSize;
    const Vec2 units = to.position - quad[0].position;
    return glm::dot(texels, texels) / std::max(glm::dot(units, units), 1e-12f);
  };
  return std::sqrt(std::min(squared(quad[1]), squared(quad[3])));
}

/// What is left of a quad inside a rectangle, and inside the ink of its texture. Cutting here,
/// and not with the scissor, keeps clipped and unclipped quads in one batch.
class Polygon {
 public:
  explicit Polygon(const Corners& quad) { std::ranges::copy(quad, corners_.begin()); }

  void Clip(Rect clip) {
    for (int axis : {0, 1}) {
      Cut([&](const Vertex& at) { return at.position[axis] - clip.min[axis]; });
      Cut([&](const Vertex& at) { return clip.max[axis] - at.position[axis]; });
    }
  }

  /// Leaves out what would sample only clear texels, `margin` texels being as far as a sample
  /// reaches.
  void Trim(const Ink& ink, Vec2 textureSize, float margin) {
    const auto texel = [&](const Vertex& at) { return at.uv * textureSize; };
    const auto between = [&](Vec2 range, float spread, auto measure) {
      Cut([&](const Vertex& at) { return measure(texel(at)) - (range.x - spread); });
      Cut([&](const Vertex& at) { return (range.y + spread) - measure(texel(at)); });
    };
    between(ink.x, margin, [](Vec2 t) { return t.x; });
    between(ink.y, margin, [](Vec2 t) { return t.y; });
    between(ink.sum, 2 * margin, [](Vec2 t) { return t.x + t.y; });
    between(ink.difference, 2 * margin, [](Vec2 t) { return t.x - t.y; });
  }

  template <class Visitor>
  void ForEachQuad(Visitor visit) const {
    for (int i = 1; i + 1 < count_; i += 2) {
      visit({corners_[0], corners_[i], corners_[i + 1], corners_[std::min(i + 2, count_ - 1)]});
    }
  }

 private:
  /// Keeps where `depth` is not below zero.
  template <class Depth>
  void Cut(Depth depth) {
    const auto before = corners_;
    const int countBefore = std::exchange(count_, 0);
    for (int i = 0; i < countBefore; ++i) {
      const Vertex& from = before[i];
      const Vertex& to = before[(i + 1) % countBefore];
      const float fromDepth = depth(from);
      const float toDepth = depth(to);
      if (fromDepth >= 0) corners_[count_++] = from;
      if (fromDepth * toDepth < 0) {
        const float t = fromDepth / (fromDepth - toDepth);
        corners_[count_++] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
                              Lerp(from.color, to.color, t)};
      }
    }
  }

  /// A twisted quad can gain half as many corners again with each cut, and a flat one a corner.
  std::array<Vertex, 24> corners_;
  int count_ = 4;
};

/// A parallelogram of one colour: cut into other shapes, it is filled with the same texels.
bool IsFlat(const Corners& quad) {
  const auto isParallelogram = [&](auto of) {
    const Vec2 gap = of(quad[0]) + of(quad[2]) - of(quad[1]) - of(quad[3]);
    const Vec2 span = glm::abs(of(quad[2]) - of(quad[0])) + glm::abs(of(quad[3]) - of(quad[1]));
    return glm::all(glm::lessThanEqual(glm::abs(gap), span * 1e-4f));
  };
  return isParallelogram([](const Vertex& at) { return at.position; }) &&
         isParallelogram([](const Vertex& at) { return at.uv; }) &&
         std::ranges::all_of(quad, [&](const Vertex& at) { return at.color == quad[0].color; });
}

struct Shading {
  Shader shader;
  Vec2 effect;
};

Shading ShadingOf(const Material& material) {
  using enum Material::Kind;
  switch (material.kind) {
    case Normal:
    case Additive:
      break;
    case Grey:
      if (material.amount > 0) return {Shader::Recolor, {Clamp01(material.amount), 0}};
      break;
    case Glow:
      if (material.amount > 0) return {Shader::Recolor, {0, Clamp01(material.amount)}};
      break;
    case Dissolve:
      if (material.amount > 0) return {Shader::Dissolve, {Clamp01(material.amount), 0}};
      break;
    case Glyph:
      return {Shader::Glyph, {material.amount, material.fieldPerTexel}};
  }
  return {Shader::Plain, {}};
}

Pixel Premultiplied(Color color, bool additive) {
  const float alpha = Clamp01(color.a);
  return Pixel::From((color * alpha).WithAlpha(additive ? 0 : alpha));
}

}  // namespace

Batcher::Batcher(Atlas& atlas, Rect view, float pixelHeight)
    : atlas_(atlas), view_(view), pixelsPerUnit_(pixelHeight / view.Size().y) {}

void Batcher::Add(const PlacedRenderer& placed, MaskInteraction maskInteraction, int mask) {
  const Renderer& renderer = *placed.renderer;
  // A mask cuts just as deep while the things around it fade.
  tint_ = renderer.color->WithAlpha(renderer.color->a * (renderer.isMask ? 1 : placed.alpha));
  clip_ = placed.clip;
  if (tint_.a < kFaintestAlpha || !Overlap(clip_, view_)) return;
  toWorld_ = renderer.GetNode().ToWorld();
  state_ = {.maskInteraction = maskInteraction, .mask = mask};
  Guarded("Draw", [&] { renderer.Draw(*this); });
}

void Batcher::Quad(const Texture& texture, std::span<const Vertex, 4> corners,
                   const Material& material) {
  AddQuad(texture, corners, material, std::nullopt);
}

void Batcher::Slice(const Texture& texture, std::span<const Vertex, 4> corners,
                    const Material& material, float texelsPerUnit) {
  const float scale = std::max(glm::length(toWorld_.xAxis), glm::length(toWorld_.yAxis));
  AddQuad(texture, corners, material, texelsPerUnit / (scale * pixelsPerUnit_));
}

void Batcher::AddQuad(const Texture& texture, std::span<const Vertex, 4> corners,
                      const Material& material, std::optional<float> texelsPerPixel) {
  const Color tint = material.kind == Material::Kind::Glyph ? kWhite.WithAlpha(tint_.a) : tint_;
  Corners quad;
  float strongestAlpha = 0;
  for (int i = 0; i < 4; ++i) {
    quad[i] = {toWorld_.Point(corners[i].position), corners[i].uv, corners[i].color * tint};
    strongestAlpha = std::max(strongestAlpha, quad[i].color.a);
  }
  const Rect bounds = Bounds(quad);
  const Rect shown = bounds.Intersection(clip_);
  if (strongestAlpha < kFaintestAlpha || !Overlap(shown, view_)) return;

  if (!texelsPerPixel) texelsPerPixel = TexelsPerUnit(quad, texture.size) / pixelsPerUnit_;
  Shading shading = ShadingOf(material);
  const AtlasSlot& slot = shading.shader == Shader::Glyph ? atlas_.PlaceDistanceField(texture)
                                                          : atlas_.Place(texture, *texelsPerPixel);
  if (shading.shader == Shader::Dissolve) shading.effect.y = kDissolveGrain / (1 << slot.halvings);
  const Vec2 shownPixels = shown.Size() * pixelsPerUnit_;
  const Ink* ink = shading.shader != Shader::Glyph &&
                           shownPixels.x * shownPixels.y >= kLeastPixelsToTrim && IsFlat(quad)
                       ? atlas_.InkOf(texture)
                       : nullptr;
  state_.page = slot.page;
  state_.shader = shading.shader;
  state_.isOpaque = ink && ink->isOpaque && material.kind == Material::Kind::Normal &&
                    shading.shader == Shader::Plain &&
                    state_.maskInteraction == MaskInteraction::None &&
                    std::ranges::all_of(quad, [](const Vertex& at) { return at.color.a >= 1; });
  Batch& batch = BatchFor(state_, shown);

  const Pixel effectColor = Pixel::From(material.color);
  const bool additive = material.kind == Material::Kind::Additive;
  const auto emit = [&](const Corners& piece) {
    BatchQuad& batched = batch.quads.emplace_back();
    Pixel color;
    for (int i = 0; i < 4; ++i) {
      const Vertex& corner = piece[i];
      if (i == 0 || corner.color != piece[i - 1].color)
        color = Premultiplied(corner.color, additive);
      batched[i] = {corner.position, slot.uvOffset + corner.uv * slot.uvScale, color, effectColor,
                    shading.effect};
    }
  };
  const std::size_t first = batch.quads.size();
  if (shown == bounds && (!ink || ink->isOpaque)) {
    emit(quad);
  } else {
    Polygon polygon(quad);
    // Halving spreads a texel over two, and filtering reads one more on either side.
    if (ink && !ink->isOpaque) polygon.Trim(*ink, texture.size, 2.f * (1 << slot.halvings));
    if (shown != bounds) polygon.Clip(clip_);
    polygon.ForEachQuad(emit);
  }
  const bool mergeable = additive && shading.shader == Shader::Plain;
  const Run run{static_cast<int>(&batch - batches_.data()), first, batch.quads.size() - first};
  if (mergeable && lastAdditive_ && Merge(batch, *lastAdditive_, run)) return;
  lastAdditive_ = mergeable ? std::optional(run) : std::nullopt;
}

/// Glows are often stacked in two or three colours. Adding nothing to what is behind, a stack
/// shades the same as one quad of the summed colours, and costs a half or a third as much. Where
/// the sum outgrows a byte, the colours are kept divided and the plain shader multiplies them back.
bool Batcher::Merge(Batch& batch, const Run& into, const Run& run) {
  if (into.batch != run.batch || into.first + into.count != run.first || into.count != run.count)
    return false;
  const auto same = [](const BatchVertex& a, const BatchVertex& b) {
    return a.position == b.position && a.uv == b.uv;
  };
  const auto value = [](const BatchVertex& vertex, std::uint8_t Pixel::*channel) {
    return (vertex.color.*channel) * (1 + vertex.effect.x);
  };
  constexpr std::uint8_t Pixel::*kChannels[] = {&Pixel::r, &Pixel::g, &Pixel::b};
  float most = 0;
  for (std::size_t i = 0; i < run.count; ++i) {
    for (int corner = 0; corner < 4; ++corner) {
      const BatchVertex& under = batch.quads[into.first + i][corner];
      const BatchVertex& over = batch.quads[run.first + i][corner];
      if (!same(under, over)) return false;
      for (const auto channel : kChannels) {
        most = std::max(most, value(under, channel) + value(over, channel));
      }
    }
  }
  const float gain = std::ceil(most / 255);
  if (gain > kMostAdditiveGain) return false;
  for (std::size_t i = 0; i < run.count; ++i) {
    for (int corner = 0; corner < 4; ++corner) {
      BatchVertex& under = batch.quads[into.first + i][corner];
      const BatchVertex& over = batch.quads[run.first + i][corner];
      for (const auto channel : kChannels) {
        const float sum = value(under, channel) + value(over, channel);
        under.color.*channel = static_cast<std::uint8_t>(std::lround(sum / std::max(gain, 1.f)));
      }
      under.effect.x = std::max(gain, 1.f) - 1;
    }
  }
  batch.quads.resize(run.first);
  return true;
}

/// Drawing a quad earlier changes nothing as long as it passes only what it does not touch. So a
/// row of buttons with labels is two batches, not two for each button.
Batch& Batcher::BatchFor(const BatchState& state, Rect bounds) {
  const int count = static_cast<int>(batches_.size());
  for (int i = count - 1; i >= std::max(0, count - kBatchReach); --i) {
    Batch& batch = batches_[i];
    if (batch.state == state) {
      batch.bounds = batch.bounds.Union(bounds);
      return batch;
    }
    if (Covers(batch, bounds)) break;
  }
  Batch& batch = batches_.emplace_back(Batch{.state = state, .bounds = bounds});
  if (batches_.size() <= spent_.size()) batch.quads = std::move(spent_[count].quads);
  batch.quads.clear();
  return batch;
}

}  // namespace mv
