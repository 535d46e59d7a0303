/*
 * Runs the start-up from its first frame to the switch into the menu, a level or the level editor.
 * StartGame registers the observers and starts the login, whose results arrive as notifications
 * and raise maxValue_; Update turns that value and the bundles' state into the bar's target.
 * Online, offline and failed logins meet in CompleteLater, which lets the bar fill. The full bar
 * calls AnimateButtons, and Play leads through ShowMainScene to LoadAnotherScene. completing_
 * shuts out late login results, and the can... flags hold back taps and the back key while
 * something is moving.
 */
#include "shell/startup/login_scene_controller.h"

#include <locale>

#include "backend/account_server/mv_http_api.h"
#include "backend/account_server/mv_ws_api.h"
#include "backend/admost_manager.h"
#include "backend/analytics/adjust_event_manager.h"
#include "backend/analytics/brontel_event_manager.h"
#include "backend/bundles/bundle_manager.h"
#include "backend/mv_local_notification.h"
#include "backend/mv_playfab_api.h"
#include "backend/playfab_profile.h"
#include "backend/social/facebook_manager.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/connection_manager.h"
#include "foundation/crash_metadata.h"
#include "foundation/general_helper.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/notification_center.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/screens/scene_hand_over.h"
#include "foundation/screens/scene_names.h"
#include "foundation/sound_preferences.h"
#include "platform/platform.h"
#include "platform/secrets.h"
#include "shell/loading/loading_scene.h"
#include "shell/popups/bundle_error_popup.h"
#include "shell/popups/gdpr_popup.h"
#include "shell/popups/internet_needed_popup.h"
#include "shell/popups/startup_quit_popup.h"
#include "shell/popups/update_required_popup.h"
#include "shell/startup/account_server_login.h"
#include "shell/startup/loading_hints.h"
#include "shell/startup/startup_progress.h"

namespace mv {
namespace {

using enum NotificationType;

/// Where the bar's target stands after each step of an online start.
constexpr float kAfterStart = 0.1f;
constexpr float kAfterLogin = 0.3f;
// Added once for each of the two reads: from 0.3 the first brings 0.45 and the second 0.6, which
// kAfterReads replaces at once with 0.95.
constexpr float kPerRead = 0.15f;
constexpr float kAfterReads = 0.95f;
/// Until the bundles are ready, the bar goes only this far of the way.
constexpr float kShareBeforeReady = 0.5f;

constexpr float kAfterConsentClose = 0.1f;
constexpr float kAfterConsentAgain = 0.3f;

// The buttons' entrance, once the bar has filled.
constexpr float kHintFadeSeconds = 0.3f;
constexpr float kBarShrinkSeconds = 0.2f;
constexpr float kPlayDelay = 0.06f;
constexpr float kPlayGrowSeconds = 0.35f;
constexpr float kPlaySize = 1.2f;
// Play rests at 1.2 and swells to this size and back until it is pressed.
constexpr float kPlayPulseSize = 1.25f;
constexpr float kPlayPulseSeconds = 1;
constexpr float kFbDelay = 0.21f;
constexpr float kFbSize = 0.9f;

// Play.
constexpr float kPressSeconds = 0.2f;
/// The pressed button flashes, lit this far towards white, and dims back as it is punched.
constexpr float kPressFlash = 0.3f;
constexpr Vec2 kPressPunch{-0.1f, -0.1f};
constexpr float kCoverSeconds = 0.4f;
constexpr float kBeforeSwitch = 0.1f;
/// A load stops here until it is let through.
constexpr float kHeldProgress = 0.9f;

/// The menu's tune, as soft as the menu plays it: the menu carries it on where the title leaves it.
constexpr std::string_view kTitleMusic = "menuPlaylist";
constexpr float kTitleMusicVolume = 0.2f;

constexpr int kRemindersAfterLevel = 10;
constexpr float kRemindersDelay = 1;

constexpr std::string_view kAppOpenedAtKey = "app_opened_at";
constexpr std::string_view kTimestampKey = "timestamp";
// ResetCredentials deletes these preferences. The account server's token is a secret and has to be
// deleted beside them.
constexpr std::array kAccountKeys{"user_id", "user_token", "user_name"};

PlayerDataManager& Record() { return PlayerDataManager::Instance(); }
int PlayerLevel() { return Record().GetPlayerLevel(false); }
// Fetches the status from the manager at each call, so the loops that wait on it see the current
// state.
const BundleStatusInfo& Bundles() { return *BundleManager::Instance().Status; }

/// Switches are on until the player turns them off.
void DefaultToOn(std::string_view key) {
  // Writes only a missing value, so a player's own "off" survives the next start.
  if (!Prefs().HasKey(key)) Prefs().SetInt(key, 1);
}

}  // namespace

void LoginSceneController::OnCreate() {
  // Stands before the early return, as does the locale, so both are set up for a second visit to
  // this scene too.
  LocalizationManager::Instance();
  // Numbers are read and written the same way whatever the device's language.
  std::locale::global(std::locale::classic());
  // Set once a start has gone through, so coming back to this scene does not repeat the set-up
  // below.
  if (TheSceneHandOver().is2ndLoginScene) return;
  // The managers that live for the whole run come to life before anything asks for them.
  Record();
  // Asking for an instance is what creates it. The connection and the lives are initialized later,
  // in OnStart and StartGame.
  LivesManager::Instance();
  ConnectionManager::Instance();
  MVPlayfabAPI::Instance();
  PlayfabProfile::Instance();
  BundleManager::Instance();
  BrontelEventManager::Instance();
  AdmostManager::Instance().Initialize();
}

// Prepares the screen first, then the player's record, then the services, and starts the game's
// set-up last. The order matters: the hint needs an active bar and the player's level, and
// StartGame reads the record.
void LoginSceneController::OnStart() {
  maxValue_ = 0;
  TheSceneHandOver().comesFromLoginScene = true;
  hintText->color = kWhite.WithAlpha(0);
  canRunProgress_ = true;
  buttonPanel->SetActive(false);
  progress->loadingBar->SetActive(true);
  // Set without a fade before the tune starts, so that it is not heard at another volume first.
  Sounds().FadePlaylistsTo(kTitleMusicVolume, 0);
  Sounds().StartPlaylist(kTitleMusic);

  // Has to come before ShowLoadingHint, which picks the hints by the player's level.
  Record().Init();
  ShowLoadingHint();
  progress->ShowLoading();

  ConnectionManager::Instance().Initialize();
  BundleManager& bundles = BundleManager::Instance();
  // The routine is run by the bundle manager and not by this controller, which just follows its
  // status.
  bundles.Run(bundles.Initialize());
  popups->SetSceneBackAction(*this, [this] { BackKeyPressed(); });
  StartGame();
}

void LoginSceneController::StartGame() {
  mv::InitializeCrashCustomMetaData();
  PlayerDataManager& player = Record();
  // ShowMainScene clears this flag, so the first-time set-up is passed over once Play has been
  // pressed.
  if (player.shouldInitManagers) {
    Prefs().SetInt(kAppOpenedAtKey, static_cast<int>(GeneralHelper::GetTimeStamp()));
    player.Save();
  }
  // Once a run, for a player past the first levels: what the last run left pending goes, and the
  // come-back series starts anew.
  if (!TheSceneHandOver().is2ndLoginScene && PlayerLevel() > kRemindersAfterLevel) {
    // The level test is strict: reminders are reset from level 11 on.
    After(kRemindersDelay, [] {
      MVLocalNotification::Initialize();
      MVLocalNotification::CancelAllNotifications();
    });
  }
  // Before the login starts, so that none of its results can arrive unheard.
  RegisterObservers();
  if (player.shouldInitManagers) {
    DefaultToOn(kMusicPreferenceKey);
    DefaultToOn(kSoundPreferenceKey);
    if (Prefs().GetInt("cheatsActive") == 1) GeneralHelper::Instance().ActivateCheats();
    player.Save();
    LivesManager::Instance().Initialize();
  }
  After(kLoginDelay, [this] {
    // An editor or offline start may reach CompleteLater at once. Its final 1 still comes after a
    // delay, so the small first step set here does not overwrite it.
    Run(StartLoginProcess());
    maxValue_ = kAfterStart;
  });
}

void LoginSceneController::RegisterObservers() {
  NotificationCenter& center = NotificationCenter::Instance();
  center.AddObserver(*this, PlayfabLoginSuccess, [this](auto&) { OnPlayfabLoginSuccess(); });
  center.AddObserver(*this, PlayfabLoginError, [this](auto&) { OnPlayfabLoginError(); });
  // The number says which read has come in: 1 for the boosters, 2 for the level and cards.
  center.AddObserver(*this, PlayfabInventorySuccess,
                     [this](const Notification& n) { OnPlayfabInventorySuccess(n.Data<int>()); });
  center.AddObserver(*this, PlayfabInventoryError, [this](auto&) { GoOnWithoutProfile(); });
  center.AddObserver(*this, BundleStatusUpdated, [this](const Notification& n) {
    OnBundleStatusUpdated(*n.Data<std::shared_ptr<BundleStatusInfo>>());
  });
  // For the whole scene: the button beside Play comes after the login's observers have gone.
  center.AddObserver(*this, FacebookLoggedIn, [this](const Notification& n) {
    // The pointer form gives null instead of throwing when the notification carries no bool, and
    // that counts as not logged in.
    const bool* loggedIn = std::any_cast<bool>(&n.data);
    OnFacebookLoggedIn(loggedIn && *loggedIn);
  });
  ThePlatform().pauseChanged.Add(*this, [this](bool paused) {
    if (!paused) OnResumed();
  });
  MVPlayfabAPI::Instance().updateRequiredPopup.Set(*this,
                                                   [this] { ActivateUpdateRequiredPopup(); });
}

// Takes away just the login's four observers. Those for the bundles and the social login stay,
// because they are still needed while the buttons show.
void LoginSceneController::RemoveObservers() {
  NotificationCenter& center = NotificationCenter::Instance();
  for (const NotificationType type :
       {PlayfabLoginSuccess, PlayfabLoginError, PlayfabInventorySuccess, PlayfabInventoryError}) {
    center.RemoveObserver(*this, type);
  }
}

// The hint.

void LoginSceneController::ShowLoadingHint() {
  mv::LoadingHints hints =
      CollectLoadingHints(PlayerLevel(), ReadPreviousHints(), LookUpHint, DecorRandom());
  loadingHints_ = std::move(hints.open);
  previousHints_ = std::move(hints.previous);
  // With none open, the line stays empty.
  if (loadingHints_.empty() || !progress->loadingBar->IsActiveInHierarchy()) return;
  // The list is already shuffled, so its front is a random pick.
  const int shown = loadingHints_.front();
  hintText->SetText(HintText(LookUpHint(shown)));
  // Stored as it is shown, so that the next start already counts it among the recent ones.
  RememberHint(previousHints_, shown);
  Tween(*hintText).Color(kWhite, kHintFadeSeconds);
}

// The login.

Routine LoginSceneController::StartLoginProcess() {
  // The editor needs no account: the bundles are told not to wait for a login, and the bar is free
  // to fill.
  if (isLevelEditor) {
    BundleManager::Instance().GoOnWithoutLogin();
    CompleteLater();
    co_return;
  }
  // "Checking" is not an answer yet, so the routine waits tick by tick for a settled status. After
  // TryAgain has reset the status, the repeated login waits here again.
  ConnectionManager& connection = ConnectionManager::Instance();
  while (connection.InternetStatus() == InternetReachability::Checking) co_await NextTick();
  if (connection.InternetStatus() == InternetReachability::Internet) {
    MVPlayfabAPI::Instance().StartLogin(/*isLoginScene=*/true);
  } else {
    OfflineMode();
  }
}

void LoginSceneController::OfflineMode() {
  // Without a single sign-in, the device holds nothing that the server could later trust.
  if (!Prefs().HasKey(MVPlayfabAPI::kUserIdKey) && PlayerLevel() > 1) {
    // The start stops here: nothing calls CompleteLater, so the bar cannot fill until the player
    // tries again. Someone at level 1 passes this test and plays offline without ever having
    // signed in.
    internetPopup->Show();
    return;
  }
  Run(LoadMainMenuAsync());
  if (fbButton) fbButton->SetActive(false);
  Later([] { PlayfabProfile::Instance().Init(); });
  CompleteLater();
}

void LoginSceneController::TryAgain() {
  internetPopup->Hide();
  // The account path's watchdog may have switched both clients off.
  MVHTTPAPI::Instance().isActive = true;
  MVWSAPI::Instance().isActive = true;
  // The status that sent the player here may be old: ask anew, and the login waits for it.
  ConnectionManager::Instance().CheckInternetConnection(/*resetState=*/true);
  // Also starts the login again, so no separate call is needed here.
  ResetCredentials();
  // A failed download has to be retried as well, since the menu's load waits for the bundles to be
  // ready.
  if (Bundles().State == BundleManagerState::Error) {
    BundleManager::Instance().RetryDownloadDependencies();
  }
}

// Wipes the account server's identity from the store and from its client, then begins the login
// from the connection check.
void LoginSceneController::ResetCredentials() {
  MVHTTPAPI& client = MVHTTPAPI::Instance();
  client.ResetTry();
  for (const char* key : kAccountKeys) Prefs().DeleteKey(key);
  DeleteSecret(AccountServerLogin::kTokenSecret);
  client.uid.clear();
  client.token.clear();
  client.userName.clear();
  client.hasCredentials = false;
  Run(StartLoginProcess());
}

void LoginSceneController::OnPlayfabLoginSuccess() {
  // The game may already be going on without this login; a late success must not pull the bar's
  // target back to 0.3.
  if (completing_) return;
  maxValue_ = kAfterLogin;
  // Init comes before the two reads. Their answers arrive as PlayfabInventorySuccess or
  // PlayfabInventoryError.
  Later([] {
    PlayfabProfile& profile = PlayfabProfile::Instance();
    profile.Init();
    profile.GetPlayerLevelAndCards(/*isLoginScene=*/true);
    profile.GetUserInventory(/*isLoginScene=*/true);
  });
  // A login kept from an earlier run comes back here; the connect button waits for the network.
  FacebookManager::Instance().Init();
  // Runs beside this login, and nothing here waits for it. It borrows the scene's button and popup
  // host to offer the social link and the choice of accounts.
  if (ThePlatform().settings.accountServerLogin) {
    AccountServerLogin& path = AccountServerLogin::Instance();
    path.socialButton = fbButton;
    path.popups = popups;
    path.TryPreRegisteringOrLogin();
  }
  // Covers reads that bring neither a success nor an error. If they did arrive, completing_ is set
  // and the timer does nothing.
  After(kReadsTimeout, [this] {
    if (completing_) return;
    LogWarning("The profile could not be read in time; the game goes on with what it has");
    GoOnWithoutProfile();
  });
}

void LoginSceneController::OnPlayfabLoginError() {
  if (completing_) return;
  Later([] { PlayfabProfile::Instance().Init(); });
  // Set here at once, while the other endings leave it to CompleteLater's delayed step.
  TheSceneHandOver().is2ndLoginScene = true;
  CompleteLater();
  // The social network's own login does not hang on ours: what it kept is read all the same.
  FacebookManager::Instance().Init();
  Run(LoadMainMenuAsync());
}

void LoginSceneController::OnPlayfabInventorySuccess(int data) {
  if (completing_) return;
  maxValue_ += kPerRead;
  PlayfabProfile& profile = PlayfabProfile::Instance();
  if (data == 1) {
    Record().SyncBoostersWithPlayfab(profile.boosterItems, profile.gemCount);
    boostersSuccess_ = true;
  } else if (data == 2) {
    // Loading the menu depends on the player's level, so it is asked for once that read is in.
    Run(LoadMainMenuAsync());
    cardsSuccess_ = true;
  }
  // The two answers may come in either order; the one that completes the pair does the rest, since
  // the sync needs both.
  if (!boostersSuccess_ || !cardsSuccess_) return;
  profile.CheckCacheAndSync(/*isLoginScene=*/true);
  maxValue_ = kAfterReads;
  if (fbButton && !IsFbButtonOffered()) fbButton->SetActive(false);
  BrontelEventManager& analytics = BrontelEventManager::Instance();
  analytics.InitialTransactions();
  analytics.LocalTimeEvent("game_open");
  CompleteLater();
}

// The shared way out when a read fails or takes too long. If several failures arrive, the first
// one acts and the others return.
void LoginSceneController::GoOnWithoutProfile() {
  if (completing_) return;
  Run(LoadMainMenuAsync());
  CompleteLater();
}

void LoginSceneController::CompleteLater() {
  // Several paths can end the login, and only the first may start the final step.
  if (std::exchange(completing_, true)) return;
  After(kSettleSeconds, [this] {
    TheSceneHandOver().is2ndLoginScene = true;
    // Allows the bar to fill, which it still does not do before the bundles are ready. Login
    // answers that arrive during the delay return early because completing_ is already set.
    maxValue_ = 1;
    RemoveObservers();
  });
}

// The bar.

void LoginSceneController::Update() {
  // False once the bar has filled, so that nothing moves it while it shrinks away.
  if (!canRunProgress_) return;
  const BundleStatusInfo& status = Bundles();
  if (status.State == BundleManagerState::UpdatingAssets) {
    // However far the download has come, the content is not ready until it says so.
    progress->SetTarget(status.CurrentProgress, /*mayFillUp=*/false);
    return;
  }
  const bool ready = status.State == BundleManagerState::Ready;
  // With 0.95 reached, the target is 0.475 until the bundles are ready and 0.95 after that. Even a
  // completed login stops at 0.5 without them, so Play cannot appear too early.
  progress->SetTarget(maxValue_ * (ready ? 1 : kShareBeforeReady));
}

void LoginSceneController::OnBundleStatusUpdated(const BundleStatusInfo& status) {
  switch (status.State) {
    case BundleManagerState::UpdatingAssets:
      // This state is reported again and again during a download, but the bar may start from zero
      // only the first time.
      if (!std::exchange(isBundleUpdateStarted_, true)) progress->Restart();
      progress->ShowUpdating(FilesDone(status.CurrentProgress, status.InitDownloadFileCount),
                             status.InitDownloadFileCount);
      break;
    case BundleManagerState::Ready:
      progress->ShowLoading();
      break;
    case BundleManagerState::Error:
      // The update has stopped: the line under the bar no longer counts its files.
      progress->ShowLoading();
      // The internet popup's own retry also restarts a failed download, so a second popup would
      // ask for the same thing.
      if (internetPopup->IsShown()) break;
      ShowBundleErrorPopup(*popups, *this,
                           [] { BundleManager::Instance().RetryDownloadDependencies(); });
      break;
    default:
      break;
  }
}

// Loads the menu beneath this scene while the bar still runs. Several login paths call it. A call
// at level 1 returns before the flag is set, so a later call can still load the menu if the level
// read from the server is higher.
Routine LoginSceneController::LoadMainMenuAsync() {
  // A player at level 1 goes straight into the level, and the menu is asked for only once.
  if (PlayerLevel() <= 1 || std::exchange(isMenuPreloadAsked_, true)) co_return;
  while (Bundles().State != BundleManagerState::Ready) co_await NextTick();
  // A set ao_ later tells LoadAnotherScene that the menu is already on its way.
  ao_ = TheWorld().LoadScene(scenes::kMainMenu, LoadMode::Additive);
}

// The end of loading.

void LoginSceneController::AnimateButtons() {
  canRunProgress_ = false;
  // A new player without stored consent sees the popup and no buttons. GrantConsent stores the key
  // and calls this method again, which then gets past this point.
  if (!Prefs().HasKey(kConsentKey) && PlayerLevel() <= 1) {
    AdjustEventManager::CheckUserInstallTime();
    gdprPopup->Open();
    return;
  }
  if (fbButton) fbButton->SetActive(IsFbButtonOffered());
  canClickPlay_ = false;
  KillTweensOf(*buttonPanel);
  KillTweensOf(*playButton);
  KillTweensOf(*progress->loadingBar);
  // Shrunk to nothing before the panel is switched on, or the buttons would show at full size for
  // a moment.
  playButton->SetLocalScale(0);
  if (fbButton) {
    KillTweensOf(*fbButton);
    fbButton->SetLocalScale(0);
  }
  buttonPanel->SetActive(true);

  Tween(*hintText)
      .Color(kWhite.WithAlpha(0), kHintFadeSeconds)
      .Ease(Ease::InBack)
      .OnComplete([this] { hintText->GetNode().SetActive(false); });

  // The buttons wait for the bar to be gone, as their entrance starts in its completion.
  Tween(*progress->loadingBar).Scale(0, kBarShrinkSeconds).Ease(Ease::InBack).OnComplete([this] {
    progress->loadingBar->SetActive(false);
    // Only an update helps then: the start-up goes no further.
    if (updatePopup->IsShown()) return;
    if (fbButton) {
      Tween(*fbButton).Scale(kFbSize, kPlayGrowSeconds).Delay(kFbDelay).Ease(Ease::OutBack);
    }
    Tween(*playButton)
        .Scale(kPlaySize, kPlayGrowSeconds)
        .Delay(kPlayDelay)
        .Ease(Ease::OutBack)
        .OnComplete([this] {
          // Taps and the back key count only from here, when Play has reached its full size.
          canPressBackButton_ = true;
          canClickPlay_ = true;
          playButtonShown_ = true;
          Tween(*playButton)
              .Scale(kPlayPulseSize, kPlayPulseSeconds)
              .Loops(kForever, LoopType::Yoyo)
              .Ease(Ease::InCubic);
        });
  });
}

void LoginSceneController::GrantConsent() {
  // A second tap, while the popup is on its way out, changes nothing.
  if (!gdprPopup->IsOpen() || Prefs().HasKey(kConsentKey)) return;
  // Set before the popup closes: the key is what turns away a second tap and lets AnimateButtons
  // past the consent.
  Prefs().SetInt(kConsentKey, 1);
  Record().Save();
  // The popup closes 0.1 s after the tap and the buttons follow 0.3 s later, 0.4 s in all.
  After(kAfterConsentClose, [this] {
    gdprPopup->Close();
    After(kAfterConsentAgain, [this] { AnimateButtons(); });
  });
}

void LoginSceneController::ShowTerms() const { GeneralHelper::Instance().ShowTerms(); }
void LoginSceneController::ShowPrivacy() const { GeneralHelper::Instance().ShowPrivacy(); }

void LoginSceneController::ActivateUpdateRequiredPopup() {
  updatePopup->ActivateUpdateRequiredPopup();
}

// Play.

void LoginSceneController::ShowMainScene() {
  // Stands before the guard, so it also runs for a press that is then refused.
  AdjustEventManager::Instance().CheckAdjustEventsBool();
  if (!CanClickPlay()) return;
  // Cleared before anything else happens, so that a second tap during the animation cannot start
  // another switch.
  canClickPlay_ = false;
  canPressBackButton_ = false;
  // Keeps the back key's rest timer from switching the key on again after this press.
  playPressed_ = true;
  if (fbButton) fbButton->Require<Button>().interactable = false;
  BrontelEventManager::Instance().LocalTimeEvent("game_enter");
  FlashPlayButton();
  if (Prefs().GetInt(kSoundPreferenceKey) == 1) Sounds().Play("ButtonClick");
  KillTweensOf(*playButton);
  // The pulse may have been stopped anywhere between 1.2 and 1.25; the punch has to start from the
  // resting size.
  playButton->SetLocalScale(kPlaySize);
  Tween(*playButton).PunchScale(kPressPunch, kPressSeconds, /*vibrato=*/1, /*elasticity=*/0);
  After(kPressSeconds, [this] {
    transitionPanel->GetNode().Require<LoadingScene>().PlayIdle();
    transitionPanel->alpha = 0;
    // The next scene is asked for only when the cover is opaque, 0.6 s after the press: 0.2 s for
    // the punch and 0.4 s for the fade.
    transitionPanel->Fade(*this, 1, kCoverSeconds).Ease(Ease::Linear).OnComplete([this] {
      Run(LoadAnotherScene());
    });
    // The first level starts its own music; the menu goes on with the title's.
    if (PlayerLevel() == 1) Sounds().FadePlaylistsTo(0, kCoverSeconds);
    // Gives the client the last stored time stamp, which the account server's login wrote.
    if (Prefs().HasKey(kTimestampKey)) {
      MVHTTPAPI::Instance().timestamp = Prefs().GetInt(kTimestampKey);
    }
    // From now on, a return to this scene skips the first-time set-up in StartGame.
    Record().shouldInitManagers = false;
  });
}

void LoginSceneController::FlashPlayButton() {
  Image& face = playButton->Require<Image>();
  face.material = {.kind = Material::Kind::Glow, .amount = kPressFlash, .color = kWhite};
  // Fades the glow from 0.3 to 0 in 0.2 s, then puts the plain material back. The handlers hold a
  // Ref of their own, because they run after this method has returned.
  TweenValue(kPressFlash, 0, kPressSeconds, [face = Ref<Image>(face)](float lit) {
    face->material.Edit().amount = lit;
  }).OnComplete([face = Ref<Image>(face)] { face->material = Material{}; });
}

Routine LoginSceneController::LoadAnotherScene() {
  KillTweensOf(*playButton);
  KillTweensOf(*progress);
  // A login answer arriving now would change the player's record and the bar in the middle of the
  // switch.
  RemoveObservers();
  PlayerDataManager& player = Record();
  const bool isFirstLevel = player.GetPlayerLevel(true) == 1;
  if (isFirstLevel) player.SetSelectedCat(CatType::EuropeanShortHair);

  // The menu was loaded underneath, so once it is complete it is enough to take this scene away.
  if (ao_) {
    while (!ao_->IsDone()) co_await NextTick();
    co_await Seconds(kBeforeSwitch);
    player.RepairCards();
    TheWorld().UnloadScene(scenes::kLogin);
    co_return;
  }
  // The editor comes before the player's level. The menu is loaded here only if no earlier step
  // had started it.
  const char* next = isLevelEditor  ? scenes::kLevelEditor
                     : isFirstLevel ? scenes::kLevel
                                    : scenes::kMainMenu;
  const std::shared_ptr<SceneLoad> load = TheWorld().LoadScene(next);
  // Holds the loaded scene back so that the cards can be repaired and the music stopped before it
  // starts. The loop below must wait for the held value, as the progress does not pass it until
  // activation is allowed.
  load->allowActivation = false;
  while (load->progress < kHeldProgress) co_await NextTick();
  co_await Seconds(kBeforeSwitch);
  player.RepairCards();
  // Compares addresses, not text, which works because `next` was set from this same constant.
  if (next == scenes::kLevel) Sounds().StopPlaylist();
  load->allowActivation = true;
}

// The back key.

void LoginSceneController::BackKeyPressed() {
  if (!canPressBackButton_) return;
  ToggleQuitPopup();
  // Rests the key after each use, so that a held or repeated press does not flip the popup back
  // and forth. It comes back only if Play has not been pressed meanwhile.
  canPressBackButton_ = false;
  After(kBackKeyRest, [this] {
    if (!playPressed_) canPressBackButton_ = true;
  });
}

void LoginSceneController::ToggleQuitPopup() {
  // False while the popup moves, so that showing and hiding cannot overlap. The callbacks set it
  // again once the movement is over.
  if (!canQuitButtonsPressed_) return;
  if (quitPopupActive_) {
    HideQuitPopup();
    return;
  }
  canQuitButtonsPressed_ = false;
  quitPopup->Show([this] {
    quitPopupActive_ = true;
    canQuitButtonsPressed_ = true;
  });
}

void LoginSceneController::HideQuitPopup() {
  // The popup's own buttons call this directly, without ToggleQuitPopup, so it has to check both
  // flags itself.
  if (!canQuitButtonsPressed_ || !quitPopupActive_) return;
  canQuitButtonsPressed_ = false;
  quitPopup->Hide([this] {
    quitPopupActive_ = false;
    canQuitButtonsPressed_ = true;
  });
}

void LoginSceneController::QuitGame() {
  // Ignored while the popup is still moving. It only raises a request, and the engine does the
  // quitting.
  if (canQuitButtonsPressed_) TheEngine().isQuitRequested = true;
}

}  // namespace mv
