/*
 * Runs the real baker as a separate process on a small source folder and checks the PNG files that
 * it leaves. It bakes twice, the second time with one drawing gone, to see that the output follows
 * the source.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/temp_folder.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as empty, which PngSize turns into zeros.
std::string Read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

/// Width and height from a PNG's header, or zeros if it is none.
std::pair<int, int> PngSize(const std::string& png) {
  // 24 bytes reach just past the height: the width is at 16 to 19 and the height at 20 to 23.
  if (png.size() < 24 || png.substr(1, 3) != "PNG" || png.substr(12, 4) != "IHDR") return {0, 0};
  const auto word = [&](std::size_t at) {
    int value = 0;
    // The highest byte comes first: 0, 0, 0, 128 gives 128. Without the cast, a signed char would
    // make that -128.
    for (std::size_t i = at; i < at + 4; ++i)
      value = value * 256 + static_cast<unsigned char>(png[i]);
    return value;
  };
  return {word(16), word(20)};
}

TEST(AvatarBaker, EachAvatarBecomesA128PixelPngNumberedFromZeroAndAGoneOneIsRemoved) {
  TempFolder folder;
  const auto write = [&](const std::string& name, const std::string& colour) {
    const fs::path path = folder.path / "source/art/profile" / (name + ".svg");
    fs::create_directories(path.parent_path());
    std::ofstream(path) << fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="220" height="220">)"
        R"(<circle cx="110" cy="110" r="100" fill="{}"/></svg>)",
        colour);
  };
  write("avatar_1", "#ff0000");
  write("avatar_2", "#0000ff");
  write("avatar_frame", "#00ff00");
  // The baker is expected beside the running test's own binary.
  const fs::path baker = fs::read_symlink("/proc/self/exe").replace_filename("mistvale-bake");
  const auto bake = [&] {
    return std::system(fmt::format("cd '{}' && '{}' source baked avatars 2>log",
                                   folder.path.string(), baker.string())
                           .c_str());
  };
  ASSERT_EQ(bake(), 0) << Read(folder.path / "log");

  const fs::path avatars = folder.path / "baked-storage/avatars";
  const std::string first = Read(avatars / "avatar_0.png");
  EXPECT_EQ(PngSize(first), (std::pair{128, 128}));
  EXPECT_EQ(PngSize(Read(avatars / "avatar_1.png")), (std::pair{128, 128}));
  // Red and blue must differ, or one drawing was baked twice.
  EXPECT_NE(first, Read(avatars / "avatar_1.png"));
  EXPECT_FALSE(fs::exists(avatars / "avatar_frame.png")) << "only the avatars are served";

  fs::remove(folder.path / "source/art/profile/avatar_2.svg");
  ASSERT_EQ(bake(), 0) << Read(folder.path / "log");
  EXPECT_FALSE(fs::exists(avatars / "avatar_1.png"));
  // Byte for byte the same after the second bake.
  EXPECT_EQ(Read(avatars / "avatar_0.png"), first);
}

}  // namespace
}  // namespace mv
