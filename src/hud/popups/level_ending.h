// The end of a level that is lost or given up: it is logged, the board is covered, and the player
// is offered another try.
#pragma once

#include "hud/popups/popup_flow.h"

namespace mv::BasicMatch3 {

/// Every end of a level, won, lost or given up, goes out under this one cover of the board's
/// colour: it fades in above the popups, and `onCovered` runs once it is opaque.
void CoverBoard(const Object& owner, GameSceneController& level, Callback onCovered);
/// What the cover hides for good: the board, its background and its mask.
void PutBoardAway(GameSceneController& level);

class LevelEnding : public PopupFlow {
 public:
  using PopupFlow::PopupFlow;

  void Lose();
  void Quit();

 private:
  void End(const char* result);
  void LogPlay(const char* result);
  void ShowRetry();
  void LeaveForMainMenu();
};

}  // namespace mv::BasicMatch3
