// For tests of the content formats: an engine whose content is the real pictures and whatever
// files the test writes, and a painter that keeps what is drawn.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "support/engine_fixture.h"

namespace mv {

// Gives each test a content folder on disk, with an engine that reads from it. The members depend
// on their order: the folder is made first, the content opens it, the engine takes the content and
// the scene lives in the engine's world. Tests add files with Write and advance the engine with
// Tick.
class ScratchContentTest : public testing::Test {
 protected:
  ~ScratchContentTest() override { std::filesystem::remove_all(folder); }

  void Write(const std::string& path, std::string_view text) {
    // An output stream creates the file but not its directories.
    std::filesystem::create_directories((folder / path).parent_path());
    std::ofstream(folder / path) << text;
  }

  void Tick(int count = 1) {
    for (int i = 0; i < count; ++i) engine.Tick();
  }

  static std::filesystem::path MakeFolder() {
    // The process id keeps test processes that run side by side out of each other's folders.
    const auto path = std::filesystem::path(testing::TempDir()) /
                      ("mistvale-content-" + std::to_string(getpid()));
    // A run that was killed may have left a folder of this name, and its old link would make the
    // new one fail.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    std::filesystem::create_directory_symlink(TestContent().FullPath("pictures"),
                                              path / "pictures");
    return path;
  }

  const std::filesystem::path folder = MakeFolder();
  ErrorWatch errors;
  Content content{folder};
  Engine engine{content, /*seed=*/1};
  Node& scene = engine.world.CreateScene("Test");
};

struct DrawnQuad {
  const Texture* texture;
  /// In world space.
  Vec2 center;
  float alpha;
};

// Draws the renderer into a painter that stores quads instead of showing them. The textures are
// only pointed to, so they must outlive the result.
inline std::vector<DrawnQuad> QuadsOf(const Renderer& renderer) {
  struct Recorder : Painter {
    void Quad(const Texture& texture, std::span<const Vertex, 4> corners,
              const Material&) override {
      Vec2 center{0, 0};
      // Each corner adds a quarter of its world position: x values of 0, 2, 2 and 0 give a center
      // at 1.
      for (const Vertex& corner : corners) center += toWorld.Point(corner.position) / 4.f;
      // The first corner's alpha stands for the whole quad.
      quads.push_back({&texture, center, corners[0].color.a});
    }
    Affine toWorld;
    std::vector<DrawnQuad> quads;
  } recorder;
  recorder.toWorld = renderer.GetNode().ToWorld();
  renderer.Draw(recorder);
  return recorder.quads;
}

MATCHER_P2(IsAt, x, y, "") { return glm::distance(arg, Vec2(x, y)) < 0.002f; }

}  // namespace mv
