/*
 * Checks a level record before play and strips from it what lies off the board. ValidateForPlay
 * only reads: it runs the checks in a fixed order and throws at the first fault, starting with the
 * board's size, on which later arithmetic rests. ForgetStrayTiles changes the record and reports
 * nothing. The two are separate because an index off the board is not a fault, so a level can pass
 * the first and still need the second.
 */
#include "board/records/level_validation.h"

#include "board/records/checks/drop_checks.h"
#include "board/records/checks/element_checks.h"
#include "board/records/checks/tutorial_checks.h"
#include "foundation/level_type.h"
#include "foundation/records/booster.h"

namespace mv::BasicMatch3 {
namespace {

using namespace checks;

void CheckSize(const LevelData& level) {
  // Without zones both ends of the range are kWindowSize, so a single board must have exactly that
  // many rows and columns.
  const int largest = level.multiboard.empty() ? kWindowSize : kMaxBoardSize;
  CheckRange({"rowCount"}, level.rowCount, kWindowSize, largest);
  CheckRange({"columnCount"}, level.columnCount, kWindowSize, largest);
  // Both factors have passed their range checks, so the product is small and positive. An 8 x 8
  // board needs 64 tiles.
  if (const int count = level.rowCount * level.columnCount; std::ssize(level.tiles) != count) {
    Field{"tiles"}.Fail(fmt::format("expected {} tiles, not {}", count, level.tiles.size()));
  }
  CheckEach({"multiboard"}, level.multiboard, [&](const Field& at, const MultiboardZoneData& zone) {
    // Quotient and remainder are the row and column of the zone's bottom left tile. With 16
    // columns, start 8 is column 8 and just fits, while 9 would reach past the edge. Negative
    // starts are refused first, since -1 / 16 is 0 and -1 % 16 is -1, which would pass both other
    // tests.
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
    if (tile.tileType == TileType::Empty && tile.dropData.dropType != DropType::None) {
      (at / "dropData" / "dropType")
          .Fail(fmt::format("{} stands on an Empty tile", int(tile.dropData.dropType)));
    }
    CheckDropType(at / "generatorDropType", tile.generatorDropType);
    // The count stands for running animations, and a freshly loaded level has none that could
    // bring it down again.
    if (tile.lockLevel != 0) (at / "lockLevel").Fail("expected 0, or the turn would never end");
  });
  CheckEach({"gravityDirections"}, level.gravityDirections, [](const Field& at, const auto& entry) {
    using enum GravityDirection;
    CheckKnown(at / "gravityDirection", entry.gravityDirection, Left, Up);
  });
}

void CheckRats(const std::vector<RatData>& rats) {
  if (rats.size() != kRatCount) {
    Field{"rats"}.Fail(fmt::format("expected {} rats, not {}", kRatCount, rats.size()));
  }
  CheckEach({"rats"}, rats, [&](const Field& at, const RatData& rat) {
    CheckKnown(at / "ratType", rat.ratType, RatType::Type1, RatType::Stone);
    CheckRange(at / "zone", rat.zone, 1, kRatCount);
    // The count includes this rat itself, hence more than 1. With exactly kRatCount rats and zones
    // from 1 to kRatCount, refusing doubles leaves one rat in each zone.
    if (std::ranges::count(rats, rat.zone, &RatData::zone) > 1) (at / "zone").Fail("has two rats");
    CheckRange(at / "health", rat.health, 0, kMaxHealth);
  });
}

void CheckSettings(const LevelData& level) {
  CheckKnown({"levelType"}, level.levelType, LevelType::Normal, LevelType::SuperHard);
  CheckKnown({"catRecommended"}, CatType{level.catRecommended}, CatType::None, CatType::VanCat);
  CheckRange({"catGroup"}, level.catGroup, 0, 3);
  // GameManager takes 0 moves for a level that is already over.
  CheckRange({"movesCount"}, level.movesCount, 1, kMaxCount);
  CheckEach({"lockedPreGameBoosters"}, level.lockedPreGameBoosters,
            [](const Field& at, BoosterType type) {
              CheckKnown(at, type, BoosterType::None, BoosterType::TwoSingle);
            });
}

}  // namespace

void ValidateForPlay(const LevelData& level) {
  CheckSize(level);
  CheckTiles(level);
  CheckDropTables(level);
  CheckRats(level.rats);
  CheckElements(level);
  CheckSettings(level);
  CheckTutorialSteps(level);
}

void ForgetStrayTiles(LevelData& level) {
  // Measured against the tile list as it is now, so the tiles must be filled in before the call;
  // with none, every index is a stray.
  const auto isStray = [&](int tile) { return tile < 0 || tile >= std::ssize(level.tiles); };
  // Strays in these lists become empty slots instead of being erased, so the other records keep
  // their positions.
  const auto clearStrays = [&](auto&... lists) {
    (std::ranges::replace_if(
         lists, [&](const auto& slot) { return slot && isStray(slot->index); }, std::nullopt),
     ...);
  };
  clearStrays(level.obstacles, level.birdCages, level.ivys, level.grasses, level.ices,
              level.sealedPacks, level.orangeBaskets, level.chineseFireworks, level.moles,
              level.stones);
  for (std::optional<SnowData>& snow : level.snows) {
    // A snow record spans two tiles, and losing either one drops the whole record.
    if (snow && (isStray(snow->startTileIndex) || isStray(snow->endTileIndex))) snow.reset();
  }

  for (std::vector<int>* tiles : {&level.coconutTrees, &level.leaves, &level.notSpreadableTiles,
                                  &level.resins, &level.randomDiscoFlowers, &level.owlEggSeats}) {
    // Plain lists do get shorter, so later entries move up.
    std::erase_if(*tiles, isStray);
  }
  // The rat itself stays, as the level must keep its full number of rats.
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
