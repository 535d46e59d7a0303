/*
 * Draws each kind of thing onto a sketch of the board and adds the design lines that go with it.
 * The generator picks entries from the table at the end and calls their draw functions in turn, so
 * what one has drawn limits the room for the next. Much of the drawing is done in the left half
 * and mirrored. A function that returns false may already have drawn something; the caller then
 * drops the whole sketch.
 */
#include "levelgen/elements.h"

namespace mv::levelgen {
namespace {

using Spot = Sketch::Spot;
constexpr int kHalf = Sketch::kSize / 2;
/// An ordinary drop that nothing else may be drawn over.
constexpr const char* kReserved = "..";

// The smallest of three limits wins. Strength 0 gives 1 from depth 1 on; strength 2 gives 2 at
// depth 1 and 3 at depth 2, if mostLayers allows. Strength stops at 2, so a mostLayers above 3
// changes nothing.
std::string Layered(const Brush& brush, std::string_view mark, int depth, int mostLayers) {
  return fmt::format("{}{}", mark,
                     std::min({depth + brush.strength / 2, 1 + brush.strength, mostLayers}));
}

// A lead may cover up to 24 cells and others up to 10, unless mostCells is lower: big fireflies
// stop at 12 even when they lead.
bool Wall(Brush& brush, std::string_view mark, int mostLayers, int mostCells = 24) {
  return brush.sketch.Stamp("wall", brush.isMain ? 8 : 4,
                            std::min(brush.isMain ? 24 : 10, mostCells),
                            [&](int depth) { return Layered(brush, mark, depth, mostLayers); });
}

bool Patch(Brush& brush, std::string_view mark, int mostLayers, int mostCells) {
  return brush.sketch.Stamp("patch", 6, mostCells,
                            [&](int depth) { return Layered(brush, mark, depth, mostLayers); });
}

// Only the anchor carries the thing's mark. The "+" cells keep its room, and LevelBuilder::AddBody
// works out the covered tiles from the anchor.
bool Body(Brush& brush, int width, int height, const std::string& anchor) {
  const std::optional<Spot> spot = brush.sketch.FindFooting(width, height);
  if (spot) brush.sketch.SetBody(*spot, width, height, anchor, "+");
  return spot.has_value();
}

void AddFeature(Brush& brush, const std::string& line) {
  brush.sketch.features.push_back(SplitWords(line));
}

bool Fireflies(Brush& brush, std::string_view mark) {
  if (!Wall(brush, mark, 3, 18)) return false;
  // A lead's fireflies also fall from above, as 6 percent of the spawner table, with 6 and then 8,
  // 12 or 16 as the two limits.
  if (brush.isMain) AddFeature(brush, fmt::format("falls {} 6 6 {}", mark, 8 + 4 * brush.strength));
  return true;
}

bool ColouredCages(Brush& brush) {
  // Cells of one depth share a colour, and the next depth takes the next colour round. With R Y P
  // B and first at 3, depth 1 wraps to R.
  const int first = brush.random.Range(0, int(brush.colors.size()));
  return brush.sketch.Stamp("wall", 6, brush.isMain ? 16 : 8, [&](int depth) {
    return Layered(brush, brush.colors[(first + depth) % brush.colors.size()] + "K", depth, 2);
  });
}

/// Butterflies lie deepest, under plain ice.
bool Butterflies(Brush& brush) {
  return brush.sketch.Stamp("wall", brush.isMain ? 10 : 4, brush.isMain ? 24 : 8, [&](int depth) {
    const bool isCover = depth == 1 && brush.isMain && brush.strength > 0;
    return Layered(brush, isCover ? "i" : "b", depth, 6);
  });
}

bool Packs(Brush& brush) {
  constexpr std::pair<int, int> kSizes[] = {{4, 2}, {2, 4}, {2, 1}, {1, 2}};
  int drawn = 0;
  for (int attempt = 0; attempt < 12 && drawn < (brush.isMain ? 2 : 1); ++attempt) {
    const bool isLarge = drawn == 0 && brush.isMain;
    const auto [width, height] = kSizes[(isLarge ? 0 : 2) + brush.random.Range(0, 2)];
    const Spot spot{brush.random.Range(0, kHalf), brush.random.Range(0, 4)};
    // A pack must lie in the left half, clear of its mirror image, or exactly in the middle. Width
    // 4 is centred at column 2, since 2 * 2 + 4 is 8; at column 1 it would overlap its own image
    // and is refused.
    const bool isCentred = 2 * spot.column + width == Sketch::kSize;
    if (!brush.sketch.IsFree(spot, width, height) || (spot.column + width > kHalf && !isCentred))
      continue;

    const std::string grass = Layered(brush, "g", 2, 3);
    brush.sketch.SetBody(spot, width, height, grass, grass);
    const char* type = drawn++ == 0 ? "fireworks" : "energy";
    for (const Spot corner : {spot, spot.Mirrored(width)}) {
      const Spot far{corner.column + width - 1, corner.row + height - 1};
      AddFeature(brush, fmt::format("pack {} {} {}", corner.Name(), far.Name(), type));
      // A centred pack is its own mirror image, so a second line would add the same pack twice.
      if (isCentred) break;
    }
  }
  return drawn > 0;
}

bool Chains(Brush& brush) {
  int drawn = 0;
  for (int attempt = 0; attempt < 12 && drawn < (brush.isMain ? 2 : 1); ++attempt) {
    const bool lies = brush.random.Value() < 0.5f;
    const int length = brush.random.Range(2, 4);
    const int width = lies ? length : 1, height = lies ? 1 : length;
    const std::optional<Spot> spot = brush.sketch.FindFooting(width, height);
    if (!spot) continue;
    // Each cell of a chain carries the mark itself, unlike a body with one anchor, and AddTo makes
    // a firework of each.
    brush.sketch.SetBody(*spot, width, height, lies ? "h" : "j", lies ? "h" : "j");
    ++drawn;
  }
  return drawn > 0;
}

bool Baskets(Brush& brush) {
  // Range leaves out its upper end, so C runs from 0 to strength. LevelBuilder adds 1 to it.
  const std::string basket =
      fmt::format("o{}C{}", brush.isMain ? 8 : 5, brush.random.Range(0, brush.strength + 1));
  if (!Body(brush, 2, 2, basket)) return false;
  // The first basket is already drawn, so it does not matter if this one finds no room.
  if (brush.isMain && brush.strength > 0) Body(brush, 2, 2, basket);
  return true;
}

bool Cannons(Brush& brush) {
  int drawn = 0;
  // Columns 0 and 2, or 1 and 3, are tried, each with its mirror image. A lead fails unless both
  // pairs fit; others stop after one pair.
  for (int column = brush.random.Range(0, 2); column < kHalf; column += 2) {
    const Spot spot = brush.sketch.Bottom(column);
    if (!brush.sketch.IsFree(spot) || (drawn > 0 && !brush.isMain)) continue;
    for (const Spot side : {spot, spot.Mirrored()}) {
      const std::string& color = brush.colors[drawn++ % brush.colors.size()];
      brush.sketch.Set(side, fmt::format("{}n{}", color, 12 + 3 * brush.strength));
    }
  }
  return drawn >= (brush.isMain ? 4 : 2);
}

bool Orangutans(Brush& brush) {
  const std::optional<Spot> spot = brush.sketch.FindFooting(2, 3);
  if (!spot) return false;
  const auto keeper = [&](int i) {
    return fmt::format("{}a{}", brush.colors[i], 12 + 3 * brush.strength);
  };
  brush.sketch.SetBody(*spot, 2, 3, keeper(0), "+");
  // Only the left side is painted again, at the top left cell, which is the body's anchor. So the
  // two mirrored keepers get different colours.
  brush.sketch.Set({spot->column, spot->row + 2}, keeper(1));
  AddFeature(brush, brush.random.Value() < 0.5f ? "throws ! - |" : "throws ! *");
  return true;
}

bool OwlEggs(Brush& brush) {
  int nests = 0;
  for (int column = 0; column < kHalf; ++column) {
    const Spot spot = brush.sketch.Bottom(column);
    if (!brush.sketch.IsFree(spot)) continue;
    brush.sketch.SetBoth(spot, "u");
    ++nests;
  }
  const Spot egg{brush.random.Range(1, kHalf), brush.random.Range(4, 6)};
  // Three free columns of the four mean at least 6 nests with the mirror image.
  if (nests < 3 || !brush.sketch.IsFree(egg)) return false;
  brush.sketch.SetBoth(egg, "e");
  AddFeature(brush, brush.isMain ? "falls e 8 4 12" : "falls e 4 2 5");
  return true;
}

/// What falls out of the bottom of one column comes back in at the top of another.
bool Portals(Brush& brush) {
  // The offset of 1 to 3 keeps the two columns apart: from 2 with offset 3 gives column 1.
  const int from = brush.random.Range(0, kHalf), to = (from + brush.random.Range(1, kHalf)) % kHalf;
  const Spot in = brush.sketch.Bottom(from), out = brush.sketch.Top(to);
  if (!brush.sketch.IsFree(in, 1, 3) || !brush.sketch.IsFree(out)) return false;
  // Cell reads ".." as the one mark '.', so a reserved cell still plays as a random colour.
  brush.sketch.SetBoth(in, kReserved);
  brush.sketch.SetBoth(out, kReserved);
  AddFeature(brush, fmt::format("portal {} {}", in.Name(), out.Name()));
  AddFeature(brush, fmt::format("portal {} {}", in.Mirrored().Name(), out.Mirrored().Name()));
  return true;
}

bool Generators(Brush& brush) {
  // '!' is listed twice, to be picked twice as often as each of the others.
  static constexpr std::string_view kMade = "!!|-*";
  const Spot top = brush.sketch.Top(brush.random.Range(0, kHalf));
  if (!brush.sketch.IsFree(top) || top.row < Sketch::kSize - 2) return false;
  brush.sketch.SetBoth(top, kReserved);
  const char made = brush.random.Pick(kMade);
  for (const Spot side : {top, top.Mirrored()}) {
    AddFeature(brush, fmt::format("generator {} {} 18", side.Name(), made));
  }
  return true;
}

/// Fireflies wait under the snow, so that melting it pays.
bool Snow(Brush& brush) {
  for (int attempt = 0; attempt < 12; ++attempt) {
    const int height = brush.random.Range(2, 4), width = 2 * brush.random.Range(1, 5);
    // An even width keeps the field centred: width 6 starts at column 1. A lead needs 12 cells, so
    // 4 by 2 is refused while 4 by 3 and 6 by 2 pass.
    const Spot spot{kHalf - width / 2, brush.sketch.Bottom(kHalf - width / 2).row};
    if (width * height < (brush.isMain ? 12 : 6) || !brush.sketch.IsFree(spot, width, height))
      continue;
    brush.sketch.SetBody(spot, width, height, "_", "_");
    // This has to come after the larger body, whose marks would otherwise replace the fireflies in
    // the bottom row.
    brush.sketch.SetBody(spot, width, 1, Layered(brush, "f", 1, 2), Layered(brush, "f", 1, 2));
    const Spot far{spot.column + width - 1, spot.row + height - 1};
    AddFeature(brush, fmt::format("snow {} {} {} {}", spot.Name(), far.Name(), brush.colors.back(),
                                  9 + 3 * brush.strength));
    return true;
  }
  return false;
}

// A name is also the key under which the generator looks up the lesson; without one the element
// has weight 0 and is not used. Fireflies and owls need a single board because their "falls" lines
// feed the one spawner table of the level.
constexpr Element kElements[] = {
    {"firefly", [](Brush& b) { return Fireflies(b, "f"); }, true, true},
    {"big_firefly", [](Brush& b) { return Wall(b, "F", 3, 12); }, true},
    {"ice", [](Brush& b) { return Wall(b, "i", 6); }},
    {"butterfly", Butterflies, true},
    {"cage", [](Brush& b) { return Wall(b, "K", 4, 18); }, true},
    {"coloured_cage", ColouredCages, true},
    {"grass", [](Brush& b) { return Patch(b, "g", 3, 20); }},
    {"pack", Packs, true},
    {"coconut", [](Brush& b) { return Body(b, 2, 2, "t"); }, true},
    {"basket", Baskets, true},
    {"cheese", [](Brush& b) { return Wall(b, "c", 2); }},
    {"stone", [](Brush& b) { return Wall(b, "s", 2, 8); }},
    {"leaf", [](Brush& b) { return Wall(b, "l", 1, 8); }},
    {"ivy", [](Brush& b) { return Patch(b, "v", 2, 10); }},
    {"resin", [](Brush& b) { return Patch(b, "r", 1, 10); }},
    {"mole", [](Brush& b) { return Wall(b, "m", 1, 10); }, true},
    {"chain", Chains, true},
    {"flower", [](Brush& b) { return b.sketch.Stamp("wall", 4, 6, [](int) { return "W3"; }); }},
    {"cannon", Cannons, true},
    {"orangutan", Orangutans, true},
    {"owl", OwlEggs, true, true},
    {"portal", Portals},
    {"generator", Generators},
    {"snow", Snow, true},
};

}  // namespace

std::span<const Element> Elements() { return kElements; }

}  // namespace mv::levelgen
