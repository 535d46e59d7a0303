/*
 * Turns a catalog's JSON text into shared locations that providers can fetch, and answers lookups
 * by label or by entry key. Parse resolves the bundles first and then the labels' entries, whose
 * dependencies point at those same bundle locations; BundlesOf later gathers the bundles back from
 * a list of entries. A failed check throws out of Parse, so its caller never holds a half-built
 * catalog. Bundle names, storage keys and entry keys pass the plain-name or plain-path test on the
 * way.
 */
#include "platform/bundles/content_catalog.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <algorithm>
#include <set>

namespace mv::bundles {
namespace {

using Json = nlohmann::json;

// The name limit also bounds each part of a path; a length equal to its limit still passes.
constexpr std::size_t kMostNameBytes = 128;
constexpr std::size_t kMostPathBytes = 512;
constexpr std::string_view kStoragePrefix = "http://";

// find gives end() for a value that is no object as well as for a missing key, so both end in this
// error. The where text only opens the message.
std::string Text(const Json& json, std::string_view key, std::string_view where) {
  const auto found = json.find(key);
  if (found == json.end() || !found->is_string()) {
    throw CatalogError(fmt::format("{}: {} must be a text", where, key));
  }
  return found->get<std::string>();
}

// Returns a reference into json, so the caller must keep the parsed document alive while it walks
// the list.
const Json& List(const Json& json, std::string_view key, std::string_view where) {
  const auto found = json.find(key);
  if (found == json.end() || !found->is_array()) {
    throw CatalogError(fmt::format("{}: {} must be a list", where, key));
  }
  return *found;
}

// A plain path holds no ':', so the prefix put before the key later is the only one in the id, and
// KeyFromId gives back exactly this key.
std::string StorageKey(const Json& json, std::string_view where) {
  std::string key = Text(json, "key", where);
  if (!IsPlainPath(key)) throw CatalogError(fmt::format("{}: the key is not a plain path", where));
  return key;
}

Location StorageLocation(const Json& json, std::string_view name) {
  if (!json.is_object()) throw CatalogError(fmt::format("{} must be a record", name));
  std::string key = StorageKey(json, name);
  // Braced initializers run in order: internalId copies the key before storageKey moves it away.
  return std::make_shared<const ResourceLocation>(ResourceLocation{
      .primaryKey = std::string(name),
      .internalId = std::string(kStoragePrefix) + key,
      .providerId = Text(json, "provider", name),
      .storageKey = std::move(key),
  });
}

Location BundleLocation(const Json& json) {
  if (!json.is_object()) throw CatalogError("bundles: each must be a record");
  const std::string name = Text(json, "name", "bundles");
  const std::string where = "bundle " + name;
  if (!IsPlainName(name)) throw CatalogError(fmt::format("{}: not a plain name", where));
  BundleOptions options{name, Text(json, "hash", where), 0};
  if (!IsVersionHash(options.hash)) throw CatalogError(where + ": the hash is no SHA-256");
  const auto size = json.find("size");
  // Refuses -1, 1.5 and a quoted "20"; 0 passes.
  if (size == json.end() || !size->is_number_unsigned()) {
    throw CatalogError(where + ": the size must be a whole number");
  }
  options.size = size->get<std::int64_t>();
  std::string key = StorageKey(json, where);
  return std::make_shared<const ResourceLocation>(ResourceLocation{
      .primaryKey = name,
      .internalId = std::string(kStoragePrefix) + key,
      .providerId = Text(json, "provider", where),
      .data = std::move(options),
      .storageKey = std::move(key),
  });
}

}  // namespace

bool IsPlainName(std::string_view name) {
  if (name.empty() || name.size() > kMostNameBytes || name.front() == '.') return false;
  // isalnum is undefined for a negative char, which a byte of UTF-8 text can be, hence the cast.
  return std::ranges::all_of(name, [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
  });
}

bool IsVersionHash(std::string_view text) {
  return text.size() == 64 && std::ranges::all_of(text, [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

bool IsPlainPath(std::string_view path) {
  if (path.empty() || path.size() > kMostPathBytes) return false;
  // Running up to and including size() makes a trailing '/' fail: "a/" checks "a", then start is 2
  // and the empty rest is no plain name. For "a/b" the last step sets start to 4, past the size of
  // 3, and the loop ends.
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (!IsPlainName(path.substr(start, end - start))) return false;
    start = end + 1;
  }
  return true;
}

std::string Sha256Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr)) {
    throw std::runtime_error("SHA-256 failed");
  }
  std::string hex;
  // Two digits a byte, with leading zeros kept, turn the 32 bytes into the 64 characters that
  // IsVersionHash asks for.
  for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
  return hex;
}

std::string KeyFromId(std::string_view internalId) {
  std::string key(internalId);
  for (std::size_t at = key.find(kStoragePrefix); at != std::string::npos;
       at = key.find(kStoragePrefix, at)) {
    key.erase(at, kStoragePrefix.size());
  }
  return key;
}

ContentCatalog ContentCatalog::Parse(std::string_view text) {
  // Without exceptions, broken JSON comes back as a discarded value, which is no object either, so
  // one check covers both cases.
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) throw CatalogError("the catalog is no JSON record");
  ContentCatalog catalog;
  catalog.id_ = Text(json, "catalogId", "catalog");
  // Reading a missing key with [] from a const Json is undefined, so both must be known to exist
  // before the reads below.
  if (!json.contains("remoteHash") || !json.contains("remoteCatalog")) {
    throw CatalogError("the catalog names no remoteHash or remoteCatalog");
  }
  catalog.remoteHash_ = StorageLocation(json["remoteHash"], "remoteHash");
  catalog.remoteCatalog_ = StorageLocation(json["remoteCatalog"], "remoteCatalog");

  // Lives only during the parse, to resolve names; afterwards the entries' dependencies share
  // ownership of the locations.
  std::map<std::string, Location, std::less<>> bundles;
  for (const Json& bundle : List(json, "bundles", "catalog")) {
    Location location = BundleLocation(bundle);
    if (!bundles.emplace(location->primaryKey, location).second) {
      throw CatalogError("bundle " + location->primaryKey + " is named twice");
    }
  }
  for (const Json& label : List(json, "labels", "catalog")) {
    if (!label.is_object()) throw CatalogError("labels: each must be a record");
    const std::string name = Text(label, "label", "labels");
    // Creates the label even when its entries are empty, so LocationsOf then gives an empty list,
    // not null. A label listed twice gathers the entries of both records.
    std::vector<Location>& locations = catalog.labels_[name];
    for (const Json& entry : List(label, "entries", "label " + name)) {
      if (!entry.is_object()) throw CatalogError("label " + name + ": each entry is a record");
      const std::string key = Text(entry, "key", "label " + name);
      if (!IsPlainPath(key)) throw CatalogError(fmt::format("entry {}: not a plain path", key));
      ResourceLocation location{.primaryKey = key, .internalId = key, .providerId = "Bundled"};
      for (const Json& dependency : List(entry, "bundles", "entry " + key)) {
        // A dependency that is no string is treated like an unknown name, so both give the same
        // error.
        const auto bundle =
            dependency.is_string() ? bundles.find(dependency.get<std::string>()) : bundles.end();
        if (bundle == bundles.end()) {
          throw CatalogError(fmt::format("entry {} depends on a bundle not listed", key));
        }
        location.dependencies.push_back(bundle->second);
      }
      auto shared = std::make_shared<const ResourceLocation>(std::move(location));
      locations.push_back(shared);
      // An entry may stand under several labels. Each label keeps its own location, but the first
      // one met, with its dependencies, is what EntryLocation returns.
      catalog.entries_.try_emplace(key, shared);
    }
  }
  return catalog;
}

// The pointer leads into this catalog, so it must not outlive it.
const std::vector<Location>* ContentCatalog::LocationsOf(std::string_view label) const {
  const auto found = labels_.find(label);
  return found == labels_.end() ? nullptr : &found->second;
}

Location ContentCatalog::EntryLocation(std::string_view key) const {
  const auto found = entries_.find(key);
  return found == entries_.end() ? nullptr : found->second;
}

std::vector<Location> BundlesOf(const std::vector<Location>& locations) {
  std::vector<Location> bundles;
  std::set<std::string, std::less<>> seen;
  for (const Location& location : locations) {
    for (const Location& dependency : location->dependencies) {
      // Only direct dependencies are followed. Entries that need [a, b] and [b, c] give a, b, c.
      if (seen.insert(dependency->primaryKey).second) bundles.push_back(dependency);
    }
  }
  return bundles;
}

}  // namespace mv::bundles
