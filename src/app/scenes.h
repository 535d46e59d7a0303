// The list of the game's scenes.
#pragma once

namespace mv {

class World;

void RegisterScenes(World& world);

}  // namespace mv
