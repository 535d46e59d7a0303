/*
 * Checks which data folder is chosen from `HOME`, `XDG_DATA_HOME`, the level editor setting and a
 * folder given outright. `Environment` objects set the variables and put back what was there when
 * they go out of scope.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/game.h"

namespace mv {
namespace {

/// Sets a variable of the environment for as long as it lives.
class Environment {
 public:
  Environment(const char* name, const char* value) : name_(name) {
    // Copied, as setting the variable below may invalidate the string that getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~Environment() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolder, TheEditorKeepsAFolderOfItsOwnUnlessOneIsGiven) {
  const Environment home("HOME", "/home/designer");
  const Environment data("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(DataFolderFor({}, ""), "/home/designer/.local/share/mistvale");
  EXPECT_EQ(DataFolderFor({.levelEditor = true}, ""),
            "/home/designer/.local/share/mistvale-editor");
  EXPECT_EQ(DataFolderFor({.levelEditor = true}, "/tmp/saves"), "/tmp/saves");

  // Laid over `data`: the two are destroyed in reverse order, so the variable is first unset again
  // and then gets its value from before the test.
  const Environment xdg("XDG_DATA_HOME", "/data");
  EXPECT_EQ(DataFolderFor({.levelEditor = true}, ""), "/data/mistvale-editor");
}

}  // namespace
}  // namespace mv
