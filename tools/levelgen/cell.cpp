/*
 * Turns one token of a picture into marks with numbers, and writes what they mean into the level's
 * tables. The constructor fills the map of marks, Drop and Color read it, and AddTo uses both.
 * AddTo fills in a tile that must already exist and appends to the lists of what stands there.
 */
#include "levelgen/cell.h"

namespace mv::levelgen {
namespace {

using namespace BasicMatch3;

/// By `DropType`.
constexpr std::string_view kDropMarks = "_RYPBTG?=!-|*@fFceWw";
constexpr std::string_view kOtherMarks = ".#+^xugvrlsmhjibkKtoCan";
/// These take the tile's place until they are gone, if they ever go.
constexpr std::string_view kNoFloor = "#+ibkKtoanl";
constexpr std::string_view kNoDrop = "smhj";

constexpr int kUnlitFirework = 2;
constexpr int kMoleInside = 2;

}  // namespace

Cell::Cell(const std::string& token) {
  // A number belongs to the mark right before it: "Rg2" gives R 1 and g 2. A mark written twice
  // keeps its last number, and a token that starts with a digit is refused.
  for (std::size_t at = 0; at < token.size();) {
    const char mark = token[at++];
    if (kDropMarks.find(mark) == kDropMarks.npos && kOtherMarks.find(mark) == kOtherMarks.npos) {
      throw std::runtime_error(fmt::format("the mark '{}' in \"{}\" means nothing", mark, token));
    }
    const std::size_t end = std::min(token.find_first_not_of("0123456789", at), token.size());
    marks_[mark] = end > at ? std::stoi(token.substr(at, end - at)) : 1;
    at = end;
  }
}

bool Cell::HasAny(std::string_view marks) const {
  return std::ranges::any_of(marks, [this](char mark) { return Has(mark); });
}

DropType Cell::Color() const { return IsColor(Drop().dropType) ? Drop().dropType : DropType::None; }

DropData Cell::Drop() const {
  // The lowest drop type wins if a cell names several. The number reaches the drop only for a
  // special type other than the owl's egg; Chances reads a colour's number as its weight.
  for (int number = 0; number < kDropTypeCount; ++number) {
    if (!Has(kDropMarks[number])) continue;
    const DropType type{number};
    const bool hasLayers = IsSpecialDrop(type) && type != DropType::OwlEgg;
    return {type, hasLayers ? Number(kDropMarks[number]) : 0};
  }
  return {DropType::Random};
}

void Cell::AddTo(LevelData& level, int tile) const {
  TileData& data = level.tiles[tile];
  // An emptied tile holds no drop of its own, so a colour named beside ice, a cage or a cannon
  // goes into that thing's record below. With the marks of kNoDrop the floor stays, but the drop
  // keeps its default.
  data.tileType = HasAny(kNoFloor) ? TileType::Empty : TileType::Normal;
  if (!HasAny(kNoFloor) && !HasAny(kNoDrop)) data.dropData = Drop();
  data.isSpawner = Has('^');

  const auto stands = [&](std::string_view marks, ObstacleType type) {
    if (HasAny(marks)) level.obstacles.push_back(ObstacleData{tile, type});
    return HasAny(marks);
  };
  if (stands("ib", ObstacleType::Ice)) {
    // Where a cell has both, b outranks i and no drop is stored. Plain ice keeps its drop: "Ri2"
    // is R under 2 layers, and "i2" holds a random colour.
    level.ices.push_back(IceData{tile, Number(Has('b') ? 'b' : 'i'), Has('b'), false,
                                 Has('b') ? DropData{} : Drop()});
  }
  if (stands("kK", ObstacleType::BirdCage)) {
    level.birdCages.push_back(
        BirdCageData{tile, Number(Has('K') ? 'K' : 'k'), Has('K'), false, Color()});
  }
  if (stands("n", ObstacleType::Cannon)) level.cannons.push_back({tile, Color(), Number('n')});
  if (stands("g", ObstacleType::Grass)) level.grasses.push_back(GrassData{tile, Number('g')});
  if (stands("v", ObstacleType::Ivy)) level.ivys.push_back(IvyData{tile, Number('v')});
  if (stands("l", ObstacleType::Leaf)) level.leaves.push_back(tile);
  if (stands("hj", ObstacleType::ChineseFirework)) {
    level.chineseFireworks.push_back(ChineseFireworkData{tile, kUnlitFirework, Has('h')});
  }
  if (stands("m", ObstacleType::Mole)) level.moles.push_back(MoleData{tile, kMoleInside});
  if (stands("s", ObstacleType::Stone)) level.stones.push_back(StoneData{tile, Number('s')});
  if (Has('r')) level.resins.push_back(tile);
  if (Has('u')) level.owlEggSeats.push_back(tile);
}

}  // namespace mv::levelgen
