// The content catalog: which bundles exist, at which version, and which labels lead to them.
// Catalogs come from the server, so every name in one is checked before it can become a path.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mv::bundles {

/// What a bundle's location carries: the bundle, the version it must be, and its size in bytes.
struct BundleOptions {
  std::string bundleName;
  std::string hash;
  std::int64_t size = 0;
};

struct ResourceLocation {
  /// The name it is asked for by: "levels/level81.json", or a bundle's name.
  std::string primaryKey;
  /// Where its provider finds it: an address, a file, or "http://" and a storage key.
  std::string internalId;
  std::string providerId;
  std::vector<std::shared_ptr<const ResourceLocation>> dependencies;
  std::optional<BundleOptions> data;
  /// Set for what a catalog names in the server's content storage. Such a location has no
  /// address of its own: only a provider that asks the server for a link can fetch it.
  std::string storageKey;
};
using Location = std::shared_ptr<const ResourceLocation>;

class CatalogError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// A name that can be one folder's name: letters, digits, '.', '_' and '-', not starting with a
/// '.', so never "." or "..".
bool IsPlainName(std::string_view name);
/// A lower-case hexadecimal SHA-256.
bool IsVersionHash(std::string_view text);
/// Plain names joined by '/': stays inside whatever folder it is taken in.
bool IsPlainPath(std::string_view path);

/// Lower-case hexadecimal SHA-256 of the bytes.
std::string Sha256Hex(std::string_view bytes);

/// A storage key from a location's id: every "http://" in it is dropped.
std::string KeyFromId(std::string_view internalId);

class ContentCatalog {
 public:
  /// Throws `CatalogError`, naming what is wrong, for a text that is no sound catalog.
  static ContentCatalog Parse(std::string_view json);

  const std::string& Id() const { return id_; }
  /// The catalog's hash, and the catalog itself, in the content storage.
  const Location& RemoteHash() const { return remoteHash_; }
  const Location& RemoteCatalog() const { return remoteCatalog_; }

  /// Null for a label that the catalog does not have.
  const std::vector<Location>* LocationsOf(std::string_view label) const;
  /// Where an entry, such as "levels/level81.json", is kept; null if in no bundle.
  Location EntryLocation(std::string_view key) const;

 private:
  std::string id_;
  Location remoteHash_;
  Location remoteCatalog_;
  std::map<std::string, std::vector<Location>, std::less<>> labels_;
  std::map<std::string, Location, std::less<>> entries_;
};

/// The distinct bundles that the locations depend on, by name, in the order first met.
std::vector<Location> BundlesOf(const std::vector<Location>& locations);

}  // namespace mv::bundles
