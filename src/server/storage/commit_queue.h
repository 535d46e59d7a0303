// Group commit: writers that arrive while commits are being made wait, and the first of them to
// find a lane free commits for all that are waiting, in the order they came. Each writer returns
// only once the commit that holds its work is durable, and hears of its own failure only. SQLite
// takes one writer at a time, one lane; PostgreSQL makes several transactions at once, and
// flushes the commits that meet in its log together.
#pragma once

#include <condition_variable>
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
    bool done = false;
    /// Woken alone, when its commit is durable or when it is to lead the next one: waking
    /// every writer at each commit costs more than the commit on a busy processor.
    std::condition_variable wake;
  };
  using Batch = std::vector<Waiting*>;

  explicit CommitQueue(int lanes = 1) : lanes_(lanes) {}

  /// Runs `work` in the next commit; `commit` makes one of a batch and sets each one's failure.
  template <class Commit>
  void Write(const std::function<void(Transaction&)>& work, Commit&& commit) {
    Waiting mine{&work};
    std::unique_lock lock(mutex_);
    queue_.push_back(&mine);
    while (!mine.done) {
      if (committing_ == lanes_ || queue_.empty() || queue_.front() != &mine) {
        mine.wake.wait(lock);
        continue;
      }
      ++committing_;
      const Batch batch = std::exchange(queue_, {});
      lock.unlock();
      try {
        commit(batch);
      } catch (...) {
        for (Waiting* waiting : batch) waiting->failure = std::current_exception();
      }
      lock.lock();
      --committing_;
      for (Waiting* waiting : batch) {
        waiting->done = true;
        if (waiting != &mine) waiting->wake.notify_one();
      }
      // Those that came meanwhile go next, led by the first of them.
      if (!queue_.empty()) queue_.front()->wake.notify_one();
    }
    if (mine.failure) std::rethrow_exception(mine.failure);
  }

 private:
  std::mutex mutex_;
  Batch queue_;
  const int lanes_;
  int committing_ = 0;
};

}  // namespace mv::server
