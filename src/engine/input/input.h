// The pointer and the keys, as they stand for one tick. The mouse and the first finger are the
// same pointer; positions are pixels of the virtual screen, from its bottom left corner.
#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace mv {

/// Keys go by their printed names: "A", "Space", "Left", "Left Shift". The mouse's other buttons
/// count as keys.
inline constexpr std::string_view kBackKey = "Escape";
inline constexpr std::string_view kRightMouseButton = "Right Mouse";
inline constexpr std::string_view kMiddleMouseButton = "Middle Mouse";

struct InputEvent {
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    KeyDown,
    KeyUp,
    /// A key held long enough to repeat; it only reaches what edits text.
    KeyRepeat,
    /// Text the player has typed, or pasted, or an input method has settled: in `key`, as UTF-8.
    TextInput,
    /// What an input method is composing, in `key`, which is not yet typed; the caret stands
    /// `position.x` characters into it. Empty once the composition ends or is dropped.
    TextEditing,
  };
  Kind kind;
  /// The pointer's position, or the wheel's steps.
  Vec2 position;
  std::string key;
};

class Input {
 public:
  /// Takes effect in the next tick. A press, the drag that follows and the release each get a tick
  /// of their own, so the quickest flick is still seen whole.
  void Push(InputEvent event) { queued_.push_back(std::move(event)); }
  void BeginTick();

  Vec2 PointerPosition() const { return pointer_; }
  bool PointerPressed() const { return pressed_; }
  bool PointerHeld() const { return held_; }
  bool PointerReleased() const { return released_; }
  Vec2 Wheel() const { return wheel_; }

  bool KeyPressed(std::string_view key) const { return keysPressed_.contains(key); }
  bool KeyHeld(std::string_view key) const { return keysHeld_.contains(key); }
  bool KeyReleased(std::string_view key) const { return keysReleased_.contains(key); }

  /// This tick's key presses and repeats, typed text and compositions, in the order they came, for
  /// what edits text: the order of a letter and a backspace matters.
  const std::vector<InputEvent>& TextEvents() const { return textEvents_; }

  /// Asks the device for typed text, and for its on-screen keyboard or input method, until
  /// `StopTextInput`. `area` is where the text is edited, in pixels of the virtual screen, so that
  /// an input method can put its candidates beside it.
  void StartTextInput(Rect area);
  void StopTextInput() { textInputArea_.reset(); }
  /// The area of the text being edited, if text is wanted.
  const std::optional<Rect>& TextInputArea() const { return textInputArea_; }

 private:
  using Keys = std::set<std::string, std::less<>>;

  bool MustWait(const InputEvent& event, bool hasDragged) const;
  void Apply(const InputEvent& event);

  std::deque<InputEvent> queued_;
  Vec2 pointer_, wheel_;
  bool pressed_ = false, held_ = false, released_ = false;
  Keys keysPressed_, keysHeld_, keysReleased_;
  std::vector<InputEvent> textEvents_;
  std::optional<Rect> textInputArea_;
};

/// The running engine's input.
Input& TheInput();

}  // namespace mv
