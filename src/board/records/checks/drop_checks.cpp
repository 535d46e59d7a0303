#include "board/records/checks/drop_checks.h"

namespace mv::BasicMatch3::checks {
namespace {

void CheckChances(const Field& list, const ChanceTable& table) {
  CheckEach(list, table, [](const Field& at, const DropChanceData& chance) {
    kCheckOwnDropType(at / "dropData", chance.dropData);
    CheckRange(at / "ratio", chance.ratio, 0, kMaxCount);
  });
}

}  // namespace

void CheckPlacedDrop(const Field& at, const DropData& drop, const LevelData& level) {
  kCheckOwnDropType(at, drop);
  if (drop.dropType == DropType::Random && level.randomDropChances.empty()) {
    at.Fail("is random, but randomDropChances is empty");
  }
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
