// The providers that fetch the catalog's hash, the catalog and the bundles from the backend's
// content storage: each asks the backend for a short-lived link to the file of a location, then
// lets the standard provider load it from there.
#pragma once

#include <cstdint>

#include "platform/bundles/resource_providers.h"

namespace mv {

class PlayFabStorageHashProvider : public bundles::ResourceProvider {
 public:
  static constexpr const char* kId = "PlayFabStorageHashProvider";
  std::string ProviderId() const override { return kId; }
  /// The hash is always fetched without the content network.
  void Provide(bundles::ProvideRequest request) override;
};

/// Answers every location of the standard catalog provider. A catalog on the device is loaded as
/// the standard one loads it.
class PlayFabStorageJsonAssetProvider : public bundles::JsonAssetProvider {
 public:
  std::string ProviderId() const override { return JsonAssetProvider::kId; }
  void Provide(bundles::ProvideRequest request) override;
};

/// A bundle already cached at the catalog's version is loaded with no backend call. Without a
/// link the standard provider takes the request, which then loads only from the cache.
class PlayFabStorageAssetBundleProvider : public bundles::AssetBundleProvider {
 public:
  static constexpr const char* kId = "PlayFabStorageAssetBundleProvider";
  std::string ProviderId() const override { return kId; }
  void Provide(bundles::ProvideRequest request) override;

  /// Of all bundle downloads under way together: it moves by whole bundles as each finishes.
  bundles::DownloadStatus GetDownloadStatus() const;

 private:
  std::int64_t _bytesToDownload = 0;
  std::int64_t _downloadedBytes = 0;
};

}  // namespace mv
