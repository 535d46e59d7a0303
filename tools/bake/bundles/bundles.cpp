/*
 * Groups the later levels into packs, writes each as a bundle named by its hash, and describes
 * them in a catalog. BakeBundles reads the plan, splits it, bakes the packs in parallel and then
 * builds the catalog from their hashes and sizes. The paths gathered on the way are what the final
 * sweep of the storage folder spares. The level files must already be in the baked folder, since
 * the packs are read from there.
 */
#include "bake/bundles/bundles.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <algorithm>

#include "bake/avatars/avatars.h"

namespace mv::bake {
namespace {

using Json = nlohmann::ordered_json;

// The game's names for the providers that fetch from the server's content storage.
constexpr std::string_view kHashProvider = "PlayFabStorageHashProvider";
constexpr std::string_view kCatalogProvider = "JsonAssetProvider";
constexpr std::string_view kBundleProvider = "PlayFabStorageAssetBundleProvider";

constexpr std::string_view kCatalogKey = "catalog/catalog.json";
constexpr std::string_view kCatalogHashKey = "catalog/catalog.hash";

// The numbers of packs.json. Both `firstBundledLevel` and `lastLevel` are themselves bundled.
struct PackPlan {
  int firstBundledLevel = 0;
  int lastLevel = 0;
  int levelsPerPack = 0;
  int prefetchLevelsAhead = 0;
};

// A run of levels, both ends included. Its name serves as the bundle's name, as its label and as
// its folder in the storage.
struct Pack {
  int first = 0;
  int last = 0;

  std::string Name() const { return fmt::format("levels-{}-{}", first, last); }
};

PackPlan ReadPlan(const Folders& folders) {
  const Json json = Json::parse(ReadFile(folders.source / "bundles" / "packs.json"));
  PackPlan plan{json.at("firstBundledLevel"), json.at("lastLevel"), json.at("levelsPerPack"),
                json.at("prefetchLevelsAhead")};
  // With fewer than one level per pack, SplitIntoPacks would never move past its first level.
  if (plan.levelsPerPack < 1 || plan.firstBundledLevel < 1 ||
      plan.lastLevel < plan.firstBundledLevel) {
    throw std::runtime_error("bundles/packs.json: the packs hold no levels");
  }
  return plan;
}

/// A remainder shorter than half a pack joins the pack before it.
std::vector<Pack> SplitIntoPacks(const PackPlan& plan) {
  std::vector<Pack> packs;
  for (int first = plan.firstBundledLevel; first <= plan.lastLevel;) {
    int last = std::min(first + plan.levelsPerPack - 1, plan.lastLevel);
    // With levels 21 to 100 in packs of 25, the third pack would end at 95 and leave 5 levels. As
    // 5 is less than 25 / 2 = 12, it is stretched to 71-100. A remainder of 12 would stay a pack
    // of its own.
    if (plan.lastLevel - last < plan.levelsPerPack / 2) last = plan.lastLevel;
    packs.push_back({first, last});
    first = last + 1;
  }
  return packs;
}

// A pack after baking, with what the catalog says about it. `Key` depends on `hash`, so it is
// meaningful once BakePack has set that.
struct BakedPack {
  Pack pack;
  std::string hash;
  std::size_t size = 0;
  std::vector<std::string> entries;

  std::string Key() const { return fmt::format("bundles/{}/{}.bundle", pack.Name(), hash); }
};

// Runs on several threads at once, so `written` must be a list that no other call shares. A level
// file that is missing ends the bake, since ReadFile throws.
BakedPack BakePack(const Folders& folders, const Pack& pack, std::vector<fs::path>& written) {
  std::vector<BundleEntry> entries;
  for (int level = pack.first; level <= pack.last; ++level) {
    const std::string path = fmt::format("levels/level{}.json", level);
    entries.push_back({path, ReadFile(folders.baked / path)});
  }
  BakedPack baked{.pack = pack};
  // The paths are copied before the entries are moved away. They stay in level order here, while
  // PackBundle sorts by text and puts level10.json before level9.json.
  for (const BundleEntry& entry : entries) baked.entries.push_back(entry.path);
  const std::string bytes = PackBundle(std::move(entries));
  baked.hash = Sha256Hex(bytes);
  baked.size = bytes.size();
  // The name holds the hash, so a file that is there already holds these bytes.
  const fs::path file = folders.storage / baked.Key();
  if (!fs::exists(file)) WriteFile(file, bytes);
  // Listed whether or not it was just written, since the sweep deletes what is not listed.
  written.push_back(file);
  return baked;
}

// Builds the catalog in the order of `packs`. With ordered_json the keys keep the order written
// here, so the same packs give the same text and the same catalog hash.
Json Catalog(const std::vector<BakedPack>& packs) {
  Json bundles = Json::array();
  Json labels = Json::array();
  for (const BakedPack& baked : packs) {
    const std::string name = baked.pack.Name();
    bundles.push_back({{"name", name},
                       {"hash", baked.hash},
                       {"size", baked.size},
                       {"key", baked.Key()},
                       {"provider", kBundleProvider}});
    Json entries = Json::array();
    for (const std::string& path : baked.entries) {
      entries.push_back({{"key", path}, {"bundles", {name}}});
    }
    labels.push_back({{"label", name}, {"entries", std::move(entries)}});
  }
  return {{"catalogId", "main"},
          {"remoteHash", {{"key", kCatalogHashKey}, {"provider", kHashProvider}}},
          {"remoteCatalog", {{"key", kCatalogKey}, {"provider", kCatalogProvider}}},
          {"bundles", std::move(bundles)},
          {"labels", std::move(labels)}};
}

/// Each pack is downloaded well before its first level and needed from it on. Past the last
/// level every pack is needed, since the random levels come from all of them.
Json Requirements(const PackPlan& plan, const std::vector<Pack>& packs) {
  Json labels = Json::array();
  for (const Pack& pack : packs) {
    // The prefetch level is held at 1 or above: a pack that starts at 21 with 30 levels of
    // prefetch would otherwise get -9.
    labels.push_back({{"requiredLevel", pack.first},
                      {"prefetchLevel", std::max(1, pack.first - plan.prefetchLevelsAhead)},
                      {"label", pack.Name()}});
  }
  return {{"contentLabels", std::move(labels)}};
}

// Leaves a file with the right content untouched, so its modification time stays. The path is
// noted in either case, unless `written` is null.
void WriteIfChanged(const fs::path& path, std::string_view bytes, std::vector<fs::path>* written) {
  if (!fs::exists(path) || ReadFile(path) != bytes) WriteFile(path, bytes);
  if (written) written->push_back(path);
}

}  // namespace

std::string PackBundle(std::vector<BundleEntry> entries) {
  // The hash covers these bytes, so the order in which the caller lists the entries must not reach
  // the file.
  std::ranges::sort(entries, {}, &BundleEntry::path);
  std::string bytes = "MVBUNDLE 1\n";
  for (const BundleEntry& entry : entries) {
    bytes += fmt::format("{} {}\n", entry.bytes.size(), entry.path);
    bytes += entry.bytes;
  }
  return bytes;
}

std::string Sha256Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr)) {
    throw std::runtime_error("SHA-256 failed");
  }
  std::string hex;
  // Two digits per byte, padded with a zero, so the 32 bytes always give 64 characters.
  for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
  return hex;
}

void BakeBundles(const Folders& folders) {
  const PackPlan plan = ReadPlan(folders);
  const std::vector<Pack> packs = SplitIntoPacks(plan);
  std::vector<BakedPack> baked(packs.size());
  // One list per pack, so the workers never append to the same vector. They are joined after
  // InParallel has returned.
  std::vector<std::vector<fs::path>> writtenByPack(packs.size());
  InParallel(packs.size(),
             [&](std::size_t i) { baked[i] = BakePack(folders, packs[i], writtenByPack[i]); });
  std::vector<fs::path> written;
  for (const std::vector<fs::path>& files : writtenByPack) {
    written.insert(written.end(), files.begin(), files.end());
  }

  // The final newline belongs to the hashed text, so the hash matches the bytes of the file as it
  // is written.
  const std::string catalog = Catalog(baked).dump(1) + "\n";
  WriteIfChanged(folders.storage / kCatalogKey, catalog, &written);
  WriteIfChanged(folders.storage / kCatalogHashKey, Sha256Hex(catalog), &written);
  // The sweep below covers the whole storage folder, so the pictures of BakeAvatars have to be
  // listed too.
  for (const fs::path& avatar : FilesBelow(folders.storage / kAvatarFolder, ".png")) {
    written.push_back(avatar);
  }
  // Comes after the new catalog is in place, so the bundles that the previous one names are still
  // there until it has been replaced.
  RemoveOthers(folders.storage, written);

  // The catalog that is on the device before any download.
  WriteIfChanged(folders.baked / "bundles" / "catalog.json", catalog, nullptr);
  // No list is passed for these two, as they lie in the baked folder, which is not swept here.
  WriteIfChanged(folders.baked / "bundles" / "BundleRequirementCollection.json",
                 Requirements(plan, packs).dump(1) + "\n", nullptr);
}

}  // namespace mv::bake
