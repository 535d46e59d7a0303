// Two folders of pictures of the same screens, taken before and after a change, held against
// each other pixel by pixel.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"

namespace mv::playtest {

/// Pixels whose colour or opacity differ in any way. Where the sizes differ, every pixel that
/// one has and the other lacks counts too.
long CountDifferingPixels(const Bitmap& before, const Bitmap& after);

struct PictureComparison {
  /// The picture's path under both folders.
  std::string name;
  /// None when the picture is in only one folder, or cannot be read.
  std::optional<long> differingPixels;
  /// Why there is no count: "only in A", "only in B", "cannot be read".
  std::string problem;
};

/// Every PNG file under either folder, in the order of their names.
std::vector<PictureComparison> ComparePictureFolders(const std::string& before,
                                                     const std::string& after);

/// Prints a line a picture and a total, and throws if any picture differs or is missing.
void PrintComparison(const std::string& before, const std::string& after);

}  // namespace mv::playtest
