#include "board/records/checks/element_checks.h"

#include "board/records/checks/drop_checks.h"

namespace mv::BasicMatch3::checks {
namespace {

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
  CheckCollectors(level);
}

}  // namespace mv::BasicMatch3::checks
