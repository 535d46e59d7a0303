#include "play/success_sequence.h"

#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "play/game_scene_controller.h"
#include "play/level_scene.h"

namespace mv::BasicMatch3 {

void SuccessSequence::ShowLevelSuccessStory() {
  constexpr float kLingerSeconds = 1;

  PlayerDataManager& player = PlayerDataManager::Instance();
  player.SetPlayerLevel(player.GetPlayerLevel(false) + 1, true);
  LivesManager::Instance().GiveLife(1, false);
  After(kLingerSeconds, [this] { LeaveLevel(gsc); });
}

}  // namespace mv::BasicMatch3
