#include "shell/startup/login_scene.h"

#include "backend/admost_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/builders.h"
#include "foundation/crash_metadata.h"
#include "foundation/screens/scene_names.h"
#include "shell/loading/loading_scene.h"
#include "shell/startup/startup_step.h"

namespace mv {

void BuildLoginScene(Node& root) {
  AdmostManager::Instance().Initialize();
  InitializeCrashCustomMetaData();
  Node& canvas = AddCanvas(root, "Canvas").GetNode();
  LoadingScene& curtain = LoadingScene::Create(canvas);
  curtain.PlayIdle();
  // TODO(shell): the start-up scene's own look, consent and Play, and level 1 straight from here.
  StartupStep::Create(root, canvas, curtain).onDone.Set(root, [] {
    TheWorld().LoadScene(scenes::kMainMenu);
  });
}

}  // namespace mv
