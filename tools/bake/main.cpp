// mistvale-bake SOURCE BAKED [KIND]: turns content/, or one kind of it, into what the game loads,
// redoing only what changed. The content storage that the server serves goes beside BAKED, in
// BAKED-storage.

#include <fmt/format.h>

#include <algorithm>

#include "bake/avatars/avatars.h"
#include "bake/bake.h"
#include "bake/bundles/bundles.h"
#include "bake/fonts/fonts.h"
#include "bake/patterns.h"
#include "bake/pictures/pictures.h"
#include "bake/sounds/sounds.h"
#include "bake/texts/texts.h"

namespace mv::bake {
namespace {

/// Data that the game reads as it is written, and the pages that it hands to the browser.
void CopyData(const Folders& folders) {
  const struct {
    const char* kind;
    std::vector<const char*> extensions;
  } kinds[] = {
      {"characters", {".json", ".txt"}}, {"clips", {".json", ".txt"}},
      {"effects", {".json", ".txt"}},    {"levels", {".json", ".txt"}},
      {"tables", {".json", ".txt"}},     {"pages", {".html"}},
  };
  for (const auto& [kind, extensions] : kinds) {
    std::vector<fs::path> copies;
    for (const char* extension : extensions) {
      for (const fs::path& source : FilesBelow(folders.source / kind, extension)) {
        const fs::path copy = folders.baked / source.lexically_relative(folders.source);
        const std::string bytes = ReadFile(source);
        if (!fs::exists(copy) || ReadFile(copy) != bytes) WriteFile(copy, bytes);
        copies.push_back(copy);
      }
    }
    RemoveOthers(folders.baked / kind, copies);
  }
}

struct Step {
  std::string_view kind;
  void (*bake)(const Folders&);
};

/// The fonts come after the texts, whose characters they need.
constexpr Step kSteps[] = {
    {"data", CopyData},       {"patterns", BakePatterns}, {"pictures", BakePictures},
    {"sounds", BakeSounds},   {"texts", BakeTexts},       {"fonts", BakeFonts},
    {"bundles", BakeBundles}, {"avatars", BakeAvatars},
};

}  // namespace
}  // namespace mv::bake

/// fontconfig keeps what it read of its configuration until the process ends, which the leak
/// checker of the sanitize build would otherwise count against the baker.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

int main(int argc, char** argv) {
  using namespace mv::bake;
  if (argc != 3 && argc != 4) {
    fmt::print(stderr, "usage: mistvale-bake SOURCE BAKED [KIND]\n");
    return 2;
  }
  try {
    const fs::path baked = fs::absolute(argv[2]);
    const Folders folders{argv[1], baked, baked.parent_path() / "bake-cache",
                          baked.parent_path() / (baked.filename().string() + "-storage")};
    fs::create_directories(folders.baked);
    const auto isWanted = [&](const Step& step) { return argc == 3 || step.kind == argv[3]; };
    if (std::ranges::none_of(kSteps, isWanted)) throw std::runtime_error("no such kind of content");
    for (const Step& step : kSteps) {
      if (isWanted(step)) step.bake(folders);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "mistvale-bake: {}\n", error.what());
    return 1;
  }
}
