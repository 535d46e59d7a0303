// A countdown to a moment on the server clock: whole days while there are any, then a ticking time.
#pragma once

#include "engine/scene/component.h"
#include "foundation/time/date_time.h"

namespace mv {

class Text;

class MVTimer : public Component {
 public:
  /// Each text needs a node of its own, since only one of them shows at a time.
  MVTimer(Text& timer, Text& timerDays);

  /// The days are counted now, once. Past the end the clock stands at 00:00:00.
  void SetRemainingTime(DateTime endTime);

  void Update() override;

 private:
  Ref<Text> timer_;
  Ref<Text> timerDays_;
  /// Set while the time is ticking.
  std::optional<DateTime> endTime_;
  std::optional<std::chrono::seconds> shown_;
};

}  // namespace mv
