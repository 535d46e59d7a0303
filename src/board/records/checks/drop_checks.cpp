#include "board/records/checks/drop_checks.h"

#include <set>

#include "board/drops/chance_table.h"

namespace mv::BasicMatch3::checks {
namespace {

/// A drop that takes a hit for each of its levels. The others' levels are never read.
struct Layers {
  DropType type;
  const char* name;
  int most;
};
constexpr Layers kLayeredDrops[] = {
    {DropType::Firefly, "firefly", 3},
    {DropType::Firefly4, "firefly", 3},
    {DropType::Cheese, "cheese", 2},
    {DropType::DiscoFlower, "disco flower", 4},
    {DropType::DiscoFlowerEmpty, "disco flower", 4},
};

void CheckLayers(const Field& at, const DropData& drop) {
  const auto layers = std::ranges::find(kLayeredDrops, drop.dropType, &Layers::type);
  if (layers == std::end(kLayeredDrops)) return;
  if (drop.level < 1) {
    (at / "level").Fail(fmt::format("{} is below the {}'s smallest, 1", drop.level, layers->name));
  }
  if (drop.level > layers->most) {
    (at / "level")
        .Fail(fmt::format("{} is above the {}'s largest, {}", drop.level, layers->name,
                          layers->most));
  }
}

/// For what a chance table gives: a drop, and not the word to draw one. Only the table of the
/// level's one random colour may give none, which leaves the colour to chance.
void CheckDrawnDrop(const Field& at, const DropData& drop, bool mayBeNone) {
  kCheckOwnDropType(at, drop);
  const DropType type = drop.dropType;
  if (type == DropType::Random || type == DropType::RandomSame) {
    (at / "dropType")
        .Fail(fmt::format("{} asks for another draw, and a table gives drops", int(type)));
  }
  if (type == DropType::None && !mayBeNone) (at / "dropType").Fail("0 is no drop");
  CheckLayers(at, drop);
}

void CheckChances(const Field& list, const ChanceTable& table, bool mayGiveNone = false) {
  CheckEach(list, table, [&](const Field& at, const DropChanceData& chance) {
    CheckDrawnDrop(at / "dropData", chance.dropData, mayGiveNone);
    // A share of the whole. Shares that add up to more leave the last entries undrawn.
    CheckRange(at / "ratio", chance.ratio, 0, 1);
  });
}

/// The kinds of drop that a table can give, by its rolls.
std::set<DropType> KindsDrawn(const ChanceTable& table) {
  std::set<DropType> kinds;
  for (int roll = 0; roll < kChanceRolls && !table.empty(); ++roll) {
    kinds.insert(table[EntryForRoll(table, roll)].dropData.dropType);
  }
  return kinds;
}

/// `RandomSame` stands for the one colour that the level draws for it.
std::set<DropType> KindsRepeated(const SpawnerPatternData& pattern, const LevelData& level) {
  std::set<DropType> kinds;
  for (const DropData& drop : pattern.dropDatas) {
    if (drop.dropType == DropType::Random) {
      kinds.merge(KindsDrawn(level.randomDropChances));
    } else {
      kinds.insert(drop.dropType);
    }
  }
  return kinds;
}

/// Unless the level lets only a few of them appear, or only two stand on the board at once.
bool CanMatchForever(DropType color, const LevelData& level) {
  constexpr int kMatch = 3;
  int boardLimit = 0, levelLimit = 0;
  for (const DropLimitData& limit : level.dropLimits) {
    if (limit.dropData.dropType != color) continue;
    boardLimit = limit.boardLimit;
    levelLimit = limit.levelLimit;
  }
  return levelLimit <= 0 && (boardLimit <= 0 || boardLimit >= kMatch);
}

/// The pattern that feeds the spawner for good, or -1. Of two for one spawner the later counts,
/// and one that ends hands the spawner on to the tables.
int RepeatedPattern(const LevelData& level, int tile) {
  int found = -1;
  for (int i = 0; i < std::ssize(level.spawnerPatterns); ++i) {
    if (level.spawnerPatterns[i] && level.spawnerPatterns[i]->index == tile) found = i;
  }
  if (found < 0) return -1;
  const SpawnerPatternData& pattern = *level.spawnerPatterns[found];
  const bool ends = pattern.patternType == SpawnerPatternType::Once || pattern.dropDatas.empty();
  return ends ? -1 : found;
}

/// The spawner's own table, or -1 if it draws from the level's.
int OwnTable(const LevelData& level, int tile) {
  const auto& tables = level.specificSpawnerChances;
  const auto own = std::ranges::find_if(tables, [&](const SpecificSpawnerChanceData& table) {
    return table.index == tile && !table.dropChances.empty();
  });
  return own == tables.end() ? -1 : static_cast<int>(own - tables.begin());
}

/// A spawner that is fed one colour matches what it makes, again and again, and the board never
/// comes to rest.
void CheckSpawnerFeeds(const LevelData& level) {
  for (int tile = 0; tile < std::ssize(level.tiles); ++tile) {
    if (level.tiles[tile].tileType != TileType::Normal || !level.tiles[tile].isSpawner) continue;
    const auto checkFeed = [&](const Field& at, const std::set<DropType>& kinds) {
      const DropType only = kinds.size() == 1 ? *kinds.begin() : DropType::None;
      if (only == DropType::RandomSame || (IsColor(only) && CanMatchForever(only, level))) {
        at.Fail(fmt::format("feeds the spawner at tile {} colour {} alone, which matches forever",
                            tile, int(only)));
      }
    };
    if (const int pattern = RepeatedPattern(level, tile); pattern >= 0) {
      checkFeed({"spawnerPatterns", nullptr, pattern},
                KindsRepeated(*level.spawnerPatterns[pattern], level));
    } else if (const int own = OwnTable(level, tile); own >= 0) {
      checkFeed({"specificSpawnerChances", nullptr, own},
                KindsDrawn(level.specificSpawnerChances[own].dropChances));
    } else {
      checkFeed({"spawnerChances"}, KindsDrawn(level.spawnerChances));
    }
  }
}

}  // namespace

void CheckPlacedDrop(const Field& at, const DropData& drop, const LevelData& level) {
  kCheckOwnDropType(at, drop);
  if (drop.dropType == DropType::Random && level.randomDropChances.empty()) {
    at.Fail("is random, but randomDropChances is empty");
  }
  CheckLayers(at, drop);
}

void CheckDropTables(const LevelData& level) {
  CheckChances({"randomSameDropChances"}, level.randomSameDropChances, /*mayGiveNone=*/true);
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
  CheckSpawnerFeeds(level);
}

}  // namespace mv::BasicMatch3::checks
