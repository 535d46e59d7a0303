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

void CheckChances(const Field& list, const ChanceTable& table) {
  CheckEach(list, table, [](const Field& at, const DropChanceData& chance) {
    kCheckOwnDropType(at / "dropData", chance.dropData);
    CheckLayers(at / "dropData", chance.dropData);
    CheckRange(at / "ratio", chance.ratio, 0, kMaxCount);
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

}  // namespace mv::BasicMatch3::checks
