/*
 * Writes a settings.json into a fresh temporary folder and checks what LoadSettings returns or
 * throws for it. Bad input falls into two groups: an unusable file or an unknown video name ends
 * the load with a std::runtime_error, while a badly shaped cheatCode costs no more than a warning.
 * The file is replaced between loads within a test, so each expectation depends on the write just
 * before it.
 */
#include "app/settings.h"

#include <gmock/gmock.h>

#include <fstream>
#include <vector>

#include "engine/core/log.h"
#include "support/temp_folder.h"

namespace mv {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(SettingsFile, AreReadFromTheDataFolderIfThere) {
  const TempFolder folder;
  EXPECT_EQ(LoadSettings(folder.path).probeUrl, "");
  // The unnamed stream closes at the end of the statement, so the text is on disk before the next
  // load reads it.
  std::ofstream(folder.path / "settings.json") << R"({"probeUrl": "http://probe"})";
  EXPECT_EQ(LoadSettings(folder.path).probeUrl, "http://probe");
}

TEST(SettingsFile, PickHowTheTestVideosBehaveByName) {
  const TempFolder folder;
  EXPECT_EQ(LoadSettings(folder.path).rewardedVideo, VideoSupply::Ready);
  std::ofstream(folder.path / "settings.json") << R"({"rewardedVideo": "failing"})";
  EXPECT_EQ(LoadSettings(folder.path).rewardedVideo, VideoSupply::Failing);
  std::ofstream(folder.path / "settings.json") << R"({"rewardedVideo": "sometimes"})";
  EXPECT_THAT([&] { LoadSettings(folder.path); },
              ThrowsMessage<std::runtime_error>(HasSubstr("expected ready, absent, watched")));
}

TEST(SettingsFile, WhatCannotBeSettingsIsNamedAndSaidWhy) {
  const TempFolder folder;
  const std::string path = folder.path / "settings.json";
  std::filesystem::create_directory(path);
  EXPECT_THAT([&] { LoadSettings(folder.path); },
              ThrowsMessage<std::runtime_error>(HasSubstr(path + " is a folder, not a file")));
  std::filesystem::remove(path);
  // The padding keeps the JSON valid, so its size alone, over 100,000 bytes against 65,536, can be
  // the reason for the refusal.
  std::ofstream(path) << "{\"probeUrl\": " << std::string(100'000, ' ') << "\"\"}";
  EXPECT_THAT([&] { LoadSettings(folder.path); },
              ThrowsMessage<std::runtime_error>(HasSubstr(path + " is larger than 64 KB")));
}

TEST(SettingsFile, AnAccessCodeOfAnotherShapeIsLeftOutWithAWarning) {
  const TempFolder folder;
  std::vector<std::string> warnings;
  const LogListener listener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  // Value and warning vary separately: seven digits are kept yet warned about, a number or an
  // array reads as empty with a warning, and null counts as absent, without one.
  const struct {
    const char* json;
    const char* code;
    bool warned;
  } cases[] = {
      {R"({"cheatCode": "31415926"})", "31415926", false},
      {R"({"cheatCode": ""})", "", false},
      {R"({"cheatCode": "3141592"})", "3141592", true},
      {R"({"cheatCode": 31415926, "probeUrl": "http://probe"})", "", true},
      {R"({"cheatCode": [3, 1]})", "", true},
      {R"({"cheatCode": null})", "", false},
  };
  for (const auto& c : cases) {
    warnings.clear();
    std::ofstream(folder.path / "settings.json") << c.json;
    Settings settings;
    ASSERT_NO_THROW(settings = LoadSettings(folder.path)) << c.json;
    EXPECT_EQ(settings.cheatCode, c.code) << c.json;
    EXPECT_EQ(warnings.size(), c.warned ? 1U : 0U) << c.json;
    // The emptiness check lets a lacking warning fail the count above instead of indexing an empty
    // vector.
    if (c.warned && !warnings.empty()) {
      EXPECT_THAT(warnings[0], HasSubstr("cheatCode")) << c.json;
    }
  }
  std::ofstream(folder.path / "settings.json") << cases[3].json;
  EXPECT_EQ(LoadSettings(folder.path).probeUrl, "http://probe") << "the settings beside it stand";
}

}  // namespace
}  // namespace mv
