// What a kind of timed event that keeps its own start rules answers to the week's scheduler.
#pragma once

namespace mv {

class IEvent {
 public:
  virtual ~IEvent() = default;

  /// Starts the first row of its kind that may start now, if any.
  virtual void CheckEvent() = 0;
  /// Starts the event of that row with this week's state.
  virtual void SetEvent(int input) = 0;
  /// Its progress starts over, and is stored.
  virtual void ResetEvent() = 0;
  /// Appends its row to the scheduler's timetable.
  virtual void AddGameEvent() = 0;
  /// Whether that row may start now. Changes nothing.
  virtual bool CanSetEvent(int index) = 0;
};

}  // namespace mv
