// A typeface that is installed on this machine, read at one size.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bake/bake.h"
#include "bake/fonts/distance_field.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace mv::bake {

/// Lengths are in pixels. For one thread at a time.
class Typeface {
 public:
  struct Shape {
    float advance = 0;
    std::vector<Edge> outline;
  };
  struct KerningPair {
    char32_t left;
    char32_t right;
    float amount;
  };

  /// Throws if exactly this face is not installed: a look-alike would change every layout.
  Typeface(const std::string& family, const std::string& style, int pixelsPerEm);

  /// Changes when the installed file does.
  std::string Fingerprint() const;
  bool Has(char32_t character) const;
  Shape ShapeOf(char32_t character) const;
  std::vector<KerningPair> KerningAmong(const std::u32string& characters) const;

 private:
  fs::path file_;
  int index_ = 0;
  float pixelsPerUnit_ = 0;
  std::shared_ptr<FT_LibraryRec_> library_;
  FT_FaceRec_* face_ = nullptr;  // ends with the library
};

}  // namespace mv::bake
