// Packs the levels that a player reaches only later into content bundles, which the game
// downloads from the server's content storage when it needs them.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bake/bake.h"

namespace mv::bake {

/// The files that go in one bundle, as paths relative to the baked content folder.
struct BundleEntry {
  std::string path;
  std::string bytes;
};

/// A bundle file: "MVBUNDLE 1\n", then for each entry "SIZE PATH\n" and its bytes, in path order,
/// so that the same entries always make the same file and the same hash.
std::string PackBundle(std::vector<BundleEntry> entries);

/// Lower-case hexadecimal SHA-256.
std::string Sha256Hex(std::string_view bytes);

/// From content/bundles/packs.json: writes the storage folder (the catalog, its hash and the
/// bundles), the game's own copy of the catalog and its requirements, bundles/catalog.json and
/// bundles/BundleRequirementCollection.json. Packs whose levels did not change keep their hash.
void BakeBundles(const Folders& folders);

}  // namespace mv::bake
