/*
 * Builds a badge from a medal button, a set of streak marks stacked in one place and a timer
 * label, then shows one mark and the time left in the streak event. `OnCreate` makes the nodes
 * that `Init` fills in, so it has to come first. `Init` also reads the end time before starting
 * the timer, which depends on it.
 */
#include "events/acorn_streak/acorn_badge_prefab.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "events/event_pictures.h"
#include "foundation/localization/labels.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/time/mv_time_manager.h"

namespace mv {
namespace {

constexpr Vec2 kSize{250, 280};
constexpr Place kMark{.position = {0, 22}, .size = Vec2(150)};
constexpr Place kTimer{.position = {0, -101}, .size = {176, 50}};
constexpr float kTimerSize = 38;
/// The shadow of the first acorn, for a streak that has not begun.
constexpr Color kNoStreakShade = Color::Hex(0x0c3010).WithAlpha(0.55f);

}  // namespace

AcornBadgePrefab& AcornBadgePrefab::Create(Node& parent) {
  Node& node = AddRect(parent, "AcornBadge", {.size = kSize}).GetNode();
  return node.Add<AcornBadgePrefab>();
}

void AcornBadgePrefab::OnCreate() {
  acornButton = AddButton<Button>(*this, "AcornButton", "events/acorn_medal", Place::Stretch());
  Node& medal = acornButton->GetNode();
  for (int i = 0; i < std::ssize(streak); ++i) {
    Image& mark = AddImage(medal, fmt::format("Streak{}", i), EventPictures::Acorns(i), kMark);
    if (i == 0) mark.color = kNoStreakShade;
    streak[i] = mark.GetNode();
    streak[i]->SetActive(false);
  }
  timer = AddLabel(medal, "Timer", {}, kTimer, kTimerSize, TextStyles::kOnWood);
}

void AcornBadgePrefab::Init(int currentStreak) {
  // Mark 0 stands for no streak, and a streak beyond the last mark keeps showing the last one.
  const int mark = std::clamp<int>(currentStreak, 0, streak.size() - 1);
  for (int i = 0; i < std::ssize(streak); ++i) streak[i]->SetActive(i == mark);
  // The badge starts out invisible, and nothing in this class scales it up.
  GetNode().SetLocalScale(0);
  endTime = PlayerDataManager::Instance().GetGameEventByType(MVEventType::Streak).endTime;
  StartTimer();
}

void AcornBadgePrefab::StartTimer() {
  const TimeSpan left = TimeLeft();
  if (left >= std::chrono::days{2}) {
    BindText(*timer, "amountDays", TextReplacement::Amount(2));
  } else if (left >= std::chrono::days{1}) {
    BindText(*timer, "amountDay", TextReplacement::Amount(1));
  } else {
    // From here each `Update` rewrites the label, while the day texts above are written once. The
    // direct call fills the label at once instead of a tick later.
    canCountDown_ = true;
    Update();
  }
}

void AcornBadgePrefab::Update() {
  if (canCountDown_) timer->SetText(ClockText(TimeLeft()));
}

std::string AcornBadgePrefab::ClockText(TimeSpan left) {
  // Part seconds are dropped and time past the end shows as zero. 3725.9 seconds become 3725: 1
  // hour, then 2 minutes from the remaining 125 seconds, then 5, giving "01:02:05". Hours do not
  // wrap at 24.
  const auto seconds =
      std::max(std::chrono::floor<std::chrono::seconds>(left), std::chrono::seconds{0});
  const auto hours = std::chrono::floor<std::chrono::hours>(seconds);
  const auto minutes = std::chrono::floor<std::chrono::minutes>(seconds - hours);
  return fmt::format("{:02}:{:02}:{:02}", hours.count(), minutes.count(),
                     (seconds - hours - minutes).count());
}

TimeSpan AcornBadgePrefab::TimeLeft() const {
  // Server time is the reference, and the result turns negative once the event is over.
  return endTime - MVTimeManager::Instance().GetServerTime();
}

}  // namespace mv
