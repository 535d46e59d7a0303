/*
 * Gives the player gems, lives and a stored setting, then checks that DeleteCache clears the store
 * and also resets the managers already in memory.
 */
#include "editor/files/le_cache.h"

#include "editor/editor_scene_fixture.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "platform/platform.h"

namespace mv::editor {
namespace {

class EditorCache : public EditorScene {};

TEST_F(EditorCache, ForgettingThePlayerLeavesNothingStoredAndTheDefaultsInMemory) {
  Open(kSmallBoardSize);
  PlayerDataManager& player = PlayerDataManager::Instance();
  player.SetGemCountForCheats(123);
  LivesManager::Instance().SetLifeCount(1, false);
  LivesManager::Instance().Save();
  Prefs().SetInt("cheatsActive", 1);
  // Makes sure that there is something to delete; otherwise the check for an empty store would
  // prove nothing.
  ASSERT_FALSE(Prefs().All().empty());

  TheWorld().FindScene(scenes::kLevelEditor)->Find("SaveLoadPanel")->Get<LE_cache>()->DeleteCache();
  EXPECT_TRUE(Prefs().All().empty());
  EXPECT_NE(player.GetGemCount(), 123);
  EXPECT_EQ(LivesManager::Instance().GetLifeCount(), LivesManager::Instance().GetMaxLife());
}

}  // namespace
}  // namespace mv::editor
