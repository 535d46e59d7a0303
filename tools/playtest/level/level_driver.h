// Plays a level in a session through the pointer, and knows when the board has come to rest.
#pragma once

#include <string>
#include <vector>

#include "board/records/level_data.h"
#include "playtest/session.h"

namespace mv::BasicMatch3 {
class GameSceneController;
}

namespace mv::playtest {

using BasicMatch3::GameSceneController;

/// Where the level stands when it has nothing more to do by itself.
enum class Rest { PlayersTurn, Popup, Won, Lost, Stuck };

class LevelDriver {
 public:
  /// No control and no result for this long is a stuck game.
  static constexpr float kStuckSeconds = 60;

  explicit LevelDriver(Session& session, float stuckSeconds = kStuckSeconds)
      : session_(session), stuckSeconds_(stuckSeconds) {}

  /// The next `Load` stands for the menu's Play: the week's events run in the level as the menu
  /// would have started them, and those that ran before the game started anew run on.
  LevelDriver& AsFromTheMenu() {
    asFromTheMenu_ = true;
    return *this;
  }
  /// Starts the game anew in that level, and waits until its board has been built.
  void Load(int level);
  /// Plays `levelData` in place of the player's present level.
  void Load(BasicMatch3::LevelData levelData);

  /// Goes straight into the player's level, or the one handed over, and throws if none is built
  /// within a few seconds. The start-up and the menu, which wait for the player's taps, are passed
  /// by: these runs are about the level.
  void AwaitBoard();
  /// What a player does in the main menu to get on with the next level: Play. Nothing happens
  /// until the menu takes it, nor outside the menu.
  static void PlayOnFromMenu();

  /// Throws if no level is loaded.
  GameSceneController& Level() const;

  /// The tile's centre on the screen.
  Vec2 PositionOf(int tile) const;
  void TapTile(int tile);
  void DoubleTap(int tile);
  /// First lets enough time pass for the press not to count as the second of a double tap.
  void Swap(int from, int to);

  /// Does what the tutorial step on show asks for. False if there is none.
  bool FollowTutorial();

  /// Ticks until the level rests.
  Rest Settle();
  /// After a win: sees the show and the summary through, skipping the fireworks if asked, until
  /// the level's scene is left. False if it gets stuck on the way.
  bool PlayOutWin(bool skips);
  /// On the player's turn: lets the last effects fade, then throws unless the model and the views
  /// agree, nothing is left locked or out of the pool, and there is a move to make. False if the
  /// level took control away again meanwhile.
  bool CheckRest();

 private:
  std::optional<Rest> RestNow() const;
  void AwaitFreshTouch();
  void PickUpTutorialBooster();

  Session& session_;
  float stuckSeconds_;
  bool asFromTheMenu_ = false;
};

}  // namespace mv::playtest
