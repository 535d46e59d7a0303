/*
 * Starts, leaves and restarts whole level scenes and checks what carries over: lives, stored
 * counters, bought moves, a level handed over from the editor, the loading picture and the number
 * of live objects. A Ref to the old scene turns false once that scene is gone, which is how the
 * tests know that the next one has taken over.
 */
#include "play/level_start.h"

#include "engine/audio/sound_manager.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_hand_over.h"
#include "play/board_input.h"
#include "play/level_scene.h"
#include "shell/loading/loading_artwork.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

class LevelStartTest : public LevelTest {
 protected:
  /// Leaves for the level's own scene, and waits until that has taken over.
  void Reload() {
    const Ref<GameSceneController> old = CurrentLevel();
    LeaveLevel(*old, kLevelScene);
    // Both halves are needed: for a time the old level may still be there, or it may be gone with
    // no new one yet.
    WaitUntil([&] { return !old && CurrentLevel(); });
  }
  void AwaitFirstTurn() {
    WaitUntil([] { return CurrentLevel() && CurrentLevel()->input.IsBoardInteractable(); });
  }
  static int Lives() { return LivesManager::Instance().GetLifeCount(); }
};

TEST_F(LevelStartTest, EachAttemptCostsALifeAndIsCounted) {
  Play(BoardPicture::AllRandom());
  EXPECT_EQ(Lives(), 4);
  // The default of 9 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Prefs().GetInt(kRescueCountKey, 9), 0);
  Swap(0, 1);
  Settle();
  Prefs().SetInt("offerIndex", 2);
  PlayerDataManager::Instance().moveCount = 7;

  Reload();
  // Silence is checked before the first turn, because the game's music is back by then.
  EXPECT_EQ(Sounds().CurrentPlaylist(), "");
  AwaitFirstTurn();
  EXPECT_EQ(Lives(), 3);
  // The second attempt takes one more from the count, from 0 to -1, just as it takes a life.
  EXPECT_EQ(Prefs().GetInt(kRescueCountKey), -1);
  EXPECT_EQ(Prefs().GetInt("level_1_try_count"), 2);
  EXPECT_FALSE(Prefs().HasKey("offerIndex"));
  EXPECT_EQ(PlayerDataManager::Instance().moveCount, 0);
  EXPECT_EQ(MovesLeft(), 20);
  EXPECT_EQ(Sounds().CurrentPlaylist(), "gamePlaylist");
}

TEST_F(LevelStartTest, BoughtMovesComeOnTopOfTheLevelsOwn) {
  // Written before the level starts, so that the start finds it: 20 + 3 = 23.
  session.platform.preferences.SetInt("BoosterMoreMoves", 3);
  Play(BoardPicture::AllRandom());
  EXPECT_EQ(MovesLeft(), 23);
}

TEST_F(LevelStartTest, ALevelThatCannotBeLoadedGivesTheLifeBackAndIsLeft) {
  Play(BoardPicture::AllRandom());
  // A level text with nothing but a row count cannot be loaded.
  TheSceneHandOver().testLevelString = R"({"rowCount": 3})";
  Reload();
  const Ref<GameSceneController> broken = CurrentLevel();
  session.Wait(2);
  EXPECT_FALSE(broken->IsLevelLoaded());
  // The reload took the lives from 4 to 3, and the failure puts them back to 4; the rescue count
  // returns from -1 to 0 in the same way.
  EXPECT_EQ(Lives(), 4);
  EXPECT_EQ(Prefs().GetInt(kRescueCountKey), 0);

  Tap("Ok");
  WaitUntil([&] { return !broken; });
  EXPECT_EQ(TheSceneHandOver().testLevelString, "");
}

TEST_F(LevelStartTest, TheEditorsTestComesFirstWhileItLastsAndIsPlayedOnACopy) {
  Play(BoardPicture::AllRandom());
  LevelData edited = BoardPicture({"..R..", "RRb.."});
  edited.movesCount = 33;
  TheSceneHandOver().testLevelData = std::make_shared<LevelData>(edited);
  TheSceneHandOver().isLevelTesting = true;
  // This text would fail to load, so a level with 33 moves proves that the editor's record was
  // used first.
  TheSceneHandOver().testLevelString = R"({"rowCount": 3})";
  // A lost test leaves it set: every start plays the test again.
  for (int start = 0; start < 2; ++start) {
    Reload();
    AwaitFirstTurn();
    EXPECT_EQ(MovesLeft(), 33);
    Swap(10, 2);
    Settle();
    EXPECT_EQ(MovesLeft(), 32);
    EXPECT_EQ(Rules().currentLevel, 0);
  }
  // Two games with swaps have been played by now, so an equal record means that play never wrote
  // into it.
  EXPECT_EQ(*TheSceneHandOver().testLevelData, edited);
  EXPECT_TRUE(TheSceneHandOver().isLevelTesting);

  // Once the editor's load has cleared it, the record is kept but no longer played.
  TheSceneHandOver().testLevelString.clear();
  TheSceneHandOver().isLevelTesting = false;
  Reload();
  AwaitFirstTurn();
  EXPECT_EQ(MovesLeft(), 20);
}

TEST_F(LevelStartTest, TheCurtainKeepsItsPictureFromSceneToScene) {
  const auto picture = [] {
    const Node& scene = *TheWorld().ActiveScene();
    return scene.GetInChildren<LoadingScreenSelectRandomPanel>()->ShownIndex();
  };
  Play(BoardPicture::AllRandom());
  for (int trip = 0; trip < 4; ++trip) {
    const Ref<GameSceneController> old = CurrentLevel();
    LeaveLevel(*old);
    // Read right after leaving, while the old scene is still up; the next scene has to show the
    // same picture from its arrival until the first turn.
    const int closing = picture();
    WaitUntil([&] { return !old; });
    EXPECT_EQ(picture(), closing);
    AwaitFirstTurn();
    EXPECT_EQ(picture(), closing);
  }
}

TEST_F(LevelStartTest, TenRestartsLeaveTheSameNumberOfObjects) {
  Play(BoardPicture({"..@3.", ".....", "..-..", "..1.."}));
  std::vector<std::size_t> counts;
  for (int restart = 0; restart < 10; ++restart) {
    // Each time it is left at another point of a combo.
    restart % 2 == 0 ? Swap(26, 27) : Swap(2, 10);
    // The wait grows from 0 to 2.25 seconds, so the scene is torn down with different effects
    // still in the air.
    session.Wait(0.25f * static_cast<float>(restart));
    Reload();
    AwaitFirstTurn();
    counts.push_back(Referable::LiveCount());
  }
  // The first count already follows one restart, so all ten are taken at the same point; an object
  // left behind each time would make the later ones larger.
  EXPECT_EQ(counts, std::vector(counts.size(), counts.front()));
}

}  // namespace
}  // namespace mv::BasicMatch3
