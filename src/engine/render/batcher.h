// The painter behind a draw list: it places, culls, clips and batches what renderers draw.
#pragma once

#include <optional>
#include <utility>

#include "engine/render/draw_list.h"
#include "engine/render/draw_order.h"

namespace mv {

class Batcher final : public Painter {
 public:
  Batcher(Atlas& atlas, Rect view, float pixelHeight);

  void Add(const PlacedRenderer& placed, MaskInteraction maskInteraction = MaskInteraction::None,
           int mask = 0);
  /// The next batches take over the memory of these.
  void Recycle(std::vector<Batch> spent) { spent_ = std::move(spent); }
  /// The batches so far. It starts afresh.
  std::vector<Batch> Take() {
    lastAdditive_.reset();
    return std::exchange(batches_, {});
  }

 private:
  void Quad(const Texture& texture, std::span<const Vertex, 4> corners,
            const Material& material) override;
  void Slice(const Texture& texture, std::span<const Vertex, 4> corners, const Material& material,
             float texelsPerUnit) override;

  void AddQuad(const Texture& texture, std::span<const Vertex, 4> corners, const Material& material,
               std::optional<float> texelsPerPixel);
  Batch& BatchFor(const BatchState& state, Rect bounds);
  /// The quads one call added to a batch.
  struct Run {
    int batch;
    std::size_t first;
    std::size_t count;
  };
  bool Merge(Batch& batch, const Run& into, const Run& run);

  Atlas& atlas_;
  const Rect view_;
  const float pixelsPerUnit_;
  std::vector<Batch> batches_;
  std::vector<Batch> spent_;
  /// The last call's quads, while they add to what is behind and nothing has been drawn since.
  std::optional<Run> lastAdditive_;

  // Of the renderer that is drawing.
  Affine toWorld_;
  Color tint_;
  Rect clip_;
  BatchState state_;
};

}  // namespace mv
