// Draws a draw list with OpenGL ES 3.0.
#pragma once

#include <deque>

#include "engine/render/draw_list.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/gl/surface.h"

namespace mv::gl {

/// Where a frame goes.
struct Target {
  /// Zero for the window's own.
  unsigned framebuffer;
  Vec2 size;
};

/// Needs a current GL context for as long as it lives.
class Backend {
 public:
  Backend();
  ~Backend();

  /// Loads what the atlas has gained since the last call. It must be the same atlas each time.
  void Upload(const Atlas& atlas, const Content& content);
  /// Clears the target to `backdrop`, then draws into `viewport`, given from the bottom left.
  void Draw(const DrawList& list, Target target, Rect viewport, Color backdrop);

  static Bitmap Read(Target target);
  static void WaitUntilDrawn();

 private:
  void DrawBatches(const std::vector<Batch>& batches, Rect view);
  void ReserveIndices(std::size_t quadCount);

  Shaders shaders_;
  std::deque<Surface> pages_;
  std::deque<Surface> masks_;
  int atlasGeneration_ = 0;
  std::size_t uploadedSlots_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  std::size_t indexedQuads_ = 0;
  bool blending_ = true;
  std::vector<BatchQuad> quads_;
};

}  // namespace mv::gl
