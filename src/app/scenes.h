// The list of the game's scenes.
#pragma once

namespace mv {

class World;

/// With `levelEditor`, the start-up is in its editor configuration.
void RegisterScenes(World& world, bool levelEditor = false);

}  // namespace mv
