// A round on-and-off button of the settings, from which a label floats away at each change.
#pragma once

#include "engine/scene/node.h"

namespace mv {

class Text;
struct Place;

enum class ToggleType { Music, Sound, Notifications };

class HudToggleButton : public Component {
 public:
  /// Its node also has the `Button`, whose click is for the caller to bind.
  static HudToggleButton& Build(Node& parent, ToggleType type, const Place& place);

  /// In a level the label floats to the left, elsewhere downwards.
  void Initialize(bool isOn, bool isInGame);
  void ToggleState();
  bool IsOn() const { return isOn_; }

 private:
  void RenderState();
  void FloatLabel();

  ToggleType buttonType_{};
  Ref<Node> onImage_, offImage_;
  Ref<Text> buttonAnimatedText_;
  bool isOn_ = true;
  bool ingame_ = true;
};

}  // namespace mv
