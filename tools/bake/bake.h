// What the bakers share. Each turns one kind of source under content/ into what the game loads.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mv::bake {

namespace fs = std::filesystem;

struct Folders {
  fs::path source;   ///< content/ in the repository
  fs::path baked;    ///< what ships beside the game
  fs::path cache;    ///< fingerprints and intermediate results
  fs::path storage;  ///< what the server's content storage serves: the catalog and the bundles
};

/// Throws if the file cannot be read.
std::string ReadFile(const fs::path& path);

/// Replaces the file in one step, making its folder if need be.
void WriteFile(const fs::path& path, std::string_view bytes);

/// The files below `folder` with the given extension (".svg"), sorted. None if it is missing.
std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension);

/// Runs `make` unless `output` exists and was made from the same `inputs` by this build of the
/// baker. Returns whether it ran.
bool BakeIfStale(const Folders& folders, const fs::path& output, std::string_view inputs,
                 const std::function<void()>& make);

/// Calls `job` for 0 to `count` - 1 on all cores, and rethrows the first failure.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& job);

/// Deletes the files below `folder` that are not in `wanted`: their sources are gone.
void RemoveOthers(const fs::path& folder, const std::vector<fs::path>& wanted);

}  // namespace mv::bake
