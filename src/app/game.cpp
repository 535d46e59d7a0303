#include "app/game.h"

#include "app/save_warning.h"
#include "app/scenes.h"
#include "backend/purchases/purchases.h"
#include "backend/social/facebook_gift_manager.h"
#include "backend/store/test_store.h"
#include "engine/audio/sound_manager.h"
#include "events/model/timed_events.h"
#include "foundation/connection_manager.h"
#include "foundation/general_helper.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_hand_over.h"
#include "foundation/screens/scene_names.h"
#include "foundation/sound_preferences.h"
#include "level_entry/level_enter_badges.h"
#include "level_flow/summary/summary_event_panels.h"
#include "platform/save_file.h"
#include "play/level_scene.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/menu_event_buttons.h"

namespace mv {
namespace {

/// Switches are on until the player turns them off.
bool ReadSwitch(std::string_view key) {
  if (!Prefs().HasKey(key)) Prefs().SetInt(key, 1);
  return Prefs().GetInt(key) == 1;
}

// The start-up scene does this too; the tools and tests that open a level straight away rely on
// it here.
void StartManagers() {
  CheckTimedEventList(TimedEventList());
  BasicMatch3::CheckSummaryEventPanels(BasicMatch3::SummaryEventPanels());
  CheckLevelEnterBadges(LevelEnterBadges());
  CheckMenuEventButtons(MenuEventButtons());
  PlayerDataManager& player = PlayerDataManager::Instance();
  ConnectionManager::Instance().Initialize();
  Sounds().SetMusicOn(ReadSwitch(kMusicPreferenceKey));
  Sounds().SetSoundOn(ReadSwitch(kSoundPreferenceKey));
  GeneralHelper& general = GeneralHelper::Instance();
  if (Prefs().GetInt("cheatsActive") == 1) general.ActivateCheats();
  LivesManager::Instance();
  if (player.GetPlayerLevel(true) == 1) player.SetSelectedCat(CatType::EuropeanShortHair);
  player.RepairCards();
}

}  // namespace

std::string DataFolderFor(const GameStart& start, const std::string& given) {
  if (!given.empty()) return given;
  return start.levelEditor ? DefaultDataFolder("mistvale-editor") : DefaultDataFolder();
}

Game::Game(Content& content, Platform& platform, std::uint64_t seed, GameStart start)
    : binding_(platform), engine(content, seed) {
  binding_.Follow(engine);
  engine.Service<SaveWarning>();
  // The game has no real store: it sells through its stand-in, unless a test brought its own.
  if (!platform.store) platform.store = std::make_unique<TestStore>();
  StartManagers();
  MainMenuPopupController::EndOffersOfUnclaimedPurchases();
  Purchases::Instance().ResumeUnacknowledged();
  FacebookGiftManager::Instance();  // hears the accepts of friends' lives that a login resends
  RegisterScenes(engine.world, start.levelEditor);
  if (start.level) TheSceneHandOver().levelOverride = std::move(start.level);
  engine.world.LoadScene(scenes::kLogin);
}

}  // namespace mv
