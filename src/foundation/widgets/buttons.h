// How the game's buttons answer a tap. All but `MVButton` are added beside a `Button`.
#pragma once

#include "engine/ui/button.h"

namespace mv {

class Image;

/// Clicks a moment after the tap, and ignores taps meanwhile. It has no pressed look.
class MVButton : public Button {
 public:
  void OnPointerDown(const PointerEvent&) override {}
  void OnPointerClick(const PointerEvent& event) override;

  /// A click is pending.
  bool IsAnimationOn() const { return pendingClick_.IsActive(); }

  /// Clicks on the real clock, for a screen shown while the game's clock stands still.
  bool realTime = false;

 private:
  TweenHandle pendingClick_;
};

/// The press feedback, for code to call when it accepts a tap.
class MVButtonClicked : public Component {
 public:
  void MVClicked() const;

  Ref<Image> butImage;
};

/// Gives the press feedback on every click.
class ButtonSelfAnimate : public Component {
 public:
  void MvClicked() const;
  void OnCreate() override;

  /// When set, this is squeezed instead of the button.
  Ref<Node> otherObject;
};

/// Adds `handler` to the button's clicks ahead of its own press feedback, for a handler that
/// refuses a tap while any button's press plays: it would otherwise refuse its own.
void OnClickBeforeItsPress(MVButton& button, const Referable& owner, Callback handler);

/// Gives the press feedback and then hides the button's parent.
class CloseButton : public Component {
 public:
  void OnCreate() override;
};

/// Lets its button be clicked once each time it is shown.
class OneClickButton : public Component {
 public:
  void OnEnable() override;
};

/// While it runs, and is the newest that does, the back key clicks its button.
class BackActionHelper : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace mv
