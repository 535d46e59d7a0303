#include "app/settings.h"

#include <gmock/gmock.h>

#include <fstream>

#include "support/temp_folder.h"

namespace mv {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(SettingsFile, AreReadFromTheDataFolderIfThere) {
  const TempFolder folder;
  EXPECT_EQ(LoadSettings(folder.path).probeUrl, "");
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
  std::ofstream(path) << "{\"probeUrl\": " << std::string(100'000, ' ') << "\"\"}";
  EXPECT_THAT([&] { LoadSettings(folder.path); },
              ThrowsMessage<std::runtime_error>(HasSubstr(path + " is larger than 64 KB")));
}

}  // namespace
}  // namespace mv
