#include "shell/main_menu/main_menu_scene.h"

#include "board/records/level_loader.h"
#include "engine/scene/world.h"
#include "engine/ui/builders.h"
#include "foundation/crash_metadata.h"
#include "foundation/frame_counter.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_hand_over.h"
#include "foundation/screens/scene_names.h"
#include "foundation/support_desk.h"
#include "shell/loading/loading_scene.h"

namespace mv {
namespace {

// TODO(shell): there is no menu, so the curtain stays down and the player's level is loaded again,
// with the hero that it recommends.
Routine EnterPlayersLevel() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  player.RepairCards();
  if (const auto& override = TheSceneHandOver().levelOverride) {
    player.SetLevelType(override->levelType);
    TheWorld().LoadScene(scenes::kLevel);
    co_return;
  }
  const auto load = BasicMatch3::LoadLevel(player.GetPlayerLevel(true));
  while (!load->isDone) co_await NextTick();
  if (load->level) player.SetLevelType(load->level->levelType);
  const CatType hero{load->level ? load->level->catRecommended : 0};
  if (hero != CatType::None && player.GetCatLevel(hero) > 0) player.SetSelectedCat(hero);
  player.Save();
  TheWorld().LoadScene(scenes::kLevel);
}

}  // namespace

void BuildMainMenuScene(Node& root) {
  SupportDesk::Instance().SetHiddenFields();
  root.After(0.1f, [] { SupportDesk::Instance().SetLanguage(); });
  FrameCounter::Create(root);
  LoadingScene::Create(AddCanvas(root, "Canvas").GetNode()).PlayIdle();
  SetCrashCustomMetaData();
  root.Run(EnterPlayersLevel());
}

}  // namespace mv
