// How many password logins hash at once, and how many may wait for their turn. A slow hash holds
// its request thread for tens of milliseconds; without a bound, logins sent together would hold
// every thread and stall every other player's calls, however few of them each address may send.
// Past the bound a login is refused at once, with 429 and a Retry-After of a second.
#pragma once

#include <condition_variable>
#include <mutex>
#include <utility>

namespace mv::server {

class PasswordGate {
 public:
  /// For a server that serves on `requestThreads`: at most a quarter of them, and of the
  /// processors, hash, and as many wait, so that half are always free for the rest.
  explicit PasswordGate(int requestThreads);
  PasswordGate(const PasswordGate&) = delete;
  PasswordGate& operator=(const PasswordGate&) = delete;

  /// A turn to hash in, held until it is destroyed.
  class Turn {
   public:
    explicit Turn(PasswordGate& gate) : gate_(&gate) {}
    Turn(Turn&& other) noexcept : gate_(std::exchange(other.gate_, nullptr)) {}
    Turn& operator=(Turn&&) = delete;
    ~Turn() {
      if (gate_) gate_->Leave();
    }

   private:
    PasswordGate* gate_;
  };

  /// Waits for a turn if few enough wait already; else throws an `ApiError` that answers 429.
  Turn Enter();

  int Hashers() const { return hashers_; }
  int Waiters() const { return waiters_; }

 private:
  void Leave();

  const int hashers_;
  const int waiters_;
  std::mutex mutex_;
  std::condition_variable free_;
  int hashing_ = 0;
  int waiting_ = 0;
};

}  // namespace mv::server
