// Where the tests find the repository's files and the binaries that the build made. Only
// build_paths.cpp is built with these folders named, so the other test files build alike in every
// checkout and a compiler cache serves them all.
#pragma once

#include <string>

namespace mv {

/// The repository's `src` folder.
std::string SourceFolder();
/// The repository's `content` folder, the baker's input.
std::string ContentSourceFolder();
/// The game server's binary, as this build made it.
std::string ServerBinaryPath();

}  // namespace mv
