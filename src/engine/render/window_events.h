// Turns the desktop's events into the engine's input.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/input/input.h"

union SDL_Event;

namespace mv {

class Screen;

class EventTranslator {
 public:
  /// The window's size in the two measures, which differ on a dense display.
  struct WindowSize {
    Vec2 points;
    Vec2 pixels;
  };

  /// Nothing for an event that is not input, or that belongs to a second finger.
  std::optional<InputEvent> Translate(const SDL_Event& event, WindowSize size,
                                      const Screen& screen);

  /// The game has asked for typed text: held keys repeat for it, and Ctrl+V pastes.
  bool typing = false;

 private:
  std::optional<std::int64_t> firstFinger_;
};

}  // namespace mv
