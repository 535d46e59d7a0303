/*
 * Maps one SDL event at a time to at most one engine input event. Mouse and touch positions are
 * both reduced to a share of the window first, so they pass through the same flip and scaling into
 * pixels before the screen converts them. From call to call the translator remembers which finger
 * acts as the pointer, while `typing` decides how pastes and held keys are treated.
 */
#include "engine/render/window_events.h"

#include <SDL_clipboard.h>
#include <SDL_events.h>

#include "engine/scene/screen.h"

namespace mv {
namespace {

using Kind = InputEvent::Kind;

InputEvent KeyEvent(bool down, std::string_view key) {
  return {.kind = down ? Kind::KeyDown : Kind::KeyUp, .key = std::string(key)};
}

bool IsPaste(const SDL_KeyboardEvent& key) {
  return key.keysym.sym == SDLK_v && (key.keysym.mod & (KMOD_CTRL | KMOD_GUI));
}

/// What the clipboard holds, typed as one piece.
InputEvent Paste() {
  // SDL allocates this text, so it is freed here, once the event holds its own copy. A null result
  // becomes empty text.
  char* text = SDL_GetClipboardText();
  InputEvent typed{.kind = Kind::TextInput, .key = text ? text : ""};
  SDL_free(text);
  return typed;
}

// The caret travels in `position.x`; y stays 0.
InputEvent Composition(const char* text, int caret) {
  return {.kind = Kind::TextEditing, .position = {static_cast<float>(caret), 0}, .key = text};
}

}  // namespace

std::optional<InputEvent> EventTranslator::Translate(const SDL_Event& event, WindowSize size,
                                                     const Screen& screen) {
  // A share of the window, from its top left.
  const auto pointer = [&](Kind kind, Vec2 share) {
    // Shares count down from the top but pixels count up from the bottom: in a window 800 pixels
    // high, a share of 0.25 becomes 600.
    return InputEvent{kind, screen.FromWindow(Vec2(share.x, 1 - share.y) * size.pixels)};
  };
  // Mouse coordinates are in points, so they are divided by points, not pixels: x 100 of 400
  // points is 0.25, or pixel 200 in a window 800 pixels wide.
  const auto mouse = [&](Kind kind, int x, int y) {
    return pointer(kind, Vec2(x, y) / size.points);
  };
  const auto finger = [&](Kind kind) { return pointer(kind, {event.tfinger.x, event.tfinger.y}); };

  switch (event.type) {
    case SDL_MOUSEMOTION:
      return mouse(Kind::PointerMove, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (event.button.button == SDL_BUTTON_RIGHT) return KeyEvent(down, kRightMouseButton);
      if (event.button.button == SDL_BUTTON_MIDDLE) return KeyEvent(down, kMiddleMouseButton);
      if (event.button.button != SDL_BUTTON_LEFT) break;
      return mouse(down ? Kind::PointerDown : Kind::PointerUp, event.button.x, event.button.y);
    }
    case SDL_MOUSEWHEEL:
      return InputEvent{Kind::Wheel, {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN:
      // While one finger is down, others are ignored. One that stays down after the first lifts
      // does not take over, since its own press was dropped.
      if (firstFinger_) break;
      firstFinger_ = event.tfinger.fingerId;
      return finger(Kind::PointerDown);
    case SDL_FINGERMOTION:
      if (firstFinger_ != event.tfinger.fingerId) break;
      return finger(Kind::PointerMove);
    case SDL_FINGERUP:
      if (firstFinger_ != event.tfinger.fingerId) break;
      firstFinger_.reset();
      return finger(Kind::PointerUp);
    case SDL_TEXTINPUT:
      return InputEvent{.kind = Kind::TextInput, .key = event.text.text};
    case SDL_TEXTEDITING:
      return Composition(event.edit.text, event.edit.start);
    case SDL_TEXTEDITING_EXT: {
      InputEvent composition = Composition(event.editExt.text, event.editExt.start);
      // The extended event leaves its text to the receiver, so it is freed after the copy.
      SDL_free(event.editExt.text);
      return composition;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (typing && event.type == SDL_KEYDOWN && IsPaste(event.key)) {
        // Holding the keys down pastes once.
        if (event.key.repeat) break;
        return Paste();
      }
      if (event.key.repeat) {
        if (!typing || event.type != SDL_KEYDOWN) break;
        return InputEvent{.kind = Kind::KeyRepeat, .key = SDL_GetKeyName(event.key.keysym.sym)};
      }
      return KeyEvent(event.type == SDL_KEYDOWN, event.key.keysym.sym == SDLK_AC_BACK
                                                     ? kBackKey
                                                     : SDL_GetKeyName(event.key.keysym.sym));
  }
  return std::nullopt;
}

}  // namespace mv
