// The acorn streak's badge on the level-enter popup: the acorns of the streak so far on a medal,
// and how long the streak still runs. Its tap opens the tree.
//
//   AcornBadgePrefab& badge = AcornBadgePrefab::Create(strip);
//   badge.Init(running.currentProgress);
//   badge.acornButton->onClick.Add(badge, [popup] { popup->AcornClicked(); });
#pragma once

#include <array>
#include <chrono>
#include <string>

#include "engine/scene/node.h"
#include "foundation/time/date_time.h"

namespace mv {

class Button;
class Text;

class AcornBadgePrefab : public Component {
 public:
  /// As the last child of `parent`.
  static AcornBadgePrefab& Create(Node& parent);

  /// Shows the mark of `currentStreak` (0 to 3), at scale 0 for its owner to grow in, and starts
  /// the clock towards the running streak's end.
  void Init(int currentStreak);
  /// Two days or more and one day or more read in days; within the last day the clock counts
  /// down every tick.
  void StartTimer();

  /// What the clock reads with `left` to go: hours, minutes and seconds, and 00:00:00 once the
  /// end has passed, as it may while the popup is open.
  static std::string ClockText(TimeSpan left);

  void OnCreate() override;
  void Update() override;

  /// By streak, from 0 to 3.
  std::array<Ref<Node>, 4> streak;
  Ref<Text> timer;
  Ref<Button> acornButton;
  DateTime endTime = kMinDateTime;

  bool CanCountDown() const { return canCountDown_; }

 private:
  TimeSpan TimeLeft() const;

  bool canCountDown_ = false;
};

}  // namespace mv
