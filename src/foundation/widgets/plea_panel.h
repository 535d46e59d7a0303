// A plea not to give up: a frame at the foot of the screen with the player's sad hero on top, and a
// place beside the hero for a thought bubble.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace mv {

class Button;
class PopupCat;
class RectTransform;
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
  /// Where the hero's thought bubble goes: up to the left of the hero. It is empty.
  Ref<Node> bubble;

 private:
  Ref<Node> frame_;
  bool isOpen_ = false;
};

}  // namespace mv
