/*
 * Resets the player through the two managers before clearing the preference store, because the
 * defaults they save would otherwise remain there as keys.
 */
#include "editor/files/le_cache.h"

#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "platform/platform.h"

namespace mv::editor {

/// The lives a forgotten player has.
constexpr int kLivesAfterReset = 5;

void LE_cache::DeleteCache() {
  LivesManager& lives = LivesManager::Instance();
  lives.SetLifeCount(kLivesAfterReset, false);
  PlayerDataManager::Instance().ResetPrefs();
  lives.ResetPrefs();
  Prefs().DeleteAll();
}

}  // namespace mv::editor
