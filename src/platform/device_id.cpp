/*
 * Returns the id kept in the data folder, or makes a random one and keeps it. Stored text counts
 * only if its first word is 32 hex digits; anything else leads to a new id, written to a second
 * file and renamed over the first.
 */
#include "platform/device_id.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

#include "engine/content/read_file.h"

namespace mv {
namespace {

constexpr std::size_t kIdLength = 32;

bool IsId(const std::string& text) {
  return text.size() == kIdLength &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); });
}

std::string MakeId() {
  std::random_device device;
  // Each call gives 32 bits, printed as 8 digits, so four make the 32 that IsId asks for.
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", device(), device(), device(), device());
}

}  // namespace

std::string LoadOrMakeDeviceId(const std::string& folder) {
  const std::filesystem::path path = std::filesystem::path(folder) / "device-id";
  std::optional<std::string> stored;
  try {
    // The 2 extra bytes leave room for a line end.
    stored = TryReadFile(path.string(), kIdLength + 2);
  } catch (const std::exception&) {
    stored.reset();  // not a plain file of an id's size: made anew below
  }
  if (stored) {
    const std::string found = stored->substr(0, stored->find_first_of(" \t\r\n"));
    if (IsId(found)) return found;
  }
  const std::string id = MakeId();
  const std::filesystem::path partial = path.string() + ".new";
  {
    std::ofstream file(partial, std::ios::trunc);
    file << id << '\n';
    // A full disk shows here, before the rename, so the file at the final name is still untouched.
    if (!file.flush())
      throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
  }
  std::error_code error;
  std::filesystem::rename(partial, path, error);
  if (error) {
    throw std::runtime_error(
        fmt::format("{}: cannot be written: {}", path.string(), error.message()));
  }
  return id;
}

}  // namespace mv
