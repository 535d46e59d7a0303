/*
 * Plays a script from a file, or from standard input if the path is "-", in a new session that can
 * work on an existing save folder.
 */
#include <iostream>
#include <sstream>

#include "engine/content/content.h"
#include "engine/content/read_file.h"
#include "platform/save_file.h"
#include "playtest/commands.h"
#include "playtest/script.h"

namespace mv::playtest {
namespace {

/// The longest script of the tests is under 2 KB.
constexpr std::size_t kMaxScriptBytes = 1 << 20;

}  // namespace

void RunScriptFile(const std::string& path, const std::string& saveFolder) {
  std::istringstream file(path == "-" ? std::string() : ReadFile(path, kMaxScriptBytes));
  // Declared before the session that refers to it, so that it is destroyed after it.
  Content content(Content::DefaultFolder());
  Session session(content);
  if (!saveFolder.empty()) {
    session.platform.preferences = Preferences(OpenSaveFile(saveFolder));
    session.dataFolder = saveFolder;
  }
  RunScript(session, path == "-" ? std::cin : file, path);
}

}  // namespace mv::playtest
