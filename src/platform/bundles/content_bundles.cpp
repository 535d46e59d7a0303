/*
 * Answers requests about bundled content with operations that the caller can wait on. A location
 * from the catalog goes to the provider with its id, and small coroutines wait for the provided
 * parts and turn them into the final result or error. The catalog comes from the device or from
 * the game itself, and its hash is kept beside it to tell whether a newer one exists.
 * CheckForCatalogUpdates must have finished before UpdateCatalogs has anything to do, because it
 * stores the remote hash.
 */
#include "platform/bundles/content_bundles.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <sstream>

#include "engine/content/content.h"
#include "engine/core/log.h"

namespace mv::bundles {
namespace {

namespace fs = std::filesystem;

// The parameters are taken by value so that they live in the coroutine's frame while it waits. The
// callback runs after a failure too, so it has to test succeeded itself.
Routine WhenDone(std::shared_ptr<ProvideOperation> part,
                 std::function<void(const ProvideOperation&)> then) {
  co_await Done(part);
  then(*part);
}

template <class T>
void Fail(Operation<T>& operation, std::string error) {
  operation.error = std::move(error);
  operation.isDone = true;
}

template <class T>
void Succeed(Operation<T>& operation, T result) {
  operation.result = std::move(result);
  operation.succeeded = true;
  // isDone is set last, when the result and the success flag are already in place for whoever
  // waits on it.
  operation.isDone = true;
}

std::optional<std::string> ReadWhole(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void WriteInOneStep(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  // The bytes go to a neighbouring file first, so a failed write leaves the old file at path
  // untouched.
  const fs::path partial = path.string() + ".partial";
  std::ofstream file(partial, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
  fs::rename(partial, path);
}

}  // namespace

float DownloadOperation::PercentComplete() const {
  if (isDone) return 1;
  // No parts means nothing to average, and the division below would be by zero.
  if (parts.empty()) return 0;
  // Parts weigh the same whatever their size, and a failed part counts as finished. With one part
  // done, one halfway and one without progress, the result is (1 + 0.5 + 0) / 3 = 0.5.
  const float sum = std::accumulate(parts.begin(), parts.end(), 0.0f, [](float total, auto& part) {
    if (part->isDone) return total + 1;
    return total + (part->progress ? part->progress().Fraction() : 0);
  });
  return sum / static_cast<float>(parts.size());
}

// An empty data folder must give an empty cache path, which turns the cache off. Appending
// "bundles" to it would give a relative path instead.
ContentBundles::ContentBundles(BundleSettings settings)
    : settings_(std::move(settings)),
      cache_(settings_.dataFolder.empty() ? fs::path() : settings_.dataFolder / "bundles") {
  providers_ = {std::make_shared<TextDataProvider>(), std::make_shared<JsonAssetProvider>(),
                std::make_shared<AssetBundleProvider>()};
  LoadCatalogOnDevice();
}

ContentBundles::~ContentBundles() = default;

fs::path ContentBundles::CatalogFolder() const { return settings_.dataFolder / "catalog"; }

void ContentBundles::LoadCatalogOnDevice() {
  if (cache_.IsEnabled()) {
    // A downloaded catalog counts only whole and as its hash says.
    const std::optional<std::string> bytes = ReadWhole(CatalogFolder() / "catalog.json");
    const std::optional<std::string> hash = ReadWhole(CatalogFolder() / "catalog.hash");
    // The two files are written one after the other, so an interruption between them leaves a pair
    // that does not match. The shipped catalog is then used.
    if (bytes && hash && Sha256Hex(*bytes) == *hash) {
      try {
        catalog_ = ContentCatalog::Parse(*bytes);
        catalogHash_ = *hash;
        return;
      } catch (const CatalogError& error) {
        LogWarning("The downloaded content catalog is set aside: {}", error.what());
      }
    }
  }
  // Reached when there is no usable download. If this fails as well, catalog_ stays empty and the
  // operations that need it report an error.
  try {
    const std::string bytes = TheContent().Read(settings_.shippedCatalog);
    catalog_ = ContentCatalog::Parse(bytes);
    catalogHash_ = Sha256Hex(bytes);
  } catch (const std::exception& error) {
    LogWarning("The game has no content catalog: {}", error.what());
  }
}

template <class T>
OperationHandle<T> ContentBundles::Finished(T result, std::string error) const {
  auto operation = std::make_shared<Operation<T>>();
  // The lambda shares ownership of the operation, so it lives until it is completed even if the
  // caller drops the handle. An empty error stands for success.
  Later([operation, result = std::move(result), error = std::move(error)]() mutable {
    if (error.empty()) return Succeed(*operation, std::move(result));
    Fail(*operation, std::move(error));
  });
  return operation;
}

void ContentBundles::AddResourceProvider(std::shared_ptr<ResourceProvider> provider) {
  providers_.push_back(std::move(provider));
}

std::shared_ptr<ProvideOperation> ContentBundles::Provide(Location location) {
  auto operation = std::make_shared<ProvideOperation>();
  ProvideRequest request(location, *this, operation);
  // The search runs from the back, so a provider added later takes precedence over a built-in one
  // with the same id.
  const auto provider = std::ranges::find(providers_.rbegin(), providers_.rend(),
                                          location->providerId, &ResourceProvider::ProviderId);
  if (provider == providers_.rend()) {
    Later([request, id = location->providerId]() mutable {
      request.Complete({}, false, fmt::format("there is no provider {}", id));
    });
    return operation;
  }
  try {
    (*provider)->Provide(request);
  } catch (const std::exception& error) {
    // An exception becomes a failed operation, so whoever waits on it is still released.
    request.Complete({}, false, error.what());
  }
  return operation;
}

OperationHandle<bool> ContentBundles::Initialize() {
  return catalog_ ? Finished(true) : Finished(false, "the game has no content catalog");
}

OperationHandle<std::vector<std::string>> ContentBundles::CheckForCatalogUpdates() {
  if (!catalog_) return Finished<std::vector<std::string>>({}, "the game has no content catalog");
  // Without a cache nothing is downloaded, the catalog included.
  if (!cache_.IsEnabled()) return Finished<std::vector<std::string>>({});
  auto check = std::make_shared<Operation<std::vector<std::string>>>();
  Run(WhenDone(Provide(catalog_->RemoteHash()),
               [this, check, id = catalog_->Id()](const ProvideOperation& fetched) {
                 if (!fetched.succeeded) return Fail(*check, fetched.error);
                 std::string hash = std::any_cast<std::string>(fetched.result);
                 // A hash file often ends in a newline, which would make the hash differ from the
                 // one computed for the catalog.
                 while (!hash.empty() && std::isspace(static_cast<unsigned char>(hash.back()))) {
                   hash.pop_back();
                 }
                 // This refuses a reply that is something else, such as an error page, before it
                 // is stored as the remote hash.
                 if (!IsVersionHash(hash)) return Fail(*check, "the catalog's hash is no SHA-256");
                 // It is stored even when it equals the current hash, in which case UpdateCatalogs
                 // finds nothing to do.
                 remoteHash_ = hash;
                 Succeed(*check, hash == catalogHash_ ? std::vector<std::string>()
                                                      : std::vector<std::string>{id});
               }));
  return check;
}

OperationHandle<bool> ContentBundles::UpdateCatalogs(std::vector<std::string> catalogIds) {
  // Having nothing to update counts as success, and so does calling this before a check has stored
  // a remote hash.
  if (!catalog_ || catalogIds.empty() || remoteHash_.empty() || remoteHash_ == catalogHash_) {
    return Finished(true);
  }
  auto update = std::make_shared<Operation<bool>>();
  // The expected hash is copied into the callback, because another check may change remoteHash_
  // while the catalog downloads.
  Run(WhenDone(Provide(catalog_->RemoteCatalog()),
               [this, update, expected = remoteHash_](const ProvideOperation& fetched) {
                 if (!fetched.succeeded) return Fail(*update, fetched.error);
                 const auto& loaded =
                     *std::any_cast<std::shared_ptr<const LoadedCatalog>>(fetched.result);
                 if (Sha256Hex(loaded.bytes) != expected) {
                   return Fail(*update, "the downloaded catalog does not match its hash");
                 }
                 try {
                   // The catalog is written before its hash. If only the first write succeeds, the
                   // old hash does not fit the new catalog, and LoadCatalogOnDevice passes over
                   // both.
                   WriteInOneStep(CatalogFolder() / "catalog.json", loaded.bytes);
                   WriteInOneStep(CatalogFolder() / "catalog.hash", expected);
                 } catch (const std::exception& error) {
                   return Fail(*update, error.what());
                 }
                 // The catalog in use changes only after both files are written, so a failed
                 // update leaves it as it was.
                 catalog_ = loaded.catalog;
                 catalogHash_ = expected;
                 Succeed(*update, true);
               }));
  return update;
}

OperationHandle<std::int64_t> ContentBundles::GetDownloadSize(std::string label) {
  if (!catalog_) return Finished<std::int64_t>(0, "the game has no content catalog");
  const std::vector<Location>* locations = catalog_->LocationsOf(label);
  if (!locations) return Finished<std::int64_t>(0, fmt::format("there is no label {}", label));
  std::int64_t size = 0;
  // Without a cache nothing is to be downloaded, so the size stays 0.
  if (cache_.IsEnabled()) {
    for (const Location& bundle : BundlesOf(*locations)) {
      // For bundles of 300 and 200 bytes with the first already cached, the answer is 200.
      if (!cache_.IsCached(bundle->data->bundleName, bundle->data->hash))
        size += bundle->data->size;
    }
  }
  return Finished(size);
}

std::shared_ptr<DownloadOperation> ContentBundles::DownloadDependencies(
    std::vector<std::string> labels) {
  auto download = std::make_shared<DownloadOperation>();
  std::vector<Location> locations;
  std::string error = catalog_ ? "" : "the game has no content catalog";
  for (const std::string& label : labels) {
    const std::vector<Location>* found = catalog_ ? catalog_->LocationsOf(label) : nullptr;
    if (found) {
      locations.insert(locations.end(), found->begin(), found->end());
    } else if (error.empty()) {
      // Only the first problem is kept. One unknown label is enough to stop the whole download
      // before any part starts.
      error = fmt::format("there is no label {}", label);
    }
  }
  if (error.empty()) {
    // The parts are in place before the operation is returned, so PercentComplete can use them at
    // once.
    for (const Location& bundle : BundlesOf(locations)) download->parts.push_back(Provide(bundle));
  }
  // The lambda captures nothing, because it is a temporary that is gone while its coroutine still
  // waits. What the coroutine needs is passed as parameters, which are kept in its frame.
  Run([](std::shared_ptr<DownloadOperation> download, std::string error) -> Routine {
    // A failure does not end the waiting, so the operation is not done while other parts are still
    // running.
    for (const auto& part : download->parts) co_await Done(part);
    for (const auto& part : download->parts) {
      // The error reported is that of the first failed part in list order, not of the one that
      // failed earliest.
      if (!part->succeeded && error.empty()) error = part->error;
    }
    if (error.empty()) {
      Succeed<bool>(*download, true);
    } else {
      Fail<bool>(*download, std::move(error));
    }
  }(download, std::move(error)));
  return download;
}

OperationHandle<std::vector<Location>> ContentBundles::LoadResourceLocations(std::string label) {
  const std::vector<Location>* locations = catalog_ ? catalog_->LocationsOf(label) : nullptr;
  if (!locations) return Finished<std::vector<Location>>({}, "there is no label " + label);
  // The caller gets a copy of the list, so a later catalog update does not change it.
  return Finished(*locations);
}

std::optional<std::string> ContentBundles::ReadCached(std::string_view entry) const {
  const Location location = catalog_ ? catalog_->EntryLocation(entry) : nullptr;
  if (!location) return std::nullopt;
  for (const Location& bundle : location->dependencies) {
    const BundleOptions& options = *bundle->data;
    // This reads only what is on the device and starts no download. A bundle that is not cached,
    // or lacks the entry, gives way to the next dependency.
    if (!cache_.IsCached(options.bundleName, options.hash)) continue;
    const LoadedBundle loaded{options.bundleName, options.hash,
                              cache_.VersionFolder(options.bundleName, options.hash)};
    if (std::optional<std::string> bytes = loaded.Read(entry)) return bytes;
  }
  return std::nullopt;
}

}  // namespace mv::bundles
