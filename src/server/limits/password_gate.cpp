/*
 * Counts running and waiting hashes under one mutex; the Turn that Enter returns gives its place
 * back through Leave.
 */
#include "server/limits/password_gate.h"

#include <algorithm>
#include <thread>

#include "server/api_error.h"

namespace mv::server {

namespace {

/// A quarter of the threads, and of the processors: hashes sent together keep the rest free.
int QuarterOf(int requestThreads) {
  const int processors = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  // 16 threads on 8 processors give 2; fewer than 4 of either would give 0, which refuses every
  // login.
  return std::max(1, std::min(requestThreads, processors) / 4);
}

}  // namespace

PasswordGate::PasswordGate(int requestThreads)
    : hashers_(QuarterOf(requestThreads)), waiters_(QuarterOf(requestThreads)) {}

PasswordGate::Turn PasswordGate::Enter() {
  std::unique_lock lock(mutex_);
  if (hashing_ >= hashers_) {
    if (waiting_ >= waiters_) {
      ApiError error(api::ErrorCode::kTooManyRequests,
                     "the server is checking as many passwords as it can: try again in a moment");
      error.retryAfterSeconds = 1;
      throw error;
    }
    ++waiting_;
    // The wait releases the mutex, so Leave can get in. A newcomer may take the freed place first,
    // hence the repeated test.
    free_.wait(lock, [this] { return hashing_ < hashers_; });
    --waiting_;
  }
  ++hashing_;
  return Turn(*this);
}

void PasswordGate::Leave() {
  {
    std::lock_guard lock(mutex_);
    --hashing_;
  }
  free_.notify_one();
}

}  // namespace mv::server
