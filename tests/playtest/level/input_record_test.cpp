/*
 * Writes malformed recordings to a file one after another and checks that the reader refuses them
 * with an error that gives the path and the line at fault.
 */
#include "playtest/level/input_record.h"

#include <gmock/gmock.h>

#include <fstream>

#include "support/temp_folder.h"

namespace mv::playtest {
namespace {

using testing::HasSubstr;

TEST(InputRecord, ASpoiltRecordingIsRefusedNamingItsLine) {
  struct Case {
    std::string_view name;
    std::string_view text;
    std::string_view where;
  };
  const Case cases[] = {
      {"input before any turn", "level 3\n  at 5 down 1 2\n", ":2:"},
      {"unknown input", "turn 10\n  at 5 wink 1 2\n", ":2:"},
      {"a coordinate missing", "turn 10\n  at 5 down 1\n", ":2:"},
      {"input after its turn ended", "turn 10\n  at 11 up 1 2\n", ":2:"},
      {"input out of order", "turn 10\n  at 6 down 1 2\n  at 5 up 1 2\n", ":3:"},
      {"a turn with no end", "# played\nturn\n", ":2:"},
      {"no such player", "player robot\n", ":1:"},
      {"no such cat", "hero 10\n", ":1:"},
      {"no such level", "level 0\n", ":1:"},
      {"too many words", "seed 3 4\n", ":1:"},
  };
  const TempFolder folder;
  const std::string path = folder.path / "spoilt.input";
  for (const Case& c : cases) {
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // it is read.
    std::ofstream(path) << c.text;
    try {
      ReadInputRecord(path);
      ADD_FAILURE() << c.name << " was read";
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), HasSubstr(path + std::string(c.where))) << c.name;
    }
  }
}

}  // namespace
}  // namespace mv::playtest
