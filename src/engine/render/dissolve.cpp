/*
 * Mixes two neighbouring ramp colours and scales the result's alpha by the power.
 */
#include "engine/render/dissolve.h"

#include <algorithm>

namespace mv {

Material DissolveMaterial(const DissolveFloats& floats, const DissolveRamp& ramp) {
  const float at = std::clamp(floats.lerp, 0.f, 2.f);
  // A value of 2 keeps the pair 1 and 2 with t = 1, so `from + 1` stays on the ramp; 1.25 mixes a
  // quarter of the third colour into the second.
  const int from = at < 1 ? 0 : 1;
  const float t = at - static_cast<float>(from);
  const Color& a = ramp.edgeColors[from];
  const Color& b = ramp.edgeColors[from + 1];
  Color edge{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
  // Without a positive full power there is nothing to divide by, and the edge burns at full
  // strength.
  edge.a = ramp.fullPower > 0 ? std::clamp(floats.powerOfGeneral / ramp.fullPower, 0.f, 1.f) : 1;
  return {.kind = Material::Kind::Dissolve, .amount = floats.dissolveAmount, .color = edge};
}

}  // namespace mv
