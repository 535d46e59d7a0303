// The fortune tower's scene, loaded over the menu and left by the tower itself.

#include "engine/audio/sound_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "foundation/screens/scene_names.h"
#include "shell/main_menu/main_menu_scene_controller.h"

namespace mv {
namespace {

constexpr std::string_view kMenuPlaylist = "menuPlaylist";
/// A load stops here until it is allowed to activate.
constexpr float kHeldProgress = 0.9f;
constexpr float kActivationDelay = 0.1f;
constexpr float kMusicOutSeconds = 0.01f;
constexpr float kMusicBackDelay = 0.2f;
constexpr float kMusicVolume = 0.2f;
constexpr float kMusicInSeconds = 0.5f;

}  // namespace

void MainMenuSceneController::LoadFortuneTowerScene() {
  // A second entry while the tower loads or stands is no entry.
  if (TheWorld().FindScene(scenes::kFortuneTower) || towerLoading_) return;
  Run(LoadFortuneTower());
}

Routine MainMenuSceneController::LoadFortuneTower() {
  towerLoading_ = true;
  const std::shared_ptr<SceneLoad> load =
      TheWorld().LoadScene(scenes::kFortuneTower, LoadMode::Additive);
  load->allowActivation = false;
  // Polled here rather than by `Until` with a lambda holding a copy of `load`: this compiler
  // destroys such a wait's argument twice, which drops the load's count once too often.
  while (load->progress < kHeldProgress) co_await NextTick();
  co_await Seconds(kActivationDelay);
  load->allowActivation = true;
  // The menu goes as the tower comes, at the start of the next tick, leaving no empty frame.
  co_await NextTick();
  if (canvasGroup) canvasGroup->GetNode().SetActive(false);
  towerLoading_ = false;
}

void MainMenuSceneController::PlayMusicOnSceneChange() {
  Sounds().FadePlaylistsTo(0, kMusicOutSeconds);
  After(kMusicBackDelay, [] {
    Sounds().StartPlaylist(kMenuPlaylist);
    Sounds().FadePlaylistsTo(kMusicVolume, kMusicInSeconds);
  });
}

}  // namespace mv
