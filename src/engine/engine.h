// The engine: everything that one run of the game shares, and the tick that moves it. It needs no
// window and no sound card; drawing only reads what the ticks leave behind.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/main_thread.h"
#include "engine/core/signal.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/routine.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"

namespace mv {

class Content;
class TriggerSweeper;
class TweenRunner;

/// One exists at a time, and it is reached through `TheEngine()`.
class Engine {
 public:
  Engine(Content& content, std::uint64_t seed);
  ~Engine();

  /// One sixtieth of a second.
  void Tick();

  /// From the start of the destructor on: the scenes and then the managers are being destroyed.
  bool IsQuitting() const { return quitting_; }

  /// The engine's one component of that kind, made on first use and kept for the whole run.
  template <class T>
  T& Service() {
    T* found = services_->Get<T>();
    return found ? *found : services_->Add<T>();
  }

  /// Set by the game to have whoever ticks it stop.
  bool isQuitRequested = false;
  /// The wall-clock length of the last frame that a window drew, which may have run several ticks.
  /// Without a window, a tick's.
  float frameSeconds = kTickSeconds;

  Content& content;
  GameTime time;
  Screen screen;
  Input input;
  MainThreadQueue mainThread;
  World world;
  RoutineRunner routines;
  const std::unique_ptr<TweenRunner> tweens;
  const std::unique_ptr<TriggerSweeper> triggers;
  Ref<Camera> camera;

  /// The first thing in a tick, once its input is known.
  Signal<> inputRead;
  /// The last thing in a tick, and once more after everything is destroyed: the time to save.
  Signal<> tickEnded;

 private:
  Ref<Node> services_;
  bool quitting_ = false;
};

Engine& TheEngine();

}  // namespace mv
