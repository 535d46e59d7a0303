// The event buttons' call for attention. A button wiggles until the player taps it once, and that
// tap is remembered. Whatever asks for attention again (a new day's quests, a new kitty bank) only
// stores the wish: the wiggle, once taken off a button, comes back with the next visit of the menu.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace mv {

/// The wiggle itself: a looping swell and shake of its node, once it is told to play.
class AttentionWiggle : public Component {
 public:
  static constexpr float kSwell = 1.12f;
  static constexpr float kSwellSeconds = 0.25f;
  static constexpr float kShakeDegrees = 9;
  static constexpr float kShakeSeconds = 0.5f;
  /// The button rests this long between two wiggles.
  static constexpr float kRestSeconds = 1.6f;

  void Play();
  void Stop();
  bool IsPlaying() const { return loop_.IsActive(); }

 private:
  TweenHandle loop_;
};

/// On an event button, beside its `Button`; `flagKey` names the preference that holds 1 while the
/// button should wiggle and 0 once it was tapped.
class AnimateEventButtons : public Component {
 public:
  void Init();
  void CheckAnimate();
  void ButtonPressed();
  void Refresh();

  std::string flagKey;
};

/// Starts the buttons' wiggles a while after the menu has started, in the list's order.
class StartAnimateEventButtons : public Component {
 public:
  static constexpr float kStartDelay = 5;

  void OnStart() override;

  std::vector<Ref<AnimateEventButtons>> animateEventButtons;
};

}  // namespace mv
