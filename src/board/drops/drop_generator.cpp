/*
 * Chooses the drops of one level, working directly on that level's data. The constructor fixes
 * what holds for the whole level: the colours for the show, the `RandomSame` drop, the limits and
 * the patterns at their first step. After that, a drop that is limited sends the search on to
 * another entry or the next source. Only `CountStartBoard` and `SpawnNewDropType` add to the
 * counts behind the level limits.
 */
#include "board/drops/drop_generator.h"

#include <algorithm>

#include "board/drops/chance_table.h"
#include "board/records/level_data.h"
#include "engine/core/random.h"

namespace mv::BasicMatch3 {
namespace {

/// Each redraw shifts share to the free entries, so a few are enough. A spawner that runs out of
/// them tries again in the next tick.
constexpr int kMaxRedraws = 100;

std::optional<DropData> Draw(const ChanceTable& table) {
  if (table.empty()) return std::nullopt;
  return table[DrawEntry(table)].dropData;
}

// A table with fewer than two colours is filled up to three, and the third then takes both last
// shares, half of all rolls. With more than four colours, only the first three and the last are
// used.
ChanceTable Normalize(const ChanceTable& spawnerChances) {
  std::vector<DropType> colors;
  for (const DropChanceData& entry : spawnerChances) {
    if (IsColor(entry.dropData.dropType)) colors.push_back(entry.dropData.dropType);
  }
  const std::size_t wanted = colors.size() < 2 ? 3 : 4;
  for (const DropType color : kColors) {
    if (colors.size() < wanted && std::ranges::count(colors, color) == 0) colors.push_back(color);
  }
  return {{{colors[0]}, 0.25f}, {{colors[1]}, 0.25f}, {{colors[2]}, 0.25f}, {{colors.back()}, 1}};
}

/// Leaves each spawner its last pattern, at its first drop, unless that pattern has none.
void PreparePatterns(Slots<SpawnerPatternData>& patterns) {
  for (std::optional<SpawnerPatternData>& pattern : patterns) {
    if (!pattern) continue;
    pattern->orderIndex = 0;
    if (FindAt(patterns, pattern->index) != &*pattern) ClearAt(patterns, pattern->index);
    // `SpawnNewDropType` reads `dropDatas[orderIndex]` without a check, so no pattern without
    // drops may stay.
    if (pattern->dropDatas.empty()) pattern.reset();
  }
}

}  // namespace

DropGenerator::DropGenerator(LevelData& level)
    : normalizedSpawnerChances(Normalize(level.spawnerChances)), level_(level) {
  DropData same = Draw(level.randomSameDropChances).value_or(DropData{});
  if (same.dropType == DropType::None) same = {RulesRandom().Pick(kColors), kNoDropLevel};
  randomSameDropType = same.dropType;
  randomSameDropLevel = same.level;

  // Assigning a limit also sets its `appeared` back to zero, so this must come before
  // `CountStartBoard`. A later limit for the same type replaces the earlier one.
  for (const DropLimitData& limit : level.dropLimits) {
    LimitOf(limit.dropData.dropType) = {.board = limit.boardLimit, .level = limit.levelLimit};
  }
  PreparePatterns(level.spawnerPatterns);
}

void DropGenerator::CountStartBoard() {
  for (const TileData& tile : level_.tiles) ++LimitOf(tile.dropData.dropType).appeared;
}

std::optional<DropData> DropGenerator::SpawnNewDropType(bool canNormalizeDropPossibilities,
                                                        int spawnerIndex) {
  if (canNormalizeDropPossibilities) return GenerateDropByNormalizedPossibilities();

  std::optional<DropData> drop;
  if (SpawnerPatternData* pattern = FindAt(level_.spawnerPatterns, spawnerIndex)) {
    // `ShuffleBefore` shuffles at the start of each round, and again if the first step was held
    // back, as the index is then still 0.
    if (pattern->patternType == SpawnerPatternType::ShuffleBefore && pattern->orderIndex == 0) {
      RulesRandom().Shuffle(pattern->dropDatas);
    }
    drop = Resolve(pattern->dropDatas[pattern->orderIndex]);
    // A `Random` step with an empty random table ends here: the chance tables are not asked, and
    // the pattern keeps its place.
    if (!drop) return std::nullopt;
    // A step that a limit holds back is offered again next time.
    if (IsLimited(*drop)) {
      drop.reset();
    } else {
      // This may remove a `Once` pattern, so the slot must not be read afterwards.
      Advance(*pattern);
    }
  }
  if (!drop) drop = GenerateDropBySpawnerChances(spawnerIndex);
  if (drop) ++LimitOf(drop->dropType).appeared;
  return drop;
}

std::optional<DropData> DropGenerator::Resolve(DropData drop) const {
  if (drop.dropType == DropType::Random) {
    const std::optional<DropData> drawn = GenerateRandomDrop();
    if (!drawn) return std::nullopt;
    drop = *drawn;
  }
  // Comes second because a random draw can itself give `RandomSame`.
  if (drop.dropType == DropType::RandomSame) {
    drop.dropType = randomSameDropType;
    drop.level = randomSameDropLevel;
  }
  return drop;
}

// A `ShufleAfter` pattern runs its first round in the written order and each later one shuffled.
void DropGenerator::Advance(SpawnerPatternData& pattern) {
  if (++pattern.orderIndex < std::ssize(pattern.dropDatas)) return;
  pattern.orderIndex = 0;
  if (pattern.patternType == SpawnerPatternType::ShufleAfter) {
    RulesRandom().Shuffle(pattern.dropDatas);
  } else if (pattern.patternType == SpawnerPatternType::Once) {
    RemoveSpawnerPattern(pattern.index);
  }
}

void DropGenerator::RemoveSpawnerPattern(int spawnerIndex) {
  ClearAt(level_.spawnerPatterns, spawnerIndex);
}

std::optional<DropData> DropGenerator::GenerateDropBySpawnerChances(int spawnerIndex) const {
  for (const SpecificSpawnerChanceData& own : level_.specificSpawnerChances) {
    if (own.index != spawnerIndex) continue;
    if (const std::optional<DropData> drop = DrawFromSpawnerTable(own.dropChances)) return drop;
  }
  return DrawFromGeneralTable();
}

std::optional<DropData> DropGenerator::DrawFromSpawnerTable(ChanceTable table) const {
  if (table.empty()) return std::nullopt;
  const int first = DrawEntry(table);
  if (!IsLimited(table[first].dropData)) return table[first].dropData;

  Rebalance(table, first);
  // The second draw is a starting point: the walk goes up from it to the first free entry. If it
  // finds none, the caller looks further, in the end in the general table.
  for (int i = DrawEntry(table); i < std::ssize(table); ++i) {
    if (!IsLimited(table[i].dropData)) return table[i].dropData;
  }
  return std::nullopt;
}

std::optional<DropData> DropGenerator::DrawFromGeneralTable() const {
  if (level_.spawnerChances.empty()) return std::nullopt;
  int drawn = DrawEntry(level_.spawnerChances);
  if (const DropData& drop = level_.spawnerChances[drawn].dropData; !IsLimited(drop)) return drop;

  ChanceTable table = level_.spawnerChances;
  // An entry with no share wins no roll, except the last, which has the rolls left over. Without
  // this test a table with no free entry would cost all the redraws.
  const auto canBeDrawn = [&](const DropChanceData& entry) {
    return (entry.ratio > 0 || &entry == &table.back()) && !IsLimited(entry.dropData);
  };
  if (std::ranges::none_of(table, canBeDrawn)) return std::nullopt;
  for (int i = 0; i < kMaxRedraws; ++i) {
    Rebalance(table, drawn);
    drawn = DrawEntry(table);
    if (!IsLimited(table[drawn].dropData)) return table[drawn].dropData;
  }
  return std::nullopt;
}

std::optional<DropData> DropGenerator::GenerateRandomDrop() const {
  return Draw(level_.randomDropChances);
}

std::optional<DropData> DropGenerator::GenerateDropByNormalizedPossibilities() const {
  return Draw(normalizedSpawnerChances);
}

void DropGenerator::SetRandomDropData(DropData& dropData) const {
  if (const std::optional<DropData> drawn = Resolve({DropType::Random})) {
    dropData.dropType = drawn->dropType;
    dropData.level = drawn->level;
  }
}

bool DropGenerator::HasReachedLevelLimit(DropType dropType) const {
  const Limit& limit = LimitOf(dropType);
  return limit.level > 0 && limit.appeared >= limit.level;
}

// Counted afresh on each call, so a drop that leaves the board makes room again, while the level
// limit keeps counting every appearance. A limit of 0 means there is none.
bool DropGenerator::HasReachedBoardLimit(DropType dropType) const {
  const auto holdsIt = [=](const TileData& tile) {
    return tile.tileType == TileType::Normal && tile.dropData.dropType == dropType;
  };
  const int limit = LimitOf(dropType).board;
  return limit > 0 && std::ranges::count_if(level_.tiles, holdsIt) >= limit;
}

bool DropGenerator::IsLimited(const DropData& drop) const {
  return HasReachedLevelLimit(drop.dropType) || HasReachedBoardLimit(drop.dropType);
}

}  // namespace mv::BasicMatch3
