// Tells the player that the level could not be loaded.
#pragma once

#include "engine/scene/object.h"

namespace mv::BasicMatch3 {

/// Over the loading curtain. `onClosed` belongs to `owner`.
void ShowLoadFailure(Node& canvas, const Object& owner, Callback onClosed);

}  // namespace mv::BasicMatch3
