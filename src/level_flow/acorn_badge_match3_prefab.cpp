/*
 * Builds a medal with four stacked acorn marks, slides it in from the left and plays the clip that
 * steps the streak's mark on to the next. OnCreate leaves every mark hidden and the animator off;
 * Init then shows one mark, reads the event's end and starts the timer. StartTimer chooses between
 * a fixed label in days and a clock that Update rewrites.
 */
#include "level_flow/acorn_badge_match3_prefab.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/audio/sound_manager.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/screen.h"
#include "events/event_pictures.h"
#include "foundation/localization/labels.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/time/mv_time_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kSlideDistance = 8 * kPixelsPerUnit;
constexpr float kSlideSeconds = 1;
constexpr float kStepDelay = 0.1f;
/// By the streak that they start from. The longest streak has no next mark.
constexpr const char* kSteps[] = {"Acorn1_2", "Acorn2_3", "Acorn3_4"};

constexpr Place kMark{.position = {0, 22}, .size = Vec2(150)};
constexpr std::chrono::days kMostDaysShown{2};

}  // namespace

AcornBadgeMatch3Prefab& AcornBadgeMatch3Prefab::Create(Node& parent, Vec2 position) {
  Node& node = AddRect(parent, "AcornBadge", {.position = position, .size = kSize}).GetNode();
  return node.Add<AcornBadgeMatch3Prefab>();
}

void AcornBadgeMatch3Prefab::OnCreate() {
  Node& medal = AddImage(*this, "Medal", "events/acorn_medal").GetNode();
  for (int i = 0; i < std::ssize(streak_); ++i) {
    Image& mark = AddImage(medal, fmt::format("Streak{}", i), EventPictures::Acorns(i), kMark);
    // No streak yet: only the shadow of the first acorn.
    if (i == 0) mark.color = Color::Hex(0x0c3010).WithAlpha(0.55f);
    streak_[i] = mark.GetNode();
    streak_[i]->SetActive(false);
  }
  Node& burst = medal.AddChild("Burst", kMark.position);
  burst.SetActive(false);
  burst.Add<ParticleSystem>("events/acorn_step", Units::Pixels);
  timer = AddLabel(medal, "Timer", {}, {.position = {0, -101}, .size = {176, 50}}, 38,
                   TextStyles::kOnWood);
  animator_ = GetNode().Add<Animator>("events/acorn_badge");
  animator_->SetEnabled(false);
}

void AcornBadgeMatch3Prefab::Init(int currentStreak) {
  // Indexes 0 to 3: a streak of 7 gives mark 3, for which kSteps has no clip, so the badge just
  // slides in.
  const int mark = std::clamp<int>(currentStreak, 0, streak_.size() - 1);
  streak_[mark]->SetActive(true);
  endTime_ = PlayerDataManager::Instance().GetGameEventByType(MVEventType::Streak).endTime;

  Node& node = GetNode();
  // Read before the shift, since the tween must end at the place given to Create.
  const Vec2 home = node.LocalPosition();
  node.SetLocalPosition(home - Vec2{kSlideDistance, 0});
  Tween(node).MoveLocalX(home.x, kSlideSeconds).Ease(Ease::OutBack);
  if (mark < std::ssize(kSteps)) {
    // Starts at 1.1 s, a tenth after the slide has ended.
    After(kSlideSeconds + kStepDelay, [this, mark] {
      animator_->Play(kSteps[mark]);
      animator_->SetEnabled(true);
      Sounds().Play("acorn_step");
    });
  }
  StartTimer();
}

void AcornBadgeMatch3Prefab::StartTimer() {
  // Whole days, rounded down and capped: 20 hours give 0 and the clock, 30 hours give 1, five days
  // give 2. The choice holds until StartTimer runs again.
  const int days =
      std::min(std::chrono::floor<std::chrono::days>(TimeLeft()), kMostDaysShown).count();
  canCountDown_ = days == 0;
  if (canCountDown_) return Update();
  BindText(*timer, days == 1 ? "amountDay" : "amountDays", TextReplacement::Amount(days));
}

void AcornBadgeMatch3Prefab::Update() {
  if (!canCountDown_) return;
  const std::chrono::hh_mm_ss left(TimeLeft());
  timer->SetText(fmt::format("{:02}:{:02}:{:02}", left.hours().count(), left.minutes().count(),
                             left.seconds().count()));
}

TimeSpan AcornBadgeMatch3Prefab::TimeLeft() const {
  // Stops at zero once the event is over; a negative span would be floored to -1 days and miss the
  // clock.
  return std::max(endTime_ - MVTimeManager::Instance().GetServerTime(), TimeSpan{});
}

}  // namespace mv::BasicMatch3
