// Group commit: writers that arrive while commits are being made wait, and the first of them to
// find a lane free commits for all that are waiting, in the order they came. Each writer returns
// only once the commit that holds its work is durable, and hears of its own failure only. SQLite
// takes one writer at a time, one lane; PostgreSQL makes several transactions at once, and
// flushes the commits that meet in its log together.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "server/storage/database.h"

namespace mv::server {

class CommitQueue {
 public:
  struct Waiting {
    const std::function<void(Transaction&)>* work;
    /// Set by the commit: what the work threw, or what spoiled the whole commit.
    std::exception_ptr failure;
    /// What the writer waits on, alone: a commit that becomes durable sets it to `kDone`, and one
    /// that ends while others wait hands the next batch to the first of them with `kLead`. The
    /// writer wakes once, and never takes the queue's lock again.
    std::atomic<int> state = kWaiting;
    /// The writes that a writer leads, handed over with `kLead`.
    std::vector<Waiting*> batch;
  };
  using Batch = std::vector<Waiting*>;
  static constexpr int kWaiting = 0, kLead = 1, kDone = 2;

  explicit CommitQueue(int lanes = 1) : lanes_(lanes) {}

  /// Runs `work` in the next commit; `commit` makes one of a batch and sets each one's failure.
  template <class Commit>
  void Write(const std::function<void(Transaction&)>& work, Commit&& commit) {
    Waiting mine{&work};
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(&mine);
      if (committing_ < lanes_) {
        ++committing_;
        mine.batch = std::exchange(queue_, {});
        mine.state.store(kLead, std::memory_order_relaxed);
      }
    }
    int state;
    while ((state = mine.state.load(std::memory_order_acquire)) == kWaiting) {
      mine.state.wait(kWaiting, std::memory_order_acquire);
    }
    if (state == kLead) Lead(mine, commit);
    if (mine.failure) std::rethrow_exception(mine.failure);
  }

 private:
  template <class Commit>
  void Lead(Waiting& mine, Commit& commit) {
    const Batch batch = std::move(mine.batch);
    try {
      commit(batch);
    } catch (...) {
      for (Waiting* waiting : batch) waiting->failure = std::current_exception();
    }
    // Those that came meanwhile go next, led by the first of them, with this lane.
    Waiting* next = nullptr;
    {
      std::lock_guard lock(mutex_);
      if (queue_.empty()) {
        --committing_;
      } else {
        next = queue_.front();
        next->batch = std::exchange(queue_, {});
      }
    }
    if (next) Wake(*next, kLead);
    for (Waiting* waiting : batch) {
      if (waiting != &mine) Wake(*waiting, kDone);
    }
  }

  /// The store is the last that this thread reads or writes of `waiting`'s own fields: once it
  /// sees the state, the writer may return. The notification reaches it by its address alone.
  static void Wake(Waiting& waiting, int state) {
    waiting.state.store(state, std::memory_order_release);
    waiting.state.notify_one();
  }

  std::mutex mutex_;
  Batch queue_;
  const int lanes_;
  int committing_ = 0;
};

}  // namespace mv::server
