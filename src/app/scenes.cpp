#include "app/scenes.h"

#include "board/records/level_loader.h"
#include "engine/scene/world.h"
#include "engine/ui/builders.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_hand_over.h"
#include "play/level_scene.h"
#include "shell/loading/loading_scene.h"
#include "shell/startup/startup_step.h"

namespace mv {
namespace {

// TODO(shell): there is no menu, so the curtain stays down and the player's level is loaded again,
// with the hero that it recommends.
Routine EnterPlayersLevel() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  player.RepairCards();
  if (const auto& override = TheSceneHandOver().levelOverride) {
    player.SetLevelType(override->levelType);
    TheWorld().LoadScene(BasicMatch3::kLevelScene);
    co_return;
  }
  const auto load = BasicMatch3::LoadLevel(player.GetPlayerLevel(true));
  while (!load->isDone) co_await NextTick();
  if (load->level) player.SetLevelType(load->level->levelType);
  const CatType hero{load->level ? load->level->catRecommended : 0};
  if (hero != CatType::None && player.GetCatLevel(hero) > 0) player.SetSelectedCat(hero);
  player.Save();
  TheWorld().LoadScene(BasicMatch3::kLevelScene);
}

void BuildMainMenuScene(Node& root) {
  Node& canvas = AddCanvas(root, "Canvas").GetNode();
  LoadingScene& curtain = LoadingScene::Create(canvas);
  curtain.PlayIdle();
  if (TheSceneHandOver().is2ndLoginScene) {
    root.Run(EnterPlayersLevel());
    return;
  }
  // TODO(shell): the game starts in the start-up scene, which leads on to the menu.
  StartupStep::Create(root, canvas, curtain).onDone.Set(root, [&root] {
    root.Run(EnterPlayersLevel());
  });
}

}  // namespace

void RegisterScenes(World& world) {
  world.RegisterScene(BasicMatch3::kLevelScene, BasicMatch3::BuildLevelScene);
  world.RegisterScene(BasicMatch3::kMainMenuScene, BuildMainMenuScene);
}

}  // namespace mv
