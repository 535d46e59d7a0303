#include "app/settings.h"

#include <fstream>
#include <sstream>

#include "engine/content/json.h"

namespace mv {

Settings LoadSettings(const std::string& dataFolder) {
  const std::string path = dataFolder + "/settings.json";
  const std::ifstream file(path);
  if (!file) return {};
  try {
    return FromJson<Settings>((std::ostringstream() << file.rdbuf()).str());
  } catch (const JsonError& error) {
    throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
  }
}

}  // namespace mv
