/*
 * Feeds level texts to the loader and checks that good ones come back whole and bad ones are
 * refused with a message that says where the problem lies. RichLevel is the common starting point:
 * a test changes one thing in it, writes it as JSON and reads it back, usually through
 * ProblemWith. The expected messages carry list positions and tile numbers, so a change to
 * RichLevel can shift many of them. The later tests damage the text at random and load real files,
 * either by name over a tick or directly by path.
 */
#include "board/records/level_loader.h"

#include <filesystem>
#include <fstream>

#include "board/model/game_view_model.h"
#include "engine/content/json.h"
#include "engine/core/random.h"
#include "foundation/player/player_data_manager.h"
#include "support/board_picture.h"
#include "support/game_fixture.h"
#include "support/temp_folder.h"

namespace mv::BasicMatch3 {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// Has something in every list.
LevelData RichLevel() {
  BoardPicture picture = BoardPicture::AllRandom();
  // Tiles 0 to 4 are drawn and the tiles from 5 on stay random unless something below replaces
  // them. Several expected messages rely on this, such as the one that names tile 5 as the first
  // random tile.
  picture.Draw(0, {"#=@cw"}).Ivy(9).Grass(10, 3).Ice(11, 6).Stone(12).Leaf(13).Resin(14);
  // Whatever stands on tiles of its own has an entry on each.
  const std::pair<std::initializer_list<int>, ObstacleType> standing[] = {
      {{40}, ObstacleType::Cannon},
      {{41}, ObstacleType::BirdCage},
      {{42}, ObstacleType::ChineseFirework},
      {{43}, ObstacleType::Mole},
      {{58, 59, 50, 51}, ObstacleType::OrangeBasket},
      {{60, 61, 52, 53}, ObstacleType::CoconutTree},
      {{62, 63, 54, 55, 46, 47}, ObstacleType::Orangutan}};
  for (const auto& [tiles, type] : standing) {
    // The blank is drawn first because a tile under a standing object may hold no drop; the level
    // would be refused otherwise.
    for (const int tile : tiles) picture.Draw(tile, {"_"}).Obstacle(tile, type);
  }
  LevelData level = picture.Snow(18, 35).Zone(0, 3);
  level.levelType = LevelType::Hard;
  level.catMainMenuData = {2, 5, {1, 2, 3}};
  level.randomSameDropChances = EvenColors(3);
  level.dropLimits = {{{DropType::Cheese, 2}, 3, 9}};
  // Tile 56 gets a table of its own and tile 57 a pattern, which leaves 58 as the first spawner
  // fed by the common spawnerChances. The refusals for single colours name these three tiles.
  level.specificSpawnerChances = {{56, EvenColors(2)}};
  level.spawnerPatterns = {
      SpawnerPatternData{0, 57, {{DropType::Random}}, SpawnerPatternType::Loop}};
  level.gravityDirections = {{0, GravityDirection::Down}};
  level.rats[0].attackTiles = {4, 5};
  level.orangutans = {{DropType::Red, 5, 62, 2, {DropType::DiscoBall}, {1.5f}, {1}}};
  level.cannons = {{40, DropType::Blue, 8}};
  level.coconutTrees = {60};
  level.notSpreadableTiles = level.randomDiscoFlowers = level.owlEggSeats = {4, 5};
  level.birdCages = {BirdCageData{41, 2, true, true, DropType::Green}};
  level.sealedPacks = {SealedPackData{10, 2, 1, SealedPackDirection{1}, SealedPackType::Energy}};
  // The empty second slot has to survive writing and reading too, as the lists may have gaps.
  level.orangeBaskets = {OrangeBasketData{58, 2, 8}, std::nullopt};
  level.portals = {{5, 48}};
  level.chineseFireworks = {ChineseFireworkData{42, 2, true}};
  level.moles = {MoleData{43, 2}};
  level.lockedPreGameBoosters = {BoosterType::Disco};
  level.pregameBoosterTripleTargetTile = 20;
  level.tutorialSteps = {{TutorialActionType::Swap,
                          {1, 2},
                          {1, 2},
                          {TutorialHighlightedObjectType::Rat4},
                          "brief",
                          0.1f,
                          -2.5f,
                          TutorialShowAfterType::Default}};
  return level;
}

// Catches LevelError alone, so an exception of another type escapes and fails the test instead of
// passing for a refusal.
std::string ProblemWith(const std::string& json) {
  try {
    ParseLevel(json);
  } catch (const LevelError& error) {
    return error.what();
  }
  return "accepted";
}

/// A level's verdict after a change: "accepted", or how the refusal begins.
struct Verdict {
  const char* expected;
  void (*change)(LevelData&);
};

// Each change is applied to a fresh RichLevel, so the cases cannot affect one another. The level
// goes through its JSON text, which puts the reader and its checks under test together.
void ExpectVerdicts(std::initializer_list<Verdict> verdicts) {
  for (const auto& [expected, change] : verdicts) {
    LevelData level = RichLevel();
    change(level);
    EXPECT_THAT(ProblemWith(ToJson(level)), StartsWith(expected));
  }
}

using LevelLoaderTest = GameTest;

TEST_F(LevelLoaderTest, ALevelSurvivesWritingAndReading) {
  const std::string json = ToJson(RichLevel());
  EXPECT_TRUE(ParseLevel(json) == RichLevel());
  // Comparing the text as well catches a field that is written but left out of the comparison of
  // levels.
  EXPECT_EQ(ToJson(ParseLevel(json)), json);
}

TEST_F(LevelLoaderTest, MissingKeysKeepDefaultsAndUnknownOnesAreIgnored) {
  // FromJson only fills in the fields. The empty tiles and rats pass here, whereas ParseLevel
  // refuses a board that lacks its 64 tiles or 4 rats.
  const auto level = FromJson<LevelData>(R"({"powerUpStarCounts": [1], "multiboard": [{}],
      "randomSameDropChances": [], "randomDropChances": [], "spawnerChances": [], "dropLimits": [],
      "spawnerPatterns": [], "tiles": [], "rats": []})");
  EXPECT_EQ(level.pregameBoosterDiscoTargetTile, -1);
  EXPECT_EQ(level.multiboard.at(0), (MultiboardZoneData{0, 63, -1}));
}

TEST_F(LevelLoaderTest, ABadLevelIsRefusedWithTheFieldNamed) {
  // The changes are lambdas without captures, which convert to plain function pointers. In the
  // case that clears randomDropChances, tile 5 is named because it is the first tile that needs
  // that table.
  const std::pair<const char*, void (*)(LevelData&)> cases[] = {
      {"tiles: expected 64", [](LevelData& l) { l.tiles.pop_back(); }},
      {"columnCount", [](LevelData& l) { l.columnCount = 0; }},
      {"rats: expected 4", [](LevelData& l) { l.rats.pop_back(); }},
      {"rats[0].zone", [](LevelData& l) { l.rats[1].zone = 1; }},
      {"rats[2].ratType: unknown value 16", [](LevelData& l) { l.rats[2].ratType = RatType{16}; }},
      {"tiles[3].dropData.dropType", [](LevelData& l) { l.tiles[3].dropData = {DropType{20}}; }},
      {"tiles[3].lockLevel", [](LevelData& l) { l.tiles[3].lockLevel = 1; }},
      {"tiles[5].dropData: is random", [](LevelData& l) { l.randomDropChances.clear(); }},
      {"tiles[0].dropData.dropType: 16 stands on an Empty tile",
       [](LevelData& l) {
         l.tiles[0].dropData = {DropType::Cheese, 1};
       }},
      {"obstacles[0].obstacleType",
       [](LevelData& l) {
         l.obstacles[0] = {9, ObstacleType{3}};
       }},
      {"multiboard[0].startIndex", [](LevelData& l) { l.multiboard[0].startIndex = 1; }},
      {"ices[0].level", [](LevelData& l) { l.ices[0]->level = 7; }},
      {"specificSpawnerChances[0].dropChances[1].ratio",
       [](LevelData& l) { l.specificSpawnerChances[0].dropChances[1].ratio = -1; }},
  };
  for (const auto& [problem, spoil] : cases) {
    LevelData level = RichLevel();
    spoil(level);
    EXPECT_THAT(ProblemWith(ToJson(level)), StartsWith(problem));
  }

  EXPECT_THAT(ProblemWith("level"), StartsWith("not valid JSON"));
  std::string json = ToJson(RichLevel());
  // Turns the key into "xropLimits". The unknown key is ignored, so what gets reported is the
  // absence of the required one.
  json.replace(json.find("dropLimits"), 1, "x");
  EXPECT_EQ(ProblemWith(json), "dropLimits is missing");
}

TEST_F(LevelLoaderTest, ADropHasNoMoreLevelsThanItsKind) {
  using enum DropType;
  // The limits belong to the kind of drop: cheese has levels 1 to 2, while Firefly4 shares the
  // firefly's largest, 3, and DiscoFlowerEmpty the disco flower's, 4. The same rule holds for
  // tiles, ice, chance tables and patterns. Tile 24 serves as the target because it is an ordinary
  // random tile.
  ExpectVerdicts({
      {"tiles[24].dropData.level: 2147483647 is above the firefly's largest, 3",
       [](LevelData& l) {
         l.tiles[24].dropData = {Firefly, 2147483647};
       }},
      {"tiles[24].dropData.level: 0 is below the cheese's smallest, 1",
       [](LevelData& l) {
         l.tiles[24].dropData = {Cheese, 0};
       }},
      {"ices[0].dropData.level: 5 is above the disco flower's largest, 4",
       [](LevelData& l) {
         l.ices[0]->dropData = {DiscoFlower, 5};
       }},
      {"spawnerChances[2].dropData.level: 4 is above the firefly's largest, 3",
       [](LevelData& l) {
         l.spawnerChances[2].dropData = {Firefly4, 4};
       }},
      {"spawnerPatterns[0].dropDatas[0].level: 3 is above the cheese's largest, 2",
       [](LevelData& l) {
         l.spawnerPatterns[0]->dropDatas[0] = {Cheese, 3};
       }},
      {"accepted",
       [](LevelData& l) {
         l.tiles[24].dropData = {Firefly4, 3};
       }},
      {"accepted",
       [](LevelData& l) {
         l.tiles[24].dropData = {DiscoFlowerEmpty, 4};
       }},
      // Nothing reads the level of a plain drop.
      {"accepted",
       [](LevelData& l) {
         l.tiles[24].dropData = {Red, 99};
       }},
  });
}

TEST_F(LevelLoaderTest, AChanceTableGivesDropsInSharesOfTheWhole) {
  // Ratios are fractions, so 100 is refused rather than read as a percentage. An entry may not be
  // Random either, since drawing it would only call for another draw.
  ExpectVerdicts({
      {"spawnerChances[0].ratio: expected 0 to 1, not 100",
       [](LevelData& l) { l.spawnerChances[0].ratio = 100; }},
      {"randomDropChances[1].dropData.dropType: 7 asks for another draw",
       [](LevelData& l) { l.randomDropChances[1].dropData = {DropType::Random}; }},
      {"spawnerChances[1].dropData.dropType: 0 is no drop",
       [](LevelData& l) { l.spawnerChances[1].dropData = {}; }},
      // Shares beyond the whole leave the last entries fewer draws, or none, as the rule says.
      {"accepted", [](LevelData& l) { l.spawnerChances[0].ratio = 0.9f; }},
      // The level's one random colour is then left to chance.
      {"accepted", [](LevelData& l) { l.randomSameDropChances[0].dropData = {}; }},
  });
}

TEST_F(LevelLoaderTest, ASpawnerFedOneColourForGoodIsRefused) {
  using enum DropType;
  // With a ratio of 1 the first entry takes every draw and the others are never reached, so tile
  // 58 would get red for ever. RandomSame counts as a single colour too, because the whole level
  // shares one result.
  ExpectVerdicts({
      {"spawnerChances: feeds the spawner at tile 58 colour 1 alone",
       [](LevelData& l) { l.spawnerChances[0].ratio = 1; }},
      {"specificSpawnerChances[0]: feeds the spawner at tile 56 colour 2 alone",
       [](LevelData& l) {
         l.specificSpawnerChances[0].dropChances = {{{Yellow}, 1}};
       }},
      {"spawnerPatterns[0]: feeds the spawner at tile 57 colour 8 alone",
       [](LevelData& l) { l.spawnerPatterns[0]->dropDatas = {{RandomSame}}; }},
      // It runs out, or never makes three at once.
      {"accepted",
       [](LevelData& l) {
         l.spawnerChances[0].ratio = 1;
         // After 30 reds the level has no more to give, so the supply ends.
         l.dropLimits.push_back({.dropData = {Red}, .levelLimit = 30});
       }},
      {"accepted",
       [](LevelData& l) {
         l.spawnerChances[0].ratio = 1;
         // With at most 2 reds on the board, the spawner alone cannot complete a match of three.
         l.dropLimits.push_back({.dropData = {Red}, .boardLimit = 2});
       }},
      {"accepted",
       [](LevelData& l) {
         l.spawnerPatterns[0]->dropDatas = {{RandomSame}};
         // A pattern that runs once comes to an end, unlike the loop in RichLevel.
         l.spawnerPatterns[0]->patternType = SpawnerPatternType::Once;
       }},
      {"accepted",
       [](LevelData& l) {
         l.spawnerChances = {{{Red}, 0.5f}, {{Firefly, 1}, 0.5f}};
       }},
  });
}

TEST_F(LevelLoaderTest, ACollectorTakesOneColourAndIsFullAfterSomeDrops) {
  // An entry with default values is not enough for a cannon, since it names no colour. A disco
  // ball is a valid drop but no colour, so an orangutan cannot collect it.
  ExpectVerdicts({
      {"cannons[1]", [](LevelData& l) { l.cannons.push_back({}); }},
      {"cannons[0].dropType: 0 is no colour",
       [](LevelData& l) { l.cannons[0].dropType = DropType::None; }},
      {"snows[0].targetCount: expected 1 to 9999, not 0",
       [](LevelData& l) { l.snows[0]->targetCount = 0; }},
      {"orangutans[0].dropType: 13 is no colour",
       [](LevelData& l) { l.orangutans[0].dropType = DropType::DiscoBall; }},
  });
}

TEST_F(LevelLoaderTest, WhatStandsOnTheBoardHasItsEntriesAndNoDropUnderIt) {
  // Static, so that the lambdas below can use it without a capture; with one they would no longer
  // convert to the function pointer in Verdict.
  static const auto drop = [](LevelData& l, ObstacleType type, int tile) {
    std::erase(l.obstacles, std::optional<ObstacleData>({tile, type}));
  };
  // RichLevel has 23 obstacle entries: five coverings at 0 to 4, cannon 5, bird cage 6, firework
  // 7, mole 8, then 4 for the basket, 4 for the coconut tree and 6 for the orangutan. An added
  // entry therefore gets position 23. The check runs both ways: a body needs an entry on each of
  // its tiles, as the basket does on 50, and an entry for a bird cage needs the cage itself.
  ExpectVerdicts({
      {"birdCages[0].index: tile 41 has no entry of its type, 9",
       [](LevelData& l) { drop(l, ObstacleType::BirdCage, 41); }},
      {"orangeBaskets[0].index: tile 50 has no entry of its type, 16",
       [](LevelData& l) { drop(l, ObstacleType::OrangeBasket, 50); }},
      {"obstacles[6]: tile 41 has nothing of type 9 in birdCages",
       [](LevelData& l) { l.birdCages.clear(); }},
      {"birdCages[0].index: stands on tile 41, which holds drop 1",
       [](LevelData& l) { l.tiles[41].dropData = {DropType::Red}; }},
      {"obstacles[23].obstacleType: 0 stands for nothing",
       [](LevelData& l) { l.obstacles.push_back(ObstacleData{}); }},
      {"obstacles[23]: repeats obstacles[6]",
       [](LevelData& l) { l.obstacles.push_back(l.obstacles[6]); }},
      {"obstacles[23]: stands on tile 24, which holds drop 7",
       [](LevelData& l) {
         l.obstacles.push_back({{24, ObstacleType::BranchSingleAtTop}});
       }},
      {"accepted",
       [](LevelData& l) {
         // Tile 0 is an Empty tile and holds no drop, so the branch that was refused on tile 24
         // may stand here.
         l.obstacles.push_back({{0, ObstacleType::BranchSingleAtTop}});
       }},
      {"coconutTrees[0]: does not fit on the board there",
       [](LevelData& l) { l.coconutTrees = {63}; }},
      {"moles[1].index: overlaps moles[0]", [](LevelData& l) { l.moles.push_back(l.moles[0]); }},
      {"sealedPacks[0]: does not fit on the board there",
       [](LevelData& l) { l.sealedPacks[0]->height = 14; }},
      {"sealedPacks[0]: lies over no grass", [](LevelData& l) { l.sealedPacks[0]->index = 20; }},
  });
}

TEST_F(LevelLoaderTest, ATutorialStepAsksForWhatItLetsThePlayerDo) {
  using enum TutorialActionType;
  using Highlight = TutorialHighlightedObjectType;
  // Sets the highlighted tiles to the action tiles, so that a case meets the rule it is meant for
  // and not the one that action tiles must be highlighted.
  static const auto ask = [](LevelData& l, TutorialActionType action, std::vector<int> tiles,
                             std::vector<Highlight> objects = {}) {
    TutorialStepData& step = l.tutorialSteps[0];
    step.actionType = action;
    step.highlightedTiles = step.actionTiles = std::move(tiles);
    step.highlightedObjects = std::move(objects);
  };
  ExpectVerdicts({
      {"tutorialSteps[0].actionTiles: the step needs 2 tiles, not 1",
       [](LevelData& l) { ask(l, Swap, {1}); }},
      {"tutorialSteps[0].actionTiles: tiles 7 and 8 are not neighbours",
       [](LevelData& l) {
         // Tiles 7 and 8 follow each other in number but lie at opposite ends of two rows. The
         // accepted pair further down, 1 and 9, is one above the other.
         ask(l, Swap, {7, 8});
       }},
      {"tutorialSteps[0].actionTiles[1]: tile 2 is not among the highlightedTiles",
       [](LevelData& l) { l.tutorialSteps[0].highlightedTiles = {1}; }},
      {"tutorialSteps[0].actionTiles: the step needs 1 or 2 tiles, not 0",
       [](LevelData& l) { ask(l, DoubleClick, {}); }},
      {"tutorialSteps[0].highlightedObjects: names no booster to use",
       [](LevelData& l) { ask(l, UseBooster, {1}, {Highlight::Rat4}); }},
      {"tutorialSteps[0].actionTiles: the step needs 2 tiles, not 1",
       [](LevelData& l) { ask(l, UseBooster, {1}, {Highlight::Paw}); }},
      {"tutorialSteps[0].highlightedTiles[2]: expected 0 to 63, not 64",
       [](LevelData& l) { l.tutorialSteps[0].highlightedTiles.push_back(64); }},
      {"accepted", [](LevelData& l) { ask(l, ClickToContinue, {}); }},
      {"accepted",
       [](LevelData& l) {
         ask(l, Swap, {1, 9});
       }},
      {"accepted", [](LevelData& l) { ask(l, UseBooster, {20}, {Highlight::Hammer}); }},
  });
}

TEST_F(LevelLoaderTest, StrayTilesCountAsNothingThere) {
  // Positions off the board are dropped without a refusal, unlike a tree on tile 63, which is on
  // the board but does not fit. One stray end is enough: the snow from 0 to 900 does not even
  // cover tile 0, and the portal from 3 to 99 disappears.
  LevelData level = BoardPicture().Ivy(64).Grass(-3).Snow(0, 900);
  level.resins = level.randomDiscoFlowers = level.coconutTrees = {-1, 64};
  level.portals = {{3, 99}};
  const GameViewModel gvm(ParseLevel(ToJson(level)));
  EXPECT_FALSE(gvm.HasIvy(64) || gvm.HasSnow(0) || gvm.HasResinOnDrop(64));
  EXPECT_FALSE(gvm.CheckObstacleExistence(ObstacleType::Grass));
  EXPECT_TRUE(gvm.levelData.portals.empty() && gvm.levelData.coconutTrees.empty());
}

/// Damages the text, or more often gives one of its values a hostile one.
void Mutate(std::string& json, Random& random) {
  const char* hostile[] = {"-1", "0",    "1",  "7",   "8",    "63",    "64",         "2147483647",
                           "[]", "null", "{}", "0.5", "1e38", "\"x\"", "-2147483648"};
  // The place is picked anywhere in the text, so a hit can also fall inside a number and change
  // only its last digits.
  const int at = random.Range(0, static_cast<int>(json.size()));
  if (random.Range(0, 8) == 0) {
    // A stretch of text collapses into one arbitrary byte; replace stops at the end of the string
    // when the stretch would run past it.
    json.replace(at, random.Range(0, 40), 1, static_cast<char>(random.Range(0, 256)));
  } else if (const std::size_t number = json.find_first_of("-0123456789", at);
             number != json.npos) {
    // Replaces from the number up to the next comma or closing bracket, so "level":3, can become
    // "level":null, and stay valid JSON. That lets the damage get past the parser to the checks
    // behind it. Without a closing character the rest of the text is replaced.
    json.replace(number, json.find_first_of(",]}", number) - number, random.Pick(hostile));
  }
}

TEST_F(LevelLoaderTest, NoMutationOfAGoodFileCrashesOrHangs) {
  const std::string good = ToJson(RichLevel());
  // The tiles are most of the text, so the lists on either side of them get their own turns.
  const std::size_t tilesAt = good.find("\"tiles\""), ratsAt = good.find("\"rats\"");
  // The fixed seed repeats the same damage on each run, so a failure can be reproduced.
  Random random(4);
  int played = 0, refused = 0;
  for (int run = 0; run < 1500; ++run) {
    std::string parts[] = {good.substr(0, tilesAt), good.substr(tilesAt, ratsAt - tilesAt),
                           good.substr(ratsAt)};
    // Even runs get one mutation and odd runs two, each in a part picked at random.
    for (int i = 0; i <= run % 2; ++i) Mutate(random.Pick(parts), random);
    try {
      GameViewModel gvm(ParseLevel(parts[0] + parts[1] + parts[2]));
      // An accepted level must also be playable, so each spawner of the top row draws once from
      // the tables that may have been damaged.
      for (int spawner = 56; spawner < 64; ++spawner) gvm.drops.SpawnNewDropType(false, spawner);
      ++played;
    } catch (const LevelError&) {
      ++refused;
    }
  }
  // Guards the test itself: if nearly all texts were refused, or nearly all accepted, one of the
  // two paths would hardly be exercised.
  EXPECT_GT(played, 200);
  EXPECT_GT(refused, 200);
}

TEST_F(LevelLoaderTest, OnlyLevel34HasASecondVersion) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  player.SetPlayerLevel(34, false);
  EXPECT_EQ(LevelKey(34), "level34");
  // The flag changes the key of level 34 alone; level 7 is asked for while it is still set and
  // keeps its plain name.
  player.isNew34 = true;
  EXPECT_EQ(LevelKey(34), "level34a");
  EXPECT_EQ(LevelKey(7), "level7");
}

TEST(LoadLevel, FinishesOnALaterTickWithTheLevelOrAMessage) {
  const TempFolder temp;
  const std::filesystem::path& folder = temp.path;
  std::filesystem::create_directories(folder / "levels");
  // The stream is a temporary that closes at the end of the statement, so the whole file is on
  // disk before anything reads it.
  std::ofstream(folder / "levels/level1.json") << ToJson(RichLevel());
  std::ofstream(folder / "levels/level2.json") << "{}";
  Content content(folder);
  // LoadLevel takes only a name, so it finds the temporary folder through this engine, which has
  // to outlive the loads.
  const Engine engine(content, 1);

  // All three start before the single Tick, which is enough to finish them. Failures are reported
  // in the returned object and not thrown, so the caller has to look at error.
  const auto good = LoadLevel("level1"), bad = LoadLevel("level2"), missing = LoadLevel("level3");
  EXPECT_FALSE(good->isDone);
  Tick();
  EXPECT_TRUE(good->isDone && good->level == RichLevel());
  EXPECT_TRUE(bad->isDone && !bad->level);
  EXPECT_EQ(bad->error, "Cannot load level2: randomSameDropChances is missing");
  EXPECT_THAT(missing->error, HasSubstr("no file levels/level3.json"));
}

TEST(ReadLevelFromFile, ReadsALevelFileOrSaysWhichFileIsNoLevel) {
  const TempFolder temp;
  // The four bad paths fail in different ways: text cut in half, a file one byte over the limit, a
  // folder, and no file at all. The limit has to be what stops the long one or the blank text
  // behind it; either way the message must contain the path.
  const std::string good = temp.path / "good.json", cut = temp.path / "cut.json",
                    long_ = temp.path / "long.json", folder = temp.path,
                    none = temp.path / "none.json";
  const std::string json = ToJson(RichLevel());
  std::ofstream(good) << json;
  std::ofstream(cut) << json.substr(0, json.size() / 2);
  std::ofstream(long_) << std::string(kMaxLevelFileBytes + 1, ' ');
  EXPECT_TRUE(ReadLevelFromFile(good) == RichLevel());
  for (const std::string& path : {cut, long_, folder, none}) {
    try {
      ReadLevelFromFile(path);
      // Reached only when the read did not throw.
      ADD_FAILURE() << path << " was read";
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), HasSubstr(path));
    }
  }
}

}  // namespace
}  // namespace mv::BasicMatch3
