// The real game on a throw-away save, driven only through its pointer and keys.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/game_server.h"
#include "engine/render/draw_list.h"
#include "engine/render/window.h"
#include "playtest/counting_network.h"

namespace mv::playtest {

/// The offscreen window that every session of the process draws in, at that size. Opening one
/// takes long.
Window& SharedWindow(int width, int height);

class Session {
 public:
  explicit Session(Content& content);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  /// The running game, started now if need be.
  Engine& Running();
  /// Quits the game and keeps its save. It starts again when it is next needed.
  void Quit() { game_.reset(); }

  void Tick(int count = 1);
  void Wait(float seconds);
  /// Ticks until `condition` holds. False if it still does not after that many game seconds.
  bool WaitUntil(const std::function<bool()>& condition, float seconds);

  // Positions are pixels of the virtual screen. Each of these takes a few ticks.
  void Tap(Vec2 position);
  void Drag(Vec2 from, Vec2 to);
  void PressKey(const std::string& key);
  /// Queues one event for the next tick, as the device does. Every input of the session goes here.
  void Push(InputEvent event);
  /// On the game clock.
  float SecondsSinceTouch() { return ToSeconds(Running().time.game - lastTouch_); }

  void SetWindowSize(int width, int height);
  /// What a notch and a system bar would cover, in pixels of the virtual screen. The level reads
  /// them as it is built.
  void SetSafeAreaInsets(float top, float bottom);
  /// Draws the present tick in an offscreen window.
  void Draw();
  /// That window, at the session's size.
  Window& TheWindow();
  Bitmap Screenshot();

  /// The errors that were logged since the last call.
  std::vector<std::string> TakeErrors();

  ManualClock& Clock() const { return dynamic_cast<ManualClock&>(*platform.clock); }

  Platform platform;
  /// How the game starts, from its next start on.
  GameStart start;
  /// Where the game keeps what lies beside its save (the device id, downloads, its own server):
  /// the save's folder, or a throw-away one.
  std::string dataFolder;
  /// A throw-away data folder, made for `dataFolder` and removed with the session.
  std::string scratchFolder;
  /// `dataFolder`, made a throw-away one if there is none yet.
  const std::string& DataFolder();
  /// The game server of the `server` command, which the game reaches over the network.
  std::unique_ptr<GameServer> gameServer;
  /// The network that reaches `gameServer`, under any that the commands wrap around it.
  CountingNetwork* serverNetwork = nullptr;
  /// The game time played, over every game of the session; the fault network waits on it.
  std::shared_ptr<std::atomic<Moment>> gameClock = std::make_shared<std::atomic<Moment>>(0);
  /// Used when the game next starts.
  std::uint64_t seed = 1;
  /// Where in a node a tap lands: from the script's seed, and apart from the game's randomness.
  std::mt19937_64 touches{1};
  /// Somewhere in `rect`, by `touches`.
  Vec2 PointIn(const Rect& rect);
  /// Each start of the game starts none of the week's events, so that no event's popup comes
  /// between the screens that a script is about.
  bool quietWeek = false;
  /// Draws every tick and takes a decoration number a frame, to show that neither changes the game.
  bool drawsEveryTick = false;
  /// Takes a decoration number every tick as a drawn run does, but draws nothing: a quick way to
  /// show that no rule leans on them.
  bool spendsDecorationEveryTick = false;
  /// Every this many ticks (0 for never), every session builds the frame and holds it to its
  /// revision: one that changed while the revision stood still is an error.
  static inline int checksStillFramesEvery = 0;
  /// The screens that `pane` has kept for the next `panes`.
  std::vector<Bitmap> panes;
  /// Sees each event as it is pushed, with the number of ticks played before it.
  std::function<void(std::int64_t tick, const InputEvent& event)> onInput;

 private:
  StillFrameWitness stillFrames_;
  std::unique_ptr<Atlas> stillFrameAtlas_;
  Content& content_;
  Moment lastTouch_ = 0;
  static constexpr std::chrono::microseconds kRealTick{16'667};
  std::chrono::steady_clock::time_point lastTick_;
  /// The game time that ticks between calls took less than in real time, not yet handed to the
  /// server's clock.
  std::chrono::microseconds serverBehind_{0};
  int windowWidth_ = 540;
  int windowHeight_ = 960;
  float topInset_ = 0;
  float bottomInset_ = 0;
  std::mutex errorsMutex_;
  std::vector<std::string> errors_;
  LogListener listener_;
  std::optional<Game> game_;
};

}  // namespace mv::playtest
