// Procedures that span ticks, written as coroutines:
//
//   Routine Curtain::Close() {
//     co_await Seconds(0.2f);
//     co_await Until([this] { return loaded; });
//     co_await Open();
//   }
//
// Start one with `Object::Run`. It is dropped where it waits once its owner is gone, and an
// exception ends it and is logged. Take parameters by value, and do not make a capturing lambda a
// routine: neither a reference nor the lambda outlives the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/time.h"

namespace mv {

/// What a routine waits for. It goes on in a later tick, even if the wait is already over.
class Wait {
 public:
  explicit Wait(std::function<bool()> isOver) : isOver_(std::move(isOver)) {}

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> routine) {
    routine.promise().progress->WaitAt(routine, std::move(isOver_));
  }
  void await_resume() const {}

 private:
  std::function<bool()> isOver_;
};

Wait NextTick();
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait Until(std::function<bool()> condition);

class [[nodiscard]] Routine {
 public:
  /// Where a running routine stands; shared with the routines that it awaits.
  struct Progress {
    std::coroutine_handle<> innermost;
    std::function<bool()> isOver;
    std::int64_t waitingSince = 0;

    void WaitAt(std::coroutine_handle<> routine, std::function<bool()> condition);
  };

  struct promise_type {
    Progress* progress = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;

    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept {
        return done.promise().caller;
      }
    };
    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Coroutine = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  ~Routine() {
    if (coroutine_) coroutine_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Coroutine caller) {
    coroutine_.promise().progress = caller.promise().progress;
    coroutine_.promise().caller = caller;
    return coroutine_;
  }
  void await_resume() const {
    if (coroutine_.promise().error) std::rethrow_exception(coroutine_.promise().error);
  }

 private:
  friend class RoutineRunner;
  explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

/// Steps the running routines, in the order they were started.
class RoutineRunner {
 public:
  /// Runs `routine` up to its first wait.
  void Start(Handle owner, Routine routine);
  void StopAllOf(Handle owner);
  void Tick();

 private:
  struct Running {
    Handle owner;
    Routine routine;
    Routine::Progress progress;
  };
  static void Resume(Running& running);

  std::vector<std::unique_ptr<Running>> running_;
};

}  // namespace mv
