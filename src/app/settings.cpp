#include "app/settings.h"

#include "engine/content/json.h"
#include "engine/content/read_file.h"
#include "shell/main_menu/cheats_main_menu.h"

namespace mv {
namespace {

/// A settings file holds a few web addresses, some hundreds of bytes.
constexpr std::size_t kMaxSettingsBytes = 64 << 10;

}  // namespace

Settings LoadSettings(const std::string& dataFolder) {
  const std::string path = dataFolder + "/settings.json";
  const std::optional<std::string> text = TryReadFile(path, kMaxSettingsBytes);
  if (!text) return {};
  try {
    Settings settings = FromJson<Settings>(*text);
    CheatsMainMenu::WarnOfABadAccessCode(settings.cheatCode);
    return settings;
  } catch (const JsonError& error) {
    throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
  }
}

}  // namespace mv
