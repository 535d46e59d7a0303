// Attached to a tile's debug text by the developers' data panel, to hold how the tile was valued.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace mv {

struct DisplayPointDetails : Component {
  std::vector<std::string> points;
};

}  // namespace mv
