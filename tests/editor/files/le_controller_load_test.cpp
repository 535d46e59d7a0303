// The load into the editor's board, as the scene's start runs it.
#include <fstream>

#include "editor/editor_scene_fixture.h"
#include "editor/files/editor_level_files.h"
#include "editor/le_controller.h"
#include "editor/le_level_type.h"
#include "editor/le_pre_game_booster.h"
#include "editor/le_random_drop.h"
#include "editor/le_rat_data.h"
#include "editor/le_snow_controller.h"
#include "editor/le_ui_handle.h"
#include "editor/le_zone_data.h"
#include "editor/widgets/number_input.h"
#include "engine/content/content.h"
#include "engine/content/json.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "foundation/level_type.h"
#include "foundation/records/booster.h"
#include "platform/platform.h"
#include "support/temp_folder.h"

namespace mv::editor {
namespace {

using namespace BasicMatch3;

// Opens levels through the editor's whole scene, with the platform's data folder set to a
// temporary one. WriteOwn puts files there, where ReadEditorLevel looks before it turns to the
// shipped levels. A test then compares the record with the cells, inputs and panels of the scene's
// controller.
class EditorLoad : public EditorScene {
 protected:
  // Members are constructed before this body runs, so `data_` already has its path although it is
  // declared last.
  EditorLoad() { ThePlatform().dataFolder = data_.path.string(); }
  // This body runs before `data_` is destroyed, so the platform no longer points at the folder by
  // then.
  ~EditorLoad() override { ThePlatform().dataFolder.clear(); }

  /// The editor as a load of level `n` leaves it after the scene's reload.
  LE_Controller& OpenLevel(int n) {
    // These statics outlive a scene and are what its start reads, so they must be set before
    // LoadScene. With `isLevelTesting` left true, the start would take `testLevelData` instead of
    // level `n`.
    LE_Controller::levelNum = n;
    LE_Controller::isLevelTesting = false;
    TheWorld().RegisterScene(scenes::kLevelEditor, BuildLevelEditorScene);
    TheWorld().LoadScene(scenes::kLevelEditor);
    Tick(3);
    // Each load builds a new controller, so the one kept from an earlier load must be replaced,
    // and only after the ticks that let the load happen.
    controller_ = TheWorld().FindScene(scenes::kLevelEditor)->Get<LE_Controller>();
    return *controller_;
  }

  void WriteOwn(int n, std::string_view text) {
    std::filesystem::create_directories(EditorLevelsFolder());
    std::ofstream(EditorLevelPath(n)) << text;
  }

  static LevelData Shipped(std::string_view key) {
    // This is the record at its own size. ReadEditorLevel gives a level of another size already
    // moved onto the large board.
    return FromJson<LevelData>(TheContent().Read(fmt::format("levels/{}.json", key)));
  }

  /// Every element of `level` stands in its cell, and the level-wide values in their inputs.
  void ExpectBoardHolds(const LevelData& level, const std::string& name) {
    // The record must be in the coordinates of the open board, because its indexes are used
    // directly to find cells. A failed ASSERT here only leaves this function, so a caller that
    // should stop has to ask HasFailure.
    const LE_Controller& editor = *controller_;
    ASSERT_EQ(editor.tiles.size(), level.tiles.size()) << name;
    for (const TileData& tile : level.tiles) {
      const LE_TileData& cell = Cell(tile.index);
      // A hole under an obstacle, as the save writes one, shows as the tile the obstacle needs.
      const bool covered = cell.obstacleType != ObstacleType::None || cell.isResin;
      // A Normal tile must always show as Normal; a tile of another type is compared only when no
      // obstacle or resin covers it. An Empty tile under resin is thus let through, while an Empty
      // tile with nothing on it must be Empty in the cell.
      if (tile.tileType == TileType::Normal || !covered) {
        EXPECT_EQ(cell.tileType, tile.tileType) << name << " tile " << tile.index;
      }
      // Under ice the drop's type is left out of the comparison, but its level is still compared
      // below.
      if (!cell.isIce) {
        EXPECT_EQ(cell.dropType, tile.dropData.dropType) << name << tile.index;
      }
      EXPECT_EQ(cell.dropLevel, tile.dropData.level) << name << " tile " << tile.index;
      EXPECT_EQ(cell.isGenerator, tile.isGenerator) << name << " tile " << tile.index;
    }
    // Entries of these lists can be empty, so each one is tested before it is used. The cell comes
    // from the entry's own index, not from its place in the list.
    const auto each = [&](const auto& slots, auto&& check) {
      for (const auto& slot : slots) {
        if (slot) check(Cell(slot->index), *slot);
      }
    };
    each(level.ices, [&](const LE_TileData& cell, const IceData& ice) {
      EXPECT_TRUE(cell.isIce && cell.iceLevel == ice.level) << name << " ice " << ice.index;
    });
    each(level.grasses, [&](const LE_TileData& cell, const GrassData& grass) {
      EXPECT_TRUE(cell.isGrass && cell.grassLevel == grass.level) << name << " " << grass.index;
    });
    each(level.ivys, [&](const LE_TileData& cell, const IvyData& ivy) {
      EXPECT_TRUE(cell.isIvy && cell.ivyLevel == ivy.level) << name << " ivy " << ivy.index;
    });
    each(level.birdCages, [&](const LE_TileData& cell, const BirdCageData& cage) {
      EXPECT_TRUE(cell.isBirdCage && cell.birdLevel == cage.level) << name << " " << cage.index;
    });
    each(level.sealedPacks, [&](const LE_TileData& cell, const SealedPackData& pack) {
      EXPECT_TRUE(cell.isSealPackHead) << name << " pack " << pack.index;
      // A size without a type of its own in the editor would come out as None, as the 3 x 1 pack
      // does in ValuesTheEditorKeepsOtherwiseComeAsItKeepsThem. This line therefore also shows
      // that no level checked here has such a pack.
      EXPECT_NE(cell.sealedPackType, SealedPackEditor::None) << name << " pack " << pack.index;
    });
    each(level.stones, [&](const LE_TileData& cell, const StoneData& stone) {
      EXPECT_TRUE(cell.isStone && cell.stoneLevel == stone.level) << name << " " << stone.index;
    });
    each(level.moles, [&](const LE_TileData& cell, const MoleData& mole) {
      EXPECT_TRUE(cell.isMole && cell.moleLevel == mole.level) << name << " " << mole.index;
    });
    each(level.orangeBaskets, [&](const LE_TileData& cell, const OrangeBasketData& basket) {
      EXPECT_TRUE(cell.isOrangeBasket && cell.orangeBasketOrangeCount == basket.count) << name;
    });
    each(level.chineseFireworks, [&](const LE_TileData& cell, const ChineseFireworkData& fw) {
      EXPECT_TRUE(cell.isChineseFirework) << name << " firework " << fw.index;
    });
    each(level.obstacles, [&](const LE_TileData& cell, const ObstacleData& obstacle) {
      // Grass and ivy have lists of their own, checked above through `isGrass` and `isIvy`. The
      // return skips only this entry, since it leaves the lambda and not the whole function.
      if (obstacle.obstacleType == ObstacleType::Grass ||
          obstacle.obstacleType == ObstacleType::Ivy)
        return;
      EXPECT_NE(cell.obstacleType, ObstacleType::None) << name << " obstacle " << obstacle.index;
    });
    for (const CannonData& cannon : level.cannons) {
      EXPECT_TRUE(Cell(cannon.index).isCannon) << name << " cannon " << cannon.index;
    }
    for (const OrangutanData& ape : level.orangutans) {
      EXPECT_TRUE(Cell(ape.coord).isOrangutanHead) << name << " orangutan " << ape.coord;
      EXPECT_EQ(Cell(ape.coord).orangTotalDrop, ape.dropCount) << name;
    }
    for (const int tree : level.coconutTrees) EXPECT_TRUE(Cell(tree).isCoconutHead) << name;
    for (const int leaf : level.leaves) EXPECT_TRUE(Cell(leaf).isLeaf) << name;
    for (const int resin : level.resins) EXPECT_TRUE(Cell(resin).isResin) << name;
    for (const int nest : level.owlEggSeats) EXPECT_TRUE(Cell(nest).isOwlNest) << name;
    for (const int mark : level.notSpreadableTiles) EXPECT_TRUE(Cell(mark).isNotSpredable) << name;
    for (const int flower : level.randomDiscoFlowers) {
      EXPECT_TRUE(Cell(flower).isDiscoFlowerRandom) << name;
    }
    for (const PortalData& portal : level.portals) {
      EXPECT_TRUE(Cell(portal.inIndex).isPortalIn) << name << " portal " << portal.inIndex;
      // The cells do not name each other: both ends of a portal carry the same `portalIndex`, and
      // that is what pairs them.
      EXPECT_EQ(Cell(portal.outIndex).portalIndex, Cell(portal.inIndex).portalIndex) << name;
    }
    each(level.spawnerPatterns, [&](const LE_TileData& cell, const SpawnerPatternData& pattern) {
      EXPECT_TRUE(cell.isPatternSpawner) << name << " pattern " << pattern.index;
      // The loop runs over the record's drops, so further entries in the cell's pattern are not
      // looked at.
      for (std::size_t k = 0; k < pattern.dropDatas.size(); ++k) {
        EXPECT_EQ(cell.pattern16Drops.at(k), pattern.dropDatas[k].dropType) << name;
      }
    });
    for (const SpecificSpawnerChanceData& spawner : level.specificSpawnerChances) {
      EXPECT_TRUE(Cell(spawner.index).isSpecialSpawner) << name << " spawner " << spawner.index;
    }
    // Rats have no tile to be found by, so they are matched by position: the order in the record
    // must be the order of the editor's inputs.
    for (std::size_t k = 0; k < kRatCount; ++k) {
      const LE_RatData& rat = *editor.ratData[k];
      EXPECT_EQ(rat.ratType, static_cast<int>(level.rats[k].ratType)) << name << " rat " << k;
      EXPECT_EQ(rat.ratHP, level.rats[k].health) << name << " rat " << k;
      EXPECT_EQ(rat.ratCD, level.rats[k].coolDown) << name << " rat " << k;
      EXPECT_EQ(rat.ratBCD, level.rats[k].startCoolDown) << name << " rat " << k;
      EXPECT_EQ(rat.ratZone, level.rats[k].zone) << name << " rat " << k;
    }
    EXPECT_EQ(editor.movesCapacity, level.movesCount) << name;
    EXPECT_EQ(editor.star3Capacity, level.star3Capacity) << name;
    EXPECT_EQ(LE_Controller::catGroup, level.catGroup) << name;
    // Only zones that the record lists are compared; the values of the others are not checked.
    for (std::size_t j = 0; j < level.multiboard.size(); ++j) {
      const LE_ZoneData& zone = *editor.uiHandleRef->zones[j];
      EXPECT_EQ(zone.startIndex(), level.multiboard[j].startIndex) << name << " zone " << j;
      EXPECT_EQ(zone.endIndex(), level.multiboard[j].endIndex) << name << " zone " << j;
    }
    // The save carries over, from the record the load kept, what no input holds.
    ASSERT_TRUE(editor._levelData) << name;
    EXPECT_EQ(editor._levelData->catMainMenuData, level.catMainMenuData) << name;
    EXPECT_EQ(editor._levelData->tutorialSteps, level.tutorialSteps) << name;
  }

  TempFolder data_;
};

TEST_F(EditorLoad, EveryShippedLevelComesWholeOntoTheBoard) {
  for (int n = 1; n <= 960; ++n) {
    // The size is shared by all controllers and lasts from one level to the next. Setting it back
    // to small means that a large size after the load can only come from that load.
    LE_Controller::rows = LE_Controller::colums = kSmallBoardSize;
    OpenLevel(n);
    std::vector<std::string> problems;
    const LevelData level = *LE_Controller::ReadEditorLevel(n, problems);
    const std::string name = fmt::format("level {}", n);
    // The size is taken from the shipped record because `level` may already be on the large board,
    // where it would no longer tell a small level from a large one.
    const bool small = Shipped(fmt::format("level{}", n)).columnCount == kSmallBoardSize &&
                       Shipped(fmt::format("level{}", n)).rowCount == kSmallBoardSize;
    ASSERT_EQ(LE_Controller::colums, small ? kSmallBoardSize : kMultiboardSize) << name;
    ASSERT_EQ(LE_Controller::rows, LE_Controller::colums) << name;
    ExpectBoardHolds(level, name);
    // The snow areas come half a second after the load.
    Tick(40);
    // Only the number of areas is compared here, not where they lie.
    EXPECT_EQ(controller_->snowController->snowList.size(), level.snows.size()) << name;
    // Stops at the first level that fails, so that one cause does not print its lines for hundreds
    // of levels.
    if (HasFailure()) return;
  }
}

TEST_F(EditorLoad, ALevelThatCannotBeOpenedLeavesItsLinesAndTheBoardAsItWas) {
  LevelData tooLarge = Shipped("level81");
  tooLarge.rowCount = 31;
  LevelData twoRats = Shipped("level81");
  twoRats.rats.resize(2);
  twoRats.leaves = {99};
  WriteOwn(12, "{\"rowCount\": 8, \"tiles\": [");
  WriteOwn(13, ToJson(tooLarge));
  WriteOwn(14, ToJson(twoRats));

  LE_Controller& editor = Open(kSmallBoardSize);
  // A new board marked with one red drop: if a refused load rebuilt the board all the same, the
  // mark would be gone. The level number serves the same end, as Open leaves it at -1.
  Cell(5).dropType = DropType::Red;
  LE_UIHandle& handle = *editor.uiHandleRef;
  handle.SaveLoad_ButtonClicked();
  // What is typed, and the lines the panel must then show, in their order. The first three reach a
  // file and are refused for its content; the last never gets as far as a file.
  const struct {
    const char* typed;
    std::vector<std::string> lines;
  } cases[] = {
      {"12", {"level12.json: not valid JSON"}},
      {"13", {"level13.json: the board is 31 x 8, larger than 30 x 30"}},
      {"14",
       {"level14.json: leaves[0] is tile 99, off the 8 x 8 board",
        "level14.json: it holds 2 rats, not 4"}},
      {"twelve", {"The level number \"twelve\" is not a whole number"}},
  };
  for (const auto& c : cases) {
    handle.saveLoadLevelNoIF->SetText(c.typed);
    handle.SaveLoad_LoadClicked();
    // These are as many ticks as OpenLevel waits, so a reload that should not happen would have
    // taken place before the checks.
    Tick(3);
    // The same board, the same level.
    EXPECT_EQ(Cell(5).dropType, DropType::Red) << c.typed;
    EXPECT_EQ(LE_Controller::levelNum, -1) << c.typed;
    ASSERT_TRUE(editor.objError && editor.objError->IsActiveInHierarchy()) << c.typed;
    const std::string shown = editor.ErrorText->GetText();
    std::size_t at = 0;
    for (const std::string& line : c.lines) {
      // The search starts where the previous line was found, so the order counts: for level 14 the
      // leaf must be named before the rats.
      at = shown.find(line, at);
      EXPECT_NE(at, std::string::npos) << c.typed << ": " << line << " in " << shown;
    }
    // The panel has to be closed here, or the next case would find it still open and pass without
    // an error of its own.
    editor.CloseErrorClick();
  }

  // A save under a number that is none says so as a save, and writes nothing.
  handle.saveLoadLevelNoIF->SetText("twelve");
  handle.SaveLoad_SaveClicked();
  ASSERT_TRUE(editor.objError->IsActiveInHierarchy());
  EXPECT_EQ(ErrorTitle(editor), "The level cannot be saved");
  EXPECT_EQ(editor.ErrorText->GetText(), "The level number \"twelve\" is not a whole number");
  // This is the file that would appear if the typed text went into the name without being read as
  // a number.
  EXPECT_FALSE(std::filesystem::exists(EditorLevelsFolder() / "leveltwelve.json"));
  EXPECT_EQ(Cell(5).dropType, DropType::Red);
  editor.CloseErrorClick();

  // A number of its own opens it, at its size.
  LevelData own = Shipped("level400");
  own.movesCount = 41;
  WriteOwn(15, ToJson(own));
  handle.saveLoadLevelNoIF->SetText("15");
  handle.SaveLoad_LoadClicked();
  Tick(3);
  // `editor` belongs to the scene that was open before the load, so the new controller has to be
  // looked up.
  LE_Controller& reloaded = *TheWorld().FindScene(scenes::kLevelEditor)->Get<LE_Controller>();
  EXPECT_EQ(LE_Controller::levelNum, 15);
  EXPECT_EQ(reloaded.movesCapacity, 41);
  EXPECT_EQ(reloaded.textLevelNum->GetText(), "15");
}

// A return from a test play takes its board from `testLevelData`, not from a file. The scene is
// loaded by hand because both Open and OpenLevel would first set `isLevelTesting` to false.
TEST_F(EditorLoad, AWonTestPlayComesBackToTheBoardItTested) {
  LevelData tested = Shipped("level81");
  tested.movesCount = 19;
  LE_Controller::testLevelData = tested;
  LE_Controller::isLevelTesting = true;
  LE_Controller::levelNum = 0;
  TheWorld().RegisterScene(scenes::kLevelEditor, BuildLevelEditorScene);
  TheWorld().LoadScene(scenes::kLevelEditor);
  Tick(3);
  controller_ = TheWorld().FindScene(scenes::kLevelEditor)->Get<LE_Controller>();
  // The start uses the flag up, so that the next load of the scene is not taken for another return
  // from a test play.
  EXPECT_FALSE(LE_Controller::isLevelTesting);
  ExpectBoardHolds(tested, "the tested level");
  EXPECT_EQ(controller_->movesCapacity, 19);
}

TEST_F(EditorLoad, ValuesTheEditorKeepsOtherwiseComeAsItKeepsThem) {
  LevelData level = Shipped("level81");
  // A cell keeps its chances as whole percents, rounded to the nearest: 0.125 is 12.5 percent and
  // becomes 13, 0.124 becomes 12, and 0.3 becomes 30. The firefly's drop level decides which ratio
  // it goes to.
  level.specificSpawnerChances = {{3,
                                   {{{DropType::Red, -1}, 0.125f},
                                    {{DropType::Blue, -1}, 0.124f},
                                    {{DropType::Firefly, 2}, 0.3f}}}};
  // These ratios are percents already and lose their fraction instead of being rounded, so 33.9
  // becomes 33. The last of the constant power-ups is the disco's.
  level.orangutans = {{.dropType = DropType::Blue,
                       .dropCount = 4,
                       .coord = 40,
                       .powerUpChanceRatios = {33.9f, 1, 2, 3, 4},
                       .constantPowerUps = {1, 0, 0, 0, 2}}};
  // The editor's pack type follows from size and kind: a 4 x 2 pack of fireworks is RocketHorBig.
  // For 3 x 1 it has no type, so the cell is still marked as the head but its type stays None.
  level.sealedPacks = {
      SealedPackData{.index = 9, .width = 3, .height = 1},
      SealedPackData{.index = 10, .width = 4, .height = 2, .type = SealedPackType::Fireworks}};
  // Hero numbers run on from one group to the next: in group 2, number 6 turns on the third
  // switch.
  level.catRecommended = 6;
  level.catGroup = 2;
  // The editor's flags say that a booster is open, the reverse of this list: the two named here
  // come out as 0, and Triple, which is not named, as 1.
  level.lockedPreGameBoosters = {BoosterType::Disco, BoosterType::Double};
  level.delayCountPregameBoosters = 3;
  level.levelType = static_cast<LevelType>(2);
  // Unlike the chances of a single cell, these keep a fraction in their inputs: 0.155 shows as
  // 15.5. Cheese of level 3 has no input and must not land in that of another level, which is why
  // `cheese1IF` is expected to be empty.
  level.spawnerChances = {
      {{DropType::Red, -1}, 0.07f}, {{DropType::Cheese, 2}, 0.155f}, {{DropType::Cheese, 3}, 0.5f}};
  level.dropLimits = {{{DropType::Firefly, 1}, 4, 9}};
  WriteOwn(21, ToJson(level));
  LE_Controller::rows = LE_Controller::colums = kSmallBoardSize;
  LE_Controller& editor = OpenLevel(21);

  EXPECT_EQ(Cell(3).redRatio, 13);
  EXPECT_EQ(Cell(3).blueRatio, 12);
  EXPECT_EQ(Cell(3).firefly1_2Ratio, 30);
  EXPECT_EQ(Cell(40).orangSingleRatio, 33);
  EXPECT_EQ(Cell(40).orangDiscoConstant, 2);
  EXPECT_EQ(Cell(40).orangDropTypeIndex, 3);
  EXPECT_TRUE(Cell(9).isSealPackHead);
  EXPECT_EQ(Cell(9).sealedPackType, SealedPackEditor::None);
  EXPECT_EQ(Cell(10).sealedPackType, SealedPackEditor::RocketHorBig);
  EXPECT_TRUE(editor.catRecomm3->IsOn());
  EXPECT_EQ(editor.preGameBooster->boolDisco, 0);
  EXPECT_EQ(editor.preGameBooster->boolTriple, 1);
  EXPECT_EQ(editor.preGameBooster->boolDouble, 0);
  EXPECT_EQ(editor.preGameBooster->preGameBoosterDelay, 3);
  EXPECT_EQ(LE_Controller::levelType, 2);
  // A chance shows as the percent that reads back to it; a level the editor has no input for
  // is passed over.
  EXPECT_EQ(editor.redRatioIF->GetText(), "7");
  EXPECT_EQ(editor.cheese2If->GetText(), "15.5");
  EXPECT_EQ(editor.cheese1IF->GetText(), "");
  // A drop limit whatever its drop level.
  EXPECT_EQ(editor.fireflySingleBoardLimit, 4);
  EXPECT_EQ(editor.fireflySingleLevelLimit, 9);
}

TEST_F(EditorLoad, ALevelTypeTheButtonDoesNotKnowOpensAsNormalSoThatTheButtonCanChangeIt) {
  LevelData level = Shipped("level81");
  level.levelType = static_cast<LevelType>(9);
  WriteOwn(22, ToJson(level));
  // Starts from another type, so that the 0 expected below has to come from the load and cannot be
  // left over.
  LE_Controller::levelType = 1;
  LE_Controller::rows = LE_Controller::colums = kSmallBoardSize;
  LE_Controller& editor = OpenLevel(22);
  ASSERT_FALSE(editor.objError && editor.objError->IsActiveInHierarchy())
      << editor.ErrorText->GetText();
  EXPECT_EQ(LE_Controller::levelType, 0);
  EXPECT_EQ(editor.levelTypeCont->text->GetText(), "Normal");
  // From type 0 one click leads to type 1, which shows that the replaced value is one the button
  // can step on from.
  editor.levelTypeCont->LevelTypeChangeButtonClicked();
  EXPECT_EQ(LE_Controller::levelType, 1);
  EXPECT_EQ(editor.levelTypeCont->text->GetText(), "Hard");
}

TEST_F(EditorLoad, ABoosterListedTwiceAsLockedShowsLocked) {
  LevelData level = Shipped("level81");
  // Triple stands in the list twice because a load that flipped the switch for each entry would
  // lock it and then open it again. The flag must be 0 however often the booster is named.
  level.lockedPreGameBoosters = {BoosterType::Triple, BoosterType::Disco, BoosterType::Triple};
  WriteOwn(24, ToJson(level));
  LE_Controller::rows = LE_Controller::colums = kSmallBoardSize;
  const LE_PreGameBooster& boosters = *OpenLevel(24).preGameBooster;
  for (const auto& [flag, picture] : {std::pair{boosters.boolTriple, boosters.triple.Get()},
                                      {boosters.boolDisco, boosters.disco.Get()}}) {
    EXPECT_EQ(flag, 0);
    // The flag and the lock on the picture are separate states, so both are checked.
    EXPECT_TRUE(picture->GetNode().Find("Lock")->IsActiveSelf()) << "its switch shows it locked";
  }
  EXPECT_EQ(boosters.boolDouble, 1);
  EXPECT_FALSE(boosters.doublee->GetNode().Find("Lock")->IsActiveSelf());
}

TEST_F(EditorLoad, AHeroGroupTheButtonDoesNotKnowOpensAsTheFirstWithHeroesThatAreSome) {
  for (const int group : {0, 4}) {
    LevelData level = Shipped("level81");
    level.catGroup = group;
    level.catRecommended = 2;
    WriteOwn(23, ToJson(level));
    // The group is shared by all controllers. It starts at 2 so that the 1 expected below shows
    // that the load replaced it.
    LE_Controller::catGroup = 2;
    LE_Controller::rows = LE_Controller::colums = kSmallBoardSize;
    LE_Controller& editor = OpenLevel(23);
    EXPECT_EQ(LE_Controller::catGroup, 1) << group;
    EXPECT_EQ(editor.catGroupButtonText->GetText(), "Protectors") << group;
    // Turning a switch on must choose a hero that belongs to the group now open: the third switch
    // of group 1 gives number 3.
    editor.catPlay3->SetOn(true);
    EXPECT_EQ(LE_Controller::catPlay, 3) << group;
    // The button can move on from the replaced group, here from Protectors to Elders.
    editor.SetCatGroup(0);
    EXPECT_EQ(editor.catGroupButtonText->GetText(), "Elders") << group;
  }
}

TEST_F(EditorLoad, ANewMultiboardIsTheTemplateWhateverLevelWasOpen) {
  LE_Controller& editor = Open(kMultiboardSize);
  // 256 is four times 64, the number of cells in a zone of 8 x 8.
  EXPECT_EQ(CountCells(TileType::Normal), 256);
  EXPECT_EQ(editor.movesCapacity, 10);
  EXPECT_EQ(editor.ratData[0]->ratHP_IF->GetText(), "10");
  const LE_ZoneData& third = *editor.uiHandleRef->zones[2];
  // Both ends of a range belong to the zone: columns 10 to 17 and rows 0 to 7 are eight each.
  EXPECT_EQ(std::tuple(third.x1, third.x2, third.y1, third.y2, third.moveCount),
            std::tuple(10, 17, 0, 7, 0));
}

}  // namespace
}  // namespace mv::editor
