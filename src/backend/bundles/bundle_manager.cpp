/*
 * Takes the bundles from an unknown state to Ready or Error with coroutines that wait on the
 * internet check, the login and the content operations. Initialize and the retry differ in how
 * they settle the catalog, then both go through CheckAndDownload, which measures each label,
 * downloads the queue and starts the clean-up. The steps return no value: failure is left in
 * Status->State, and callers look there before going on. A separate progress routine polls the
 * current download and posts the same Status record until the work has ended.
 */
#include "backend/bundles/bundle_manager.h"

#include <algorithm>
#include <limits>

#include "backend/bundles/playfab_storage_providers.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "foundation/connection_manager.h"
#include "foundation/notification_center.h"
#include "foundation/player/player_data_manager.h"
#include "platform/platform.h"

namespace mv {
namespace {

using enum BundleManagerState;
using enum NotificationType;

// The interval between progress posts, about five a second.
constexpr float kProgressSeconds = 0.2f;
constexpr float kRetryWaitSeconds = 1;

// Indexed by the state's number, so the order must follow BundleManagerState: UpdatingAssets is 4
// and finds the fifth name. A new state needs its name in the same place.
constexpr std::string_view kStateNames[] = {"WaitingDependencies",
                                            "DeterminingMainDownloader",
                                            "LoadingMainDownloader",
                                            "CheckingAssets",
                                            "UpdatingAssets",
                                            "Ready",
                                            "Error"};
// Both tables are indexed by the enum's value as well, so their order must match the enums of the
// connection manager.
constexpr std::string_view kNetworkNames[] = {"NotReachable", "CarrierData", "LocalArea"};
constexpr std::string_view kInternetNames[] = {"Checking", "Internet", "NoInternet"};

ConnectionManager& Connection() { return ConnectionManager::Instance(); }

std::string ConnectionReport() {
  return fmt::format("network {}, internet {}",
                     kNetworkNames[static_cast<int>(Connection().NetworkStatus())],
                     kInternetNames[static_cast<int>(Connection().InternetStatus())]);
}

}  // namespace

std::string_view BundleManagerStateName(BundleManagerState state) {
  return kStateNames[static_cast<int>(state)];
}

// CurrentProgress counts just while assets are updated. Before that the progress routine already
// sets it to 1 because there is no download yet, and a bar reading it directly would look full too
// early.
float BundleStatusInfo::GetProgress() const {
  if (State == UpdatingAssets) return CurrentProgress;
  return State == Ready ? 1.0f : 0.5f;
}

void BundleStatusInfo::ClearDownloadFileSize() {
  InitDownloadFileSize = 0;
  InitDownloadFileCount = 0;
}

void BundleStatusInfo::IncreaseDownloadFileSize(std::int32_t size) {
  // Held at the largest total rather than wrapped below zero, which would read as nothing to do.
  const std::int64_t total = std::int64_t{InitDownloadFileSize} + size;
  // The sum is made in 64 bits and then clamped: 2,000,000,000 plus 500,000,000 is held at
  // 2,147,483,647.
  InitDownloadFileSize = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(total, 0, std::numeric_limits<std::int32_t>::max()));
  ++InitDownloadFileCount;
}

// Also keeps the queue flag that holds the progress routine alive: a fraction below 1 sets it,
// exactly 1 clears it. An empty queue clears it whatever the fraction is.
void BundleStatusInfo::ProgressUpdatingAssets(float p) {
  if (InitDownloadFileSize < 1) {
    CurrentProgress = 1;
    _isQueueRunning = false;
    return;
  }
  CurrentProgress = p;
  if (p < 1) _isQueueRunning = true;
  if (p == 1) _isQueueRunning = false;
}

bundles::ContentBundles& BundleManager::Bundles() {
  if (!_contentBundles) {
    _contentBundles = std::make_unique<bundles::ContentBundles>(
        bundles::BundleSettings{.dataFolder = ThePlatform().dataFolder});
  }
  return *_contentBundles;
}

void BundleManager::GetContentLink(const std::string& key, std::optional<bool> throughCdn,
                                   std::function<void(const std::string& url)> onSuccess,
                                   std::function<void(const BackendError&)> onError) {
  if (contentLinks) return contentLinks(key, throughCdn, Bundles(), onSuccess, onError);
  MVPlayfabAPI::Instance().GetContentDownloadUrl(key, throughCdn, Bundles(), std::move(onSuccess),
                                                 std::move(onError));
}

// The state is stored before the notification goes out, so observers that read the shared record
// see the new one.
void BundleManager::ChangeState(BundleManagerState state) {
  if (Status->State == state) return;
  Status->State = state;
  LogInfo("Bundle Manager Status: {}", BundleManagerStateName(state));
  NotificationCenter::Instance().PostNotification(this, BundleStatusUpdated, Status);
}

// Goes by the labels found on the device so far, so a needed label that CheckBundleUpdates has not
// yet measured counts as missing. At level 12 a missing label required from level 10 gives true,
// and one required from level 20 is ignored.
bool BundleManager::IsAnyBundleRequired() {
  const int level = PlayerDataManager::Instance().GetPlayerLevel(false);
  return std::ranges::any_of(_requirementCollection.contentLabels, [&](const Requirement& r) {
    return level >= r.requiredLevel && !IsBundleCached(r.label);
  });
}

// The two login flags are set together so that they are never both true. Both false means that no
// result has come yet, which is what the waits on HasLoginResult depend on.
void BundleManager::OnPlayFabLoginSucces() {
  _playfabLoginSuccess = true;
  _playfabLoginFailed = false;
}

void BundleManager::OnPlayFabLoginFailed() {
  _playfabLoginSuccess = false;
  _playfabLoginFailed = true;
}

void BundleManager::OnPlayFabLoginSuccesAfterLogin() {
  OnPlayFabLoginSucces();
  // Readies the content system without touching the catalog or the state. The check keeps a
  // further login from initialising it again after a success.
  if (!_playfabContentInitialized) Run(InitializeWithBackend(/*isRetry=*/false));
}

bool BundleManager::HasLoginResult() {
  // A live session overrides an earlier failure, because OnPlayFabLoginSucces clears the failed
  // flag as well.
  if (!_playfabLoginSuccess && MVPlayfabAPI::Instance().IsClientLoggedIn()) OnPlayFabLoginSucces();
  return _playfabLoginSuccess || _playfabLoginFailed;
}

void BundleManager::RegisterContentProviders() {
  // A retry comes through here again, and without this guard the providers would be registered
  // twice.
  if (std::exchange(_isContentProvidersAdded, true)) return;
  bundles::ContentBundles& content = Bundles();
  content.AddResourceProvider(std::make_shared<bundles::AssetBundleProvider>());
  content.AddResourceProvider(std::make_shared<PlayFabStorageHashProvider>());
  content.AddResourceProvider(std::make_shared<PlayFabStorageAssetBundleProvider>());
  content.AddResourceProvider(std::make_shared<PlayFabStorageJsonAssetProvider>());
}

// Callers dereference _contentInitOutcome as soon as this routine ends, so each way out has to set
// it first. The outcome tells of the latest attempt, whereas _playfabContentInitialized stays true
// after the first success.
Routine BundleManager::InitializeWithBackend(bool isRetry) {
  RegisterContentProviders();
  _contentInitOutcome.reset();
  const auto initialization = Bundles().Initialize();
  co_await bundles::Done(initialization);
  if (!initialization->succeeded) {
    LogWarning(
        "{}: {}",
        isRetry ? "Content initialisation failed again on retry" : "Content initialisation failed",
        initialization->error);
    _contentInitOutcome = false;
    co_return;
  }
  _contentInitOutcome = true;
  _playfabContentInitialized = true;
}

Routine BundleManager::Initialize() {
  NotificationCenter& center = NotificationCenter::Instance();
  // The observers are in place before the first wait, so a login result that arrives while the
  // cache is being readied is not missed.
  center.AddObserver(*this, PlayfabLoginSuccess, [this](auto&) { OnPlayFabLoginSucces(); });
  center.AddObserver(*this, PlayfabLoginError, [this](auto&) { OnPlayFabLoginFailed(); });
  Status = std::make_shared<BundleStatusInfo>();
  ChangeState(WaitingDependencies);
  // Started after the new Status is set, since the progress routine reads the record on each pass.
  RestartLoadingProgress();
  co_await Until([this] { return Bundles().IsCacheReady(); });

  co_await NextTick();  // the resource loads as a shipped resource does, on a later tick
  _requirementCollection =
      BundleRequirementCollection::Load(TheContent(), "BundleRequirementCollection");
  ChangeState(DeterminingMainDownloader);

  co_await Connection().WaitForInternetCheck();
  bool isLoggedIn = false;
  // The login is waited for just when there is internet. The wait has no time limit of its own; it
  // ends on a success, a failure or GoOnWithoutLogin, which counts as a failure.
  if (Connection().InternetStatus() == InternetReachability::Internet) {
    co_await Until([this] { return HasLoginResult(); });
    isLoggedIn = _playfabLoginSuccess;
  }
  if (isLoggedIn) {
    co_await InitializeWithBackend(/*isRetry=*/false);
    if (!*_contentInitOutcome) co_return ChangeState(Error);
    co_await UpdateCatalog();
    // UpdateCatalog returns nothing, so the state is the sign that it failed. Going on would let
    // CheckAndDownload overwrite Error.
    if (Status->State == Error) co_return;
  } else {
    // Offline, or the login failed: the catalog on the device serves this run, and a later login
    // readies the content system for a retry.
    center.RemoveObserver(*this, PlayfabLoginSuccess);
    center.AddObserver(*this, PlayfabLoginSuccess,
                       [this](auto&) { OnPlayFabLoginSuccesAfterLogin(); });
  }
  co_await CheckAndDownload();
}

Routine BundleManager::UpdateCatalog() {
  ChangeState(LoadingMainDownloader);
  const auto check = Bundles().CheckForCatalogUpdates();
  co_await bundles::Done(check);
  if (!check->succeeded) {
    LogWarning("Bundle Manager: the catalog check failed: {}", check->error);
    co_return ChangeState(Error);
  }
  // An empty list means that there is no newer catalog, and the update is skipped.
  if (!check->result.empty()) {
    // A catalog that fails to update leaves the one on the device in use.
    const auto update = Bundles().UpdateCatalogs(check->result);
    co_await bundles::Done(update);
  }
}

Routine BundleManager::CheckAndDownload() {
  co_await CheckBundleUpdates();
  std::vector<std::string> required;
  // Keeps the queued labels that are not mere prefetches: with A and B queued and B prefetched, A
  // remains. If nothing remains, being offline is no error here and the connection is not checked
  // again.
  std::ranges::copy_if(_downloadRequestList, std::back_inserter(required), [this](auto& label) {
    return std::ranges::find(_prefecthRequesList, label) == _prefecthRequesList.end();
  });
  if (!required.empty()) {
    co_await Connection().WaitForInternetCheck();
    if (Connection().InternetStatus() != InternetReachability::Internet) {
      LogWarning("Bundle Manager: {} required bundles cannot be downloaded ({})", required.size(),
                 ConnectionReport());
      co_return ChangeState(Error);
    }
  }
  co_await DownloadBundleDependencies();
  if (Status->State == Error) co_return;
  // Ready is announced before the old versions are deleted. The clean-up runs as a routine of its
  // own, so the start-up does not wait for it.
  ChangeState(Ready);
  Run(DeleteOldBundles());
}

Routine BundleManager::CheckBundleUpdates() {
  ChangeState(CheckingAssets);
  _downloadRequestList.clear();
  _prefecthRequesList.clear();
  const bool isOnline = Connection().InternetStatus() == InternetReachability::Internet;
  const int level = PlayerDataManager::Instance().GetPlayerLevel(false);
  // A copy, because the loop is suspended at each size query, and a collection reassigned
  // meanwhile would invalidate the iteration.
  const std::vector<Requirement> requirements = _requirementCollection.contentLabels;
  for (const Requirement& requirement : requirements) {
    const auto size = Bundles().GetDownloadSize(requirement.label);
    co_await bundles::Done(size);
    if (!size->succeeded) {
      LogWarning("Bundle Manager: {}", size->error);
      // A label whose size cannot be found stays out of this round's queue, and the rest are still
      // measured.
      continue;
    }
    // With a required level of 20 and a prefetch level of 15, a player at level 20 requires the
    // label, one at level 16 prefetches it if online, and one at level 12 leaves it alone.
    const bool isRequired = level >= requirement.requiredLevel;
    const bool isPrefetched = !isRequired && isOnline && level >= requirement.prefetchLevel;
    // Nothing left to download means the label is on the device, and it is noted as cached
    // whatever the player's level.
    if (size->result <= 0) {
      _cachedBundles.insert(requirement.label);
    } else if (isRequired || isPrefetched) {
      _downloadRequestList.push_back(requirement.label);
      if (isPrefetched) _prefecthRequesList.push_back(requirement.label);
      Status->IncreaseDownloadFileSize(static_cast<std::int32_t>(size->result & 0xffffffff));
    }
  }
}

Routine BundleManager::DownloadBundleDependencies() {
  if (_downloadRequestList.empty()) co_return;
  ChangeState(UpdatingAssets);
  _downloadRequest = Bundles().DownloadDependencies(_downloadRequestList);
  // The member lets the progress routine read the download, while this local copy keeps the
  // awaited operation alive even if the member is replaced.
  const auto download = _downloadRequest;
  co_await bundles::Done(download);
  // Required and prefetched labels share one operation, so its failure ends in Error even when the
  // queue held prefetches alone. The labels are marked as cached after a success, never before.
  if (!download->succeeded) {
    LogWarning("Download error: {}", download->error);
    co_return ChangeState(Error);
  }
  _cachedBundles.insert(_downloadRequestList.begin(), _downloadRequestList.end());
  _downloadRequestList.clear();
  _prefecthRequesList.clear();
  Status->ClearDownloadFileSize();
}

void BundleManager::RetryDownloadDependencies() {
  NotificationCenter& center = NotificationCenter::Instance();
  center.AddObserver(*this, PlayfabJustLoginSuccess, [this](auto&) { OnPlayFabLoginSucces(); });
  center.AddObserver(*this, PlayfabJustLoginError, [this](auto&) { OnPlayFabLoginFailed(); });
  // CheckBundleUpdates adds to the totals without resetting them. After a failed download of 300
  // bytes, a retry for the same labels would otherwise show 600.
  Status->ClearDownloadFileSize();
  if (!_playfabLoginSuccess) MVPlayfabAPI::Instance().JustLogin(/*createAccountBool=*/true);
  Run(RetryDownloadDependenciesInternal());
  // Comes after the retry is run, whose first step moves the state away from Error. A progress
  // routine that found Error with no queue running would stop at once.
  RestartLoadingProgress();
}

Routine BundleManager::RetryDownloadDependenciesInternal() {
  ChangeState(DeterminingMainDownloader);
  co_await Seconds(kRetryWaitSeconds);
  co_await Connection().WaitForInternetCheck();
  const InternetReachability internet = Connection().InternetStatus();
  if (internet == InternetReachability::NoInternet) {
    LogWarning("Bundle Manager: no internet for the retry ({})", ConnectionReport());
    co_return ChangeState(Error);
  }
  if (internet == InternetReachability::Internet) {
    co_await Until([this] { return HasLoginResult(); });
    if (!_playfabLoginSuccess) {
      LogWarning("Bundle Manager: no login for the retry ({})", ConnectionReport());
      co_return ChangeState(Error);
    }
    // The content system may be ready already, from the start-up or from a login that came later,
    // and then the retry goes straight to the catalog.
    if (!_playfabContentInitialized) {
      co_await InitializeWithBackend(/*isRetry=*/true);
      if (!*_contentInitOutcome) co_return ChangeState(Error);
    }
    co_await UpdateCatalog();
    if (Status->State == Error) co_return;
  }
  co_await CheckAndDownload();
}

void BundleManager::RestartLoadingProgress() {
  _progressOwner = std::make_unique<Object>();
  _progressOwner->Run(LoadingProgress());
}

Routine BundleManager::LoadingProgress() {
  for (;;) {
    // Fetched anew on each pass, because Initialize puts a new record in Status.
    const std::shared_ptr<BundleStatusInfo> status = Status;
    // Ready or Error alone does not end the loop while the queue flag is still set. One more pass
    // then reports whole progress, clears the flag and posts it, so observers are not left with
    // the last partial value.
    if (!status->IsDownloadQueueRunning() && (status->State == Ready || status->State == Error)) {
      co_return;
    }
    // No download yet counts as done, which gives a fraction of 1 and leaves the queue flag clear.
    const bool isDone = !_downloadRequest || _downloadRequest->isDone;
    status->ProgressUpdatingAssets(isDone ? 1.0f : _downloadRequest->PercentComplete());
    NotificationCenter::Instance().PostNotification(this, BundleStatusUpdated, status);
    co_await Seconds(kProgressSeconds);
  }
}

}  // namespace mv
