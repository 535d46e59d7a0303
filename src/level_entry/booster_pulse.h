// The one pulse of every armed pre-game booster's icon in a scene. All of them grow and shrink
// together; an icon that is armed later waits for the pulse's low point and joins it there, so that
// none is ever out of step.
//
//   BoosterPulse::Of(button.GetNode()).Join(icon);   // armed
//   BoosterPulse::Of(button.GetNode()).Leave(icon);  // disarmed: back to its own size
//
// It lives on the scene's root and ends with the scene, and an icon that is destroyed drops out at
// the next step.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace mv {

class BoosterPulse : public Component {
 public:
  static constexpr float kLow = 1, kHigh = 1.05f;
  /// Each way.
  static constexpr float kSeconds = 2;

  /// The pulse of the scene that `node` belongs to, made on first use.
  static BoosterPulse& Of(Node& node);

  /// Nothing happens if the icon pulses or waits already.
  void Join(Node& icon);
  /// Leaves the pulse, or stops waiting for it, and goes back to its own size.
  void Leave(Node& icon);
  bool Holds(const Node& icon) const;
  /// Pulsing, as opposed to waiting for the low point.
  bool IsPulsing(const Node& icon) const;

  void OnCreate() override;

 private:
  void Step(float scale);

  std::vector<Ref<Node>> active_;
  std::vector<Ref<Node>> waiting_;
};

}  // namespace mv
