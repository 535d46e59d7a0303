// Brings the content bundles that the player needs at their level onto the device while the
// start-up scene loads: the catalog is brought up to date once the backend login succeeds, what
// is needed comes down as one download, and the state and progress go out as
// `BundleStatusUpdated` with the live `BundleStatusInfo` (a `std::shared_ptr<BundleStatusInfo>`).
//
//   BundleManager& bundles = BundleManager::Instance();
//   bundles.Run(bundles.Initialize());
//   ... on Error: bundles.RetryDownloadDependencies();
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "backend/bundles/bundle_requirements.h"
#include "backend/mv_playfab_api.h"
#include "foundation/singleton.h"
#include "platform/bundles/content_bundles.h"

namespace mv {

enum class BundleManagerState {
  WaitingDependencies = 0,
  DeterminingMainDownloader = 1,
  LoadingMainDownloader = 2,
  CheckingAssets = 3,
  UpdatingAssets = 4,
  Ready = 5,
  Error = 6,
};

std::string_view BundleManagerStateName(BundleManagerState state);

/// What the start-up scene shows of the bundles. Observers get this record itself, so they read
/// the values current when they run.
class BundleStatusInfo {
 public:
  BundleManagerState State = BundleManagerState::WaitingDependencies;
  /// Bytes to download for the queued labels, each label's size taken as its low 32 bits.
  std::int32_t InitDownloadFileSize = 0;
  /// Queued labels.
  std::int32_t InitDownloadFileCount = 0;
  /// From 0 to 1.
  float CurrentProgress = 0;

  bool IsDownloadQueueRunning() const { return _isQueueRunning; }

  /// For the loading bar: the download's progress while it runs, 1 when ready, else 0.5.
  float GetProgress() const;
  void ClearDownloadFileSize();
  void IncreaseDownloadFileSize(std::int32_t size);
  /// Takes the download's fraction `p`. With nothing to download the progress is whole.
  void ProgressUpdatingAssets(float p);

 private:
  bool _isQueueRunning = false;
};

class BundleManager : public Singleton<BundleManager> {
 public:
  /// How the providers get a short-lived link to a file of the content storage: the backend's,
  /// unless this is set.
  using LinkSource = std::function<void(const std::string& key, std::optional<bool> throughCdn,
                                        const Referable& owner,
                                        std::function<void(const std::string& url)> onSuccess,
                                        std::function<void(const BackendError&)> onError)>;

  /// Whether catalogs and bundles are fetched through the content network.
  static inline bool UseCdn = true;

  /// A new one for every run of `Initialize`.
  std::shared_ptr<BundleStatusInfo> Status = std::make_shared<BundleStatusInfo>();
  LinkSource contentLinks;

  /// The start-up run. Run it on this manager, which lives for the whole run of the game.
  Routine Initialize();
  /// After `Error`: tries again, with a silent login if the last one failed.
  void RetryDownloadDependencies();
  /// No login comes in this run, as in the level editor's start-up: the content on the device
  /// serves, as after a login that failed.
  void GoOnWithoutLogin() { OnPlayFabLoginFailed(); }

  /// Whether the player's level needs a label that is not on the device.
  bool IsAnyBundleRequired();
  bool IsBundleCached(std::string_view label) const { return _cachedBundles.contains(label); }
  bool IsDownloadRequired(std::string_view label) const { return !IsBundleCached(label); }
  bool IsStreamingHaveBundle(std::string_view /*label*/) const { return false; }

  /// Announces a change of state; the same state again is no change.
  void ChangeState(BundleManagerState state);

  /// Made on first use, over the device's data folder.
  bundles::ContentBundles& Bundles();
  /// Asks the backend, or `contentLinks`, for a link to a file of the content storage.
  void GetContentLink(const std::string& key, std::optional<bool> throughCdn,
                      std::function<void(const std::string& url)> onSuccess,
                      std::function<void(const BackendError&)> onError);

  /// Clears from the cache every version that the catalog does not use for the labels on the
  /// device. Started on reaching `Ready`.
  Routine DeleteOldBundles();

 private:
  void OnPlayFabLoginSucces();
  void OnPlayFabLoginFailed();
  void OnPlayFabLoginSuccesAfterLogin();
  /// Signed in already counts as a login that succeeded: no result would come for it.
  bool HasLoginResult();

  void RegisterContentProviders();
  Routine InitializeWithBackend(bool isRetry);
  /// Ends in `Error` if the check fails.
  Routine UpdateCatalog();
  Routine RetryDownloadDependenciesInternal();
  /// What the start-up and the retry share once the catalog is settled.
  Routine CheckAndDownload();
  Routine CheckBundleUpdates();
  Routine DownloadBundleDependencies();
  void RestartLoadingProgress();
  Routine LoadingProgress();

  bool _playfabLoginSuccess = false;
  bool _playfabLoginFailed = false;
  bool _playfabContentInitialized = false;
  bool _isContentProvidersAdded = false;
  std::optional<bool> _contentInitOutcome;
  BundleRequirementCollection _requirementCollection;
  std::shared_ptr<bundles::DownloadOperation> _downloadRequest;
  std::vector<std::string> _downloadRequestList;
  std::vector<std::string> _prefecthRequesList;
  std::set<std::string, std::less<>> _cachedBundles;
  std::unique_ptr<bundles::ContentBundles> _contentBundles;
  /// The progress routine's owner: a new one stops the last.
  std::unique_ptr<Object> _progressOwner;
};

}  // namespace mv
