// The count of the moves that are left, which grows alarmed over the last five.
#pragma once

#include "engine/scene/component.h"

namespace mv {
class Text;
}

namespace mv::BasicMatch3 {

class HudMovesPanel : public Component {
 public:
  /// With `animate` the number pulses, unless it is low enough for the warning.
  void SetMovesCount(int movesCount, bool animate = false);
  /// Counts down from `current`, a pulse for each of the remaining moves.
  void StartRemainingMovesCountAnimation(int remainingMovesCount, int current);
  Node& Counter() const;

  void OnCreate() override;

  Ref<Text> movesText;
  /// The same number in red, which throbs over it for a moment after the warning.
  Ref<Text> moves2Text;

 private:
  void ShowCount(int count);
  void CalmDown();
  void Warn();
  void Throb();

  TweenHandle nextWarningStep_;
  bool is5MovesSoundPlayed_ = false;
};

}  // namespace mv::BasicMatch3
