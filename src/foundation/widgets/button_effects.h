// What draws the eye to a button: a pulsing glow and a sweep of light.
#pragma once

#include "engine/scene/node.h"

namespace mv {

/// Pulses its node's image between two colours for as long as it runs.
class GlowButton : public Component {
 public:
  explicit GlowButton(Color start = kWhite, Color end = kWhite.WithAlpha(0), float seconds = 0.3f)
      : startColor(start), endColor(end), duration(seconds) {}

  void OnEnable() override;
  void OnDisable() override;

  Color startColor;
  Color endColor;
  /// The seconds from one colour to the other.
  float duration;
};

/// Sweeps `shineImg` across, from `startPoint` to its opposite, again and again.
class MVButtonShine : public Component {
 public:
  /// Gives `button` a streak of light that sweeps by itself, behind its label.
  static MVButtonShine& AddTo(Node& button);

  /// Starts the sweeps. (`Animate` is the engine's own hook.)
  void AnimateShine();
  void StartWithDelay(float seconds);

  void OnStart() override;

  Ref<Node> shineImg;
  float startPoint = 0;
  /// The seconds of one sweep, and of the pause before it.
  float speed = 0;
  float delay = 0;
  bool autoStart = false;
  /// Ends the loop once the present sweep is over.
  bool stopAnim = false;
};

}  // namespace mv
