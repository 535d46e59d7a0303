// Providers fetch what a location names. The content-bundle system picks one by the location's
// provider id; one registered later under an id takes over from the one before.
//
//   class MyProvider : public bundles::TextDataProvider {
//     void Provide(bundles::ProvideRequest request) override { ... request.Complete(...); }
//   };
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/bundles/content_catalog.h"

namespace mv::bundles {

class ContentBundles;

/// How far a download came, in bytes.
struct DownloadStatus {
  std::int64_t totalBytes = 0;
  std::int64_t downloadedBytes = 0;
  bool isDone = false;

  float Fraction() const {
    if (isDone) return 1;
    return totalBytes > 0 ? static_cast<float>(downloadedBytes) / totalBytes : 0;
  }
};

/// The outcome of one provide, for whoever asked.
struct ProvideOperation {
  bool isDone = false;
  bool succeeded = false;
  std::string error;
  /// A `std::string` for text, a `LoadedCatalog` or a `LoadedBundle`.
  std::any result;
  std::function<DownloadStatus()> progress;
};

/// A catalog as it was fetched: its bytes are what its hash is taken of.
struct LoadedCatalog {
  std::string bytes;
  ContentCatalog catalog;
};

/// One request to a provider. Copies share it; it is completed once, and later completions are
/// ignored.
class ProvideRequest {
 public:
  ProvideRequest(Location location, ContentBundles& bundles,
                 std::shared_ptr<ProvideOperation> operation)
      : location_(std::move(location)), bundles_(&bundles), operation_(std::move(operation)) {}

  const ResourceLocation& GetLocation() const { return *location_; }
  const Location& SharedLocation() const { return location_; }
  ContentBundles& Manager() const { return *bundles_; }

  void Complete(std::any result, bool succeeded, std::string error);
  void SetProgressCallback(std::function<DownloadStatus()> progress) {
    operation_->progress = std::move(progress);
  }

 private:
  Location location_;
  ContentBundles* bundles_;
  std::shared_ptr<ProvideOperation> operation_;
};

class ResourceProvider {
 public:
  virtual ~ResourceProvider() = default;
  virtual std::string ProviderId() const = 0;
  virtual void Provide(ProvideRequest request) = 0;
};

/// Text from an address, a file of the device or of the game's content.
class TextDataProvider : public ResourceProvider {
 public:
  static constexpr const char* kId = "TextDataProvider";
  std::string ProviderId() const override { return kId; }
  void Provide(ProvideRequest request) override;
};

/// A content catalog, from wherever text comes from.
class JsonAssetProvider : public ResourceProvider {
 public:
  static constexpr const char* kId = "JsonAssetProvider";
  std::string ProviderId() const override { return kId; }
  void Provide(ProvideRequest request) override;
};

/// A bundle: from the cache when its version is there, else downloaded, checked and kept.
class AssetBundleProvider : public ResourceProvider {
 public:
  static constexpr const char* kId = "AssetBundleProvider";
  std::string ProviderId() const override { return kId; }
  void Provide(ProvideRequest request) override;
};

}  // namespace mv::bundles
