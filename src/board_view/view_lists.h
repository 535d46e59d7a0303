// The lists of views that the level's parts hand one another. Entries may be null.
#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace mv::BasicMatch3 {

class DropView;
class TileView;

using DropViews = std::vector<Ref<DropView>>;
using TileViews = std::vector<Ref<TileView>>;

}  // namespace mv::BasicMatch3
