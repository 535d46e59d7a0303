// Levels of the packs come from the bundle cache, once downloaded, and only from there; the rest
// from the build.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mv {

/// A level source for the level loader. The app installs it with
/// `BasicMatch3::SetLevelSource(ReadBundledLevel);`.
std::optional<std::string> ReadBundledLevel(std::string_view path);

}  // namespace mv
