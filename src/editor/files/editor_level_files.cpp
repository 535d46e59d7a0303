/*
 * Builds each path afresh from the platform's current data folder, so a change of folder takes
 * effect at the next call; the level number goes in unpadded, as in level7.json.
 */
#include "editor/files/editor_level_files.h"

#include <fmt/format.h>

#include "platform/platform.h"
#include "platform/save_file.h"

namespace mv::editor {

std::filesystem::path EditorLevelsFolder() {
  const std::string& data = ThePlatform().dataFolder;
  return std::filesystem::path(data.empty() ? DefaultDataFolder("mistvale-editor") : data) /
         "levels";
}

std::filesystem::path EditorLevelPath(int level) {
  return EditorLevelsFolder() / fmt::format("level{}.json", level);
}

std::filesystem::path CroppedLevelPath(int level) {
  return EditorLevelsFolder() / "cropped" / fmt::format("level{}.json", level);
}

}  // namespace mv::editor
