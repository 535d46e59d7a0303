// The sign that tells the player what a tutorial step is about.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace mv {
class CanvasGroup;
class Text;
}  // namespace mv

namespace mv::BasicMatch3 {

class TutorialBrief : public Component {
 public:
  /// Drops in, to stand with its middle at `y` in its parent.
  void Show(std::string_view textKey, float y);
  /// Shows that a tap now goes on.
  void InviteTap();
  void Hide();

  /// It starts hidden.
  void OnCreate() override;

 private:
  Ref<CanvasGroup> group_;
  Ref<Text> text_;
  Ref<Node> goOn_;
};

}  // namespace mv::BasicMatch3
