#include "playtest/session.h"

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "backend/account_server/mv_ws_api.h"
#include "engine/core/random.h"
#include "events/model/timed_events.h"
#include "playtest/commands.h"

namespace mv::playtest {
namespace {

using enum InputEvent::Kind;

std::mutex allowedErrorsMutex;
std::vector<std::string> allowedErrors;

}  // namespace

Window& SharedWindow(int width, int height) {
  static Window window({.width = width, .height = height, .offscreen = true});
  if (window.PixelSize() != Vec2(width, height)) window.Resize(width, height);
  return window;
}

void AllowError(std::string text) {
  const std::lock_guard lock(allowedErrorsMutex);
  allowedErrors.push_back(std::move(text));
}

bool IsAllowedError(std::string_view message) {
  const std::lock_guard lock(allowedErrorsMutex);
  return std::ranges::any_of(allowedErrors, [message](const std::string& text) {
    return message.find(text) != std::string_view::npos;
  });
}

Session::Session(Content& content)
    : content_(content), listener_([this](LogLevel level, std::string_view message) {
        const std::lock_guard lock(errorsMutex_);
        if (level == LogLevel::Error && !IsAllowedError(message)) errors_.emplace_back(message);
      }) {}

Session::~Session() {
  game_.reset();
  gameServer.reset();
  if (!scratchFolder.empty()) std::filesystem::remove_all(scratchFolder);
}

const std::string& Session::DataFolder() {
  if (dataFolder.empty()) {
    std::string pattern = std::filesystem::temp_directory_path() / "mistvale-playtest-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    scratchFolder = dataFolder = pattern;
  }
  return dataFolder;
}

Engine& Session::Running() {
  if (!game_) {
    game_.emplace(content_, platform, seed, start);
    if (quietWeek) TimedEvents::Instance().isGameEventCheatEnabled = true;
    lastTouch_ = 0;
    SetWindowSize(windowWidth_, windowHeight_);
    SetSafeAreaInsets(topInset_, bottomInset_);
  }
  return game_->engine;
}

void Session::Tick(int count) {
  for (int i = 0; i < count; ++i) {
    // Online, a tick takes as long as it would in the game while a call is on its way, so that
    // the server can keep up; between calls the server's clock is moved on instead (a server of
    // its own; one outside the session keeps its own clock). With the server stopped, its
    // address still takes the game's calls, and refuses them in real time.
    if (gameServer || serverNetwork) {
      const auto due = lastTick_ + kRealTick;
      if ((serverNetwork && serverNetwork->IsWaiting()) || MVWSAPI::AnyAwaitingReply()) {
        std::this_thread::sleep_until(due);
      } else if (const auto now = std::chrono::steady_clock::now(); now < due) {
        serverBehind_ += std::chrono::duration_cast<std::chrono::microseconds>(due - now);
      }
      const auto whole = std::chrono::duration_cast<std::chrono::milliseconds>(serverBehind_);
      if (whole.count() > 0) {
        if (gameServer) gameServer->AdvanceClock(whole.count());
        serverBehind_ -= whole;
      }
    }
    lastTick_ = std::chrono::steady_clock::now();
    const Moment before = Running().time.game;
    Running().Tick();
    gameClock->fetch_add(Running().time.game - before);
    // A scene that asks for a window of its own size gets it, as the game's window would.
    if (const auto wanted = Running().screen.TakeWindowRequest()) {
      SetWindowSize(static_cast<int>(wanted->x), static_cast<int>(wanted->y));
    }
    if (drawsEveryTick) Draw();
    if (checksStillFramesEvery > 0 && Running().time.tick % checksStillFramesEvery == 0) {
      if (!stillFrameAtlas_) stillFrameAtlas_ = std::make_unique<Atlas>();
      Engine& engine = Running();
      stillFrames_.Check(engine.world, engine.camera->View(), engine.screen.Viewport().Size().y,
                         *stillFrameAtlas_);
    }
    // Drawing may take decoration numbers, and a display draws at a rate of its own. So a run
    // that draws takes one more a frame, and a rule that leans on them comes out otherwise.
    if (drawsEveryTick || spendsDecorationEveryTick) DecorRandom().Next();
  }
}

void Session::Wait(float seconds) {
  Tick((ToMoments(seconds) + kMomentsPerTick - 1) / kMomentsPerTick);
}

bool Session::WaitUntil(const std::function<bool()>& condition, float seconds) {
  const GameTime& time = Running().time;
  // A game clock that stands still must not make this wait for ever.
  constexpr int kSlowestScale = 10;
  const Moment gameLimit = time.game + ToMoments(seconds);
  const Moment realLimit = time.real + ToMoments(seconds) * kSlowestScale;
  while (!condition()) {
    if (time.game >= gameLimit || time.real >= realLimit) return false;
    Tick();
  }
  return true;
}

void Session::Tap(Vec2 position) {
  Push({PointerDown, position});
  Push({PointerUp, position});
  Tick(2);
  lastTouch_ = Time().game;
}

Vec2 Session::PointIn(const Rect& rect) {
  std::uniform_real_distribution<float> across(0, 1);
  const float x = across(touches), y = across(touches);
  return rect.min + rect.Size() * Vec2{x, y};
}

void Session::Drag(Vec2 from, Vec2 to) {
  Push({PointerDown, from});
  Push({PointerMove, to});
  Push({PointerUp, to});
  Tick(3);
  lastTouch_ = Time().game;
}

void Session::PressKey(const std::string& key) {
  for (const InputEvent::Kind kind : {KeyDown, KeyUp}) {
    Push({.kind = kind, .key = key});
    Tick();
  }
}

void Session::Push(InputEvent event) {
  if (onInput) onInput(Running().time.tick, event);
  Running().input.Push(std::move(event));
}

void Session::SetWindowSize(int width, int height) {
  windowWidth_ = width;
  windowHeight_ = height;
  if (game_) game_->engine.screen.FitToWindow(Vec2(width, height));
}

void Session::SetSafeAreaInsets(float top, float bottom) {
  topInset_ = top;
  bottomInset_ = bottom;
  if (!game_) return;
  game_->engine.screen.topInset = top;
  game_->engine.screen.bottomInset = bottom;
}

Window& Session::TheWindow() { return SharedWindow(windowWidth_, windowHeight_); }

void Session::Draw() {
  Window& window = SharedWindow(windowWidth_, windowHeight_);
  window.Draw(Running());
  window.Present();
}

Bitmap Session::Screenshot() {
  Window& window = SharedWindow(windowWidth_, windowHeight_);
  window.Draw(Running());
  return window.Capture();
}

std::vector<std::string> Session::TakeErrors() {
  const std::lock_guard lock(errorsMutex_);
  return std::exchange(errors_, {});
}

}  // namespace mv::playtest
