#include "platform/bundles/resource_providers.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/content/content.h"
#include "platform/bundles/content_bundles.h"
#include "platform/platform.h"

namespace mv::bundles {
namespace {

constexpr int kDownloadSeconds = 120;
/// A download that brings no byte for this long has stalled: the start-up tries again or goes on
/// without it rather than keep the player on the loading screen for the whole time-out.
constexpr int kStallSeconds = 20;

Wait Answered(std::shared_ptr<HttpCall> call) {
  return Until([call] { return call->IsDone(); });
}

Routine AwaitResponse(std::shared_ptr<HttpCall> call,
                      std::function<void(const HttpResponse&)> then) {
  co_await Answered(call);
  then(call->Response());
}

std::optional<std::string> ReadDeviceFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

/// The bytes of what the location names: by HTTP for an address, else a file of the device (an
/// absolute path) or of the game's content. Failures complete the request. Errors name the
/// location's key, never its address, which may hold a link's secret.
void Fetch(ProvideRequest request, std::function<void(std::string)> then) {
  const ResourceLocation& location = request.GetLocation();
  if (!location.storageKey.empty()) {
    // "http://" and a storage key is no address: fetching it would ask a host of that name.
    request.Manager().Later([request, key = location.storageKey]() mutable {
      request.Complete({}, false,
                       fmt::format("{} is in the content storage: it needs a link", key));
    });
    return;
  }
  const std::string& id = location.internalId;
  if (id.starts_with("http://") || id.starts_with("https://")) {
    const auto call = ThePlatform().network->Send(
        {.url = id, .timeoutSeconds = kDownloadSeconds, .stallSeconds = kStallSeconds});
    request.Manager().Run(AwaitResponse(call, [request, then](const HttpResponse& answer) mutable {
      if (answer.IsSuccess()) return then(answer.body);
      request.Complete(
          {}, false,
          fmt::format("cannot download {}: {}", request.GetLocation().primaryKey,
                      answer.status ? fmt::format("status {}", answer.status) : answer.error));
    }));
    return;
  }
  request.Manager().Later([request, then]() mutable {
    const std::string& path = request.GetLocation().internalId;
    std::optional<std::string> bytes =
        path.starts_with('/') ? ReadDeviceFile(path) : TheContent().TryRead(path);
    if (bytes) return then(std::move(*bytes));
    request.Complete({}, false, fmt::format("there is no file {}", path));
  });
}

}  // namespace

void ProvideRequest::Complete(std::any result, bool succeeded, std::string error) {
  if (operation_->isDone) return;
  operation_->result = std::move(result);
  operation_->succeeded = succeeded;
  operation_->error = succeeded ? std::string() : std::move(error);
  operation_->isDone = true;
}

void TextDataProvider::Provide(ProvideRequest request) {
  Fetch(request,
        [request](std::string bytes) mutable { request.Complete(std::move(bytes), true, {}); });
}

void JsonAssetProvider::Provide(ProvideRequest request) {
  Fetch(request, [request](std::string bytes) mutable {
    try {
      ContentCatalog catalog = ContentCatalog::Parse(bytes);
      request.Complete(std::make_shared<const LoadedCatalog>(std::move(bytes), std::move(catalog)),
                       true, {});
    } catch (const CatalogError& error) {
      request.Complete({}, false, fmt::format("the catalog cannot be read: {}", error.what()));
    }
  });
}

void AssetBundleProvider::Provide(ProvideRequest request) {
  const std::optional<BundleOptions>& options = request.GetLocation().data;
  BundleCache& cache = request.Manager().Cache();
  if (options && cache.IsCached(options->bundleName, options->hash)) {
    LoadedBundle bundle{options->bundleName, options->hash,
                        cache.VersionFolder(options->bundleName, options->hash)};
    request.Manager().Later([request, bundle]() mutable { request.Complete(bundle, true, {}); });
    return;
  }
  if (!options || !cache.IsEnabled()) {
    request.Manager().Later([request]() mutable {
      request.Complete(
          {}, false,
          fmt::format("{} cannot be kept on this device", request.GetLocation().primaryKey));
    });
    return;
  }
  Fetch(request, [request, options = *options](std::string bytes) mutable {
    try {
      request.Complete(request.Manager().Cache().Store(options, bytes), true, {});
    } catch (const std::exception& error) {
      request.Complete({}, false, error.what());
    }
  });
}

}  // namespace mv::bundles
