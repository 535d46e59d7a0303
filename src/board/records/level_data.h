// The whole definition of one level, as stored in content/levels/ and written by the editor.
// Play works on a copy of its own, and changes it as obstacles break, spread and are thrown.
#pragma once

#include <vector>

#include "board/records/element_data.h"
#include "board/records/slots.h"
#include "board/records/tile_data.h"
#include "board/records/tutorial_step_data.h"

namespace mv {
enum class BoosterType;
enum class LevelType;
}  // namespace mv

namespace mv::BasicMatch3 {

/// The level's hero recommendation, as handed to the hero selection.
struct CatMainMenuData {
  int catGroup = 0;
  int catRecommended = 0;
  std::vector<int> catGaugeCapacities;

  void Fields(JsonFields& field);
  bool operator==(const CatMainMenuData&) const = default;
};

inline constexpr int kCatsPerGroup = 3;

struct LevelData {
  LevelType levelType{};
  CatMainMenuData catMainMenuData;
  int catGroup = 0;        ///< 1 to 3.
  int catRecommended = 0;  ///< A `CatType`.
  /// The hero gauge's capacity, by the selected cat's place in its group.
  std::vector<int> catGaugeCapacities;

  ChanceTable randomSameDropChances;  ///< Drawn once, for every `RandomSame` drop of the level.
  ChanceTable randomDropChances;      ///< Drawn anew for each `Random` drop.
  ChanceTable spawnerChances;
  std::vector<DropLimitData> dropLimits;
  std::vector<SpecificSpawnerChanceData> specificSpawnerChances;
  Slots<SpawnerPatternData> spawnerPatterns;
  /// Empty means down everywhere.
  std::vector<GravityDirectionData> gravityDirections;
  Slots<ObstacleData> obstacles;

  int rowCount = 0;
  int columnCount = 0;
  std::vector<TileData> tiles;

  std::vector<RatData> rats;
  std::vector<OrangutanData> orangutans;
  std::vector<CannonData> cannons;
  std::vector<int> coconutTrees;  ///< The top left of each 2 x 2 body.
  std::vector<int> leaves;        ///< A leaf that has gone leaves `kNoTile`.
  std::vector<int> notSpreadableTiles;
  std::vector<int> resins;  ///< As at the start of the level.

  int movesCount = 0;
  int gaugeCapacity = 0;  ///< The editor's note; play uses `catGaugeCapacities`.
  int star2Capacity = 0;  ///< Little stars needed for the second star.
  int star3Capacity = 0;

  Slots<BirdCageData> birdCages;
  Slots<IvyData> ivys;
  Slots<GrassData> grasses;
  Slots<IceData> ices;
  Slots<SealedPackData> sealedPacks;
  int totalBirdCountInRandomCages = 0;
  int totalButterflyCountInRandomIces = 0;
  /// How many of `randomDiscoFlowers` hold a disco ball; 0 means all.
  int totalDiscoCountInRandomFlowers = 0;
  std::vector<int> randomDiscoFlowers;

  /// The zones of a large board, in the order of play. Empty for a single 8 x 8 board.
  std::vector<MultiboardZoneData> multiboard;
  std::vector<TutorialStepData> tutorialSteps;

  std::vector<BoosterType> lockedPreGameBoosters;
  /// Moves to make before the pre-game boosters are thrown.
  int delayCountPregameBoosters = 0;
  // Where each of them lands; `kNoTile` leaves it to chance.
  int pregameBoosterDiscoTargetTile = kNoTile;
  int pregameBoosterTripleTargetTile = kNoTile;
  int pregameBoosterDoubleVerticalTargetTile = kNoTile;
  int pregameBoosterDoubleHorizontalTargetTile = kNoTile;

  std::vector<int> owlEggSeats;
  Slots<OrangeBasketData> orangeBaskets;
  Slots<SnowData> snows;
  std::vector<PortalData> portals;
  Slots<ChineseFireworkData> chineseFireworks;
  Slots<MoleData> moles;
  Slots<StoneData> stones;

  void Fields(JsonFields& field);
  bool operator==(const LevelData&) const = default;
};

}  // namespace mv::BasicMatch3
