/*
 * Sends draw lists to GL through one vertex buffer and one index buffer, which stay bound from the
 * constructor on. `Upload` has to come before `Draw`, so that the pages named by the batches exist
 * here. `Draw` first renders each mask into a surface as large as the target, then clears the
 * target and draws the batches that read those masks. Pages, mask surfaces and indices are kept
 * between frames and grow when more are needed.
 */
#include "engine/render/gl/backend.h"

#include <GLES3/gl3.h>

#include "engine/core/log.h"

namespace mv::gl {
namespace {

// Two triangles sharing the diagonal from corner 0 to corner 2, so a quad's corners must run
// around its outline.
constexpr GLuint kQuadIndices[] = {0, 1, 2, 0, 2, 3};

struct Attribute {
  GLint count;
  GLenum type;
  std::size_t offset;
};

/// In the order of the vertex shader's locations.
constexpr Attribute kAttributes[] = {
    {2, GL_FLOAT, offsetof(BatchVertex, position)},
    {2, GL_FLOAT, offsetof(BatchVertex, uv)},
    {4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, color)},
    {4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, effectColor)},
    {2, GL_FLOAT, offsetof(BatchVertex, effect)},
};

const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// A clear is not limited by the viewport, so the colour also fills the target around it.
void BindAndClear(GLuint framebuffer, Color color) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Backend::Backend() {
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  for (GLuint location = 0; const auto& [count, type, offset] : kAttributes) {
    glEnableVertexAttribArray(location);
    // The attribute remembers the buffer bound now. Later uploads refill that same buffer, so this
    // need not be repeated. Bytes are normalized: 255 reaches the shader as 1.
    glVertexAttribPointer(location++, count, type, /*normalized=*/type == GL_UNSIGNED_BYTE,
                          sizeof(BatchVertex), BufferOffset(offset));
  }
  glDisable(GL_DITHER);
  glEnable(GL_BLEND);
  // For premultiplied colours: alpha 1 replaces what is behind, and alpha 0 adds to it.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Backend::~Backend() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
}

void Backend::Upload(const Atlas& atlas, const Content& content) {
  // After a change of generation, the pages and slots held here no longer count, and everything is
  // loaded anew below.
  if (std::exchange(atlasGeneration_, atlas.Generation()) != atlas.Generation()) {
    pages_.clear();
    uploadedSlots_ = 0;
  }
  for (const AtlasPage& page : std::span(atlas.Pages()).subspan(pages_.size())) {
    pages_.emplace_back(
        page.width, page.height,
        page.isDistanceField ? Surface::Format::OneChannel : Surface::Format::Color);
  }
  // Only the slots gained since the last call: with 5 uploaded and 7 in the atlas, the last two.
  for (const AtlasSlot& slot : std::span(atlas.Slots()).subspan(uploadedSlots_)) {
    Guarded("Loading a texture",
            [&] { pages_[slot.page].Write(slot.LoadTexels(content), slot.x, slot.y); });
  }
  uploadedSlots_ = atlas.Slots().size();
}

void Backend::Draw(const DrawList& list, Target target, Rect viewport, Color backdrop) {
  glViewport(viewport.min.x, viewport.min.y, viewport.Size().x, viewport.Size().y);
  // The shader reads a mask at the pixel it is drawing, so masks must have the target's size. They
  // are all made with one size, so looking at the first is enough.
  if (!masks_.empty() && masks_.front().Size() != target.size) masks_.clear();
  for (std::size_t i = 0; i < list.masks.size(); ++i) {
    if (i == masks_.size()) masks_.emplace_back(target.size.x, target.size.y);
    BindAndClear(masks_[i].Framebuffer(), kClear);
    DrawBatches(list.masks[i], list.view);
  }
  BindAndClear(target.framebuffer, backdrop);
  DrawBatches(list.batches, list.view);
}

// Puts the quads of all batches into one buffer, then draws each batch as a range of it.
void Backend::DrawBatches(const std::vector<Batch>& batches, Rect view) {
  quads_.clear();
  for (const Batch& batch : batches) {
    quads_.insert(quads_.end(), batch.quads.begin(), batch.quads.end());
  }
  ReserveIndices(quads_.size());
  glBufferData(GL_ARRAY_BUFFER, quads_.size() * sizeof(BatchQuad), quads_.data(), GL_STREAM_DRAW);

  std::size_t firstQuad = 0;
  for (const auto& [state, quads, bounds] : batches) {
    if (std::exchange(blending_, !state.isOpaque) != blending_) {
      blending_ ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    }
    shaders_.Use(state, view);
    pages_[state.page].BindForSampling(kPageUnit);
    if (state.maskInteraction != MaskInteraction::None) {
      masks_[state.mask].BindForSampling(kMaskUnit);
    }
    // The offset is in bytes, with six indices of 4 bytes to a quad: a batch starting at quad 10
    // begins at byte 240.
    glDrawElements(GL_TRIANGLES, quads.size() * std::size(kQuadIndices), GL_UNSIGNED_INT,
                   BufferOffset(firstQuad * sizeof kQuadIndices));
    firstQuad += quads.size();
  }
}

// Reserves twice what is asked, so that slowly growing frames seldom rebuild the indices. Quad 3
// gets 12, 13, 14, 12, 14, 15.
void Backend::ReserveIndices(std::size_t quadCount) {
  if (quadCount <= indexedQuads_) return;
  indexedQuads_ = 2 * quadCount;
  std::vector<GLuint> indices;
  for (GLuint quad = 0; quad < indexedQuads_; ++quad) {
    for (const GLuint corner : kQuadIndices) indices.push_back(4 * quad + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(),
               GL_STATIC_DRAW);
}

Bitmap Backend::Read(Target target) {
  Bitmap upsideDown(target.size.x, target.size.y);
  const int width = upsideDown.Width(), height = upsideDown.Height();
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, &upsideDown.At(0, 0));
  Bitmap upright(width, height);
  // GL hands out the bottom row first, while a bitmap starts at the top: of three rows, row 0
  // comes from row 2.
  for (int y = 0; y < height; ++y) {
    std::copy_n(&upsideDown.At(0, height - 1 - y), width, &upright.At(0, y));
  }
  return upright;
}

void Backend::WaitUntilDrawn() { glFinish(); }

}  // namespace mv::gl
