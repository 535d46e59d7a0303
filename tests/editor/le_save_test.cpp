/*
 * Drives the level editor's save path end to end, inside a temporary data folder. A test sets up a
 * board through the editor's cells, rats, zones and inputs and calls Play_SaveLevel, with a number
 * to write a file or with 0 for a test-play. It then compares the error panel, the taken-number
 * warning, the record from BoardRecord and the JSON on disk. A save under a taken number writes
 * nothing until one of the FileExistWarning methods answers it. The second fixture builds on the
 * first with an emptied 30 by 30 board and covers the cropped copy. LE_Controller's static members
 * outlive a board, so tests reset those they depend on.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "board/records/level_loader.h"
#include "editor/editor_scene_fixture.h"
#include "editor/files/editor_level_files.h"
#include "editor/le_pre_game_booster.h"
#include "editor/le_random_drop.h"
#include "editor/le_rat_data.h"
#include "editor/le_snow_controller.h"
#include "editor/le_ui_handle.h"
#include "editor/le_zone_data.h"
#include "editor/widgets/number_input.h"
#include "engine/content/json.h"
#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "engine/ui/text_field.h"
#include "foundation/general_helper.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/records/booster.h"
#include "support/temp_folder.h"

namespace mv::editor {
namespace {

namespace fs = std::filesystem;
using namespace BasicMatch3;

class SaveTest : public EditorScene {
 protected:
  // Runs before a test opens a board, so level paths already resolve inside the temporary folder.
  // Members are built before this body, so folder_ is ready although it is declared last.
  SaveTest() { platform.dataFolder = folder_.path.string(); }

  /// A board that passes every check: rats with health, random chances and spawner chances that
  /// add up to 100.
  LE_Controller& OpenSaveable(int size) {
    LE_Controller& editor = Open(size);
    RunFor(0.6f);
    // Health above 0 satisfies the rat check, and the zone numbers count from 1 where the rats
    // count from 0.
    for (std::size_t k = 0; k < editor.ratData.size(); ++k) {
      editor.ratData[k]->ratHP = 10;
      editor.ratData[k]->ratZone = static_cast<int>(k) + 1;
    }
    // The ratios are fractions of 1: 0.5 + 0.5 makes the 100 that the check asks for, while a
    // fresh board's total fails it.
    editor.randomDrop->ShowRatios({0.5f, 0.5f, 0, 0, 0, 0});
    // Emptied first, so that no colour the scene filled in adds to red's 100 and pushes the
    // spawner total past it.
    ClearSpawnerInputs(editor);
    Input(editor, &LE_Controller::redRatioIF).SetText("100");
    // Stands for a chosen hero: without it Play_SaveLevel(0) returns before the checks run.
    editor.canPlay = true;
    return editor;
  }

  /// The controller's input, made when the scene has none.
  TextField& Input(LE_Controller& editor, Ref<TextField> LE_Controller::*field) {
    if (!(editor.*field)) {
      Node& panels = *TheWorld().FindScene(scenes::kLevelEditor)->Find("Panels");
      // Stored in the controller's own member, so its checks and BoardRecord read what the test
      // types, and a later call returns the same input.
      editor.*field = AddRect(panels, "Input").GetNode().Add<TextField>();
    }
    return *(editor.*field);
  }

  // Sets the six colour inputs to blank, which adds nothing to the spawner total. Inputs the scene
  // lacks are skipped, not created, and the cheese, firefly and firework inputs are left as they
  // are.
  static void ClearSpawnerInputs(LE_Controller& editor) {
    for (Ref<TextField> LE_Controller::*field :
         {&LE_Controller::redRatioIF, &LE_Controller::yellowRatioIF, &LE_Controller::purpleRatioIF,
          &LE_Controller::blueRatioIF, &LE_Controller::turquoiseRatioIF,
          &LE_Controller::greenRatioIF}) {
      if (editor.*field) (editor.*field)->SetText("");
    }
  }

  // Splits the panel's text at its blank lines. Each problem ends with one, so for "a\n\nb\n\n"
  // the start moves past the last separator to the end of the text and the loop stops with two
  // lines and no empty third.
  std::vector<std::string> ErrorLines() const {
    std::vector<std::string> lines;
    const std::string text = controller_->ErrorText->GetText();
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = text.find("\n\n", at);
      // With no separator left, end is npos and the count becomes huge; substr cuts it at the end
      // of the text, so an unterminated last line is still returned whole.
      lines.push_back(text.substr(at, end - at));
      if (end == std::string::npos) break;
      at = end + 2;
    }
    return lines;
  }
  bool ErrorShown() const { return controller_->objError->IsActiveInHierarchy(); }

  // Parses a saved file back into a record, so tests compare values and not JSON text. A file that
  // cannot be opened reads as an empty string, which goes to FromJson as it is.
  static LevelData ReadFile(const fs::path& path) {
    std::ifstream in(path);
    return FromJson<LevelData>(std::string(std::istreambuf_iterator<char>(in), {}));
  }

  TempFolder folder_;
};

TEST_F(SaveTest, AFreshBoardFailsWithTheLinesOfItsTemplateInOrderAndNothingIsWritten) {
  LE_Controller& editor = Open(8);
  RunFor(0.6f);
  editor.Play_SaveLevel(1);
  EXPECT_TRUE(ErrorShown());
  // One empty chance table gives two lines: a total of 0 is both not above 0 and not 100, and the
  // first failure does not stop the second check.
  EXPECT_EQ(ErrorLines(), (std::vector<std::string>{
                              "*Check rat HPs (Input field <= 0)",
                              "*Check random drop chances (total chance <= 0)",
                              "*Check random drop chances (total chance != 100)",
                          }));
  // The last line carries its blank line too, and ErrorLines relies on that to tell where a line
  // ends.
  EXPECT_EQ(editor.ErrorText->GetText().substr(editor.ErrorText->GetText().size() - 2), "\n\n");
  EXPECT_FALSE(fs::exists(EditorLevelPath(1)));
  editor.CloseErrorClick();
  EXPECT_FALSE(ErrorShown());

  // A test-play runs the same checks once a hero is chosen, and hands nothing over.
  LE_Controller::testLevelData.reset();
  editor.canPlay = false;
  editor.Play_SaveLevel(0);
  EXPECT_FALSE(ErrorShown()) << "no hero, no test-play, and no checks";
  editor.canPlay = true;
  editor.Play_SaveLevel(0);
  EXPECT_EQ(ErrorLines().size(), 3u);
  EXPECT_FALSE(LE_Controller::testLevelData);
}

// The check for a playable level has two outcomes: it stops a test-play, but a numbered save is
// still written and only warns, so unfinished work can be kept.
TEST_F(SaveTest, ALevelThePlayWouldRefuseIsSavedWithAWarningButNotTestPlayed) {
  LE_Controller& editor = OpenSaveable(8);
  PlayerDataManager& player = PlayerDataManager::Instance();
  // Recognisable values: if the refused test-play had begun to set up its own player, the level,
  // the gems or the cheat flag below would differ.
  player.SetPlayerLevel(120, true);
  player.SetGemCountForCheats(12);
  ASSERT_FALSE(GeneralHelper::Instance().IsCheatsActive());
  // A blank moves input passes the input checks, unlike text such as "4x". With the capacity at 0
  // as well, the record gets movesCount 0, which the play refuses.
  editor.movesIF->SetText("");
  editor.movesCapacity = 0;
  LE_Controller::testLevelData.reset();
  editor.Play_SaveLevel(0);
  ASSERT_EQ(ErrorLines().size(), 1u);
  EXPECT_TRUE(ErrorLines()[0].starts_with("*The level cannot be played as it stands (movesCount"))
      << ErrorLines()[0];
  EXPECT_EQ(ErrorTitle(editor), "The level cannot be saved or played");
  EXPECT_FALSE(LE_Controller::testLevelData);
  // The refused test-play leaves the player as it was.
  EXPECT_EQ(player.GetPlayerLevel(false), 120);
  EXPECT_EQ(player.GetGemCount(), 12);
  EXPECT_FALSE(GeneralHelper::Instance().IsCheatsActive());

  editor.CloseErrorClick();
  editor.Play_SaveLevel(5);
  EXPECT_TRUE(ErrorLines()[0].starts_with("*Saved, but the level cannot be played"))
      << ErrorLines()[0];
  EXPECT_EQ(ErrorTitle(editor), "Saved, with a warning");
  EXPECT_EQ(ReadFile(EditorLevelPath(5)).movesCount, 0) << "the work is kept";

  // Saved again under its taken number, it says so once the answer has written it, not before.
  editor.CloseErrorClick();
  editor.Play_SaveLevel(5);
  EXPECT_TRUE(editor.fileExistWarning->IsActiveInHierarchy());
  EXPECT_FALSE(ErrorShown()) << editor.ErrorText->GetText();
  editor.FileExistWarningIncrementFileNameAndWrite();
  // The free number lies 100000 above the one asked for: 5 becomes 100005.
  ASSERT_TRUE(fs::exists(EditorLevelPath(100005)));
  ASSERT_TRUE(ErrorShown());
  ASSERT_EQ(ErrorLines().size(), 1u) << editor.ErrorText->GetText();
  EXPECT_TRUE(ErrorLines()[0].starts_with("*Saved, but the level cannot be played"))
      << ErrorLines()[0];
  EXPECT_EQ(ErrorTitle(editor), "Saved, with a warning");
}

TEST_F(SaveTest, ALevelWideInputThatHoldsNoNumberStopsTheSaveWithItsLine) {
  LE_Controller& editor = OpenSaveable(8);
  const struct {
    Ref<TextField> LE_Controller::*input;
    const char* line;
  } cases[] = {
      {&LE_Controller::movesIF, "*Check the moves (Input field is not a whole number)"},
      {&LE_Controller::star3CapacityIF, "*Check the stars (Input field is not a whole number)"},
      {&LE_Controller::randomFlowerIF,
       "*Check the random counts (Input field is not a whole number)"},
      {&LE_Controller::catGaugeCapacity2IF,
       "*Check the hero gauges (Input field is not a whole number)"},
  };
  for (const auto& c : cases) {
    TextField& input = Input(editor, c.input);
    // Put back at the end of the round, so that the next case has one bad input and one line, and
    // the save after the loop meets none.
    const std::string before = input.GetText();
    // Starts with a digit on purpose: a parser that stops at the first bad character would read 4
    // and let the save through.
    input.SetText("4x");
    editor.Play_SaveLevel(6);
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{c.line}) << c.line;
    EXPECT_FALSE(fs::exists(EditorLevelPath(6))) << c.line;
    editor.CloseErrorClick();
    input.SetText(before);
  }
  // The refused rounds wrote nothing under 6, so the number is still free and this save goes
  // through without the taken-number warning.
  editor.Play_SaveLevel(6);
  EXPECT_FALSE(ErrorShown()) << editor.ErrorText->GetText();
  EXPECT_TRUE(fs::exists(EditorLevelPath(6)));
}

TEST_F(SaveTest, TheErrorPanelsTitleSaysWhatWentWrong) {
  LE_Controller& editor = OpenSaveable(8);
  editor.ShowLoadProblems({"level12.json: not valid JSON"});
  EXPECT_EQ(ErrorTitle(editor), "The level cannot be loaded");
  // Load problems are shown as they are given, without the star in front and the blank line behind
  // that the save's own lines have.
  EXPECT_EQ(editor.ErrorText->GetText(), "level12.json: not valid JSON");
  editor.CloseErrorClick();
  editor.ratData[0]->ratHP = 0;
  editor.Play_SaveLevel(3);
  // The panel is shared between loading and saving, so a failed save has to replace the title that
  // the load left behind.
  EXPECT_EQ(ErrorTitle(editor), "The level cannot be saved or played");
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{"*Check rat HPs (Input field <= 0)"});
}

TEST_F(SaveTest, TheLevelLabelNamesTheNumberTheBoardWasLastSavedAs) {
  // Static, so a value from an earlier board would otherwise carry over into this one.
  LE_Controller::kovelLevelNo = 0;
  LE_Controller& editor = OpenSaveable(8);
  EXPECT_EQ(editor.textLevelNum->GetText(), "0");
  editor.Play_SaveLevel(7);
  EXPECT_EQ(editor.textLevelNum->GetText(), "7");
  // Taken: the label waits for the answer, and names the number written.
  editor.Play_SaveLevel(7);
  // The warning is put away unanswered, so 100007 is not written here and is still the next free
  // number when the question comes up again below.
  editor.fileExistWarning->SetActive(false);
  editor.Play_SaveLevel(9);
  EXPECT_EQ(editor.textLevelNum->GetText(), "9");
  editor.Play_SaveLevel(7);
  EXPECT_EQ(editor.textLevelNum->GetText(), "9");
  editor.FileExistWarningIncrementFileNameAndWrite();
  EXPECT_EQ(editor.textLevelNum->GetText(), "100007");
  // It stays so when a test-play comes back to the board.
  LE_Controller::testLevelData = ReadFile(EditorLevelPath(100007));
  // Imitates the return from a test-play: the board crosses the scene change in the static
  // testLevelData. levelNum is set to 0, so a label of 100007 cannot have come from it.
  LE_Controller::isLevelTesting = true;
  LE_Controller::levelNum = 0;
  TheWorld().LoadScene(scenes::kLevelEditor);
  Tick(3);
  EXPECT_EQ(
      TheWorld().FindScene(scenes::kLevelEditor)->Get<LE_Controller>()->textLevelNum->GetText(),
      "100007");
  // A new board is no level yet.
  EXPECT_EQ(Open(8).textLevelNum->GetText(), "0");
}

TEST_F(SaveTest, EveryCheckRunsAndListsItsProblemWhileTheBoardStaysAsItWas) {
  LE_Controller& editor = OpenSaveable(8);
  // The snow check gives one line per area, not per drop. The area at 0 covers three red drops (0,
  // 1 and 9) and the area at 20 covers one, which makes two lines. The Firefly under the third
  // area is accepted, and it stays there when the board is mended.
  for (const int i : {0, 1, 9, 20}) Cell(i).dropType = DropType::Red;
  Cell(40).dropType = DropType::Firefly;
  editor.snowController->AddSnow({0, 1, 8, 9}, DropType::Red, 10);
  editor.snowController->AddSnow({20, 21, 28, 29}, DropType::Red, 10);
  editor.snowController->AddSnow({40, 41, 48, 49}, DropType::Red, 10);
  RunFor(0.6f);
  // Three cannons with nothing to drop share a single line that carries their count, 3. Cell 5 has
  // 4 drops and is not counted.
  for (const int i : {2, 3, 4}) {
    Cell(i).isCannon = true;
    Cell(i).cannonDropCount = 0;
  }
  Cell(5).isCannon = true;
  Cell(5).cannonDropCount = 4;
  Cell(6).obstacleType = ObstacleType::BirdCage;
  // One random cage against a count of 2 fails, because more birds are asked for than there are
  // cages to hold them.
  Cell(6).birdContains = Cell(6).birdRandom = 1;
  editor.randomBirdCount = 2;
  // The cooldown check depends on the rat's type: this CheeseRed rat is reported with a cooldown
  // of 0, while the Type2 rat below has the same 0 and gives no line. The message counts rats from
  // 1, so index 0 is rat1.
  editor.ratData[0]->ratType = static_cast<int>(RatType::CheeseRed);
  editor.ratData[0]->ratCD = 0;
  editor.ratData[2]->ratType = static_cast<int>(RatType::Type2);
  editor.ratData[2]->ratCD = 0;
  editor.ratData[3]->ratHP = 0;
  // 0.5 + 0.485 makes 98.5, too far from 100 to pass.
  editor.randomDrop->ShowRatios({0.5f, 0.485f, 0, 0, 0, 0});
  Input(editor, &LE_Controller::redRatioIF).SetText("60");
  Input(editor, &LE_Controller::cheese2If).SetText("37");
  // An entrance needs another cell with the same portal number. Nothing else has number 4 yet, so
  // the line names both the number and the tile.
  Cell(30).isPortal = Cell(30).isPortalIn = true;
  Cell(30).portalIndex = 4;
  editor.catLevelIF->SetText("2x");
  const std::vector<TileType> before = [&] {
    std::vector<TileType> types;
    for (const Ref<LE_TileData>& tile : editor.tiles) types.push_back(tile->tileType);
    return types;
  }();

  editor.Play_SaveLevel(3);
  EXPECT_EQ(ErrorLines(), (std::vector<std::string>{
                              "*Check drops under the snow",
                              "*Check drops under the snow",
                              "*Check rat1 CDs (Input field <= 1)",
                              "*Check rat HPs (Input field <= 0)",
                              "*Check random drop chances (total chance != 100)",
                              "*Fix random bird count (input field birds > tile birds )",
                              "*Check normalSpawnerChances (total != 100)",
                              "*Cannon drop count can't be zero(3 cannons are empty)",
                              "*Check portal 4 (its entrance at tile 30 has no exit)",
                              "*Check hero level (Input field not 1 to 4)",
                          }));
  // The refused save also refreshes the spawner totals: red's 60 and cheese's 37 make 97, which
  // leaves 3.
  EXPECT_EQ(editor.textNormalSpawnerTotal->GetText(), "97");
  EXPECT_EQ(editor.textNormalSpawnerRemaining->GetText(), "3");
  EXPECT_FALSE(fs::exists(EditorLevelPath(3)));
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(editor.tiles[i]->tileType, before[i]);

  // Mended, the same board passes; more random cages than the count asks for is no problem.
  for (const int i : {0, 1, 9, 20}) Cell(i).dropType = DropType::None;
  for (const int i : {2, 3, 4}) Cell(i).cannonDropCount = 1;
  Cell(7).obstacleType = ObstacleType::BirdCage;
  Cell(7).birdContains = Cell(7).birdRandom = 1;
  Cell(8).obstacleType = ObstacleType::BirdCage;
  Cell(8).birdContains = Cell(8).birdRandom = 1;
  // A cooldown of 1 passes the check, as does a health of 1 below.
  editor.ratData[0]->ratCD = 1;
  editor.ratData[3]->ratHP = 1;
  // The total need not be exact: 0.5 + 0.5 + 0.005 makes 100.5, which is accepted where 98.5 was
  // not.
  editor.randomDrop->ShowRatios({0.5f, 0.5f, 0.005f, 0, 0, 0});
  // The spawner total has some room too: 60 + 39 makes 99 and passes, while 97 failed.
  editor.cheese2If->SetText("39");
  // A portal cell that is no entrance serves as the exit for the entrance at 30.
  Cell(31).isPortal = true;
  Cell(31).portalIndex = 4;
  // A whole number that no hero's level is: the same line as the test-play gives.
  editor.catLevelIF->SetText("5");
  // Returns true when something is wrong and the save must stop, and false when the board passes.
  EXPECT_TRUE(editor.ControlsBeforePlaySave());
  EXPECT_EQ(editor.ErrorText->GetText(), "*Check hero level (Input field not 1 to 4)\n\n");
  editor.catLevelIF->SetText("2");
  EXPECT_FALSE(editor.ControlsBeforePlaySave()) << editor.ErrorText->GetText();
  // A run that finds nothing leaves the text empty, so the hero line from the run before does not
  // linger.
  EXPECT_EQ(editor.ErrorText->GetText(), "");
  errors.Take();
}

TEST_F(SaveTest, AZoneInputThatIsNoNumberIsListedBeforeAnyCellIsTouched) {
  LE_Controller& editor = OpenSaveable(30);
  LE_ZoneData& zone = *editor.uiHandleRef->zones[1];
  zone.Activate();
  zone.x1IF->SetText("3");
  zone.y1IF->SetText("0");
  // The second character is the capital letter O, not a zero.
  zone.x2IF->SetText("1O");
  // A red drop under ice is what BoardRecord leaves out of the record. Finding it still red after
  // the refused save shows that the cell itself was not changed.
  Cell(0).obstacleType = ObstacleType::Ice;
  Cell(0).dropType = DropType::Red;
  LE_ZoneData& far = *editor.uiHandleRef->zones[2];
  far.Activate();
  // The arguments run x1, x2, y1, y2 and then the zone's last value. Columns on this board go from
  // 0 to 29, so x2 = 30 lies one past the edge.
  far.Load(20, 30, 0, 7, 5);
  editor.Play_SaveLevel(4);
  EXPECT_EQ(ErrorLines(), (std::vector<std::string>{
                              "*Check zone 2 (an input is not a whole number)",
                              "*Check zone 3 (its cells lie off the board)",
                          }));
  EXPECT_EQ(Cell(0).dropType, DropType::Red);
  EXPECT_FALSE(fs::exists(EditorLevelPath(4)));
  errors.Take();
}

// Puts one of nearly each kind of element on the board and compares the whole record. BoardRecord
// translates the editor's flat cell fields into separate lists and must do so without writing back
// to the cells.
TEST_F(SaveTest, TheRecordHoldsEveryElementWhileTheCellsKeepWhatTheyShow) {
  LE_Controller& editor = OpenSaveable(8);
  Cell(10).isIce = true;
  Cell(10).obstacleType = ObstacleType::Ice;
  Cell(10).iceLevel = 2;
  Cell(10).dropType = DropType::Red;
  Cell(10).butterFlyContains = Cell(10).butterFlyRandom = 1;
  Cell(11).isStone = true;
  Cell(11).obstacleType = ObstacleType::Stone;
  Cell(11).stoneLevel = 2;
  Cell(11).dropType = DropType::Blue;
  Cell(12).isLeaf = true;
  Cell(12).obstacleType = ObstacleType::Leaf;
  Cell(12).dropType = DropType::Green;
  Cell(13).isSealPackHead = true;
  // One editor value carries several facts: the record splits EnergyHorBig into the sizes 4 and 2,
  // the horizontal direction and the Energy type.
  Cell(13).sealedPackType = SealedPackEditor::EnergyHorBig;
  Cell(14).isGrass = Cell(14).isIvy = true;
  Cell(14).grassLevel = 3;
  Cell(14).ivyLevel = 1;
  Cell(14).dropType = DropType::Yellow;
  for (const int i : {20, 21, 22}) {
    Cell(i).isPortal = true;
    Cell(i).portalIndex = 1;
  }
  // Cells 20 and 21 are entrances and 22 is not. Cell 20 finds 21 first and 21 finds 20 first, so
  // 22 ends up in no pair.
  Cell(20).isPortalIn = Cell(21).isPortalIn = true;
  Cell(5).isSpecialSpawner = true;
  Cell(5).redRatio = 40;
  Cell(5).cheese2Ratio = 60;
  Cell(6).isPatternSpawner = true;
  // The None in the middle is dropped together with its level. The record keeps Red with -1 and
  // Firefly with 2, so a level must stay with its own drop when the gaps close.
  Cell(6).pattern16Drops = {DropType::Red, DropType::None, DropType::Firefly};
  Cell(6).pattern16DropsLevels = {-1, -1, 2};
  Cell(6).patternType = 1;
  Cell(7).isGenerator = true;
  Cell(7).generatorDropType = DropType::TripleFirework;
  // Marks a target tile for the Stone rat: cell 30 turns up in the attackTiles of rat 1, whose
  // ratCD and ratBCD become coolDown and startCoolDown.
  Cell(30).isStoneLoc = true;
  editor.ratData[1]->ratType = static_cast<int>(RatType::Stone);
  editor.ratData[1]->ratCD = 3;
  editor.ratData[1]->ratBCD = 2;
  Input(editor, &LE_Controller::redRatioIF).SetText("75");
  Input(editor, &LE_Controller::tripleFWRatioIF).SetText("25");
  // A chance of 0 gets no entry: the table below holds red at 0.75 and the triple firework at
  // 0.25, with no yellow.
  Input(editor, &LE_Controller::yellowRatioIF).SetText("0");
  // 0 means locked, so these three appear in lockedPreGameBoosters.
  editor.preGameBooster->boolDisco = editor.preGameBooster->boolTriple =
      editor.preGameBooster->boolDouble = 0;
  // Board and level limits share one entry type, with -1 for the side that is not set: red becomes
  // 3 and -1, cheese becomes -1 and 5.
  editor.redBoardLimit = 3;
  editor.cheeseLevelLimit = 5;

  const LevelData level = editor.BoardRecord(false);
  EXPECT_EQ(level.rowCount, 8);
  EXPECT_EQ(level.columnCount, 8);
  ASSERT_EQ(level.tiles.size(), 64u);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(level.tiles[i].index, i);
  const auto tile = [&](int i) {
    return std::pair{level.tiles[i].tileType, level.tiles[i].dropData.dropType};
  };
  EXPECT_EQ(tile(10), std::pair(TileType::Empty, DropType::None)) << "under the ice";
  EXPECT_EQ(tile(11), std::pair(TileType::Normal, DropType::None)) << "the stone keeps its tile";
  EXPECT_EQ(tile(12), std::pair(TileType::Empty, DropType::None)) << "the leaf";
  EXPECT_EQ(tile(14), std::pair(TileType::Normal, DropType::Yellow)) << "grass and ivy";
  EXPECT_EQ(Cell(10).dropType, DropType::Red) << "the editor's cells stay";
  EXPECT_EQ(Cell(12).tileType, TileType::Normal);
  EXPECT_EQ(level.ices, (Slots<IceData>{IceData{10, 2, true, true, {DropType::Random, -1}}}));
  // Cell 14 holds both grass and ivy and therefore gives two obstacle entries, grass first, while
  // the ice and stone cells give one each.
  EXPECT_EQ(level.obstacles,
            (Slots<ObstacleData>{
                ObstacleData{10, ObstacleType::Ice}, ObstacleData{11, ObstacleType::Stone},
                ObstacleData{12, ObstacleType::Leaf}, ObstacleData{14, ObstacleType::Grass},
                ObstacleData{14, ObstacleType::Ivy}}));
  EXPECT_EQ(level.sealedPacks,
            (Slots<SealedPackData>{SealedPackData{13, 4, 2, SealedPackDirection::Horizontal,
                                                  SealedPackType::Energy}}));
  EXPECT_EQ(level.portals, (std::vector<PortalData>{{20, 21}, {21, 20}}))
      << "each entrance pairs with the first other cell of its number";
  EXPECT_EQ(level.specificSpawnerChances,
            (std::vector<SpecificSpawnerChanceData>{
                {5, {{{DropType::Red, -1}, 0.4f}, {{DropType::Cheese, 2}, 0.6f}}}}));
  ASSERT_EQ(level.spawnerPatterns.size(), 1u);
  EXPECT_EQ(level.spawnerPatterns[0]->dropDatas,
            (std::vector<DropData>{{DropType::Red, -1}, {DropType::Firefly, 2}}));
  EXPECT_EQ(level.spawnerPatterns[0]->patternType, SpawnerPatternType::Loop);
  EXPECT_TRUE(level.tiles[5].isSpawner && level.tiles[6].isSpawner);
  EXPECT_TRUE(level.tiles[7].isGenerator);
  EXPECT_EQ(level.tiles[7].generatorDropType, DropType::TripleFirework);
  EXPECT_EQ(level.spawnerChances,
            (ChanceTable{{{DropType::Red, -1}, 0.75f}, {{DropType::TripleFirework, -1}, 0.25f}}));
  EXPECT_EQ(level.dropLimits, (std::vector<DropLimitData>{{{DropType::Red, -1}, 3, -1},
                                                          {{DropType::Cheese, 1}, -1, 5}}));
  EXPECT_EQ(
      level.lockedPreGameBoosters,
      (std::vector<BoosterType>{BoosterType::Disco, BoosterType::Triple, BoosterType::Double}));
  ASSERT_EQ(level.rats.size(), 4u);
  EXPECT_EQ(level.rats[1].ratType, RatType::Stone);
  EXPECT_EQ(level.rats[1].attackTiles, (std::vector<int>{30}));
  EXPECT_EQ(level.rats[1].coolDown, 3);
  EXPECT_EQ(level.rats[1].startCoolDown, 2);
  EXPECT_EQ(level.randomDropChances,
            (ChanceTable{{{DropType::Red, -1}, 0.5f}, {{DropType::Yellow, -1}, 0.5f}}));
  EXPECT_EQ(level.pregameBoosterDiscoTargetTile, kNoTile);
  EXPECT_TRUE(level.multiboard.empty());
}

TEST_F(SaveTest, ALoadedLevelKeepsItsChanceOrdersItsLimitLevelsAndWhatTheEditorDoesNotEdit) {
  LE_Controller& editor = OpenSaveable(8);
  LevelData loaded;
  loaded.columnCount = loaded.rowCount = 8;
  // The order is deliberately not that of the editor's inputs, so a table rebuilt from the inputs
  // alone would come out in another order and fail the comparison.
  loaded.spawnerChances = {{{DropType::TripleFirework, -1}, 0.2f},
                           {{DropType::Firefly, 1}, 1 / 3.0f},
                           {{DropType::Red, -1}, 0.3f}};
  // Yellow comes before red here although the editor shows red first; the record has to follow the
  // loaded order.
  loaded.randomDropChances = {{{DropType::Yellow, -1}, 0.5f}, {{DropType::Red, -1}, 0.5f}};
  loaded.dropLimits = {{{DropType::Firefly, 1}, 2, -1}};
  loaded.catMainMenuData = {2, 5, {10, 20, 30}};
  loaded.tutorialSteps.emplace_back().highlightedTiles = {3, 4};
  loaded.gravityDirections = {{9, GravityDirection::Right}};
  loaded.rats.resize(4);
  loaded.rats[2].armor = 3;
  loaded.rats[2].currentCoolDown = 2;
  loaded.pregameBoosterTripleTargetTile = 12;
  // BoardRecord takes from here what the editor has no input for, such as tutorial steps, gravity
  // and a rat's armor. Saving a loaded level would lose these without it. Rats are matched by
  // position, so rats[2] keeps its own armor and cooldown.
  editor._levelData = loaded;
  ClearSpawnerInputs(editor);
  // As the load shows them: the third of a chance rounds in its input.
  Input(editor, &LE_Controller::tripleFWRatioIF).SetText("20");
  Input(editor, &LE_Controller::firefly1_1IF).SetText(PercentText(1 / 3.0f));
  Input(editor, &LE_Controller::redRatioIF).SetText("30");
  // Green is not in the loaded table. It fills the total up to 100 and lands behind the loaded
  // entries, while the firefly chance keeps its exact third and not the rounded text of its input.
  Input(editor, &LE_Controller::greenRatioIF).SetText("16.667");
  editor.fireflySingleBoardLimit = 2;

  const LevelData level = editor.BoardRecord(false);
  EXPECT_EQ(level.spawnerChances, (ChanceTable{{{DropType::TripleFirework, -1}, 0.2f},
                                               {{DropType::Firefly, 1}, 1 / 3.0f},
                                               {{DropType::Red, -1}, 0.3f},
                                               {{DropType::Green, -1}, 0.16667f}}));
  EXPECT_EQ(level.randomDropChances, loaded.randomDropChances);
  EXPECT_EQ(level.dropLimits, loaded.dropLimits);
  EXPECT_EQ(level.catMainMenuData, loaded.catMainMenuData);
  EXPECT_EQ(level.tutorialSteps, loaded.tutorialSteps);
  EXPECT_EQ(level.gravityDirections, loaded.gravityDirections);
  EXPECT_EQ(level.rats[2].armor, 3);
  EXPECT_EQ(level.rats[2].currentCoolDown, 2);
  EXPECT_EQ(level.pregameBoosterTripleTargetTile, 12);

  // A chance typed anew is the typed one.
  editor.firefly1_1IF->SetText("30");
  // The firefly entry keeps its place in the order, index 1, and takes the new ratio of 0.3,
  // because its input no longer shows the loaded chance.
  EXPECT_EQ(editor.BoardRecord(false).spawnerChances[1].ratio, 0.3f);
}

TEST_F(SaveTest, ANumberedSaveWritesItsFileAndATakenNumberOffersOverwriteOrTheNextFreeOne) {
  LE_Controller& editor = OpenSaveable(8);
  editor.movesIF->SetText("23");
  editor.Play_SaveLevel(7);
  EXPECT_FALSE(ErrorShown()) << editor.ErrorText->GetText();
  ASSERT_TRUE(fs::exists(EditorLevelPath(7)));
  const LevelData first = ReadFile(EditorLevelPath(7));
  EXPECT_EQ(first.movesCount, 23);
  // The file and the board in memory must be equal after the trip through JSON, so a field that is
  // not written or not read back shows up here.
  EXPECT_EQ(first, editor.BoardRecord(false));
  EXPECT_EQ(LE_Controller::levelNum, 7);
  EXPECT_EQ(LE_Controller::workSpacePath, EditorLevelPath(7).string());
  EXPECT_FALSE(editor.fileExistWarning->IsActiveInHierarchy());

  const auto label = [&](const char* name) {
    return editor.fileExistWarning->Find(name)->Get<Text>()->GetText();
  };
  editor.movesIF->SetText("24");
  editor.Play_SaveLevel(7);
  EXPECT_TRUE(editor.fileExistWarning->IsActiveInHierarchy());
  // The offer goes up in steps of 100000, so 7 leads to 100007, then 200007, then 300007, and the
  // last digits still name the level that was asked for.
  EXPECT_EQ(editor.fileExistWarning->Find("Increment")->Find("Label")->Get<Text>()->GetText(),
            "Save as 100007");
  EXPECT_NE(label("Message").find("Level 7"), std::string::npos);
  EXPECT_EQ(ReadFile(EditorLevelPath(7)).movesCount, 23) << "nothing is written before the answer";
  editor.FileExistWarningOverWrite();
  EXPECT_FALSE(editor.fileExistWarning->IsActiveInHierarchy());
  EXPECT_EQ(ReadFile(EditorLevelPath(7)).movesCount, 24);
  EXPECT_FALSE(fs::exists(EditorLevelPath(100007)));

  // With 100007 and 200007 taken too, the offer is 300007.
  fs::copy_file(EditorLevelPath(7), EditorLevelPath(100007));
  fs::copy_file(EditorLevelPath(7), EditorLevelPath(200007));
  editor.movesIF->SetText("25");
  editor.Play_SaveLevel(7);
  // The free path is settled when the warning opens, before the answer, and the button's label
  // names the same number.
  EXPECT_EQ(editor.fileExistPath, EditorLevelPath(300007).string());
  EXPECT_EQ(editor.fileExistWarning->Find("Increment")->Find("Label")->Get<Text>()->GetText(),
            "Save as 300007");
  editor.FileExistWarningIncrementFileNameAndWrite();
  EXPECT_EQ(ReadFile(EditorLevelPath(300007)).movesCount, 25);
  EXPECT_EQ(ReadFile(EditorLevelPath(7)).movesCount, 24);
  // levelNum stays at the number asked for, not the 300007 that was written.
  EXPECT_EQ(LE_Controller::levelNum, 7);
  for (const auto& entry : fs::directory_iterator(EditorLevelsFolder())) {
    EXPECT_NE(entry.path().extension(), ".part") << "no half-written file is left";
  }
}

TEST_F(SaveTest, AFileThatCannotBeWrittenIsShownInTheErrorPanel) {
  LE_Controller& editor = OpenSaveable(8);
  fs::create_directories(EditorLevelsFolder().parent_path());
  // A plain file sits where the levels folder belongs, so the folder cannot be created and the
  // write has to fail. Unlike a permission change, this also works for root. The parent is created
  // first because a stream does not create folders.
  std::ofstream(EditorLevelsFolder()) << "not a folder";
  editor.Play_SaveLevel(9);
  EXPECT_TRUE(ErrorShown());
  ASSERT_EQ(ErrorLines().size(), 1u);
  EXPECT_TRUE(ErrorLines()[0].starts_with("*Could not save ")) << ErrorLines()[0];
  errors.Take();
}

// Stepping by 100000 must stop before the number leaves the range of int, and the save is then
// refused with a message instead of offering a wrapped number.
TEST_F(SaveTest, ATakenNumberWithNoFreeNumberAfterItThatFitsIsRefused) {
  LE_Controller& editor = OpenSaveable(8);
  constexpr int kLargest = std::numeric_limits<int>::max();
  // The first has no room for one more step; the second has one, but it is the first, taken.
  for (const int n : {kLargest - 50000, kLargest - 150000}) {
    // Closes the panel left over from the round before, so that ErrorShown below speaks for this
    // number.
    editor.objError->SetActive(false);
    editor.Play_SaveLevel(n);
    ASSERT_TRUE(fs::exists(EditorLevelPath(n))) << n;
    editor.Play_SaveLevel(n);
    EXPECT_FALSE(editor.fileExistWarning->IsActiveInHierarchy()) << n;
    EXPECT_TRUE(ErrorShown()) << n;
    ASSERT_EQ(ErrorLines().size(), 1u) << editor.ErrorText->GetText();
    EXPECT_EQ(ErrorLines()[0], fmt::format("*Level {} is saved already, and there is no free "
                                           "number after it: a level number goes up to {}. "
                                           "Choose another number.",
                                           n, kLargest));
  }
}

TEST_F(SaveTest, AFileOrFolderThatCannotBeLookedAtIsShownInTheErrorPanel) {
  LE_Controller& editor = OpenSaveable(8);
  // A failed ASSERT leaves just this lambda, but that is enough to keep back() from being called
  // on an empty list.
  const auto expectRefused = [&](int n) {
    EXPECT_FALSE(editor.fileExistWarning->IsActiveInHierarchy()) << n;
    std::error_code unseen;
    // The overload with an error code returns false where the other would throw, since the path
    // itself may be impossible to look at.
    EXPECT_FALSE(fs::exists(EditorLevelPath(n), unseen)) << n;
    ASSERT_FALSE(ErrorLines().empty()) << n;
    EXPECT_TRUE(ErrorLines().back().starts_with("*Could not look for ")) << ErrorLines().back();
  };
  // A folder name longer than any may be: not even root can look there.
  const std::string data = platform.dataFolder;
  platform.dataFolder = (folder_.path / std::string(300, 'x')).string();
  editor.Play_SaveLevel(7);
  expectRefused(7);
  // Put back before the next part, which needs a folder it can write to.
  platform.dataFolder = data;
  editor.objError->SetActive(false);

  if (geteuid() == 0) GTEST_SKIP() << "root reads a folder whatever its permissions";
  editor.Play_SaveLevel(7);
  ASSERT_TRUE(fs::exists(EditorLevelPath(7)));
  // Without permissions on the folder, a look-up in it fails instead of answering yes or no. The
  // save must treat that as an error, neither as a free number nor as a taken one.
  fs::permissions(EditorLevelsFolder(), fs::perms::none);
  editor.Play_SaveLevel(7);
  // Copied now because the next save replaces the panel's text.
  const std::vector<std::string> taken = ErrorLines();
  // 8 was never saved, so this covers the case where a failed look-up could be mistaken for a free
  // number.
  editor.Play_SaveLevel(8);
  // Restored before the checks, so that a failing ASSERT does not leave a locked folder behind for
  // the clean-up.
  fs::permissions(EditorLevelsFolder(), fs::perms::owner_all);
  expectRefused(8);
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0].rfind("*Could not look for " + EditorLevelPath(7).string(), 0), 0u)
      << taken[0];
}

TEST_F(SaveTest, TheErrorPanelAndTheWarningHideTheSaveAndLoadPanelThatStaysOpenUnderThem) {
  LE_Controller& editor = OpenSaveable(8);
  LE_UIHandle& handle = *editor.uiHandleRef;
  handle.SaveLoad_ButtonClicked();
  // Writes level 7 once, so that saving it again inside the loop raises the taken-number warning.
  editor.Play_SaveLevel(7);
  const Node& save = *handle.saveLoadPanel->Find("Body")->Find("Save");
  // The screen position of the Save button's middle, used below to ask which node a click there
  // would reach.
  const Vec2 button =
      MainCamera().WorldToScreen(save.Require<RectTransform>().WorldRect().Center());
  for (Node* over : {editor.fileExistWarning.Get(), editor.objError.Get()}) {
    if (over == editor.objError.Get())
      editor.ShowLoadProblems({"A line"}, "A load");
    else
      editor.Play_SaveLevel(7);
    Tick();
    ASSERT_TRUE(over->IsActiveInHierarchy()) << over->name;
    EXPECT_TRUE(handle.saveLoadPanel->IsActiveInHierarchy()) << over->name;
    // Full alpha: a see-through panel would let the one beneath it show.
    EXPECT_EQ(over->Get<Image>()->color->a, 1) << over->name;
    // Whole: not an edge of the panel under it peeks out.
    const Rect under = handle.saveLoadPanel->Require<RectTransform>().WorldRect();
    const Rect top = over->Require<RectTransform>().WorldRect();
    EXPECT_TRUE(glm::all(glm::lessThanEqual(top.min, under.min)) &&
                glm::all(glm::greaterThanEqual(top.max, under.max)))
        << over->name;
    // Covering the panel by sight is not enough: a click where the Save button lies must land on
    // the panel in front or on one of its children.
    const Node* hit = ThePointer().HitAt(button);
    EXPECT_TRUE(hit && hit->IsUnder(*over)) << over->name;
    // Hidden again, so that the error panel is tested without the warning still on screen.
    over->SetActive(false);
  }
}

// Starts from a 30 by 30 board with no used cell and no zone set, so the size of the crop comes
// from what a test marks. The rats, chances and inputs already pass the checks, which lets these
// tests save as well.
class CropTest : public SaveTest {
 protected:
  CropTest() {
    OpenSaveable(30);
    for (const Ref<LE_TileData>& tile : controller_->tiles) tile->tileType = TileType::Empty;
    for (LE_ZoneData* zone : Zones()) {
      zone->Activate();
      // -1 marks a coordinate as unset: such a zone neither widens the crop nor appears in the
      // multiboard list.
      zone->Load(-1, -1, -1, -1, -1);
    }
  }
  std::vector<LE_ZoneData*> Zones() const {
    std::vector<LE_ZoneData*> zones;
    for (const Ref<LE_ZoneData>& zone : controller_->uiHandleRef->zones)
      zones.push_back(zone.Get());
    return zones;
  }
};

TEST_F(CropTest, TheCropReachesAColumnAndARowPastWhatIsUsedAndRenumbersEveryIndex) {
  LE_Controller& editor = *controller_;
  for (int i = 0; i <= 5; ++i) Cell(i).tileType = TileType::Normal;
  Zones()[0]->Load(0, 6, 0, 1, 12);
  Cell(4).isGrass = true;
  Cell(4).grassLevel = 1;
  editor.CheckBounds();
  // maxX and maxY are counts, not last indices. The cells reach column 5 and row 0; one spare
  // column and row make columns 0 to 6 and rows 0 to 1, so 7 and 2. The zone's far corner at
  // column 6, row 1 fits within that.
  EXPECT_EQ(editor.maxX, 7);
  EXPECT_EQ(editor.maxY, 2);
  // 31 is row 1, column 1 on the full board, and with 7 columns it becomes 1 * 7 + 1 = 8.
  EXPECT_EQ(editor.OptimizedIndex(31), 8);
  // 36 is row 1, column 6, the last cell inside. 37 is one column too far and 60 is in row 2, one
  // row too far.
  EXPECT_TRUE(editor.IsTileInBouns(36));
  EXPECT_FALSE(editor.IsTileInBouns(37));
  EXPECT_FALSE(editor.IsTileInBouns(60));

  const LevelData level = editor.BoardRecord(true);
  EXPECT_EQ(level.rowCount, 2);
  EXPECT_EQ(level.columnCount, 7);
  ASSERT_EQ(level.tiles.size(), 14u);
  for (int i = 0; i < 14; ++i) EXPECT_EQ(level.tiles[i].index, i) << "row by row, row 0 first";
  EXPECT_EQ(level.grasses, (Slots<GrassData>{GrassData{4, 1}}));
  // The zone's end is renumbered with the crop: row 1, column 6 is 1 * 7 + 6 = 13 here and 1 * 30
  // + 6 = 36 in the full record.
  EXPECT_EQ(level.multiboard, (std::vector<MultiboardZoneData>{{0, 13, 12}}));
  EXPECT_EQ(editor.BoardRecord(true), level) << "a second crop is the same";
  EXPECT_EQ(editor.BoardRecord(false).multiboard, (std::vector<MultiboardZoneData>{{0, 36, 12}}));

  // A zone reaching further widens the crop though no cell there is used.
  Zones()[1]->Load(8, 14, 2, 9, 4);
  editor.CheckBounds();
  // A zone gets no spare column or row: its far corner at column 14, row 9 gives exactly 15 and
  // 10.
  EXPECT_EQ(std::pair(editor.maxX, editor.maxY), std::pair(15, 10));
}

TEST_F(CropTest, EveryCellTheRecordListsWidensTheCropAndItStaysWithinTheBoard) {
  LE_Controller& editor = *controller_;
  struct Case {
    const char* what;
    int index;
    std::function<void(LE_TileData&)> mark;
    int maxX, maxY;
  };
  // The expected sizes are the marked column and row plus 2, one because they count from 0 and one
  // for the spare. The owl nest at row 4, column 9 gives 11 and 6. In column 29 or row 29 there is
  // no room for a spare, so the size stops at 30.
  const Case cases[] = {
      {"an owl nest on a hole", 4 * 30 + 9, [](LE_TileData& c) { c.isOwlNest = true; }, 11, 6},
      {"a sealed pack", 3 * 30 + 2,
       [](LE_TileData& c) {
         c.isSealPackHead = true;
         c.sealedPackType = SealedPackEditor::EnergyVerSmall;
       },
       4, 5},
      {"a not-spreadable mark", 12, [](LE_TileData& c) { c.isNotSpredable = true; }, 14, 2},
      {"a rat target", 2 * 30 + 20, [](LE_TileData& c) { c.isStoneLoc = true; }, 22, 4},
      {"a tile in the last column", 29, [](LE_TileData& c) { c.tileType = TileType::Normal; }, 30,
       2},
      {"a tile in the last row", 29 * 30, [](LE_TileData& c) { c.tileType = TileType::Normal; }, 2,
       30},
  };
  for (const Case& c : cases) {
    // Clears the previous case's mark, which would otherwise keep the crop too wide.
    for (const Ref<LE_TileData>& tile : editor.tiles) {
      tile->isOwlNest = tile->isSealPackHead = tile->isNotSpredable = tile->isStoneLoc = false;
      tile->tileType = TileType::Empty;
    }
    c.mark(Cell(c.index));
    editor.CheckBounds();
    EXPECT_EQ(std::pair(editor.maxX, editor.maxY), std::pair(c.maxX, c.maxY)) << c.what;
    const LevelData level = editor.BoardRecord(true);
    EXPECT_EQ(level.tiles.size(), static_cast<std::size_t>(c.maxX * c.maxY)) << c.what;
    // A listed cell outside the crop would get an index past the cropped tiles.
    EXPECT_LT(editor.OptimizedIndex(c.index), c.maxX * c.maxY) << c.what;
  }

  // So do the cells a loaded level marks that the editor does not show: its tutorial's tiles, its
  // gravity and its boosters' targets, here on holes of a loaded board 20 columns wide.
  for (const Ref<LE_TileData>& tile : editor.tiles) {
    tile->isOwlNest = tile->isSealPackHead = tile->isNotSpredable = tile->isStoneLoc = false;
    tile->tileType = TileType::Empty;
  }
  LevelData loaded;
  // Indices in the loaded level count by its own width of 20, not the editor's 30, and have to be
  // split into row and column by that width before they are renumbered.
  loaded.columnCount = 20;
  loaded.tutorialSteps.resize(1);
  loaded.tutorialSteps[0].highlightedTiles = {2 * 20 + 13};
  loaded.gravityDirections = {{6 * 20 + 1, GravityDirection::Right}};
  loaded.pregameBoosterTripleTargetTile = 3 * 20 + 4;
  editor._levelData = loaded;
  editor.CheckBounds();
  // The furthest column is the tutorial's 13 and the furthest row is gravity's 6, which with the
  // usual 2 added give 15 and 8.
  EXPECT_EQ(std::pair(editor.maxX, editor.maxY), std::pair(15, 8));
  const LevelData carried = editor.BoardRecord(true);
  // Row and column stay and the width changes: index 53 on the 20-wide board becomes 43 on the
  // 15-wide crop.
  EXPECT_EQ(carried.tutorialSteps[0].highlightedTiles, std::vector<int>{2 * 15 + 13});
  EXPECT_EQ(carried.gravityDirections[0].index, 6 * 15 + 1);
  EXPECT_EQ(carried.pregameBoosterTripleTargetTile, 3 * 15 + 4);
  // Dropped so that the loaded level's marks do not widen the crop measured for the snow below.
  editor._levelData.reset();

  // A snow area counts with its corners.
  for (const Ref<LE_TileData>& tile : editor.tiles) tile->tileType = TileType::Empty;
  editor.snowController->AddSnow({5 * 30 + 3, 5 * 30 + 4, 6 * 30 + 3, 6 * 30 + 4}, DropType::Red,
                                 4);
  RunFor(0.6f);
  editor.CheckBounds();
  // The area's last corner is row 6, column 4, so the crop is 6 wide and 8 high, although none of
  // its tiles is in use.
  EXPECT_EQ(std::pair(editor.maxX, editor.maxY), std::pair(6, 8));
  EXPECT_EQ(editor.BoardRecord(true).snows[0]->endTileIndex, 6 * 6 + 4);
}

TEST_F(CropTest, AMultiboardSaveWritesItsCroppedFileBesideTheFullOne) {
  LE_Controller& editor = *controller_;
  for (int i = 0; i <= 5; ++i) Cell(i).tileType = TileType::Normal;
  for (int i = 30; i <= 35; ++i) Cell(i).tileType = TileType::Normal;
  Zones()[0]->Load(0, 5, 0, 1, -1);
  editor.Play_SaveLevel(12);
  ASSERT_FALSE(ErrorShown()) << editor.ErrorText->GetText();
  const LevelData full = ReadFile(EditorLevelPath(12));
  EXPECT_EQ(full.columnCount, 30);
  EXPECT_EQ(full.tiles.size(), 900u);
  const LevelData cropped = ReadFile(CroppedLevelPath(12));
  // Rows 0 and 1 and columns 0 to 5 are used, and the spare row and column make 3 by 7. The zone's
  // end at row 1, column 5 becomes 1 * 7 + 5 = 12.
  EXPECT_EQ(std::pair(cropped.rowCount, cropped.columnCount), std::pair(3, 7));
  EXPECT_EQ(cropped.tiles.size(), 21u);
  EXPECT_EQ(cropped.multiboard, (std::vector<MultiboardZoneData>{{0, 12, -1}}));

  // Saved again as the next free number, the cropped file follows it.
  editor.Play_SaveLevel(12);
  editor.FileExistWarningIncrementFileNameAndWrite();
  // The crop belongs to the number that was written, 100012, and not to the 12 that was asked for.
  EXPECT_EQ(ReadFile(CroppedLevelPath(100012)), cropped);
}

TEST_F(CropTest, AMultiboardThePlayWouldRefuseStillSaysSoOnceItsCropIsWritten) {
  LE_Controller& editor = *controller_;
  for (int i = 0; i <= 5; ++i) Cell(i).tileType = TileType::Normal;
  // No zone: a board this large cannot be played without one.
  editor.Play_SaveLevel(14);
  ASSERT_TRUE(fs::exists(CroppedLevelPath(14)));
  EXPECT_TRUE(ErrorShown());
  // Two files are written, yet the warning is listed once, and writing the crop does not clear it.
  ASSERT_EQ(ErrorLines().size(), 1u) << editor.ErrorText->GetText();
  EXPECT_TRUE(ErrorLines()[0].starts_with("*Saved, but the level cannot be played"))
      << ErrorLines()[0];
}

}  // namespace
}  // namespace mv::editor
