/*
 * Checks the editor's test play: preparing the player, handing the level over and returning to the
 * board. PrepareTestPlayer validates the typed hero level first and refuses before it changes
 * anything; if it succeeds, the player in memory gets default values, the chosen hero and active
 * cheats. HandOverTestPlay then starts the level from a record, and the end of the game brings the
 * editor back with that record. The editor's statics, such as levelNum and testLevelData, carry
 * the state across the scene change.
 */
#include "editor/le_controller.h"
#include "editor/le_tile_data.h"
#include "editor_fixture.h"
#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "engine/ui/text_field.h"
#include "foundation/general_helper.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_hand_over.h"
#include "foundation/screens/scene_names.h"
#include "play/developer_hooks.h"
#include "play/level_scene.h"
#include "playtest/editor/editor_session.h"
#include "support/level_fixture.h"

namespace mv::editor {
namespace {

using BasicMatch3::BoardPicture;
using BasicMatch3::LevelData;

class TestPlayer : public EditorTest {
 protected:
  TestPlayer() {
    BuildPanels();
    controller.ErrorText = AddLabel(canvas, "ErrorText", "", {}, 20);
    controller.objError = controller.ErrorText->GetNode();
    controller.objError->SetActive(false);
    // Differs from the 9999 gems of a prepared player, so a refused test that touched the player
    // would show.
    player.SetGemCountForCheats(12);
    LE_Controller::catPlay = 5;
  }

  // Both references are bound before the constructor's body runs, although they stand below it, so
  // the body can use them.
  PlayerDataManager& player = PlayerDataManager::Instance();
  GeneralHelper& general = GeneralHelper::Instance();
};

TEST_F(TestPlayer, AHeroLevelThatNoHeroHasStopsTheTestWithALineAndChangesNothing) {
  const CatData before = player.GetSelectedCat();
  // Only a whole number from 1 to 4 passes. The list covers empty text, words, fractions, a
  // leading space, both neighbours of the range (0 and 5) and a negative number.
  for (const char* text : {"", "two", "2.5", " 2", "0", "5", "-1"}) {
    // Hidden again for each text, so that a message left by the previous one cannot satisfy the
    // check.
    controller.objError->SetActive(false);
    controller.catLevelIF->SetText(text);
    EXPECT_FALSE(controller.PrepareTestPlayer()) << text;
    EXPECT_TRUE(controller.objError->IsActiveSelf()) << text;
  }
  EXPECT_EQ(controller.ErrorText->GetText(), "*Check hero level (Input field not 1 to 4)\n\n");
  EXPECT_EQ(player.GetGemCount(), 12);
  EXPECT_EQ(player.GetSelectedCat().catType, before.catType);
  // Still 1 and not the 5 held in catPlay: the hero choice is copied over only once the level has
  // passed.
  EXPECT_EQ(general.levelEditorCatPlay, 1);
  EXPECT_FALSE(general.IsCheatsActive());
}

TEST_F(TestPlayer, TheTestedPlayerHasTheShippedDefaultsWithTheChosenHeroAndDeveloperMode) {
  player.SetPlayerLevel(120, true);
  controller.catLevelIF->SetText("3");
  ASSERT_TRUE(controller.PrepareTestPlayer());
  EXPECT_FALSE(controller.objError->IsActiveSelf());
  EXPECT_EQ(general.levelEditorCatPlay, 5);
  EXPECT_EQ(player.GetGemCount(), 9999);
  EXPECT_EQ(player.GetPlayerLevel(false), 33);
  // Hero 5 is the ExoticShorthair; the hero comes from catPlay, its level from the input.
  EXPECT_EQ(player.GetSelectedCat().catType, CatType::ExoticShorthair);
  EXPECT_EQ(player.GetSelectedCat().catLevel, 3);
  EXPECT_TRUE(general.IsCheatsActive());
  EXPECT_EQ(Prefs().GetInt("cheatsActive"), 1);
  // The defaults stay in memory: the save keeps the player, with the gems it was given.
  player.Save();
  // Reads the player back from the save: level 33 gives way to the stored 120, even though Save
  // ran while 33 was showing.
  player.Init();
  EXPECT_EQ(player.GetPlayerLevel(false), 120);
  EXPECT_EQ(player.GetGemCount(), 9999);
}

// The whole game, from the editor into the level and back.
class TestPlay : public BasicMatch3::LevelTest {
 protected:
  // Looks the scene up on each call, since the editor goes away during the test and comes back as
  // a new one; a kept pointer would dangle. Null means that no editor is open.
  static LE_Controller* Editor() {
    const Node* scene = TheWorld().FindScene(scenes::kLevelEditor);
    return scene ? scene->Get<LE_Controller>() : nullptr;
  }
  // CurrentLevel() is null between scenes, so it is tested before it is used.
  static bool IsLevelPlaying() {
    return BasicMatch3::CurrentLevel() && BasicMatch3::CurrentLevel()->IsLevelLoaded();
  }

  PlayerDataManager& Player() const { return PlayerDataManager::Instance(); }
};

TEST_F(TestPlay, AWonTestPlaysTheRecordWithTheChosenHeroAndComesBackToItsBoard) {
  playtest::OpenEditorBoard(session, kSmallBoardSize);
  ASSERT_TRUE(Editor());
  LevelData record = BoardPicture({"..R..", "RRb..", "#...#"});
  record.movesCount = 17;
  LE_Controller::catPlay = 7;
  Editor()->catLevelIF->SetText("2");
  ASSERT_TRUE(Editor()->PrepareTestPlayer());
  Editor()->HandOverTestPlay(-3, record);
  EXPECT_FALSE(Editor()->canInput);
  EXPECT_EQ(LE_Controller::levelNum, -3);

  WaitUntil(IsLevelPlaying);
  EXPECT_FALSE(Editor());
  // The level runs as number 0, while the editor's own -3 waits in the static levelNum and is
  // checked after the return.
  EXPECT_EQ(Rules().currentLevel, 0);
  EXPECT_EQ(MovesLeft(), 17);
  EXPECT_EQ(BasicMatch3::PictureOf(Model().levelData), BasicMatch3::PictureOf(record));
  EXPECT_EQ(Player().GetSelectedCat().catType, CatType::NorwegianForest);
  EXPECT_EQ(Player().GetSelectedCat().catLevel, 2);
  EXPECT_TRUE(GeneralHelper::Instance().IsCheatsActive());

  // A move changes the board in play, so that the later comparison can tell a copy from the record
  // itself.
  Swap(10, 2);
  Settle();
  BasicMatch3::FinishGameForCheat(Level());
  // The scene can exist before its cells do, so the wait covers all 8 * 8 = 64 of them.
  WaitUntil([] { return Editor() && Editor()->tiles.size() == 64; });
  EXPECT_FALSE(BasicMatch3::CurrentLevel());
  EXPECT_FALSE(LE_Controller::isLevelTesting) << "the editor's load clears it";
  EXPECT_FALSE(TheSceneHandOver().isLevelTesting);
  EXPECT_EQ(LE_Controller::levelNum, -3);
  EXPECT_EQ(LE_Controller::testLevelData, record) << "the level played on a copy";
  // The picture's last row, "#...#", fills tiles 0 to 4: its two ends come back empty and the
  // cells between them normal.
  EXPECT_EQ(Editor()->tiles[0]->tileType, TileType::Empty);
  EXPECT_EQ(Editor()->tiles[4]->tileType, TileType::Empty);
  EXPECT_EQ(Editor()->tiles[1]->tileType, TileType::Normal);
  // No story credited the win, and no summary counted it.
  EXPECT_EQ(Player().GetPlayerLevel(false), 33);
  EXPECT_FALSE(Player().hasWonLastGame);
}

TEST_F(TestPlay, OnceTheEditorHasOpenedAWonLevelOfThePlayersGoesBackToIt) {
  Play(BoardPicture({"..R..", "RRb.."}));
  // Set by hand, as this level was started by the player and not handed over by the editor.
  GeneralHelper::Instance().isLevelEditor = true;
  const int level = Player().GetPlayerLevel(false);
  BasicMatch3::FinishGameForCheat(Level());
  WaitUntil([] { return Editor() != nullptr; });
  // The win must not raise the player's level when the game returns to the editor.
  EXPECT_EQ(Player().GetPlayerLevel(false), level);
}

}  // namespace
}  // namespace mv::editor
