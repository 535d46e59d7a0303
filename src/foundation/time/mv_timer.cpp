/*
 * Shows the time left until a moment, as a count of days in one text or a running clock in the
 * other. `SetRemainingTime` picks the text, and `Update` keeps the clock going.
 */
#include "foundation/time/mv_timer.h"

#include <algorithm>

#include "engine/text/text.h"
#include "foundation/localization/localization_tmp_component.h"
#include "foundation/time/mv_time_manager.h"

namespace mv {

using namespace std::chrono;

namespace {

TimeSpan TimeUntil(DateTime time) { return time - MVTimeManager::Instance().GetServerTime(); }

}  // namespace

MVTimer::MVTimer(Text& timer, Text& timerDays) : timer_(timer), timerDays_(timerDays) {}

void MVTimer::SetRemainingTime(DateTime endTime) {
  // The division drops the part day: 47 hours read as 1 day, and 23 hours give 0 and so the clock.
  const int daysLeft = static_cast<int>(TimeUntil(endTime) / days(1));
  const bool showDays = daysLeft > 0;
  BindText(*timerDays_, daysLeft > 1 ? "amountDays" : "amountDay",
           TextReplacement::Amount(daysLeft));
  timer_->GetNode().SetActive(!showDays);
  timerDays_->GetNode().SetActive(showDays);
  // Left empty for days, which makes `Update` do nothing.
  endTime_ = showDays ? std::nullopt : std::optional(endTime);
  Update();
}

void MVTimer::Update() {
  if (!endTime_) return;
  // Past the end it reads nothing left, not a time below nothing.
  const auto left = std::max(duration_cast<seconds>(TimeUntil(*endTime_)), seconds{0});
  // The text is rebuilt only when the whole second changes.
  if (std::exchange(shown_, left) == left) return;
  // Digits of one width keep the text from jittering.
  timer_->SetText(fmt::format(
      "<mspace=.5em>{:02}<mspace=.2em>:<mspace=.5em>{:02}<mspace=.2em>:<mspace=.5em>{:02}",
      left % days(1) / hours(1), left % hours(1) / minutes(1), left % minutes(1) / seconds(1)));
}

}  // namespace mv
