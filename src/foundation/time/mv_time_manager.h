// The clock for everything that is scheduled: events, offers, the daily gift. It is the backend's
// time as of the last login, moved on by the device's clock.
#pragma once

#include "foundation/singleton.h"
#include "foundation/time/date_time.h"

namespace mv {

class MVTimeManager : public Singleton<MVTimeManager> {
 public:
  /// Asks the backend for its time; after each login. Without an answer nothing changes.
  void Init();
  /// Takes the backend's answer, which is UTC.
  void SetBackendTime(DateTime utc);
  /// Where the backend has not answered yet, the clock starts from the device's UTC clock, set
  /// back as the backend's would be; a later answer takes over.
  void SeedFromDevice();

  /// The device's time until the backend has answered or the clock has been seeded.
  DateTime GetServerTime() const { return LocalNow() + aheadOfDevice_.value_or(TimeSpan{}); }
  bool IsServerTimeExists() const { return aheadOfDevice_.has_value(); }
  /// How far the backend's UTC clock runs ahead of the device's, in milliseconds, as of its last
  /// answer; 0 before one. Moments that the backend keeps on its own clock (when bought unlimited
  /// lives end, when the next life falls due) move by it between the two.
  std::int64_t BackendAheadMs() const { return backendAheadMs_; }

 private:
  std::optional<TimeSpan> aheadOfDevice_;
  std::int64_t backendAheadMs_ = 0;
};

}  // namespace mv
