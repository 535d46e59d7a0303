// The fixture for tests that play a level: the whole game, headless, driven through the pointer.
//
//   Play(BoardPicture({"..R..", "RRbRR"}));
//   Swap(10, 2);
//   Settle();
//   EXPECT_EQ(MovesLeft(), 19);
#pragma once

#include "board/rules/game_manager.h"
#include "play/game_scene_controller.h"
#include "playtest/level/level_driver.h"
#include "support/board_picture.h"
#include "support/engine_fixture.h"

namespace mv::BasicMatch3 {

using playtest::Rest;

class LevelTest : public testing::Test {
 protected:
  /// Starts the game anew in this level, and waits for the player's first turn. The save is kept.
  void Play(LevelData level);

  void Swap(int from, int to) { driver.Swap(from, to); }
  void DoubleTap(int tile) { driver.DoubleTap(tile); }
  void TapTile(int tile) { driver.TapTile(tile); }
  /// Taps the visible node of that name.
  void Tap(std::string_view nodeName);

  /// Waits until the level rests. Fails the test if it is stuck, or rests in disorder.
  Rest Settle();
  /// Fails the test if `condition` does not come true in time.
  void WaitUntil(const std::function<bool()>& condition, float seconds = 20);

  GameSceneController& Level() const { return driver.Level(); }
  GameManager& Rules() const { return Level().GetGameManager(); }
  GameViewModel& Model() const { return Level().GetViewModel(); }
  int MovesLeft() const { return Rules().hudData.movesCount; }

  ErrorWatch errors;
  /// The names of the sounds that were played since `Play` returned.
  std::vector<std::string> sounds;
  playtest::Session session{TestContent()};
  playtest::LevelDriver driver{session};
};

}  // namespace mv::BasicMatch3
