#include "board/records/level_validation.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "board/records/level_data.h"
#include "foundation/level_type.h"
#include "foundation/records/booster.h"

namespace mv::BasicMatch3 {
namespace {

// Far beyond any real level, and small enough that no sum overflows and no loop runs for long.
constexpr int kMaxCount = 9'999;
constexpr int kMaxHealth = 1'000'000;

/// A place in the record. It is spelled out only when something is wrong there.
struct Field {
  const char* name;
  const Field* parent = nullptr;
  int item = -1;

  Field operator/(const char* member) const { return {member, this}; }

  std::string Path() const {
    const std::string path = parent ? fmt::format("{}.{}", parent->Path(), name) : name;
    return item < 0 ? path : fmt::format("{}[{}]", path, item);
  }
  [[noreturn]] void Fail(std::string_view problem) const {
    throw LevelError(fmt::format("{}: {}", Path(), problem));
  }
};

template <class Number>
void CheckRange(const Field& at, Number value, int low, int high) {
  if (!(value >= low && value <= high)) {
    at.Fail(fmt::format("expected {} to {}, not {}", low, high, value));
  }
}

template <class Enum>
void CheckKnown(const Field& at, Enum value, Enum first, Enum last,
                std::initializer_list<int> unused = {}) {
  const int number = static_cast<int>(value);
  if (value < first || value > last || std::ranges::count(unused, number) > 0) {
    at.Fail(fmt::format("unknown value {}", number));
  }
}

template <class Item, class Checker>
void CheckEach(const Field& list, const std::vector<Item>& items, Checker check) {
  for (int i = 0; i < std::ssize(items); ++i) check(Field{list.name, list.parent, i}, items[i]);
}

template <class Record, class Checker>
void CheckEach(const Field& list, const Slots<Record>& slots, Checker check) {
  for (int i = 0; i < std::ssize(slots); ++i) {
    if (slots[i]) check(Field{list.name, list.parent, i}, *slots[i]);
  }
}

void CheckDropType(const Field& at, DropType type) {
  CheckKnown(at, type, DropType::None, DropType::DiscoFlowerEmpty);
}

constexpr auto kCheckOwnDropType = [](const Field& at, const auto& record) {
  CheckDropType(at / "dropType", record.dropType);
};

/// For a drop that is put on the board as the level says.
void CheckPlacedDrop(const Field& at, const DropData& drop, const LevelData& level) {
  kCheckOwnDropType(at, drop);
  if (drop.dropType == DropType::Random && level.randomDropChances.empty()) {
    at.Fail("is random, but randomDropChances is empty");
  }
}

void CheckChances(const Field& list, const ChanceTable& table) {
  CheckEach(list, table, [](const Field& at, const DropChanceData& chance) {
    kCheckOwnDropType(at / "dropData", chance.dropData);
    CheckRange(at / "ratio", chance.ratio, 0, kMaxCount);
  });
}

void CheckSize(const LevelData& level) {
  const int largest = level.multiboard.empty() ? kWindowSize : kMaxBoardSize;
  CheckRange({"rowCount"}, level.rowCount, kWindowSize, largest);
  CheckRange({"columnCount"}, level.columnCount, kWindowSize, largest);
  if (const int count = level.rowCount * level.columnCount; std::ssize(level.tiles) != count) {
    Field{"tiles"}.Fail(fmt::format("expected {} tiles, not {}", count, level.tiles.size()));
  }
  CheckEach({"multiboard"}, level.multiboard, [&](const Field& at, const MultiboardZoneData& zone) {
    if (zone.startIndex < 0 || zone.startIndex / level.columnCount > level.rowCount - kWindowSize ||
        zone.startIndex % level.columnCount > level.columnCount - kWindowSize) {
      (at / "startIndex").Fail("the zone does not fit on the board");
    }
  });
}

void CheckTiles(const LevelData& level) {
  CheckEach({"tiles"}, level.tiles, [&](const Field& at, const TileData& tile) {
    CheckKnown(at / "tileType", tile.tileType, TileType::Empty, TileType::Normal);
    kCheckOwnDropType(at / "dropData", tile.dropData);
    if (tile.tileType == TileType::Normal) CheckPlacedDrop(at / "dropData", tile.dropData, level);
    CheckDropType(at / "generatorDropType", tile.generatorDropType);
    if (tile.lockLevel != 0) (at / "lockLevel").Fail("expected 0, or the turn would never end");
  });
  CheckEach({"gravityDirections"}, level.gravityDirections, [](const Field& at, const auto& entry) {
    using enum GravityDirection;
    CheckKnown(at / "gravityDirection", entry.gravityDirection, Left, Up);
  });
}

void CheckDropTables(const LevelData& level) {
  CheckChances({"randomSameDropChances"}, level.randomSameDropChances);
  CheckChances({"randomDropChances"}, level.randomDropChances);
  CheckChances({"spawnerChances"}, level.spawnerChances);
  CheckEach(
      {"specificSpawnerChances"}, level.specificSpawnerChances,
      [](const Field& at, const auto& own) { CheckChances(at / "dropChances", own.dropChances); });
  CheckEach({"dropLimits"}, level.dropLimits, [](const Field& at, const DropLimitData& limit) {
    kCheckOwnDropType(at / "dropData", limit.dropData);
  });
  CheckEach({"spawnerPatterns"}, level.spawnerPatterns, [&](const Field& at, const auto& pattern) {
    using enum SpawnerPatternType;
    CheckKnown(at / "patternType", pattern.patternType, Once, ShuffleBefore);
    CheckEach(at / "dropDatas", pattern.dropDatas,
              [&](const Field& step, const DropData& drop) { CheckPlacedDrop(step, drop, level); });
  });
}

void CheckRats(const std::vector<RatData>& rats) {
  if (rats.size() != kRatCount) {
    Field{"rats"}.Fail(fmt::format("expected {} rats, not {}", kRatCount, rats.size()));
  }
  CheckEach({"rats"}, rats, [&](const Field& at, const RatData& rat) {
    CheckKnown(at / "ratType", rat.ratType, RatType::Type1, RatType::Stone);
    CheckRange(at / "zone", rat.zone, 1, kRatCount);
    if (std::ranges::count(rats, rat.zone, &RatData::zone) > 1) (at / "zone").Fail("has two rats");
    CheckRange(at / "health", rat.health, 0, kMaxHealth);
  });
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
  CheckEach({"sealedPacks"}, level.sealedPacks, [](const Field& at, const SealedPackData& pack) {
    using enum SealedPackDirection;
    CheckRange(at / "width", pack.width, 1, kMaxBoardSize);
    CheckRange(at / "height", pack.height, 1, kMaxBoardSize);
    CheckKnown(at / "direction", pack.direction, Horizontal, Vertical);
    CheckKnown(at / "type", pack.type, SealedPackType::Energy, SealedPackType::Fireworks);
  });
  CheckEach({"orangeBaskets"}, level.orangeBaskets, [](const Field& at, const auto& basket) {
    CheckRange(at / "level", basket.level, 0, 3);
    CheckRange(at / "count", basket.count, 1, 8);
  });
}

void CheckCollectors(const LevelData& level) {
  CheckEach({"snows"}, level.snows, kCheckOwnDropType);
  CheckEach({"cannons"}, level.cannons, kCheckOwnDropType);
  CheckEach({"orangutans"}, level.orangutans, [](const Field& at, const OrangutanData& orangutan) {
    const auto checkCount = [](const Field& in, auto count) {
      CheckRange(in, count, 0, kMaxCount);
    };
    kCheckOwnDropType(at, orangutan);
    checkCount(at / "powerUpCount", orangutan.powerUpCount);
    CheckEach(at / "powerUpChanceRatios", orangutan.powerUpChanceRatios, checkCount);
    CheckEach(at / "constantPowerUps", orangutan.constantPowerUps, checkCount);
    CheckEach(at / "powerUpTypes", orangutan.powerUpTypes, [](const Field& in, DropType type) {
      CheckKnown(in, type, DropType::SingleFirework, DropType::DiscoBall);
    });
  });
}

void CheckTutorialStep(const Field& at, const TutorialStepData& step) {
  using Highlight = TutorialHighlightedObjectType;
  using Moment = TutorialShowAfterType;
  CheckKnown(at / "actionType", step.actionType, TutorialActionType::Swap,
             TutorialActionType::UseBooster);
  CheckKnown(at / "showAfter", step.showAfter, Moment::Default, Moment::AfterRatAttack);
  CheckEach(at / "highlightedObjects", step.highlightedObjects,
            [](const Field& in, Highlight what) {
              CheckKnown(in, what, Highlight::Hammer, Highlight::Portal, {13});
            });
}

void CheckSettings(const LevelData& level) {
  CheckKnown({"levelType"}, level.levelType, LevelType::Normal, LevelType::SuperHard);
  CheckKnown({"catRecommended"}, CatType{level.catRecommended}, CatType::None, CatType::VanCat);
  CheckRange({"catGroup"}, level.catGroup, 0, 3);
  CheckRange({"movesCount"}, level.movesCount, 1, kMaxCount);
  CheckEach({"lockedPreGameBoosters"}, level.lockedPreGameBoosters,
            [](const Field& at, BoosterType type) {
              CheckKnown(at, type, BoosterType::None, BoosterType::TwoSingle);
            });
  CheckEach({"tutorialSteps"}, level.tutorialSteps, CheckTutorialStep);
}

}  // namespace

void ValidateForPlay(const LevelData& level) {
  CheckSize(level);
  CheckTiles(level);
  CheckDropTables(level);
  CheckRats(level.rats);
  CheckObstacles(level);
  CheckCollectors(level);
  CheckSettings(level);
}

void ForgetStrayTiles(LevelData& level) {
  const auto isStray = [&](int tile) { return tile < 0 || tile >= std::ssize(level.tiles); };
  const auto clearStrays = [&](auto&... lists) {
    (std::ranges::replace_if(
         lists, [&](const auto& slot) { return slot && isStray(slot->index); }, std::nullopt),
     ...);
  };
  clearStrays(level.obstacles, level.birdCages, level.ivys, level.grasses, level.ices,
              level.sealedPacks, level.orangeBaskets, level.chineseFireworks, level.moles,
              level.stones);
  for (std::optional<SnowData>& snow : level.snows) {
    if (snow && (isStray(snow->startTileIndex) || isStray(snow->endTileIndex))) snow.reset();
  }

  for (std::vector<int>* tiles : {&level.coconutTrees, &level.leaves, &level.notSpreadableTiles,
                                  &level.resins, &level.randomDiscoFlowers, &level.owlEggSeats}) {
    std::erase_if(*tiles, isStray);
  }
  for (RatData& rat : level.rats) std::erase_if(rat.attackTiles, isStray);
  std::erase_if(level.orangutans, [&](const OrangutanData& ape) { return isStray(ape.coord); });
  std::erase_if(level.cannons, [&](const CannonData& cannon) { return isStray(cannon.index); });
  std::erase_if(level.portals, [&](const PortalData& portal) {
    return isStray(portal.inIndex) || isStray(portal.outIndex);
  });

  for (int* target : {&level.pregameBoosterDiscoTargetTile, &level.pregameBoosterTripleTargetTile,
                      &level.pregameBoosterDoubleVerticalTargetTile,
                      &level.pregameBoosterDoubleHorizontalTargetTile}) {
    if (isStray(*target)) *target = kNoTile;
  }
}

}  // namespace mv::BasicMatch3
