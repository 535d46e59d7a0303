// The bundles kept on the device: "<folder>/<bundle name>/<version hash>/" holds the files of one
// version, unpacked. A version is there only once it was checked whole against its hash.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bundles/content_catalog.h"

namespace mv::bundles {

/// A download that is not the bundle it claims to be.
class BundleError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// One version of a bundle, as the cache holds it.
struct LoadedBundle {
  std::string name;
  std::string hash;
  std::filesystem::path folder;

  /// An entry such as "levels/level81.json"; nothing if the bundle lacks it.
  std::optional<std::string> Read(std::string_view entry) const;
};

class BundleCache {
 public:
  /// With an empty folder there is no cache, and every bundle counts as on the device.
  explicit BundleCache(std::filesystem::path folder);

  bool IsEnabled() const { return !folder_.empty(); }
  /// The folder that downloads are written to.
  const std::filesystem::path& Folder() const { return folder_; }

  /// The versions kept of a bundle, sorted. None for a name that is not plain.
  std::vector<std::string> CachedVersions(std::string_view name) const;
  bool IsCached(std::string_view name, std::string_view hash) const;
  /// Throws `BundleError` unless both are plain names.
  std::filesystem::path VersionFolder(std::string_view name, std::string_view hash) const;
  void ClearCachedVersion(std::string_view name, std::string_view hash);
  void ClearAllCachedVersions(std::string_view name);

  /// Checks a download against its options and keeps it. Throws `BundleError`, and keeps
  /// nothing, if it is damaged or another version.
  LoadedBundle Store(const BundleOptions& options, std::string_view bytes);

 private:
  std::filesystem::path folder_;
};

}  // namespace mv::bundles
