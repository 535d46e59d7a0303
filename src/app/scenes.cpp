#include "app/scenes.h"

#include "engine/scene/world.h"

namespace mv {

void RegisterScenes(World&) {}

}  // namespace mv
