// The summary's badge of the acorn streak: it steps to the mark that the win has earned, and shows
// how long the event still runs.
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "foundation/time/date_time.h"

namespace mv {
class Animator;
class Text;
}  // namespace mv

namespace mv::BasicMatch3 {

class AcornBadgeMatch3Prefab : public Component {
 public:
  static constexpr Vec2 kSize{250, 280};

  static AcornBadgeMatch3Prefab& Create(Node& parent, Vec2 position);

  /// `currentStreak` is the one that the level was played with. The streak must be running.
  void Init(int currentStreak);
  void StartTimer();

  void OnCreate() override;
  void Update() override;

  Ref<Text> timer;

 private:
  TimeSpan TimeLeft() const;

  /// By streak.
  std::array<Ref<Node>, 4> streak_;
  Ref<Animator> animator_;
  bool canCountDown_ = false;
  DateTime endTime_ = kMinDateTime;
};

}  // namespace mv::BasicMatch3
