/*
 * Turns a location in the content storage into a link from the backend, then loads a copy of that
 * location, pointed at the link, through a second provide operation. The outcome of that inner
 * load completes the original request. Hash and catalog requests fail when no link comes, while
 * bundle requests fall back to the standard provider. The bundle provider also keeps byte counters
 * shared by its downloads.
 */
#include "backend/bundles/playfab_storage_providers.h"

#include "backend/bundles/bundle_manager.h"
#include "engine/core/log.h"
#include "platform/bundles/content_bundles.h"

namespace mv {
namespace {

using bundles::Location;
using bundles::ProvideOperation;
using bundles::ProvideRequest;
using bundles::ResourceLocation;

// Takes both arguments by value, so the coroutine holds the operation and the callback itself
// until the load is done.
Routine WhenProvided(std::shared_ptr<ProvideOperation> load,
                     std::function<void(const ProvideOperation&)> then) {
  co_await bundles::Done(load);
  then(*load);
}

/// The link's address, for the standard provider of `providerId`. It keeps the request's name,
/// so that no log line names the link.
Location AtLink(const ResourceLocation& location, const std::string& url, const char* providerId) {
  ResourceLocation linked = location;
  linked.internalId = url;
  linked.providerId = providerId;
  // The catalog provider answers the linked location too, as it goes by the standard id; the empty
  // key sends that second pass straight to the standard load instead of asking for another link.
  linked.storageKey.clear();
  return std::make_shared<const ResourceLocation>(std::move(linked));
}

/// Loads from the link and completes the request as the load completes.
void LoadFromLink(ProvideRequest request, Location linked,
                  std::function<void(const ProvideOperation&)> before = {}) {
  bundles::ContentBundles& bundles = request.Manager();
  bundles.Run(WhenProvided(bundles.Provide(std::move(linked)),
                           [request, before](const ProvideOperation& load) mutable {
                             // Runs on success and failure alike, and before the request
                             // completes, so whoever is waiting on it finds the counters already
                             // updated.
                             if (before) before(load);
                             request.Complete(load.result, load.succeeded, load.error);
                           }));
}

void FailWith(ProvideRequest request, const BackendError& error) {
  LogWarning("Content storage: {}", error.Report());
  request.Complete({}, false, error.message);
}

}  // namespace

void PlayFabStorageHashProvider::Provide(ProvideRequest request) {
  BundleManager::Instance().GetContentLink(
      bundles::KeyFromId(request.GetLocation().internalId), false,
      [request](const std::string& url) {
        LoadFromLink(request, AtLink(request.GetLocation(), url, bundles::TextDataProvider::kId));
      },
      [request](const BackendError& error) { FailWith(request, error); });
}

void PlayFabStorageJsonAssetProvider::Provide(ProvideRequest request) {
  // Only what a catalog names in the storage needs a link; a link's own address does not.
  if (request.GetLocation().storageKey.empty()) return JsonAssetProvider::Provide(request);
  BundleManager::Instance().GetContentLink(
      bundles::KeyFromId(request.GetLocation().internalId), BundleManager::UseCdn,
      [request](const std::string& url) {
        LoadFromLink(request, AtLink(request.GetLocation(), url, JsonAssetProvider::kId));
      },
      [request](const BackendError& error) { FailWith(request, error); });
}

void PlayFabStorageAssetBundleProvider::Provide(ProvideRequest request) {
  const std::optional<bundles::BundleOptions>& options = request.GetLocation().data;
  if (options && request.Manager().Cache().IsCached(options->bundleName, options->hash)) {
    LogInfo("Cached bundled used: {}", options->bundleName);
    return AssetBundleProvider::Provide(request);
  }
  // Without bundle options the size counts as 0, and the download leaves the progress unchanged.
  const std::int64_t size = options ? options->size : 0;
  const auto onLink = [this, request, size](const std::string& url) {
    // Counted once the link arrives, so a request still waiting for its link is not in the total.
    _bytesToDownload += size;
    ProvideRequest forwarded = request;
    forwarded.SetProgressCallback([this] { return GetDownloadStatus(); });
    LoadFromLink(request, AtLink(request.GetLocation(), url, AssetBundleProvider::kId),
                 [this, size](const ProvideOperation&) {
                   _downloadedBytes += size;
                   // Bundles of 3 and 5 bytes make a total of 8: after the first the count is 3 of
                   // 8, after the second 8 of 8, and both return to 0 for the next batch.
                   if (_downloadedBytes == _bytesToDownload)
                     _bytesToDownload = _downloadedBytes = 0;
                 });
  };
  const auto onError = [this, request](const BackendError& error) {
    LogWarning("Content storage: {}", error.Report());
    AssetBundleProvider::Provide(request);
  };
  try {
    BundleManager::Instance().GetContentLink(bundles::KeyFromId(request.GetLocation().internalId),
                                             BundleManager::UseCdn, onLink, onError);
  } catch (const std::exception& error) {
    // A throw while asking for the link takes the same fallback as an error answer.
    LogWarning("Content storage: {}", error.what());
    AssetBundleProvider::Provide(request);
  }
}

bundles::DownloadStatus PlayFabStorageAssetBundleProvider::GetDownloadStatus() const {
  // With nothing under way both counters are 0, which reads as done.
  return {.totalBytes = _bytesToDownload,
          .downloadedBytes = _bytesToDownload > 0 ? _downloadedBytes : 0,
          .isDone = _downloadedBytes == _bytesToDownload};
}

}  // namespace mv
