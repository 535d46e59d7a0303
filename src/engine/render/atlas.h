// Packs the textures that are being drawn into a few large pages, so that pictures from all over
// the content share a batch. It only keeps the books; the backend holds the texels.
//
// A picture is packed at the size it is drawn at, halved as often as fits. That does the work of
// mipmaps at half the cost of sampling, and a small window needs a quarter of the memory.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/picture.h"

namespace mv {

class Content;

/// Premultiplied. Throws, naming the file, if it is missing or damaged.
Bitmap LoadTexture(const Content& content, const Texture& texture);
/// With straight alpha, as programs outside the game take a picture.
Bitmap LoadStraightTexture(const Content& content, const Texture& texture);

/// The octagon around the texels of a texture that are not clear: the least and the most of x, y,
/// x + y and x - y over their centres, in texels from the top left. Outside it, and more than a
/// texel or two away, filtering samples nothing but clear texels.
struct Ink {
  Vec2 x, y, sum, difference;
  /// No texel lets anything through.
  bool isOpaque;
};

struct AtlasPage {
  int width;
  int height;
  /// One channel, for a page of glyphs.
  bool isDistanceField;
};

/// A texture's place on a page.
struct AtlasSlot {
  const Texture* texture;
  int halvings;
  int page;
  /// The corner of its texels, rim included.
  int x, y;
  /// Takes the texture's own coordinates to the page's.
  Vec2 uvOffset, uvScale;

  /// What belongs there: the texture inside a rim that repeats its edge. Throws if it cannot load.
  Bitmap LoadTexels(const Content& content) const;
};

class Atlas {
 public:
  Atlas();
  ~Atlas();

  /// Forgets everything if the pages have grown too many. What is still in use comes back.
  void BeginFrame();
  /// Where to sample for a quad that puts this many of the texture's texels on one pixel.
  const AtlasSlot& Place(const Texture& texture, float texelsPerPixel);
  const AtlasSlot& PlaceDistanceField(const Texture& texture);
  /// Found the first time it is asked for, by loading the texture. Null for a texture with no
  /// file, or none to load.
  const Ink* InkOf(const Texture& texture);

  /// Changes whenever the atlas forgets. Until then pages and slots are only ever added.
  int Generation() const { return generation_; }
  const std::vector<AtlasPage>& Pages() const { return pages_; }
  const std::vector<AtlasSlot>& Slots() const { return slots_; }

 private:
  static constexpr int kMostHalvings = 3;
  class Packer;

  const AtlasSlot& FindOrAdd(const Texture& texture, int halvings, bool isDistanceField);
  void Allot(AtlasSlot& slot, AtlasPage needed);

  std::vector<AtlasPage> pages_;
  std::vector<AtlasSlot> slots_;
  std::vector<std::unique_ptr<Packer>> packers_;
  /// One more than the slot's index, for each number of halvings.
  std::unordered_map<const Texture*, std::array<int, kMostHalvings + 1>> slotNumbers_;
  /// Outlives the generations: the texels do not change.
  std::unordered_map<const Texture*, std::optional<Ink>> inks_;
  int generation_ = 0;
  int framesInGeneration_ = 0;
  std::size_t byteLimit_ = 0;
};

}  // namespace mv
