// Bakes the profile's avatar cats into the server's content storage, as the 128 x 128 PNG
// pictures that the social network serves for its identities: avatars/avatar_N.png for the
// avatar that the game numbers N.
#pragma once

#include "bake/bake.h"

namespace mv::bake {

void BakeAvatars(const Folders& folders);

/// Where the bake puts the avatars: the bundles keep them when they clear the storage.
inline constexpr const char* kAvatarFolder = "avatars";

}  // namespace mv::bake
