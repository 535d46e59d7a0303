// Hands work from any thread to the main one.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/log.h"

namespace mv {

class MainThreadQueue {
 public:
  /// May be called from any thread. Work never runs inside the call.
  void Post(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    queued_.push_back(std::move(work));
  }

  /// Runs what was queued so far, in order. What that queues waits for the next call.
  void RunQueued() {
    std::vector<std::function<void()>> due;
    {
      const std::lock_guard lock(mutex_);
      due.swap(queued_);
    }
    for (const auto& work : due) Guarded("Queued work", work);
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> queued_;
};

}  // namespace mv
