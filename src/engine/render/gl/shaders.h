// The shader programs: one for each kind of shading, with and without a mask. A software
// rasteriser pays for every line on every pixel, so none has a branch.
#pragma once

#include "engine/render/draw_list.h"

namespace mv::gl {

inline constexpr int kPageUnit = 0;
inline constexpr int kMaskUnit = 1;

/// Needs a current GL context for as long as it lives.
class Shaders {
 public:
  Shaders() = default;
  ~Shaders();
  Shaders(const Shaders&) = delete;
  Shaders& operator=(const Shaders&) = delete;

  /// Compiles the program on first use. `view` is the part of the world that fills the viewport.
  void Use(const BatchState& state, Rect view);

 private:
  unsigned programs_[kShaderCount][2] = {};
};

}  // namespace mv::gl
