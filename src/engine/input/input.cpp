/*
 * Turns a queue of input events into state that holds still for one tick. BeginTick drops what
 * lasted a single tick, then applies queued events in order until MustWait holds one back; that
 * one and those behind it stay for a later tick. Held keys, the held pointer and its position
 * carry over.
 */
#include "engine/input/input.h"

namespace mv {

using enum InputEvent::Kind;

void Input::BeginTick() {
  pressed_ = released_ = false;
  wheel_ = {};
  keysPressed_.clear();
  keysReleased_.clear();
  textEvents_.clear();

  bool hasDragged = false;
  while (!queued_.empty() && !MustWait(queued_.front(), hasDragged)) {
    hasDragged |= held_ && queued_.front().kind == PointerMove;
    Apply(queued_.front());
    queued_.pop_front();
  }
}

void Input::StartTextInput(Rect area) { textInputArea_ = area; }

bool Input::MustWait(const InputEvent& event, bool hasDragged) const {
  // Down, up and down again of one key gives one press now and the second in the next tick, since
  // a set holds a key only once.
  if (event.kind == KeyDown) return keysPressed_.contains(event.key);
  // A tap that ends editing comes after what was typed before it, never in the same tick.
  if (event.kind == TextInput || event.kind == TextEditing || event.kind == KeyRepeat) {
    return pressed_ || released_;
  }
  if (event.kind == KeyUp || event.kind == InputEvent::Kind::Wheel) return false;
  return pressed_ || released_ || (event.kind == PointerUp && hasDragged);
}

void Input::Apply(const InputEvent& event) {
  switch (event.kind) {
    case PointerDown:
      pressed_ = !std::exchange(held_, true);
      pointer_ = event.position;
      break;
    case PointerUp:
      released_ = std::exchange(held_, false);
      pointer_ = event.position;
      break;
    case PointerMove:
      pointer_ = event.position;
      break;
    case InputEvent::Kind::Wheel:
      wheel_ += event.position;
      break;
    case KeyDown:
      // A down for a key already held is no new press, but still reaches the text events.
      if (keysHeld_.insert(event.key).second) keysPressed_.insert(event.key);
      textEvents_.push_back(event);
      break;
    case KeyRepeat:
    case TextInput:
    case TextEditing:
      textEvents_.push_back(event);
      break;
    case KeyUp:
      if (keysHeld_.erase(event.key)) keysReleased_.insert(event.key);
      break;
  }
}

}  // namespace mv
