#include <fstream>
#include <iostream>

#include "engine/content/content.h"
#include "platform/save_file.h"
#include "playtest/commands.h"
#include "playtest/script.h"

namespace mv::playtest {

void RunScriptFile(const std::string& path, const std::string& saveFolder) {
  std::ifstream file(path);
  if (path != "-" && !file) throw std::runtime_error("cannot read " + path);
  Content content(Content::DefaultFolder());
  Session session(content);
  if (!saveFolder.empty()) session.platform.preferences = Preferences(OpenSaveFile(saveFolder));
  RunScript(session, path == "-" ? std::cin : file, path);
}

}  // namespace mv::playtest
