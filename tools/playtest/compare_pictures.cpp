/*
 * Compares two folders of PNG pictures pixel by pixel and fails when they differ. The names found
 * under either folder are merged into one sorted list, and each name is either given a count of
 * differing pixels or a problem that kept it from being compared. The printing function takes that
 * list, writes a line for each picture and a total, and throws only after the whole report is out.
 */
#include "playtest/compare_pictures.h"

#include <stb/stb_image.h>

#include <filesystem>
#include <memory>
#include <set>

namespace mv::playtest {
namespace {

namespace fs = std::filesystem;

std::optional<Bitmap> ReadPng(const fs::path& path) {
  int width = 0, height = 0, channels = 0;
  // Asking for as many channels as a Pixel has bytes makes stb convert the texels, so the cast
  // below holds whatever channels the file itself has.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> texels(
      stbi_load(path.c_str(), &width, &height, &channels, sizeof(Pixel)), stbi_image_free);
  if (!texels) return std::nullopt;
  Bitmap bitmap(width, height);
  std::copy_n(reinterpret_cast<const Pixel*>(texels.get()), width * height, &bitmap.At(0, 0));
  return bitmap;
}

// Names are relative to the folder and use forward slashes, so the same picture in both folders
// gets an equal name.
std::set<std::string> PicturesUnder(const fs::path& folder) {
  if (!fs::is_directory(folder)) throw std::runtime_error(folder.string() + " is no folder");
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".png")
      names.insert(fs::relative(entry.path(), folder).generic_string());
  }
  return names;
}

}  // namespace

long CountDifferingPixels(const Bitmap& before, const Bitmap& after) {
  const int width = std::min(before.Width(), after.Width());
  const int height = std::min(before.Height(), after.Height());
  const long largest =
      std::max(long{before.Width()} * before.Height(), long{after.Width()} * after.Height());
  // Pixels outside the shared corner count as differing: 4x3 against 3x5 shares 3x3, so the count
  // starts at 15 - 9 = 6.
  long differing = largest - long{width} * height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) differing += before.At(x, y) != after.At(x, y);
  }
  return differing;
}

std::vector<PictureComparison> ComparePictureFolders(const std::string& before,
                                                     const std::string& after) {
  const std::set<std::string> inBefore = PicturesUnder(before), inAfter = PicturesUnder(after);
  std::set<std::string> names = inBefore;
  names.insert(inAfter.begin(), inAfter.end());

  std::vector<PictureComparison> comparisons;
  for (const std::string& name : names) {
    PictureComparison& comparison = comparisons.emplace_back(PictureComparison{.name = name});
    if (!inAfter.contains(name)) {
      comparison.problem = "only in A";
    } else if (!inBefore.contains(name)) {
      comparison.problem = "only in B";
    } else {
      const std::optional<Bitmap> a = ReadPng(fs::path(before) / name);
      const std::optional<Bitmap> b = ReadPng(fs::path(after) / name);
      if (a && b) {
        // Set even when the count is 0, which is how an equal picture is told from one that was
        // not compared.
        comparison.differingPixels = CountDifferingPixels(*a, *b);
      } else {
        comparison.problem = "cannot be read";
      }
    }
  }
  return comparisons;
}

void PrintComparison(const std::string& before, const std::string& after) {
  long total = 0;
  int differing = 0, unmatched = 0;
  const std::vector<PictureComparison> comparisons = ComparePictureFolders(before, after);
  for (const PictureComparison& comparison : comparisons) {
    if (comparison.differingPixels) {
      fmt::print("{:>12}  {}\n", *comparison.differingPixels, comparison.name);
      total += *comparison.differingPixels;
      differing += *comparison.differingPixels > 0;
    } else {
      fmt::print("{:>12}  {}\n", comparison.problem, comparison.name);
      // Unreadable pictures are counted here too, not just those in one folder.
      ++unmatched;
    }
  }
  fmt::print("{:>12}  pixels differ, in {} of {} pictures; {} without a match\n", total, differing,
             comparisons.size(), unmatched);
  // Two folders without pictures fail rather than pass as equal.
  if (comparisons.empty()) throw std::runtime_error("there are no pictures to compare");
  if (differing > 0 || unmatched > 0) throw std::runtime_error("the pictures are not the same");
}

}  // namespace mv::playtest
