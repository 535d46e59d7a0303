// The content-bundle system: a catalog of labelled content kept in bundles on the server, the
// providers that fetch it, and the cache that keeps it on the device. Every operation finishes on
// a later tick; wait for it in a routine:
//
//   const auto size = bundles.GetDownloadSize("levels-81-160");
//   co_await Done(size);
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "platform/bundles/bundle_cache.h"
#include "platform/bundles/content_catalog.h"
#include "platform/bundles/resource_providers.h"

namespace mv::bundles {

template <class T>
struct Operation {
  bool isDone = false;
  bool succeeded = false;
  std::string error;
  T result{};
};
template <class T>
using OperationHandle = std::shared_ptr<Operation<T>>;

/// Downloads of the bundles that some labels lead to, each bundle once.
struct DownloadOperation : Operation<bool> {
  std::vector<std::shared_ptr<ProvideOperation>> parts;

  /// From 0 to 1.
  float PercentComplete() const;
};

/// Waits for an operation: `co_await Done(size);`. A function of its own, so that no capturing
/// lambda is a temporary of the awaiting routine.
template <class T>
Wait Done(std::shared_ptr<T> operation) {
  return Until([operation] { return operation->isDone; });
}

struct BundleSettings {
  /// The device's data folder. Empty: there is no cache, and every label is on the device.
  std::filesystem::path dataFolder;
  /// The catalog that ships with the game, in its content.
  std::string shippedCatalog = "bundles/catalog.json";
};

class ContentBundles : public Object {
 public:
  explicit ContentBundles(BundleSettings settings);
  ~ContentBundles() override;

  BundleCache& Cache() { return cache_; }
  bool IsCacheReady() const { return true; }

  /// Takes over the locations that name its id.
  void AddResourceProvider(std::shared_ptr<ResourceProvider> provider);
  std::shared_ptr<ProvideOperation> Provide(Location location);

  /// Succeeds once a catalog is in use: the last one downloaded, or the one that shipped.
  OperationHandle<bool> Initialize();
  /// The ids of the catalogs that the server has in another version.
  OperationHandle<std::vector<std::string>> CheckForCatalogUpdates();
  /// Downloads the new catalogs, checks them against their hash and keeps them.
  OperationHandle<bool> UpdateCatalogs(std::vector<std::string> catalogIds);
  /// The catalog in use, if any could be read.
  const ContentCatalog* Catalog() const { return catalog_ ? &*catalog_ : nullptr; }
  const std::string& CatalogHash() const { return catalogHash_; }

  /// Bytes to download before the label is on the device.
  OperationHandle<std::int64_t> GetDownloadSize(std::string label);
  /// Everything the labels lead to, each bundle once. Fails if any part fails.
  std::shared_ptr<DownloadOperation> DownloadDependencies(std::vector<std::string> labels);
  OperationHandle<std::vector<Location>> LoadResourceLocations(std::string label);

  /// An entry, such as "levels/level81.json", from the catalog's version of its bundle, if that
  /// is on the device.
  std::optional<std::string> ReadCached(std::string_view entry) const;

 private:
  std::filesystem::path CatalogFolder() const;
  void LoadCatalogOnDevice();
  template <class T>
  OperationHandle<T> Finished(T result, std::string error = {}) const;

  BundleSettings settings_;
  BundleCache cache_;
  std::vector<std::shared_ptr<ResourceProvider>> providers_;
  std::optional<ContentCatalog> catalog_;
  std::string catalogHash_;
  /// What the server's catalog hash was at the last check.
  std::string remoteHash_;
};

}  // namespace mv::bundles
