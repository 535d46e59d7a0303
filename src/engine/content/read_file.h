// Reading a whole file that anyone may have put there: the player's settings, or a level or a
// script handed to a tool. Whatever stands at the path, this neither waits nor reads past a cap.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace mv {

/// The bytes of the regular file at `path`, or nothing if there is no file there. Throws a
/// `std::runtime_error` that names the file if something else stands there (a folder, a pipe, a
/// device), if it holds more than `maxBytes`, or if it cannot be read.
std::optional<std::string> TryReadFile(const std::string& path, std::size_t maxBytes);

/// As `TryReadFile`, but a missing file throws too.
std::string ReadFile(const std::string& path, std::size_t maxBytes);

}  // namespace mv
