// What the player can tap: a button, and a button that stays on or off.
#pragma once

#include "engine/core/signal.h"
#include "engine/ui/pointer.h"

namespace mv {

enum class ButtonTransition { None, Tint };

class Button : public PressHandler {
 public:
  /// Its own flag is set, and no `CanvasGroup` above it forbids it.
  bool IsInteractable() const;
  /// Fires `onClick` as a tap would: only while it is running and interactable.
  virtual void Click();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnDisable() override;

  bool IsHeld() const { return held_; }

  /// While false it still swallows taps, but does nothing with them.
  bool interactable = true;
  /// `Tint` darkens the node's image while it is pressed.
  ButtonTransition transition = ButtonTransition::Tint;

  Signal<> onClick;
  /// Every `onDown` is followed by one `onUp`.
  Signal<> onDown, onUp;
  Signal<> onEnter, onExit;

 private:
  void LetGo();

  bool held_ = false;
};

class Toggle : public Button {
 public:
  explicit Toggle(bool isOn = false) : isOn_(isOn) {}

  bool IsOn() const { return isOn_; }
  /// Fires `onValueChanged` if that is a change.
  void SetOn(bool isOn);
  void SetOnWithoutNotify(bool isOn);
  /// The node that is active while the toggle is on.
  void SetCheckmark(Node& checkmark);

  void Click() override;

  Signal<bool> onValueChanged;

 private:
  bool isOn_;
  Ref<Node> checkmark_;
};

}  // namespace mv
