#include "app/scenes.h"

#include "engine/scene/world.h"
#include "engine/ui/builders.h"
#include "play/level_scene.h"
#include "shell/loading/loading_scene.h"

namespace mv {
namespace {

// TODO(shell): there is no menu, so the curtain stays down and the player's level is loaded again.
void BuildMainMenuScene(Node& root) {
  LoadingScene::Create(AddCanvas(root, "Canvas").GetNode()).PlayIdle();
  TheWorld().LoadScene(BasicMatch3::kLevelScene);
}

}  // namespace

void RegisterScenes(World& world) {
  world.RegisterScene(BasicMatch3::kLevelScene, BasicMatch3::BuildLevelScene);
  world.RegisterScene(BasicMatch3::kMainMenuScene, BuildMainMenuScene);
}

}  // namespace mv
