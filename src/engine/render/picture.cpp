/*
 * Reads the baked index into a map of names and answers lookups from it, without opening an image.
 * An entry holds a texture beside the picture that points to it, and FindPicture hands out the
 * address of that picture inside the map. The white picture stands apart from the index.
 */
#include "engine/render/picture.h"

#include <sstream>

#include "engine/content/content.h"
#include "engine/core/log.h"

namespace mv {
namespace {

// Texture rows run downwards, so the bottom left corner, which `min` stands for, is (0, 1).
constexpr Rect kWholeTexture{{0, 1}, {1, 0}};

/// All that is known of the pictures without loading one.
struct PictureIndex {
  struct Entry {
    Texture texture;
    Picture picture;
  };
  // A map's nodes stay in place as it grows or is moved, so each picture's pointer to its texture
  // holds; a container that relocates its elements would break it.
  std::map<std::string, Entry, std::less<>> entries;

  static PictureIndex Load(Content& content, std::string_view file) {
    PictureIndex index;
    std::istringstream lines(content.Read(file));
    for (std::string name; lines >> name;) {
      auto& [texture, picture] = index.entries[name];
      texture.file = fmt::format("pictures/{}.texels", name);
      picture = {.name = name, .texture = &texture, .uv = kWholeTexture};
      for (Vec2* pair : {&texture.size, &picture.size, &picture.pivot, &picture.borderLeftBottom,
                         &picture.borderRightTop}) {
        lines >> pair->x >> pair->y;
      }
      // The sixth pair is optional: a newline right after the fifth means none. A stray space
      // there would make the next line be read as a joint.
      if (lines.peek() == ' ') {
        Vec2& joint = picture.joint.emplace();
        lines >> joint.x >> joint.y;
      }
      if (!lines) throw std::runtime_error("damaged at " + name);
    }
    return index;
  }
};

const PictureIndex* TheIndex() { return TheContent().Get<PictureIndex>("pictures/index.txt"); }

}  // namespace

const Picture* FindPicture(std::string_view name) {
  if (name.empty()) return nullptr;
  if (const PictureIndex* index = TheIndex()) {
    const auto found = index->entries.find(name);
    if (found != index->entries.end()) return &found->second.picture;
  }
  LogError("There is no picture \"{}\"", name);
  return nullptr;
}

bool HasPicture(std::string_view name) {
  const PictureIndex* index = TheIndex();
  return index && index->entries.contains(name);
}

std::vector<std::string> PictureNames(std::string_view prefix) {
  std::vector<std::string> names;
  if (const PictureIndex* index = TheIndex()) {
    for (const auto& [name, entry] : index->entries) {
      if (name.starts_with(prefix)) names.push_back(name);
    }
  }
  return names;
}

const Picture& WhitePicture() {
  static const Texture texture{.file = {}, .size = {1, 1}};
  static const Picture white{
      .name = "white", .texture = &texture, .uv = kWholeTexture, .size = {100, 100}};
  return white;
}

}  // namespace mv
