// What orangutans, cannons and snow areas have in common: a colour, and a count of drops to reach.
#pragma once

#include <string_view>

#include "board_view/obstacle_views.h"
#include "board_view/view_lists.h"

namespace mv::BasicMatch3 {

class Collector : public ObstacleView {
 public:
  bool Wants(DropType type) const {
    return canCollect && dropType == type && collectedCount < targetCount;
  }
  /// It is full, and has not begun to act on that.
  bool IsWaiting() const { return !canCollect && !isLocked; }
  /// Books one drop, which has yet to fly here.
  void Book() {
    if (++collectedCount == targetCount) canCollect = false;
  }
  /// Changes each time the collector is emptied.
  int Round() const { return round_; }
  /// Shows a drop that was booked in that round. One that was spent while it flew is not counted.
  void Receive(int round);

  /// Drops fly to it, and shrink to its scale.
  virtual Node& Target() const = 0;
  virtual void DisplayRemaining() = 0;

  DropType dropType = DropType::None;
  int targetCount = 0;
  /// The drops booked: this is the count that decides.
  int collectedCount = 0;
  /// The drops that have landed.
  int visibleCollectedCount = 0;
  bool canCollect = true;
  /// It is throwing, firing, plugged or melting.
  bool isLocked = false;
  /// The copies of booked drops, until their flights start.
  DropViews animationQueue;

 protected:
  /// The last drop has landed.
  virtual void ShowFull() = 0;
  void EndRound() { ++round_; }

 private:
  int round_ = 0;
};

}  // namespace mv::BasicMatch3
