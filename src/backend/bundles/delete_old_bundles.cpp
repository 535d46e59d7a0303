// The cleanup of the bundle cache after a run that ended ready.

#include <chrono>
#include <filesystem>
#include <map>

#include "backend/bundles/bundle_manager.h"
#include "engine/core/log.h"

namespace mv {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kMostWorkPerTick = std::chrono::milliseconds(200);

/// The bundle folders of the cache, without those that were empty: they are deleted.
std::vector<std::string> BundleFolders(const fs::path& cache) {
  std::vector<std::string> names;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(cache, error)) {
    if (entry.is_directory(error)) names.push_back(entry.path().filename().string());
  }
  std::ranges::sort(names);
  for (std::size_t i = names.size(); i-- > 0;) {
    std::error_code failed;
    if (fs::is_empty(cache / names[i], failed) && !failed) {
      fs::remove(cache / names[i], failed);
      names.erase(names.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  return names;
}

}  // namespace

Routine BundleManager::DeleteOldBundles() {
  Clock::time_point lastPause = Clock::now();
  bundles::BundleCache& cache = Bundles().Cache();
  std::error_code error;
  if (!cache.IsEnabled() || !fs::is_directory(cache.Folder(), error)) co_return;
  const std::vector<std::string> names = BundleFolders(cache.Folder());

  // Every bundle that any location of a label on the device leads to is kept at the catalog's
  // version, not only the first one.
  std::map<std::string, std::string, std::less<>> inUse;
  const std::set<std::string, std::less<>> labels = _cachedBundles;
  for (const std::string& label : labels) {
    const auto locations = Bundles().LoadResourceLocations(label);
    co_await bundles::Done(locations);
    if (!locations->succeeded) continue;
    for (const bundles::Location& bundle : bundles::BundlesOf(locations->result)) {
      inUse[bundle->data->bundleName] = bundle->data->hash;
    }
  }

  for (const std::string& name : names) {
    const auto kept = inUse.find(name);
    for (const std::string& hash : cache.CachedVersions(name)) {
      if (kept == inUse.end() || kept->second != hash) cache.ClearCachedVersion(name, hash);
    }
    if (Clock::now() - lastPause > kMostWorkPerTick) {
      lastPause = Clock::now();
      co_await NextTick();
    }
  }
}

}  // namespace mv
