#include "board/records/checks/element_checks.h"

#include "board/records/checks/drop_checks.h"

namespace mv::BasicMatch3::checks {
namespace {

/// From the anchor at the top left, `width` tiles to the right and `height` down. Empty if that
/// does not fit on the board.
std::vector<int> Block(int anchor, int width, int height, const LevelData& level) {
  const int columns = level.columnCount;
  if (anchor % columns + width > columns || anchor / columns + 1 < height) return {};
  std::vector<int> tiles;
  for (int down = 0; down < height; ++down) {
    for (int right = 0; right < width; ++right) tiles.push_back(anchor - down * columns + right);
  }
  return tiles;
}

bool IsOnBoard(int tile, const LevelData& level) {
  return tile >= 0 && tile < std::ssize(level.tiles);
}

auto HitsUpTo(int most) {
  return
      [=](const Field& at, const auto& record) { CheckRange(at / "level", record.level, 1, most); };
}

void CheckObstacles(const LevelData& level) {
  CheckEach({"obstacles"}, level.obstacles, [](const Field& at, const ObstacleData& entry) {
    using enum ObstacleType;
    CheckKnown(at / "obstacleType", entry.obstacleType, None, Mole, {3, 11});
  });
  CheckEach({"grasses"}, level.grasses, HitsUpTo(3));
  CheckEach({"ivys"}, level.ivys, HitsUpTo(2));
  CheckEach({"stones"}, level.stones, HitsUpTo(2));
  CheckEach({"moles"}, level.moles, HitsUpTo(2));
  CheckEach({"birdCages"}, level.birdCages, HitsUpTo(4));
  CheckEach({"birdCages"}, level.birdCages, kCheckOwnDropType);
  CheckEach({"ices"}, level.ices, HitsUpTo(6));
  CheckEach({"ices"}, level.ices, [&](const Field& at, const IceData& ice) {
    CheckPlacedDrop(at / "dropData", ice.dropData, level);
  });
  CheckEach({"sealedPacks"}, level.sealedPacks, [&](const Field& at, const SealedPackData& pack) {
    using enum SealedPackDirection;
    CheckRange(at / "width", pack.width, 1, kMaxBoardSize);
    CheckRange(at / "height", pack.height, 1, kMaxBoardSize);
    CheckKnown(at / "direction", pack.direction, Horizontal, Vertical);
    CheckKnown(at / "type", pack.type, SealedPackType::Energy, SealedPackType::Fireworks);
    if (!IsOnBoard(pack.index, level)) return;
    const std::vector<int> tiles = Block(pack.index, pack.width, pack.height, level);
    if (tiles.empty()) at.Fail("does not fit on the board there");
    // It opens when the last grass under it is gone.
    if (std::ranges::none_of(tiles, [&](int tile) { return FindAt(level.grasses, tile); })) {
      at.Fail("lies over no grass, and would never open");
    }
  });
  CheckEach({"orangeBaskets"}, level.orangeBaskets, [](const Field& at, const auto& basket) {
    CheckRange(at / "level", basket.level, 0, 3);
    CheckRange(at / "count", basket.count, 1, 8);
  });
}

int AnchorOf(int tile) { return tile; }
template <class Record>
int AnchorOf(const Record& record) {
  if constexpr (requires { record.coord; }) {
    return record.coord;
  } else {
    return record.index;
  }
}
template <class Record>
int AnchorOf(const std::optional<Record>& slot) {
  return slot ? AnchorOf(*slot) : kNoTile;
}

template <auto kList>
std::vector<int> Anchors(const LevelData& level) {
  std::vector<int> anchors;
  for (const auto& record : level.*kList) anchors.push_back(AnchorOf(record));
  return anchors;
}

/// What stands on the board with an entry in `obstacles` for each tile it covers: a block that
/// reaches from its anchor at the top left to the right and down.
struct ElementKind {
  ObstacleType type;
  const char* list;
  /// The record's field that names the anchor; none for a list of tiles.
  const char* anchor;
  int width;
  int height;
  std::vector<int> (*anchors)(const LevelData&);
  /// Grass lies under a drop and ivy holds one; all else takes the drop's place.
  bool isOverDrop = false;
};

const ElementKind kElementKinds[] = {
    {ObstacleType::BirdCage, "birdCages", "index", 1, 1, Anchors<&LevelData::birdCages>},
    {ObstacleType::Ice, "ices", "index", 1, 1, Anchors<&LevelData::ices>},
    {ObstacleType::Grass, "grasses", "index", 1, 1, Anchors<&LevelData::grasses>, true},
    {ObstacleType::Ivy, "ivys", "index", 1, 1, Anchors<&LevelData::ivys>, true},
    {ObstacleType::Stone, "stones", "index", 1, 1, Anchors<&LevelData::stones>},
    {ObstacleType::Mole, "moles", "index", 1, 1, Anchors<&LevelData::moles>},
    {ObstacleType::ChineseFirework, "chineseFireworks", "index", 1, 1,
     Anchors<&LevelData::chineseFireworks>},
    {ObstacleType::Cannon, "cannons", "index", 1, 1, Anchors<&LevelData::cannons>},
    {ObstacleType::Leaf, "leaves", nullptr, 1, 1, Anchors<&LevelData::leaves>},
    {ObstacleType::OrangeBasket, "orangeBaskets", "index", 2, 2,
     Anchors<&LevelData::orangeBaskets>},
    {ObstacleType::CoconutTree, "coconutTrees", nullptr, 2, 2, Anchors<&LevelData::coconutTrees>},
    {ObstacleType::Orangutan, "orangutans", "coord", 2, 3, Anchors<&LevelData::orangutans>},
};

/// One of them, on the board. What stands off it is forgotten before play.
struct Element {
  const ElementKind* kind;
  int item;
  /// Empty if the block does not fit on the board.
  std::vector<int> tiles;

  [[noreturn]] void Fail(std::string_view problem) const {
    const Field record{kind->list, nullptr, item};
    kind->anchor ? (record / kind->anchor).Fail(problem) : record.Fail(problem);
  }
};

std::vector<Element> Elements(const LevelData& level) {
  std::vector<Element> elements;
  for (const ElementKind& kind : kElementKinds) {
    const std::vector<int> anchors = kind.anchors(level);
    for (int i = 0; i < std::ssize(anchors); ++i) {
      if (!IsOnBoard(anchors[i], level)) continue;
      elements.push_back({&kind, i, Block(anchors[i], kind.width, kind.height, level)});
    }
  }
  return elements;
}

/// The records say what stands where, and the entries in `obstacles` say it again tile by tile.
/// The two must agree, or the board would show one thing and play another.
void CheckRecordsAgainstEntries(const LevelData& level) {
  const std::vector<Element> elements = Elements(level);
  for (auto element = elements.begin(); element != elements.end(); ++element) {
    if (element->tiles.empty()) element->Fail("does not fit on the board there");
    for (const int tile : element->tiles) {
      const DropType drop = level.tiles[tile].dropData.dropType;
      if (!element->kind->isOverDrop && drop != DropType::None) {
        element->Fail(fmt::format("stands on tile {}, which holds drop {}", tile, int(drop)));
      }
      const auto isEntry = [&](const std::optional<ObstacleData>& entry) {
        return entry && entry->index == tile && entry->obstacleType == element->kind->type;
      };
      if (std::ranges::none_of(level.obstacles, isEntry)) {
        element->Fail(fmt::format("tile {} has no entry of its type, {}, in obstacles", tile,
                                  int(element->kind->type)));
      }
    }
    const auto overlaps = [&](const Element& other) {
      return other.kind == element->kind &&
             std::ranges::find_first_of(other.tiles, element->tiles) != other.tiles.end();
    };
    if (const auto other = std::find_if(elements.begin(), element, overlaps); other != element) {
      element->Fail(fmt::format("overlaps {}[{}]", other->kind->list, other->item));
    }
  }

  for (int i = 0; i < std::ssize(level.obstacles); ++i) {
    const std::optional<ObstacleData>& entry = level.obstacles[i];
    if (!entry || !IsOnBoard(entry->index, level)) continue;
    const Field at{"obstacles", nullptr, i};
    if (entry->obstacleType == ObstacleType::None) {
      (at / "obstacleType").Fail("0 stands for nothing");
    }
    // A branch has no record, and holds its tile for good: one over a drop would hold the drop.
    const auto kind = std::ranges::find(kElementKinds, entry->obstacleType, &ElementKind::type);
    if (kind == std::end(kElementKinds)) {
      if (const DropType drop = level.tiles[entry->index].dropData.dropType;
          drop != DropType::None) {
        at.Fail(fmt::format("stands on tile {}, which holds drop {}", entry->index, int(drop)));
      }
      continue;
    }
    // One given twice would outlast the thing that it stands for.
    const auto covers = [&](const Element& element) {
      return element.kind == &*kind && std::ranges::count(element.tiles, entry->index) > 0;
    };
    if (std::ranges::none_of(elements, covers)) {
      at.Fail(fmt::format("tile {} has nothing of type {} in {}", entry->index,
                          int(entry->obstacleType), kind->list));
    }
    if (const auto first = std::ranges::find(level.obstacles, entry);
        first != level.obstacles.begin() + i) {
      at.Fail(fmt::format("repeats obstacles[{}]", first - level.obstacles.begin()));
    }
  }
}

/// A collector takes drops of one colour, and is full after some.
void CheckCollected(const Field& at, DropType color, const char* countName, int count) {
  if (!IsColor(color)) (at / "dropType").Fail(fmt::format("{} is no colour", int(color)));
  CheckRange(at / countName, count, 1, kMaxCount);
}

void CheckCollectors(const LevelData& level) {
  CheckEach({"snows"}, level.snows, [](const Field& at, const SnowData& snow) {
    CheckCollected(at, snow.dropType, "targetCount", snow.targetCount);
  });
  CheckEach({"cannons"}, level.cannons, [](const Field& at, const CannonData& cannon) {
    CheckCollected(at, cannon.dropType, "dropCount", cannon.dropCount);
  });
  CheckEach({"orangutans"}, level.orangutans, [](const Field& at, const OrangutanData& orangutan) {
    const auto checkCount = [](const Field& in, auto count) {
      CheckRange(in, count, 0, kMaxCount);
    };
    CheckCollected(at, orangutan.dropType, "dropCount", orangutan.dropCount);
    checkCount(at / "powerUpCount", orangutan.powerUpCount);
    CheckEach(at / "powerUpChanceRatios", orangutan.powerUpChanceRatios, checkCount);
    CheckEach(at / "constantPowerUps", orangutan.constantPowerUps, checkCount);
    CheckEach(at / "powerUpTypes", orangutan.powerUpTypes, [](const Field& in, DropType type) {
      CheckKnown(in, type, DropType::SingleFirework, DropType::DiscoBall);
    });
  });
}

}  // namespace

void CheckElements(const LevelData& level) {
  CheckObstacles(level);
  CheckRecordsAgainstEntries(level);
  CheckCollectors(level);
}

}  // namespace mv::BasicMatch3::checks
