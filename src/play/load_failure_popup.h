// Tells the player that the level could not be loaded.
#pragma once

#include "engine/scene/object.h"

namespace mv {
class PopupHost;
}

namespace mv::BasicMatch3 {

/// On the level's popup layer, which the host lifts over the loading curtain while it is open.
/// `onClosed` belongs to `owner`; the back key and both buttons lead there.
void ShowLoadFailure(PopupHost& host, const Object& owner, Callback onClosed);

}  // namespace mv::BasicMatch3
