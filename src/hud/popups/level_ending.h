// The end of a level that is lost or given up: it is logged, the board is covered, and the player
// is offered another try.
#pragma once

#include "hud/popups/popup_flow.h"

namespace mv::BasicMatch3 {

class LevelEnding : public PopupFlow {
 public:
  using PopupFlow::PopupFlow;

  void Lose();
  void Quit();

 private:
  void End(const char* result);
  void LogPlay(const char* result);
  void PutLevelAway();
  void ShowRetry();
  void LeaveForMainMenu();
};

}  // namespace mv::BasicMatch3
