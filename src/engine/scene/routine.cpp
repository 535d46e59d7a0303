/*
 * Steps coroutines from tick to tick. A wait stores its coroutine and condition in the shared
 * `Progress`, and the runner resumes that innermost coroutine once the condition holds. Clearing
 * an entry's owner marks it as finished, and `Tick` erases it after its loop.
 */
#include "engine/scene/routine.h"

#include "engine/core/log.h"

namespace mv {

Wait NextTick() {
  return Wait([] { return true; });
}

Wait Seconds(float seconds) {
  return Wait([due = Time().game + ToMoments(seconds)] { return Time().game >= due; });
}

Wait RealSeconds(float seconds) {
  return Wait([due = Time().real + ToMoments(seconds)] { return Time().real >= due; });
}

Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }

void Routine::Progress::WaitAt(std::coroutine_handle<> routine, std::function<bool()> condition) {
  innermost = routine;
  isOver = std::move(condition);
  waitingSince = Time().tick;
}

void RoutineRunner::Start(Handle owner, Routine routine) {
  // Allocated separately so that the pointer to `progress` survives growth of the vector.
  Running& running = *running_.emplace_back(new Running{owner, std::move(routine)});
  running.routine.coroutine_.promise().progress = &running.progress;
  running.progress.WaitAt(running.routine.coroutine_, [] { return true; });
  Resume(running);
}

void RoutineRunner::StopAllOf(Handle owner) {
  for (const auto& running : running_) {
    // Only marks the entry, since a routine may call this while `Tick` is walking the list.
    if (running->owner == owner) running->owner = {};
  }
}

void RoutineRunner::Tick() {
  // Walks by index because a resumed routine may start others.
  for (std::size_t i = 0; i < running_.size(); ++i) {
    Running& running = *running_[i];
    if (running.owner.IsAlive() && running.progress.waitingSince < Time().tick) Resume(running);
  }
  std::erase_if(running_, [](const auto& running) { return !running->owner.IsAlive(); });
}

void RoutineRunner::Resume(Running& running) {
  bool goesOn = false;
  Guarded("A routine", [&] {
    if (running.progress.isOver()) running.progress.innermost.resume();
    // Rethrows an exception the routine ended with, so `goesOn` stays false and the entry is
    // dropped.
    running.routine.await_resume();
    goesOn = !running.routine.coroutine_.done();
  });
  if (!goesOn) running.owner = {};
}

}  // namespace mv
