/*
 * Feeds hand-made SDL events to an EventTranslator and compares a short text of the result with
 * the expected one. Seen first fits the Screen to the window size the test has set, then
 * translates and formats. The translator lives through the whole test, so rows of a table share
 * its state and their order matters. Expected positions are screen pixels with y upward, while SDL
 * counts from the top.
 */
#include "engine/render/window_events.h"

#include <SDL_events.h>
#include <gmock/gmock.h>

#include "engine/scene/screen.h"

namespace mv {
namespace {

using Kind = InputEvent::Kind;

SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event event{.type = type};
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = x;
    event.motion.y = y;
  } else {
    // SDL_Event is a union, so assigning the whole struct overwrites type too, and it has to be
    // given again. Finger and Key do the same.
    event.button = {.type = type, .button = button, .x = x, .y = y};
  }
  return event;
}

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{.type = type};
  event.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y};
  return event;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
  SDL_Event event{.type = type};
  event.key = {.type = type, .repeat = repeat, .keysym = {.sym = key}};
  return event;
}

class WindowEvents : public testing::Test {
 protected:
  /// What the event became: its kind, and the screen pixel or the key.
  std::string Seen(const SDL_Event& event) {
    screen.FitToWindow(size.pixels);
    const std::optional<InputEvent> input = translator.Translate(event, size, screen);
    if (!input) return "nothing";
    // Indexed by the numeric value of Kind, so the names must stay in that enum's order and a new
    // kind needs its entry at the same place.
    constexpr const char* kKinds[] = {"down",   "move",       "up",    "wheel",    "key down",
                                      "key up", "key repeat", "typed", "composing"};
    const char* kind = kKinds[static_cast<int>(input->kind)];
    // Handled before the check for an empty key, because an empty composition still has a caret,
    // which travels in position.x.
    if (input->kind == InputEvent::Kind::TextEditing) {
      return fmt::format("{} {} at {}", kind, input->key, input->position.x);
    }
    if (!input->key.empty()) return fmt::format("{} {}", kind, input->key);
    return fmt::format("{} {},{}", kind, input->position.x, input->position.y);
  }

  EventTranslator translator;
  Screen screen;
  EventTranslator::WindowSize size;
};

TEST_F(WindowEvents, TheMouseAndAFingerPointAtTheSameScreenPixelOnADenseDisplay) {
  // Two pixels to a point: the mouse at (270, 240) is at pixel (540, 480) from the top, so 1920 -
  // 480 = 1440 upward. The finger's 0.5 and 0.25 are fractions of the window and land on the same
  // place.
  size = {.points = {540, 960}, .pixels = {1080, 1920}};
  const std::pair<SDL_Event, std::string> cases[] = {
      {Mouse(SDL_MOUSEMOTION, 270, 240), "move 540,1440"},
      {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), "down 540,1440"},
      {Mouse(SDL_MOUSEBUTTONDOWN, 0, 960), "down 0,0"},
      {Mouse(SDL_MOUSEBUTTONUP, 540, 0), "up 1080,1920"},
  };
  for (const auto& [event, expected] : cases) EXPECT_EQ(Seen(event), expected);
}

TEST_F(WindowEvents, BarsBesideTheScreenAreLeftOutOfItsPixels) {
  // The widest screen is 3:4, so 1080 high gives 810 wide, starting at (1920 - 810) / 2 = 555.
  // Window x 960 is 405 further in, and 405 * 1440 / 810 = 720.
  size = {.points = {1920, 1080}, .pixels = {1920, 1080}};
  EXPECT_EQ(Seen(Mouse(SDL_MOUSEMOTION, 555, 0)), "move 0,1920");
  EXPECT_EQ(Seen(Mouse(SDL_MOUSEMOTION, 960, 540)), "move 720,960");
}

TEST_F(WindowEvents, OnlyTheFirstFingerIsThePointer) {
  size = {.points = {540, 960}, .pixels = {540, 960}};
  // Finger 2 stays ignored from press to release while finger 1 is down; after finger 1 lifts, a
  // new press of finger 2 becomes the pointer.
  const std::pair<SDL_Event, std::string> cases[] = {
      {Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), "down 540,960"},
      {Finger(SDL_FINGERDOWN, 2, 0, 0), "nothing"},
      {Finger(SDL_FINGERMOTION, 2, 0, 0), "nothing"},
      {Finger(SDL_FINGERUP, 2, 0, 0), "nothing"},
      {Finger(SDL_FINGERMOTION, 1, 0, 0.5f), "move 0,960"},
      {Finger(SDL_FINGERUP, 1, 0, 0.5f), "up 0,960"},
      {Finger(SDL_FINGERDOWN, 2, 1, 1), "down 1080,0"},
  };
  for (const auto& [event, expected] : cases) EXPECT_EQ(Seen(event), expected);
}

TEST_F(WindowEvents, KeysGoByNameAndThePhonesBackKeyIsEscape) {
  size = {.points = {100, 100}, .pixels = {100, 100}};
  const std::pair<SDL_Event, std::string> cases[] = {
      {Key(SDL_KEYDOWN, SDLK_ESCAPE), "key down Escape"},
      {Key(SDL_KEYDOWN, SDLK_ESCAPE, /*repeat=*/true), "nothing"},
      {Key(SDL_KEYUP, SDLK_AC_BACK), "key up Escape"},
      {Key(SDL_KEYDOWN, SDLK_SPACE), "key down Space"},
      {Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT), "key down Right Mouse"},
      {Mouse(SDL_MOUSEBUTTONUP, 5, 5, SDL_BUTTON_X1), "nothing"},
  };
  for (const auto& [event, expected] : cases) EXPECT_EQ(Seen(event), expected);
}

SDL_Event Typed(const char* text) {
  SDL_Event event{.type = SDL_TEXTINPUT};
  std::snprintf(event.text.text, sizeof event.text.text, "%s", text);
  return event;
}

SDL_Event Composing(const char* text, int caret) {
  SDL_Event event{.type = SDL_TEXTEDITING};
  std::snprintf(event.edit.text, sizeof event.edit.text, "%s", text);
  event.edit.start = caret;
  return event;
}

TEST_F(WindowEvents, WhileTheGameWantsTextHeldKeysRepeatForItAndAnInputMethodComposes) {
  size = {.points = {100, 100}, .pixels = {100, 100}};
  // With typing set, a held key comes through as a repeat instead of being dropped, yet a key-up
  // flagged as a repeat still gives nothing.
  translator.typing = true;
  const std::pair<SDL_Event, std::string> cases[] = {
      {Typed("ね"), "typed ね"},
      {Composing("ねこ", 1), "composing ねこ at 1"},
      {Composing("", 0), "composing  at 0"},
      {Key(SDL_KEYDOWN, SDLK_BACKSPACE, /*repeat=*/true), "key repeat Backspace"},
      {Key(SDL_KEYUP, SDLK_BACKSPACE, /*repeat=*/true), "nothing"},
  };
  for (const auto& [event, expected] : cases) EXPECT_EQ(Seen(event), expected);
  translator.typing = false;
  EXPECT_EQ(Seen(Key(SDL_KEYDOWN, SDLK_BACKSPACE, /*repeat=*/true)), "nothing");
}

}  // namespace
}  // namespace mv
