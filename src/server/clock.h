// The server's clock: the real one moved by an offset. The offset comes from the command line,
// and on a server with its test operations also from the database, so that every server on it
// keeps the same time when a test sets the day.
#pragma once

#include <atomic>
#include <cstdint>

namespace mv::server {

class Transaction;

class ServerClock {
 public:
  ServerClock(std::int64_t offsetMs, bool shared) : offsetMs_(offsetMs), shared_(shared) {}

  /// UTC milliseconds, as the transaction sees the shared offset.
  std::int64_t Now(Transaction& tx) const;
  /// The same without the database, for a server whose clock is not shared.
  std::int64_t Now() const;
  /// Moves the clock of every server on the database so that it reads `ms` now.
  void Set(Transaction& tx, std::int64_t ms) const;
  /// Writes the command line's offset for the other servers on the database.
  void Share(Transaction& tx) const { Set(tx, Now()); }
  /// Moves this server's own clock so that it reads `ms` now; for a server whose clock is not
  /// shared, from any thread.
  void SetOwn(std::int64_t ms) { offsetMs_ = ms - RealNow(); }
  /// Moves a clock that is not shared on by `ms`, from any thread: a program that runs the server
  /// beside a game faster than real time keeps the two clocks in step.
  void Advance(std::int64_t ms) { offsetMs_ += ms; }

  static std::int64_t RealNow();

 private:
  std::atomic<std::int64_t> offsetMs_;
  bool shared_;
};

}  // namespace mv::server
