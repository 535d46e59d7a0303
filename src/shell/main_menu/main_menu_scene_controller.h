// The main menu's controller, on the scene's node "SceneController". It builds the menu on every
// entry, once the menu is the only scene: the level's record and the level-enter popup, the pages,
// the start-up popup queue, the music and the lessons. Play on the play tab opens the level-enter
// popup, and the popup's Play leads into the level.
#pragma once

#include <memory>

#include "board/records/level_data.h"
#include "engine/scene/node.h"

namespace mv {

class CanvasGroup;
class ChestRewards;
class HudToggleButton;
class Image;
class LevelEnterPopup;
class LevelEnterPopupSpawn;
class LoadingScene;
class MainMenuAnimationController;
class MainMenuEventController;
class MainMenuHideHud;
class MainMenuPopupController;
class MainMenuTabBar;
class MainMenuTutorialController;
class PageHost;
class TopHudLives;

class MainMenuSceneController : public Component {
 public:
  static constexpr std::string_view kNodeName = "SceneController";

  /// That of the loaded main menu, or null.
  static MainMenuSceneController* Current();

  /// The play tab on the play page.
  void HandlePlay();
  /// The player's level was changed while the menu is shown (from the developers' panel): Play,
  /// its popup and the level record they open follow it.
  void PlayerLevelChanged();
  /// The level-enter popup's Play: into the level.
  void PlayDelegateMethod();
  /// The level-enter popup closed without Play.
  void OnLevelEnterHide();
  void HideLevelEnter();
  /// The quit popup's yes.
  void QuitYesClicked();
  /// The settings' toggles: each flips its button, stores the new state and reports it.
  void ToggleSound();
  void ToggleMusic();
  void ToggleNoti();
  /// Shows the stored settings on whichever of the toggles are built.
  void InitToggles();

  // The gift of three boosters at the level after a booster unlocks (main_menu_gifts.cpp).
  /// Some booster unlocked at the level before the player's, and its gift is still to come.
  bool CanGiveFreeBooster() const;
  /// This visit came straight from the start-up scene, whose hand-over flag is cleared by now.
  bool CameFromLoginScene() const { return cameFromLoginScene_; }
  /// Gives every such gift and shows the popup that names the last of them. Should the popup not
  /// come, the start-up queue goes on at once, since nothing else would move it.
  void GiveFreeBoosters();
  /// The popup's claim. A second tap while the first closes it does nothing.
  void CloseFreeBoosterRewardPopup();

  // The rewarded-video hooks.
  /// Shows the video-try popup's life content for reward type 1, its booster content for 2 and 3.
  void SetLayoutVideoTryPopup();
  /// The video-try popup's close: after a booster's offer (type 2), the level-enter popup comes
  /// back.
  void CloseFailPopup();
  /// The fortune tower's lose screen asks for a video of reward type 4 (3 also counts): the
  /// loading spinner shows for two seconds, and a video plays if one is ready, once a visit.
  /// `watched` runs if it is watched to the end and `skipped` otherwise; `unavailable` runs when
  /// there is no network or no video ready. None runs once this controller is gone.
  void ShowVideoForFortuneTower(int rewardType, Callback watched = {}, Callback skipped = {},
                                Callback unavailable = {});

  // The fortune tower over the menu (main_menu_fortune_tower.cpp).
  /// Loads the tower's scene over the menu, holding it at 0.9 for a moment, then hides the menu.
  void LoadFortuneTowerScene();
  /// The menu's music again, once the tower has closed.
  void PlayMusicOnSceneChange();

  /// Which reward the video on offer brings: 1 a life, 2 and 3 a booster, 4 the tower's.
  int _videoRewardType = 0;
  /// Cleared when the tower's video has played in this visit.
  bool _canShowVideo = true;

  /// The level's record has loaded, and the level-enter popup is there.
  bool IsLevelReady() const { return static_cast<bool>(levelEnterPopup); }
  /// The page scroller rests on the play page.
  bool IsOnPlayPage() const { return mainMenu_; }

  void OnStart() override;
  void OnDestroy() override;

  Ref<MainMenuPopupController> mmpcRef;
  Ref<MainMenuAnimationController> mmacRef;
  Ref<MainMenuEventController> mmecRef;
  Ref<MainMenuHideHud> mmhhRef;
  Ref<MainMenuTutorialController> tutorial;
  Ref<MainMenuTabBar> tabBar;
  Ref<TopHudLives> lives;
  Ref<PageHost> ssbRef;
  /// Covers the menu as it comes from the start-up scene.
  Ref<CanvasGroup> transitionPanel;
  /// The whole menu.
  Ref<CanvasGroup> canvasGroup;
  Ref<LoadingScene> newLoadingScene;
  Ref<LevelEnterPopupSpawn> levelEnterPopupSpawn;
  /// The chest catalogue, which draws the hero and inventory pages.
  Ref<ChestRewards> crRef;
  /// On the settings popup, once it is built.
  Ref<HudToggleButton> musicButton, soundButton, notiButton;

  Ref<LevelEnterPopup> levelEnterPopup;
  std::shared_ptr<const BasicMatch3::LevelData> levelData;
  bool comingSoonPopupShowed = false;
  bool bundleErrorPopupShowed = false;
  bool bundleRequiredPopupShowed = false;
  bool canPlayerMakeAction = true;

 private:
  Routine WaitForSingleScene();
  void SceneTransaction();
  void LoadLevelRecord();
  void OnLevelRecord(BasicMatch3::LevelData record, bool withItsHero);
  Routine InitHeroPanelWhenAllowed(bool withItsHero);
  void InitHeroPanel();
  Routine DrawCardPagesWhenAllowed();
  void StartMusic();
  void ReadSettings();
  void StartLessons();
  void EnterFromLevel();
  void WatchPages();
  /// True when a missing download stops Play, after showing why.
  bool IsStoppedByDownloads();
  void OpenLevelEnter();
  Routine LeaveForLevel();
  Routine LoadFortuneTower();

  bool canPlayMusic_ = false, canPlaySound_ = false, canNoti_ = true;
  bool canClickOnce_ = true;
  bool mainMenu_ = true;
  bool cameFromLoginScene_ = false;
  bool _isFreeBoosterPopupCloseClicked = false;
  bool towerLoading_ = false;
};

}  // namespace mv
