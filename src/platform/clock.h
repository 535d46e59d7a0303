// The wall clock.
#pragma once

#include <cstdint>

namespace mv {

class WallClock {
 public:
  virtual ~WallClock() = default;
  /// Milliseconds since 1970-01-01 00:00 UTC.
  virtual std::int64_t UnixMilliseconds() const = 0;
  /// How far local time is ahead of UTC now.
  virtual int UtcOffsetSeconds() const = 0;
  /// Called once a tick.
  virtual void Tick() {}
};

class SystemClock : public WallClock {
 public:
  std::int64_t UnixMilliseconds() const override;
  int UtcOffsetSeconds() const override;
};

/// A clock that is set by hand and moves with the game's ticks, for runs that must repeat.
class ManualClock : public WallClock {
 public:
  /// Noon on Monday, 5 January 2026.
  static constexpr std::int64_t kDefaultUnixSeconds = 1'767'614'400;

  std::int64_t UnixMilliseconds() const override;
  int UtcOffsetSeconds() const override { return utcOffsetSeconds; }
  void Tick() override { ++ticks_; }

  void Set(std::int64_t unixSeconds);
  void Advance(std::int64_t seconds) { setTo_ += seconds; }
  int utcOffsetSeconds = 0;

 private:
  std::int64_t setTo_ = kDefaultUnixSeconds;
  std::int64_t ticks_ = 0;
};

}  // namespace mv
