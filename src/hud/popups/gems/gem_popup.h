// The gem counter that flies in beside an offer. Every exit ends by destroying it.
#pragma once

#include "engine/scene/component.h"

namespace mv {
class Button;
class CanvasGroup;
class Text;
}  // namespace mv

namespace mv::BasicMatch3 {

class GemPopup : public Component {
 public:
  /// From above, to the top of the screen.
  void ShowOutOfMoves();
  void HideOutOfMoves();
  /// From the left to the middle, and on to the right.
  void ShowBooster();
  void HideBooster();
  /// These two shrink on the spot.
  void HideOutOfMovesBank();
  void HideBoosterBank();

  void OnCreate() override;

  Ref<Button> bankButton;

 private:
  void Refresh();
  void LeaveBy(TweenHandle exit);
  TweenHandle Shrink();

  Ref<Text> textGemCount_;
  Ref<CanvasGroup> imgPlus_;
};

}  // namespace mv::BasicMatch3
