/*
 * Loads textures and gives those being drawn a slot on a page, at a resolution near the one they
 * are shown at. Place and PlaceDistanceField go through FindOrAdd, which reuses a slot or has
 * Allot find room for a new one. Placing looks only at sizes; LoadTexels makes the texels later
 * and must halve and rim them just as FindOrAdd reckoned. BeginFrame totals the pages and, past a
 * limit, drops every slot and raises the generation, so it belongs before a frame's first
 * placement.
 */
#include "engine/render/atlas.h"

#include <stb_image.h>
#include <stb_rect_pack.h>
#include <zstd.h>

#include <map>
#include <memory>
#include <span>

#include "engine/content/content.h"

namespace mv {
namespace {

constexpr int kPageSide = 2048;
/// A texture larger than this would crowd the others out, and gets a page of its own.
constexpr int kLargestSharedArea = kPageSide * kPageSide / 6;
constexpr int kRim = 1;
constexpr std::size_t kByteBudget = 96 << 20;
/// Beyond this, plain filtering starts to skip texels.
constexpr float kMostTexelsPerPixel = 1.75f;

Bitmap LoadImage(const std::string& bytes) {
  int width = 0, height = 0, channels = 0;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> texels(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), bytes.size(), &width,
                            &height, &channels, sizeof(Pixel)),
      stbi_image_free);
  // An empty bitmap stands for failure here and in LoadPacked; for a file, LoadTexture notices the
  // wrong size and throws.
  if (!texels) return {};
  Bitmap bitmap(width, height);
  std::copy_n(reinterpret_cast<const Pixel*>(texels.get()), width * height, &bitmap.At(0, 0));
  return bitmap;
}

Bitmap LoadPacked(const std::string& bytes, Vec2 size) {
  Bitmap bitmap(size.x, size.y);
  const std::size_t length = sizeof(Pixel) * bitmap.Width() * bitmap.Height();
  if (ZSTD_decompress(&bitmap.At(0, 0), length, bytes.data(), bytes.size()) != length) return {};
  return bitmap;
}

// Rows and columns outside the picture are clamped to its nearest edge, corners included, so
// filtering at the border does not pick up a neighbour on the page. A 4 by 4 picture becomes 6 by
// 6.
Bitmap WithRim(const Bitmap& inner) {
  Bitmap outer(inner.Width() + 2 * kRim, inner.Height() + 2 * kRim);
  for (int y = 0; y < outer.Height(); ++y) {
    const Pixel* row = &inner.At(0, std::clamp(y - kRim, 0, inner.Height() - 1));
    std::copy_n(row, inner.Width(), &outer.At(kRim, y));
    outer.At(0, y) = row[0];
    outer.At(outer.Width() - 1, y) = row[inner.Width() - 1];
  }
  return outer;
}

}  // namespace

// Equal bytes give the same picture. Only the image's header is read here, for its size; null
// means the bytes are empty or in no format the decoder knows.
const Picture* PictureFromBytes(const std::string& bytes) {
  struct Entry {
    Texture texture;
    Picture picture;
  };
  // Drawn pictures are known by their address, so none is ever let go.
  static std::map<std::string, std::unique_ptr<Entry>> made;
  if (const auto found = made.find(bytes); found != made.end()) return &found->second->picture;
  int width = 0, height = 0, channels = 0;
  if (bytes.empty() || !stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                              bytes.size(), &width, &height, &channels)) {
    return nullptr;
  }
  auto entry = std::make_unique<Entry>();
  entry->texture = {.file = {}, .size = Vec2(width, height), .bytes = bytes};
  entry->picture = {.name = fmt::format("runtime/{}", made.size()),
                    .texture = &entry->texture,
                    .uv = {{0, 1}, {1, 0}},
                    .size = Vec2(width, height)};
  // Taken before the entry is moved into the map. The entry itself stays put on the heap, which
  // also keeps the picture's pointer to its texture good.
  const Picture* picture = &entry->picture;
  made.emplace(bytes, std::move(entry));
  return picture;
}

Bitmap LoadTexture(const Content& content, const Texture& texture) {
  if (!texture.bytes.empty()) return LoadImage(texture.bytes);
  if (texture.file.empty()) return Bitmap(1, 1, Pixel::From(kWhite));
  const std::string bytes = content.Read(texture.file);
  Bitmap bitmap =
      texture.file.ends_with(".texels") ? LoadPacked(bytes, texture.size) : LoadImage(bytes);
  if (Vec2(bitmap.Width(), bitmap.Height()) != texture.size) {
    throw std::runtime_error(texture.file + " is damaged");
  }
  return bitmap;
}

Bitmap LoadStraightTexture(const Content& content, const Texture& texture) {
  Bitmap bitmap = LoadTexture(content, texture);
  for (Pixel& pixel : std::span(&bitmap.At(0, 0), bitmap.Width() * bitmap.Height())) {
    // A clear texel has no colour to recover, and would divide by zero. Otherwise a channel of 64
    // at alpha 128 becomes 64 * 255 / 128 = 127.
    if (pixel.a == 0) continue;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
      *channel = *channel * 255 / pixel.a;
  }
  return bitmap;
}

Bitmap AtlasSlot::LoadTexels(const Content& content) const {
  Bitmap bitmap = LoadTexture(content, *texture);
  for (int i = 0; i < halvings; ++i) bitmap = bitmap.Halved();
  return WithRim(bitmap);
}

std::optional<Ink> FindInk(const Bitmap& texels) {
  constexpr float kFar = 1e9f;
  // Each range starts inside out, so the first texel found sets both its ends.
  Ink ink{{kFar, -kFar}, {kFar, -kFar}, {kFar, -kFar}, {kFar, -kFar}, true};
  const auto widen = [](Vec2& range, float value) {
    range = {std::min(range.x, value), std::max(range.y, value)};
  };
  bool any = false;
  for (int row = 0; row < texels.Height(); ++row) {
    const Pixel* pixels = &texels.At(0, row);
    ink.isOpaque = ink.isOpaque && std::all_of(pixels, pixels + texels.Width(),
                                               [](const Pixel& pixel) { return pixel.a == 255; });
    int first = 0, last = texels.Width() - 1;
    while (first <= last && pixels[first].a == 0) ++first;
    while (last >= first && pixels[last].a == 0) --last;
    if (first > last) continue;
    any = true;
    const float y = row + 0.5f;
    // Along one row y is fixed, so x, x + y and x - y all reach their extremes at the first and
    // last texel that is not clear; those between cannot widen anything.
    for (const float x : {first + 0.5f, last + 0.5f}) {
      widen(ink.x, x);
      widen(ink.sum, x + y);
      widen(ink.difference, x - y);
    }
    widen(ink.y, y);
  }
  if (!any) return std::nullopt;
  return ink;
}

/// The free room on one shared page.
class Atlas::Packer {
 public:
  // The context keeps pointers into the skyline, so a packer must not move once made; the atlas
  // holds each by unique_ptr. One node for each column lets the library pack without rounding
  // widths up.
  explicit Packer(int page) : page_(page) {
    stbrp_init_target(&context_, kPageSide, kPageSide, skyline_.data(), skyline_.size());
  }

  bool TryToFit(AtlasSlot& slot, int width, int height) {
    stbrp_rect rect{.w = width, .h = height};
    if (!stbrp_pack_rects(&context_, &rect, 1)) return false;
    slot.page = page_;
    slot.x = rect.x;
    slot.y = rect.y;
    return true;
  }

 private:
  int page_;
  stbrp_context context_;
  std::array<stbrp_node, kPageSide> skyline_;
};

Atlas::Atlas() = default;
Atlas::~Atlas() = default;

void Atlas::BeginFrame() {
  std::size_t bytes = 0;
  for (const AtlasPage& page : pages_) {
    bytes += page.width * page.height * (page.isDistanceField ? 1 : sizeof(Pixel));
  }
  // The limit follows what one frame needs, or a rich scene would be reloaded on every frame.
  if (framesInGeneration_ <= 1) byteLimit_ = std::max(kByteBudget, bytes + bytes / 2);
  // The limit was set while the generation had seen at most one frame: if that frame filled 100
  // MiB, it is 150 MiB. The four containers refer to each other by index and must be emptied
  // together. The inks depend on no page and stay.
  if (bytes > byteLimit_) {
    pages_.clear();
    slots_.clear();
    packers_.clear();
    slotNumbers_.clear();
    ++generation_;
    framesInGeneration_ = 0;
  }
  ++framesInGeneration_;
}

// Halves until a pixel spans at most 1.75 texels: 5 goes to 2.5, then 1.25, so two halvings. It
// stops early at the most halvings allowed, or when a side is under 2 and would vanish. The
// reference returned lasts only until another slot is added, which may move them all.
const AtlasSlot& Atlas::Place(const Texture& texture, float texelsPerPixel) {
  int halvings = 0;
  for (Vec2 size = texture.size; texelsPerPixel > kMostTexelsPerPixel; size /= 2) {
    if (halvings == kMostHalvings || std::min(size.x, size.y) < 2) break;
    texelsPerPixel /= 2;
    ++halvings;
  }
  return FindOrAdd(texture, halvings, false);
}

const AtlasSlot& Atlas::PlaceDistanceField(const Texture& texture) {
  return FindOrAdd(texture, 0, true);
}

const Ink* Atlas::InkOf(const Texture& texture) {
  // The entry is made before loading, so a texture that fails is remembered as having no ink and
  // is not loaded again. A wholly clear texture gives null too.
  const auto [found, isNew] = inks_.try_emplace(&texture);
  if (isNew && !texture.file.empty()) {
    try {
      found->second = FindInk(LoadTexture(TheContent(), texture));
    } catch (const std::exception&) {
      // Drawn as it is, and the loading will say what went wrong.
    }
  }
  return found->second ? &*found->second : nullptr;
}

const AtlasSlot& Atlas::FindOrAdd(const Texture& texture, int halvings, bool isDistanceField) {
  int& number = slotNumbers_[&texture][halvings];
  // A new entry starts at zero, which means no slot yet; that is why numbers run one above the
  // index.
  if (number > 0) return slots_[number - 1];

  // Shifting rounds down just as repeated halving of the bitmap does: 101 becomes 50, then 25.
  const int width = static_cast<int>(texture.size.x) >> halvings;
  const int height = static_cast<int>(texture.size.y) >> halvings;
  AtlasSlot& slot = slots_.emplace_back(AtlasSlot{.texture = &texture, .halvings = halvings});
  number = static_cast<int>(slots_.size());
  Allot(slot, {width + 2 * kRim, height + 2 * kRim, isDistanceField});
  const Vec2 pageSize(pages_[slot.page].width, pages_[slot.page].height);
  // The mapping skips the rim: at x = 10 on a 2048 page, a texture 100 wide covers 11/2048 to
  // 111/2048.
  slot.uvOffset = Vec2(slot.x + kRim, slot.y + kRim) / pageSize;
  slot.uvScale = Vec2(width, height) / pageSize;
  return slot;
}

void Atlas::Allot(AtlasSlot& slot, AtlasPage needed) {
  const int newPage = static_cast<int>(pages_.size());
  // The size includes the rim. The shared limit is 699050 texels, so 800 by 800 shares a page and
  // 900 by 900 does not. A slot alone on its page keeps its corner at zero.
  if (needed.isDistanceField || needed.width * needed.height > kLargestSharedArea ||
      std::max(needed.width, needed.height) > kPageSide) {
    slot.page = newPage;
    pages_.push_back(needed);
    return;
  }
  for (const auto& packer : packers_) {
    if (packer->TryToFit(slot, needed.width, needed.height)) return;
  }
  pages_.push_back({kPageSide, kPageSide, false});
  packers_.push_back(std::make_unique<Packer>(newPage));
  // This fits without a check, as the page is empty and neither side exceeds it.
  packers_.back()->TryToFit(slot, needed.width, needed.height);
}

}  // namespace mv
