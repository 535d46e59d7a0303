// Darkens the screen for a tutorial step, but for the cut-outs over what the step is about.
// Cut-outs that touch become one, with a single golden rim.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace mv {
class CanvasGroup;
}

namespace mv::BasicMatch3 {

class TutorialShade : public Component {
 public:
  /// It covers `layer` and shares its origin. It starts hidden.
  static TutorialShade& Build(Node& layer);

  /// Fades in. It keeps taps from the buttons behind it, but not from the board.
  void Show();
  /// Also closes every cut-out.
  void Hide();

  void OpenTileHole(Vec2 center);
  /// Stays over `area`, in pixels from `subject`, wherever that goes.
  void OpenWindow(Node& subject, Rect area);

  void LateUpdate() override;

 private:
  struct CutOut {
    Ref<Node> hole, rim;
    Ref<Node> subject;
    Vec2 offset{0, 0};
  };

  CutOut& Open(const char* shape, Vec2 size);
  void MoveTo(const CutOut& cutOut, Vec2 center);

  Ref<CanvasGroup> cover_;
  /// Kept for later steps. The first `openCount_` are in use.
  std::vector<CutOut> cutOuts_;
  std::size_t openCount_ = 0;
};

}  // namespace mv::BasicMatch3
