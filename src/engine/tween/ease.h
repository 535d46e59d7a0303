// How a tween's progress is bent over time.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace mv {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// How far the Back eases swing past their ends, and the amplitude of the Elastic ones.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// `t` runs from 0 to 1, and so does the result at both ends.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

/// For content files: "OutBack" is `Ease::OutBack`. Throws on any other text.
Ease EaseNamed(std::string_view name);

/// A smooth line through (time, value) keys that never swings past them. It holds its first and
/// last values outside them; without keys it is the straight line value = time.
struct Curve {
  std::vector<Vec2> keys;

  float At(float time) const;
};

}  // namespace mv
