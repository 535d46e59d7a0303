// A dissolve set by the three floats of a dissolve shader of the common kind: `_DissolveAmount`,
// how much is eaten away; `_Lerp`, where the burning edge's colour stands on a ramp of three
// colours (0 the first, 1 the second, 2 the third); and `_PowerofGeneral`, how strongly the edge
// burns. The engine's own dissolve knows an amount and an edge colour, and these map onto them:
// the amount as it is, the ramp's colour as the edge's, and the power as the edge's strength.
#pragma once

#include <array>

#include "engine/render/renderer.h"

namespace mv {

struct DissolveFloats {
  float dissolveAmount = 0;
  float lerp = 0;
  float powerOfGeneral = 0;
};

struct DissolveRamp {
  /// At `_Lerp` 0, 1 and 2; between them the colour is mixed.
  std::array<Color, 3> edgeColors;
  /// The power at which the edge burns at its full colour; below, its strength falls with it.
  float fullPower = 1;
};

/// Nothing is eaten away while the amount is 0 or less.
Material DissolveMaterial(const DissolveFloats& floats, const DissolveRamp& ramp);

}  // namespace mv
