/*
 * Drives the loading bar through an online or offline start. The steps of the login sequence only
 * raise `maxValue_`; Update turns it into the bar's target each frame, so no step has to know what
 * the bundles are doing. Login answers and bundle reports come in as notifications, and every way
 * the login sequence can end, whether by reads, timeout, login error or no internet, meets in
 * CompleteLater. That sets `maxValue_` to 1 after a pause, and the bar's `onFilled` then leads to
 * `onDone`.
 */
#include "shell/startup/startup_step.h"

#include "backend/bundles/bundle_manager.h"
#include "backend/mv_playfab_api.h"
#include "backend/playfab_profile.h"
#include "engine/ui/builders.h"
#include "foundation/connection_manager.h"
#include "foundation/notification_center.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/screens/scene_hand_over.h"
#include "foundation/sorting_layers.h"
#include "platform/platform.h"
#include "shell/loading/loading_scene.h"
#include "shell/popups/bundle_error_popup.h"
#include "shell/popups/update_required_popup.h"
#include "shell/startup/startup_progress.h"

namespace mv {
namespace {

using enum NotificationType;

/// Where the bar stands after each step of an online start.
constexpr float kAfterStart = 0.1f;
constexpr float kAfterLogin = 0.3f;
// With the login done, the first read lifts the bar to 0.3 + 0.15 = 0.45. The read that completes
// the pair has its share replaced by kAfterFlush within the same call.
constexpr float kPerRead = 0.15f;
// Just under StartupProgress::kCompleteShare (0.96), so the bar waits here until CompleteLater
// raises the target to 1.
constexpr float kAfterFlush = 0.95f;
/// Until the bundles are ready, the bar goes only this far of the way.
constexpr float kShareBeforeReady = 0.5f;

constexpr Sorting kPopupSorting{Layer::Loading, 10};

}  // namespace

StartupStep& StartupStep::Create(Node& root, Node& canvas, LoadingScene& curtain) {
  auto& step = root.Add<StartupStep>();
  step.progress = StartupProgress::Create(curtain);
  step.progress->onFilled.Set(step, [&step] {
    // Set ahead of the popup check, so that Update leaves the target alone even when the start-up
    // stops at the update popup.
    step.filled_ = true;
    // Only an update helps then: the start-up goes no further.
    if (step.updatePopup->IsShown()) return;
    step.onDone();
  });

  Node& layer = AddStretch(canvas, "Popups").GetNode();
  layer.Add<Canvas>(kPopupSorting);
  step.popups = &PopupHost::Of(layer);
  step.popups->SetLayer(layer);
  RegisterBundleErrorPopup(*step.popups);
  step.updatePopup = UpdateRequiredPopup::Create(canvas, ThePlatform().settings.storeUrl);
  return step;
}

void StartupStep::OnStart() {
  maxValue_ = 0;
  TheSceneHandOver().comesFromLoginScene = true;

  // The observers stand before the bundles and the login are started, so that an early answer
  // finds them in place.
  NotificationCenter& center = NotificationCenter::Instance();
  center.AddObserver(*this, PlayfabLoginSuccess, [this](auto&) { OnLoginSuccess(); });
  center.AddObserver(*this, PlayfabLoginError, [this](auto&) { OnLoginError(); });
  center.AddObserver(*this, PlayfabInventorySuccess,
                     [this](const Notification& n) { OnInventorySuccess(n.Data<int>()); });
  center.AddObserver(*this, BundleStatusUpdated, [this](const Notification& n) {
    OnBundleStatusUpdated(*n.Data<std::shared_ptr<BundleStatusInfo>>());
  });
  MVPlayfabAPI::Instance().updateRequiredPopup.Set(
      *this, [this] { updatePopup->ActivateUpdateRequiredPopup(); });

  BundleManager& bundles = BundleManager::Instance();
  bundles.Run(bundles.Initialize());
  After(kLoginDelay, [this] {
    Run(StartLoginProcess());
    maxValue_ = kAfterStart;
  });
}

void StartupStep::Update() {
  if (filled_) return;
  const BundleStatusInfo& status = *BundleManager::Instance().Status;
  if (status.State == BundleManagerState::UpdatingAssets) {
    progress->SetTarget(status.CurrentProgress);
    return;
  }
  // Until the bundles are ready, even the final `maxValue_` of 1 gives a target of only 0.5, so a
  // finished login alone does not fill the bar.
  const bool ready = status.State == BundleManagerState::Ready;
  progress->SetTarget(maxValue_ * (ready ? 1 : kShareBeforeReady));
}

// A coroutine that looks again each frame while the connection is still being checked, so that the
// choice below rests on a settled answer. Whatever is not Internet by then starts offline.
Routine StartupStep::StartLoginProcess() {
  ConnectionManager& connection = ConnectionManager::Instance();
  while (connection.InternetStatus() == InternetReachability::Checking) co_await NextTick();
  if (connection.InternetStatus() == InternetReachability::Internet) {
    MVPlayfabAPI::Instance().StartLogin(/*isLoginScene=*/true);
  } else {
    OfflineMode();
  }
}

void StartupStep::OfflineMode() {
  // TODO(shell): a player above level 1 who never signed in is asked to go online first.
  PlayfabProfile::Instance().Init();
  // No reads are awaited offline, so the target goes from kAfterStart straight to 1 once the
  // settle time is over.
  CompleteLater();
}

void StartupStep::OnLoginSuccess() {
  // Set before the reads are requested, because each answer adds its share to this value.
  maxValue_ = kAfterLogin;
  PlayfabProfile& profile = PlayfabProfile::Instance();
  profile.Init();
  profile.GetPlayerLevelAndCards(/*isLoginScene=*/true);
  profile.GetUserInventory(/*isLoginScene=*/true);
  // A read that never comes back would hold the start-up for ever.
  After(kReadsTimeout, [this] {
    // With both flags set, OnInventorySuccess has already called CompleteLater.
    if (boostersSuccess_ && cardsSuccess_) return;
    LogWarning("The profile could not be read in time; the game goes on with what it has");
    CompleteLater();
  });
}

void StartupStep::OnLoginError() {
  PlayfabProfile::Instance().Init();
  CompleteLater();
}

void StartupStep::OnInventorySuccess(int data) {
  // A read that arrives in the settle time after the timeout is dropped: it syncs nothing and
  // leaves the bar where it is.
  if (completing_) return;
  maxValue_ += kPerRead;
  PlayfabProfile& profile = PlayfabProfile::Instance();
  // The two answers may come in either order. The one that finds both flags set goes on to the
  // flush and the completion.
  if (data == 1) {
    PlayerDataManager::Instance().SyncBoostersWithPlayfab(profile.boosterItems, profile.gemCount);
    boostersSuccess_ = true;
  } else if (data == 2) {
    cardsSuccess_ = true;
  }
  if (!boostersSuccess_ || !cardsSuccess_) return;
  profile.CheckCacheAndSync(/*isLoginScene=*/true);
  maxValue_ = kAfterFlush;
  CompleteLater();
}

void StartupStep::OnBundleStatusUpdated(const BundleStatusInfo& status) {
  switch (status.State) {
    case BundleManagerState::UpdatingAssets:
      // Only the first report of a download empties the bar. The flag stays set, so neither later
      // reports nor a retry after an error empty it again.
      if (!std::exchange(downloadSeen_, true)) progress->Restart();
      progress->ShowUpdating(FilesDone(status.CurrentProgress, status.InitDownloadFileCount),
                             status.InitDownloadFileCount);
      break;
    case BundleManagerState::Ready:
      progress->ShowLoading();
      break;
    case BundleManagerState::Error:
      ShowBundleErrorPopup(*popups, *this,
                           [] { BundleManager::Instance().RetryDownloadDependencies(); });
      break;
    default:
      break;
  }
}

// BundleStatusUpdated is left out on purpose of the list: reports and errors of a download still
// reach the bar and the popup after the login sequence is over.
void StartupStep::RemoveObservers() {
  NotificationCenter& center = NotificationCenter::Instance();
  for (const NotificationType type :
       {PlayfabLoginSuccess, PlayfabLoginError, PlayfabInventorySuccess}) {
    center.RemoveObserver(*this, type);
  }
}

void StartupStep::CompleteLater() {
  // The timeout and the answers can both lead here; the first call starts the timer and the others
  // return, so the sequence ends once.
  if (std::exchange(completing_, true)) return;
  After(kSettleSeconds, [this] {
    RemoveObservers();
    TheSceneHandOver().is2ndLoginScene = true;
    maxValue_ = 1;
  });
}

}  // namespace mv
