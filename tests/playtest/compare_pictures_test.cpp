/*
 * Checks the comparison at two scales: the number of pixels that differ between two bitmaps, and
 * two folders of PNG files paired by their relative paths. The folder tests write real files into
 * temporary folders. PrintComparison must return normally when the folders match and throw on a
 * changed or unpaired picture.
 */
#include "playtest/compare_pictures.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace mv::playtest {
namespace {

constexpr Pixel kGrey{90, 90, 90, 255};

Bitmap Grey(int width, int height) { return Bitmap(width, height, kGrey); }

TEST(ComparePictures, CountsEachPixelThatChanged) {
  Bitmap oneRed = Grey(4, 3);
  oneRed.At(2, 1) = {91, 90, 90, 255};
  Bitmap twoSeeThrough = Grey(4, 3);
  // Only the opacity changes here, once by a single step from 255 to 254, so the count allows no
  // tolerance.
  twoSeeThrough.At(0, 0).a = 254;
  twoSeeThrough.At(3, 2).a = 0;
  // A pixel that just one of the bitmaps has counts as different: 3 by 3 against 4 by 3 lacks a
  // column of 3, and 4 by 4 adds a row of 4.
  const struct {
    const char* name;
    Bitmap after;
    long differing;
  } cases[] = {
      {"the same", Grey(4, 3), 0},         {"one channel of one pixel", oneRed, 1},
      {"opacity alone", twoSeeThrough, 2}, {"a column fewer", Grey(3, 3), 3},
      {"a row more", Grey(4, 4), 4},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CountDifferingPixels(Grey(4, 3), c.after), c.differing) << c.name;
}

TEST(ComparePictures, FoldersMatchPictureByPictureAndFailOnAnyDifference) {
  const TempFolder before, after;
  std::filesystem::create_directories(before.path / "menu");
  std::filesystem::create_directories(after.path / "menu");
  Grey(8, 8).SavePng(before.path / "menu/quit.png");
  Grey(8, 8).SavePng(after.path / "menu/quit.png");
  EXPECT_NO_THROW(PrintComparison(before.path, after.path));

  Bitmap changed = Grey(8, 8);
  changed.At(5, 6) = {255, 0, 0, 255};
  changed.SavePng(after.path / "menu/quit.png");
  Grey(8, 8).SavePng(before.path / "lives.png");
  Grey(8, 8).SavePng(after.path / "rate_us.png");

  const std::vector<PictureComparison> found = ComparePictureFolders(before.path, after.path);
  // An assertion that stops the test, since the lines below index up to found[2]. They also expect
  // one list sorted by name across both folders.
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].name, "lives.png");
  EXPECT_EQ(found[0].problem, "only in A");
  EXPECT_EQ(found[1].name, "menu/quit.png");
  EXPECT_EQ(found[1].differingPixels, 1);
  EXPECT_EQ(found[2].name, "rate_us.png");
  EXPECT_EQ(found[2].problem, "only in B");
  EXPECT_THROW(PrintComparison(before.path, after.path), std::runtime_error);
}

TEST(ComparePictures, OneMissingPictureFailsTheComparison) {
  const TempFolder before, after;
  Grey(8, 8).SavePng(before.path / "hud.png");
  Grey(8, 8).SavePng(before.path / "settings.png");
  // hud.png is the same on both sides, so the throw can come only from settings.png.
  Grey(8, 8).SavePng(after.path / "hud.png");
  EXPECT_THROW(PrintComparison(before.path, after.path), std::runtime_error);
}

}  // namespace
}  // namespace mv::playtest
