#include "board/records/checks/drop_checks.h"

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
}

}  // namespace mv::BasicMatch3::checks
