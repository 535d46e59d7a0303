#include "shell/main_menu/main_menu_scene_controller.h"

#include "backend/analytics/brontel_event_manager.h"
#include "backend/bundles/bundle_manager.h"
#include "backend/mv_local_notification.h"
#include "board/records/level_loader.h"
#include "engine/audio/sound_manager.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "engine/ui/builders.h"
#include "foundation/connection_manager.h"
#include "foundation/crash_metadata.h"
#include "foundation/general_helper.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/click_block.h"
#include "foundation/screens/page_host.h"
#include "foundation/screens/scene_hand_over.h"
#include "foundation/screens/scene_names.h"
#include "foundation/sound_preferences.h"
#include "foundation/widgets/animations.h"
#include "foundation/widgets/buttons.h"
#include "foundation/widgets/hud_toggle_button.h"
#include "level_entry/hero_selection_panel.h"
#include "level_entry/level_enter_popup.h"
#include "level_entry/level_enter_popup_spawn.h"
#include "level_entry/pre_game_booster_button.h"
#include "menu_pages/bank/mv_bank.h"
#include "platform/platform.h"
#include "rewards/model/chest_rewards.h"
#include "shell/loading/loading_scene.h"
#include "shell/main_menu/events/main_menu_event_controller.h"
#include "shell/main_menu/main_menu_animation_controller.h"
#include "shell/main_menu/main_menu_hide_hud.h"
#include "shell/main_menu/main_menu_pages.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_tab_bar.h"
#include "shell/main_menu/star_bar/stars_to_progress_bar.h"
#include "shell/main_menu/top_hud/top_hud_lives.h"
#include "shell/main_menu/tutorial/main_menu_tutorial_controller.h"

namespace mv {
namespace {

constexpr std::string_view kNotificationsKey = "gameNotifications";
constexpr std::string_view kPlaylist = "menuPlaylist";
constexpr float kPlaylistVolume = 0.2f;
constexpr float kPlaylistFadeSeconds = 0.05f;
constexpr float kPlaylistDelay = 0.1f;

constexpr std::string_view kTowerVideoKey = "fortuneTowerVideoWatchedToday";
constexpr float kTowerReminderDelay = 3;

constexpr float kHeroPanelDelay = 0.2f;
constexpr float kTransitionDelay = 0.9f;
constexpr float kTransitionSeconds = 0.3f;
constexpr float kFromLevelCurtainSeconds = 1.2f;
constexpr float kMenuReturnsAfterCurtain = 0.01f;

constexpr float kPlayTapLockSeconds = 0.3f;
constexpr float kPlayPageSettles = 0.2f;
constexpr float kHudLeavesAfter = 0.2f;
constexpr float kLevelEnterAfterHud = 0.1f;

constexpr float kMusicOutSeconds = 0.95f;
constexpr float kMenuGoneAfter = 1;
constexpr float kLevelLoadsAfter = 1.2f;

constexpr int kPlayLessonLevel = 2;
constexpr int kChestLessonLevel = 3;
constexpr int kBoosterLessonLevel = 4;

bool SwitchIsOn(std::string_view key) { return Prefs().GetInt(key) == 1; }

void ReportToggle(std::string_view setting, bool on) {
  BrontelEventManager::Instance().SettingsClickEvent(
      fmt::format("mm_settings_{}_to_{}", setting, on ? "on" : "off"));
}

}  // namespace

MainMenuSceneController* MainMenuSceneController::Current() {
  const Node* scene = TheWorld().FindScene(scenes::kMainMenu);
  return scene ? scene->GetInChildren<MainMenuSceneController>() : nullptr;
}

void MainMenuSceneController::OnStart() {
  BlockClicks(*mmacRef->disableClickObject, ClickBlockReason::MenuStarting, true);
  BrontelEventManager::Instance().ResetEventParamsM3();
  Run(WaitForSingleScene());
}

void MainMenuSceneController::OnDestroy() {
  if (!TheEngine().IsQuitting()) Sounds().StopPlaylist();
}

// When the start-up scene loaded the menu underneath itself, the menu waits for it to go.
Routine MainMenuSceneController::WaitForSingleScene() {
  const auto scenesLoaded = [] {
    World& world = TheWorld();
    return std::ranges::count_if(world.Roots(), [&world](const auto& root) {
      return root.get() != &world.Persistent() && !root->IsDoomed();
    });
  };
  while (scenesLoaded() > 1) co_await NextTick();
  SceneTransaction();
}

void MainMenuSceneController::SceneTransaction() {
  SceneHandOver& handOver = TheSceneHandOver();
  LoadLevelRecord();
  Run(DrawCardPagesWhenAllowed());
  if (MVBank* bank = ssbRef->Built(PageIndex(MenuPage::Shop)).GetInChildren<MVBank>())
    bank->InitMainMenuBank(*ssbRef, PageIndex(MenuPage::Play));
  ssbRef->SetSwipeable(true);
  mmacRef->InitAnims();
  After(kTransitionDelay, [this] {
    transitionPanel->Fade(*this, 0, kTransitionSeconds).Ease(Ease::OutSine).OnComplete([this] {
      transitionPanel->GetNode().SetActive(false);
      transitionPanel->alpha = 1;
    });
  });
  After(kTowerReminderDelay,
        [] { MVLocalNotification::FortuneTowerNoti(Prefs().GetInt(kTowerVideoKey) == 1); });
  StartMusic();
  ReadSettings();
  BrontelEventManager::Instance().shopScene = "shopTab";
  // Every other way in is from a level, behind its curtain.
  const bool fromLevel = !std::exchange(handOver.comesFromLoginScene, false);
  cameFromLoginScene_ = !fromLevel;
  if (fromLevel) transitionPanel->GetNode().SetActive(false);
  Sounds().SetSoundOn(canPlaySound_);
  Sounds().SetMusicOn(canPlayMusic_);
  Sounds().FadePlaylistsTo(kPlaylistVolume, kPlaylistFadeSeconds);
  StartLessons();
  mmecRef->InitEvents();
  handOver.comesFromGameScene = false;
  if (fromLevel) EnterFromLevel();
  WatchPages();
  SetCrashCustomMetaData();
}

// The level.

void MainMenuSceneController::PlayerLevelChanged() {
  if (tabBar) tabBar->WriteLevelNumber();
  if (levelEnterPopup) levelEnterPopup->ShowLevelNumber();
  LoadLevelRecord();
}

void MainMenuSceneController::LoadLevelRecord() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  player.RepairCards();
  if (const auto& override = TheSceneHandOver().levelOverride) {
    OnLevelRecord(*override, /*withItsHero=*/false);
    return;
  }
  const auto load = BasicMatch3::LoadLevel(player.GetPlayerLevel(true));
  Run([](Ref<MainMenuSceneController> self, auto load) -> Routine {
    while (!load->isDone) co_await NextTick();
    // A level that cannot be read leaves Play to the download popups.
    if (load->level) self->OnLevelRecord(std::move(*load->level), /*withItsHero=*/true);
  }(*this, load));
}

void MainMenuSceneController::OnLevelRecord(BasicMatch3::LevelData record, bool withItsHero) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  player.SetLockedPreGameBoosters(record.lockedPreGameBoosters);
  player.SetLevelType(record.levelType);
  player.Save();
  levelData = std::make_shared<const BasicMatch3::LevelData>(std::move(record));
  tabBar->ClickHandler(ssbRef->Selected(), false);

  LevelEnterPopup& popup = levelEnterPopupSpawn->InstantiateLevelEnter(LevelEnterPopup::kMainMenu);
  levelEnterPopup = popup;
  popup.OnPlayHandler.Set(*this, [this] { PlayDelegateMethod(); });
  popup.OnLevelEnterHide.Set(*this, [this] { OnLevelEnterHide(); });
  popup.OnNoLives.Set(*this, [this] { lives->ShowLivesPopup(LevelEnterPopup::kLivesPopupDelay); });
  popup.OnOpened.Set(*this, [this] {
    // Its event strip is filled by now.
    tutorial->uncovered = levelEnterPopup->VisibleParts();
    tutorial->Show();
  });
  levelEnterPopupSpawn->OnMainMenuVictoryFeast.Set(*this, [this] {
    mmpcRef->showVictoryFeastFromLevelEnter = true;
    mmpcRef->ShowVictoryFeastPopup();
  });
  // The lessons point at the popup's boosters and its Play.
  tutorial->boosterButtons.clear();
  for (const Ref<PreGameBoosterButton>& button : popup.preGameBoosterButtons) {
    if (button) tutorial->boosterButtons.push_back({button->boosterType, button->GetNode()});
  }
  tutorial->playButton = popup.playGreen;
  tutorial->uncovered = popup.VisibleParts();
  // The heroes are on the popup from the start, since Play may open it before the start-up queue
  // lets the panel be filled; it is filled again then, with what the queue's chests have given.
  if (withItsHero) InitHeroPanel();
  After(kHeroPanelDelay, [this, withItsHero] { Run(InitHeroPanelWhenAllowed(withItsHero)); });
}

Routine MainMenuSceneController::InitHeroPanelWhenAllowed(bool withItsHero) {
  while (!mmacRef->canInitHeroSelectionPanel) co_await NextTick();
  if (withItsHero) InitHeroPanel();
}

// The hero and inventory pages show the player's cards and need no level: a level that waits for
// its download leaves the hero panel to wait with it, but not the pages.
Routine MainMenuSceneController::DrawCardPagesWhenAllowed() {
  while (!mmacRef->canInitHeroSelectionPanel) co_await NextTick();
  co_await Seconds(kHeroPanelDelay);
  crRef->InitHeroPage();
  crRef->InitInventoryPage();
}

void MainMenuSceneController::InitHeroPanel() {
  // The hero panel picks the hero, but for a level played in place of the player's, which brings
  // its own.
  if (!levelEnterPopup || !levelData) return;
  HeroSelectionPanel& hero = *levelEnterPopup->heroSelectionPanelRef;
  if (mmacRef->starsToProgressBar) hero.crRef = mmacRef->starsToProgressBar->crRef;
  hero.Initialize(levelData->catMainMenuData, levelData->catGroup, levelData->catRecommended,
                  /*chapterCompleted=*/false);
}

// Sound and settings.

void MainMenuSceneController::StartMusic() {
  // From the title the tune is playing already, and goes on.
  After(kPlaylistDelay, [] {
    if (Sounds().CurrentPlaylist() != kPlaylist) Sounds().StartPlaylist(kPlaylist);
  });
}

void MainMenuSceneController::ReadSettings() {
  if (!Prefs().HasKey(kNotificationsKey)) Prefs().SetInt(kNotificationsKey, 1);
  for (std::string_view key : {kMusicPreferenceKey, kSoundPreferenceKey}) {
    if (!Prefs().HasKey(key)) Prefs().SetInt(key, 1);
  }
  canPlayMusic_ = SwitchIsOn(kMusicPreferenceKey);
  canPlaySound_ = SwitchIsOn(kSoundPreferenceKey);
  canNoti_ = SwitchIsOn(kNotificationsKey);
  InitToggles();
}

void MainMenuSceneController::InitToggles() {
  if (musicButton) musicButton->Initialize(canPlayMusic_, /*isInGame=*/false);
  if (soundButton) soundButton->Initialize(canPlaySound_, /*isInGame=*/false);
  if (notiButton) notiButton->Initialize(canNoti_, /*isInGame=*/false);
}

void MainMenuSceneController::ToggleSound() {
  canPlaySound_ = !canPlaySound_;
  if (soundButton) soundButton->ToggleState();
  Prefs().SetInt(kSoundPreferenceKey, canPlaySound_ ? 1 : 0);
  Sounds().SetSoundOn(canPlaySound_);
  ReportToggle("sound", canPlaySound_);
}

void MainMenuSceneController::ToggleMusic() {
  canPlayMusic_ = !canPlayMusic_;
  if (musicButton) musicButton->ToggleState();
  Prefs().SetInt(kMusicPreferenceKey, canPlayMusic_ ? 1 : 0);
  Sounds().SetMusicOn(canPlayMusic_);
  ReportToggle("music", canPlayMusic_);
}

void MainMenuSceneController::ToggleNoti() {
  canNoti_ = !canNoti_;
  if (notiButton) notiButton->ToggleState();
  Prefs().SetInt(kNotificationsKey, canNoti_ ? 1 : 0);
  PlayerDataManager::Instance().SetGetNotification(canNoti_ ? 1 : 0);
  // The reminders read the player record, which would otherwise keep the old setting until its
  // next save: a restart before it would bring them back against the switch.
  PlayerDataManager::Instance().Save();
  // Off means off: what was pending would otherwise still arrive.
  if (!canNoti_) MVLocalNotification::CancelAllNotifications();
  ReportToggle("noti", canNoti_);
}

// The lessons come only right after a won level.
void MainMenuSceneController::StartLessons() {
  tutorial->Initialize();
  if (!PlayerDataManager::Instance().hasWonLastGame) return;
  const int level = PlayerDataManager::Instance().GetPlayerLevel(false);
  if (level == kPlayLessonLevel) tutorial->LevelEnterTutorial();
  if (level == kChestLessonLevel) tutorial->ChestTutorial();
}

void MainMenuSceneController::EnterFromLevel() {
  canvasGroup->alpha = 0;
  newLoadingScene->PlayIdle();
  After(kFromLevelCurtainSeconds, [this] {
    newLoadingScene->PlayOutro();
    After(kMenuReturnsAfterCurtain, [this] { canvasGroup->alpha = 1; });
  });
}

// Play counts once the play page has settled, reached by a tap on its tab or by a swipe alike, so a
// tap on the centre tab from another page only brings the page.
void MainMenuSceneController::WatchPages() {
  ssbRef->onPageChanged.Add(*this, [this](int page) {
    tabBar->ClickHandler(page, true);
    mainMenu_ = false;
    if (page != MainMenuTabBar::kPlayTab) return;
    After(kPlayPageSettles, [this] { mainMenu_ = ssbRef->Selected() == MainMenuTabBar::kPlayTab; });
  });
  tabBar->buttons[MainMenuTabBar::kPlayTab]->onClick.Add(*this, [this] {
    if (ssbRef->Selected() == MainMenuTabBar::kPlayTab) HandlePlay();
  });
}

// Play.

void MainMenuSceneController::HandlePlay() {
  if (!canPlayerMakeAction) return;
  canPlayerMakeAction = false;
  After(kPlayTapLockSeconds, [this] { canPlayerMakeAction = true; });
  // Before the level's record is there, there is no popup to open.
  if (!levelEnterPopup || levelEnterPopup->IsShown() || !mainMenu_) return;
  if (IsStoppedByDownloads()) return;

  PlayerDataManager& player = PlayerDataManager::Instance();
  const int level = player.GetPlayerLevel(false);
  if (level > GeneralHelper::Instance().maxLevel && !comingSoonPopupShowed) {
    comingSoonPopupShowed = true;
    mmpcRef->ShowComingSoonPopup();
    return;
  }
  if (level == kChestLessonLevel) {
    tutorial->isMainPlayPressed = false;
    tutorial->PlayPressTutorial();
  }
  if (level == kPlayLessonLevel) {
    tutorial->isMainPlayPressed = true;
    BrontelEventManager::Instance().MainMenuTutorialEvents(1);
    tutorial->PlayPressTutorial();
  }
  OpenLevelEnter();
}

bool MainMenuSceneController::IsStoppedByDownloads() {
  if (!BundleManager::Instance().IsAnyBundleRequired()) return false;
  const InternetReachability status = ConnectionManager::Instance().InternetStatus();
  if (status == InternetReachability::Internet) {
    bundleRequiredPopupShowed = true;
    mmpcRef->ShowBundleRequiredPopup(false);
    return true;
  }
  // Offline with the error already on show, the level is tried all the same.
  if (status == InternetReachability::NoInternet && bundleErrorPopupShowed) return false;
  bundleErrorPopupShowed = true;
  mmpcRef->ShowBundleErrorPopup();
  return true;
}

void MainMenuSceneController::OpenLevelEnter() {
  Node& playTab = tabBar->buttons[MainMenuTabBar::kPlayTab]->GetNode();
  Animations::ButtonPress(playTab);
  After(kHudLeavesAfter, [this] {
    ssbRef->SetSwipeable(false);
    mmhhRef->Hide(false);
    After(kLevelEnterAfterHud, [this] {
      if (levelEnterPopup) levelEnterPopup->Show();
    });
  });
}

void MainMenuSceneController::OnLevelEnterHide() {
  mmhhRef->Show();
  ssbRef->SetSwipeable(true);
}

void MainMenuSceneController::HideLevelEnter() {
  if (levelEnterPopup) levelEnterPopup->Hide(false);
}

void MainMenuSceneController::PlayDelegateMethod() {
  if (!std::exchange(canClickOnce_, false)) return;
  PlayerDataManager& player = PlayerDataManager::Instance();
  const int level = player.GetPlayerLevel(false);
  if (level == kPlayLessonLevel || level == kBoosterLessonLevel) {
    tutorial->GetNode().SetActive(false);
  }
  if (level == kPlayLessonLevel && player.hasWonLastGame) {
    BrontelEventManager::Instance().MainMenuTutorialEvents(2);
  }
  Run(LeaveForLevel());
}

// A routine, because the level is loaded after every tween has been killed.
Routine MainMenuSceneController::LeaveForLevel() {
  newLoadingScene->PlayIntro();
  if (canPlayMusic_) Sounds().FadePlaylistsTo(0, kMusicOutSeconds);
  After(kMenuGoneAfter, [this] { canvasGroup->alpha = 0; });
  co_await Seconds(kLevelLoadsAfter);
  KillAllTweens();
  TheWorld().LoadScene(scenes::kLevel);
}

void MainMenuSceneController::QuitYesClicked() { TheEngine().isQuitRequested = true; }

}  // namespace mv
