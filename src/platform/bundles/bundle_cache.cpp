/*
 * Keeps unpacked bundle versions in folders named by bundle and hash. Store is the way in: it
 * checks size and hash, parses the entries in memory, writes them to a neighbouring folder and
 * renames that into place. Lookups and removals test the names before they build a path from them.
 */
#include "platform/bundles/bundle_cache.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace mv::bundles {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBundleHeader = "MVBUNDLE 1\n";

// Both views point into the bundle's bytes, which must outlive the entries.
struct Entry {
  std::string_view path;
  std::string_view bytes;
};

/// The entries of a bundle file, each "SIZE PATH\n" and its bytes.
std::vector<Entry> Unpack(std::string_view bytes, std::string_view name) {
  if (!bytes.starts_with(kBundleHeader)) throw BundleError(fmt::format("{} is no bundle", name));
  std::vector<Entry> entries;
  std::string_view rest = bytes.substr(kBundleHeader.size());
  while (!rest.empty()) {
    const std::size_t space = rest.find(' ');
    const std::size_t end = rest.find('\n');
    std::size_t size = 0;
    const auto [stop, problem] = std::from_chars(rest.data(), rest.data() + space, size);
    // The number must run right up to the space, so "5x a.txt" is refused. The size is compared
    // with what remains after the newline, so the bytes taken below are never fewer than
    // announced.
    if (space == std::string_view::npos || end == std::string_view::npos || space > end ||
        problem != std::errc() || stop != rest.data() + space || size > rest.size() - end - 1) {
      throw BundleError(fmt::format("{} is cut short or damaged", name));
    }
    const std::string_view path = rest.substr(space + 1, end - space - 1);
    if (!IsPlainPath(path))
      throw BundleError(fmt::format("{} holds a path that is not plain", name));
    entries.push_back({path, rest.substr(end + 1, size)});
    // For "5 a.txt\nhello" the space is at 1 and the newline at 7. The path is "a.txt", the bytes
    // start at 8, and 7 + 1 + 5 = 13 characters are dropped.
    rest.remove_prefix(end + 1 + size);
  }
  return entries;
}

void WriteWhole(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a write that fails only then is still seen by the test below.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

std::optional<std::string> LoadedBundle::Read(std::string_view entry) const {
  if (!IsPlainPath(entry)) return std::nullopt;
  std::ifstream file(folder / entry, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

BundleCache::BundleCache(fs::path folder) : folder_(std::move(folder)) {}

std::vector<std::string> BundleCache::CachedVersions(std::string_view name) const {
  std::vector<std::string> versions;
  std::error_code error;
  if (!IsEnabled() || !IsPlainName(name)) return versions;
  // A bundle that has no folder yet sets the error code and gives an empty list.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_ / name, error)) {
    const std::string hash = entry.path().filename().string();
    if (IsVersionHash(hash) && entry.is_directory(error)) versions.push_back(hash);
  }
  std::ranges::sort(versions);
  return versions;
}

bool BundleCache::IsCached(std::string_view name, std::string_view hash) const {
  std::error_code error;
  // This is also false when there is no cache. Callers that then want nothing downloaded must ask
  // IsEnabled first.
  return IsEnabled() && IsPlainName(name) && IsVersionHash(hash) &&
         fs::is_directory(folder_ / name / hash, error);
}

fs::path BundleCache::VersionFolder(std::string_view name, std::string_view hash) const {
  if (!IsEnabled() || !IsPlainName(name) || !IsVersionHash(hash)) {
    throw BundleError(fmt::format("no place in the cache for bundle {}", name));
  }
  return folder_ / name / hash;
}

void BundleCache::ClearCachedVersion(std::string_view name, std::string_view hash) {
  std::error_code error;
  // IsCached tests the names too, so remove_all gets no path built from an unchecked one. A failed
  // removal is ignored.
  if (IsCached(name, hash)) fs::remove_all(folder_ / name / hash, error);
}

void BundleCache::ClearAllCachedVersions(std::string_view name) {
  // The versions are gathered into a list first, so nothing is deleted from a folder while it is
  // being iterated.
  for (const std::string& hash : CachedVersions(name)) ClearCachedVersion(name, hash);
}

LoadedBundle BundleCache::Store(const BundleOptions& options, std::string_view bytes) {
  const fs::path version = VersionFolder(options.bundleName, options.hash);
  // The size is compared first, so the hash is computed only for a download of the right length.
  if (static_cast<std::int64_t>(bytes.size()) != options.size || Sha256Hex(bytes) != options.hash) {
    throw BundleError(
        fmt::format("the download of {} does not match its hash", options.bundleName));
  }
  const std::vector<Entry> entries = Unpack(bytes, options.bundleName);

  // Unpacked beside its place first, so that a version in the cache is always whole.
  const fs::path partial = version.parent_path() / ("." + options.hash + ".partial");
  // An earlier attempt that was interrupted may have left files here, which would otherwise end up
  // in this version.
  fs::remove_all(partial);
  try {
    for (const Entry& entry : entries) WriteWhole(partial / entry.path, entry.bytes);
    // A bundle without entries has written nothing, and the rename needs a folder to move.
    fs::create_directories(partial);
    // A rename cannot replace a folder that has files in it, so an older copy of this version goes
    // first.
    fs::remove_all(version);
    fs::rename(partial, version);
  } catch (...) {
    std::error_code ignored;
    // With the error code, a failed cleanup cannot replace the exception that is passed on.
    fs::remove_all(partial, ignored);
    throw;
  }
  return {options.bundleName, options.hash, version};
}

}  // namespace mv::bundles
