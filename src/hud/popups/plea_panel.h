// What the out-of-moves popup and the quit confirmation have in common: a frame at the foot of the
// screen, below the rats, with the sad hero on top and a bubble for the hero's warning.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace mv {
class Button;
class RectTransform;
}  // namespace mv

namespace mv::BasicMatch3 {

class OutOfMovesBubble;
class PopupCat;
enum class SadHeroPopup;

class PleaPanel : public Component {
 public:
  /// It starts hidden. The hero stands in the holder, and at the scale, that `popup` gives it.
  static PleaPanel& Build(Node& parent, std::string name, std::string_view titleKey,
                          SadHeroPopup popup);

  /// The frame springs up, and then the hero.
  void Open(float seconds);
  /// The frame shrinks away. The hero stays.
  void Close(float seconds, float delay);
  bool IsOpen() const { return isOpen_; }

  Ref<RectTransform> body;
  Ref<Button> closeButton;
  Ref<PopupCat> cat;
  Ref<OutOfMovesBubble> bubble;

 private:
  Ref<Node> frame_;
  bool isOpen_ = false;
};

}  // namespace mv::BasicMatch3
