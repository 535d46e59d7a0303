/*
 * Finds, reads and lists files under one folder, and keeps the assets made from them. Assets are
 * cached by type and name, while plain reads bypass that cache.
 */
#include "engine/content/content.h"

#include <filesystem>

#include "engine/content/read_file.h"
#include "engine/core/log.h"

namespace mv {

namespace fs = std::filesystem;

/// The largest baked file that is read whole, a font's atlas, is some 4 MB.
constexpr std::size_t kMaxContentFileBytes = 64 << 20;

Content::Content(std::string folder) : folder_(std::move(folder)) {
  if (!fs::is_directory(folder_)) {
    throw std::runtime_error("the game's content is missing from " + folder_);
  }
}

std::string Content::DefaultFolder() {
  // Drops the program's name and its folder: /opt/game/bin/app gives /opt/game. The /proc link
  // exists on Linux.
  const fs::path top = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  if (fs::is_directory(top / "content")) return top / "content";
  return top / "share" / "mistvale" / "content";
}

std::string Content::FullPath(std::string_view path) const {
  return fmt::format("{}/{}", folder_, path);
}

std::optional<std::string> Content::TryRead(std::string_view path) const {
  // Two dots are refused anywhere, so a name such as a..b.json counts as missing too.
  if (path.find("..") != std::string_view::npos) return std::nullopt;
  return TryReadFile(FullPath(path), kMaxContentFileBytes);
}

std::string Content::Read(std::string_view path) const {
  std::optional<std::string> bytes = TryRead(path);
  if (!bytes) throw std::runtime_error(fmt::format("the content has no file {}", path));
  return std::move(*bytes);
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) const {
  const fs::path top = FullPath(folder);
  std::vector<std::string> names;
  if (!fs::is_directory(top)) return names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top)) {
    const fs::path& file = entry.path();
    if (file.extension() == extension) {
      names.push_back(file.lexically_relative(top).replace_extension());
    }
  }
  // The iterator's order is unspecified, so without this the list could differ between machines.
  std::ranges::sort(names);
  return names;
}

const void* Content::GetOrLoad(const void* kind, std::string_view name, Loader load) {
  auto& assets = assets_[kind];
  if (const auto found = assets.find(name); found != assets.end()) return found->second.get();
  try {
    // When `load` throws, nothing is stored, and the next request for that name tries again. A
    // loader may itself call `Get`, since insertions into a std::map leave the reference `assets`
    // valid.
    return assets.emplace(name, load(*this, name)).first->second.get();
  } catch (const std::exception& error) {
    LogError("Cannot load \"{}\": {}", name, error.what());
    return nullptr;
  }
}

}  // namespace mv
