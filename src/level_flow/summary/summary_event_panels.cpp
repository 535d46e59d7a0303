#include "level_flow/summary/summary_event_panels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/scene/screen.h"
#include "engine/ui/builders.h"
#include "events/hidden_treasure/hidden_treasure_badge.h"
#include "events/model/timed_events.h"
#include "events/rescue_mission/rescue_mission_badge.h"
#include "events/victory_feast/event_progress_badge.h"
#include "foundation/player/player_data_manager.h"
#include "level_flow/acorn_badge_match3_prefab.h"
#include "level_flow/match3_scene_game_event_controller.h"

namespace mv::BasicMatch3 {
namespace {

// The fest's, the treasure's and the acorn's badges stand as one group: in a row on one centre
// line, with even gaps, centred on the stage. Under the hero, which stands smaller over them; but
// over a rescue mission the treasure stands two units higher, and then the whole row does, at the
// hero's height, with the hero at its head.
constexpr float kRowY = -160;
/// Over the rescue mission's badge, while that runs too.
constexpr float kTreasureRaise = 2 * kPixelsPerUnit;
constexpr float kGap = 24;
/// What the row may take of the stage's width; a row wider than this stands smaller.
constexpr float kRoomWidth = 1040;
constexpr float kHeroScale = 0.55f;
/// Over the row, its feet clear of the badges.
constexpr Vec2 kHeroOverRowAt{0, 42};
/// The hero's width at its scale in the row, its tail included.
constexpr float kHeroWidth = 240;
/// A progress badge's frame; its chest stands out of it on the right.
constexpr Vec2 kProgressBadgeSize{460, 210};
constexpr float kChestOutOfFrame = 58;
constexpr float kProgressScale = EventProgressBadge::kSummaryScale;
/// As tall as the progress badges, so that the row's edges line up.
constexpr float kAcornInRowScale =
    kProgressBadgeSize.y * kProgressScale / AcornBadgeMatch3Prefab::kSize.y;
/// Beside the hero at its full size, when no progress badge shows: on the left of its chest.
constexpr Vec2 kAcornBesideHeroAt{-400, 78};
constexpr float kAcornBesideHeroScale = 0.85f;

/// How wide a member of the row stands, and how far its pictures' middle lies right of its
/// node's, at its scale in the row.
struct Span {
  float width;
  float middle = 0;
};
constexpr Span kProgressSpan{(kProgressBadgeSize.x + kChestOutOfFrame) * kProgressScale,
                             kChestOutOfFrame / 2 * kProgressScale};
constexpr Span kAcornSpan{AcornBadgeMatch3Prefab::kSize.x * kAcornInRowScale};

struct Slot {
  Vec2 at;
  /// Of the member's own scale in the row.
  float scale = 1;
};

struct BadgeGroup {
  std::optional<Slot> acorn, fest, treasure;
  std::optional<HeroPlace> hero;
};

bool AnyEventRuns() { return !PlayerDataManager::Instance().currentEvent.empty(); }

bool RescueRuns() {
  return PlayerDataManager::Instance().IsGameEventActive(MVEventType::RescueMission);
}

BadgeGroup LayOutBadges(const Match3SceneGameEventController& events) {
  BadgeGroup group;
  const bool acorn = PlayerDataManager::Instance().IsGameEventActive(MVEventType::Streak);
  const bool fest = AnyEventRuns() && events.isFestEnabled;
  const bool treasure = AnyEventRuns() && events.isHiddenTreasureEnabled;
  if (!fest && !treasure) {
    if (acorn) group.acorn = Slot{kAcornBesideHeroAt, kAcornBesideHeroScale / kAcornInRowScale};
    return group;
  }
  const bool raised = treasure && RescueRuns();
  struct Member {
    std::optional<Slot>* slot;
    Span span;
  };
  std::vector<Member> row;
  if (acorn) row.push_back({&group.acorn, kAcornSpan});
  if (fest) row.push_back({&group.fest, kProgressSpan});
  if (treasure) row.push_back({&group.treasure, kProgressSpan});

  const float heroTaken = raised ? kHeroWidth + kGap : 0;
  float badgesWidth = 0;
  for (const Member& member : row) badgesWidth += member.span.width;
  const float gaps = kGap * static_cast<float>(row.size() - 1);
  const float scale = std::min(1.f, (kRoomWidth - heroTaken - gaps) / badgesWidth);
  const float y = kRowY + (raised ? kTreasureRaise : 0);
  float x = -(heroTaken + badgesWidth * scale + gaps) / 2;
  if (raised) {
    group.hero = HeroPlace{{std::round(x + kHeroWidth / 2), kHeroOverRowAt.y}, kHeroScale};
    x += heroTaken;
  } else {
    group.hero = HeroPlace{kHeroOverRowAt, kHeroScale};
  }
  for (const Member& member : row) {
    const float width = member.span.width * scale;
    // On whole pixels, as the rest of the stage.
    *member.slot = Slot{{std::round(x + width / 2 - member.span.middle * scale), y}, scale};
    x += width + kGap;
  }
  return group;
}

/// After the slide-in has set the badge's summary scale.
void FitIntoRow(EventProgressBadge& badge, const Slot& slot) {
  badge.GetNode().SetLocalScale(kProgressScale * slot.scale);
}

// The badge compares the level's start with its end, which the commit of the win left as they
// were, so the bar runs to the cap and the chest levels up.
void ShowFest(Node& stage, Match3SceneGameEventController& events) {
  if (!AnyEventRuns() || !events.isFestEnabled) return;
  const Slot slot = *LayOutBadges(events).fest;
  FestBadge& badge = events.festKind != Match3SceneGameEventController::kVictoryFeast
                         ? static_cast<FestBadge&>(FireworkFestBadgePrefab::Create(stage, slot.at))
                         : VictoryFeastBadgePrefab::Create(stage, slot.at);
  badge.InitVictoryFeastBadge(events.initFestEvent, events.tempFestEvent, /*_forPopup=*/false);
  badge.SlideIn();
  FitIntoRow(badge, slot);
  events.VictoryFeastTrimExtraProggress();
}

void ShowHiddenTreasure(Node& stage, Match3SceneGameEventController& events) {
  if (!AnyEventRuns() || !events.isHiddenTreasureEnabled) return;
  // The row's place holds the treasure's raise over a rescue mission.
  const Slot slot = *LayOutBadges(events).treasure;
  HiddenTreasureBadge& badge = HiddenTreasureBadge::Create(stage, slot.at);
  badge.InitBadgeForSummary(events.initHiddenTreasureEvent, events.tempHiddenTreasureEvent);
  badge.SlideIn();
  FitIntoRow(badge, slot);
  events.HiddenTreasureTrimExtraProggress();
}

void ShowAcornStreak(Node& stage, Match3SceneGameEventController& events) {
  if (!PlayerDataManager::Instance().IsGameEventActive(MVEventType::Streak)) return;
  const Slot slot = *LayOutBadges(events).acorn;
  AcornBadgeMatch3Prefab& badge = AcornBadgeMatch3Prefab::Create(stage, slot.at);
  badge.GetNode().SetLocalScale(kAcornInRowScale * slot.scale);
  badge.Init(events.previousAcornStreak);
}

/// Between the level's number and its stars.
constexpr Vec2 kRescueBadgeAt{0, 787};
constexpr float kRescueBadgeScale = 0.5f;

// Shows the step that the commit of the win counted.
void ShowRescueMission(Node& stage, Match3SceneGameEventController& events) {
  if (!PlayerDataManager::Instance().IsGameEventActive(RescueMissionEvent::kType)) return;
  RescueMissionBadge& badge = RescueMissionBadge::Create(stage, {.position = kRescueBadgeAt});
  badge.GetNode().SetLocalScale(kRescueBadgeScale);
  badge.BadgeSummaryInit(events.rescueStep);
}

constexpr std::array kPanels{
    SummaryEventPanel{MVEventType::VictoryOrFireworkFest, &ShowFest},
    SummaryEventPanel{MVEventType::HiddenTreasure, &ShowHiddenTreasure},
    SummaryEventPanel{MVEventType::Streak, &ShowAcornStreak},
    SummaryEventPanel{MVEventType::KittyBank, nullptr},
    SummaryEventPanel{MVEventType::RescueMission, &ShowRescueMission},
};

}  // namespace

std::span<const SummaryEventPanel> SummaryEventPanels() { return kPanels; }

std::optional<HeroPlace> HeroPlaceBesideBadges(const Match3SceneGameEventController& events) {
  return LayOutBadges(events).hero;
}

void CheckSummaryEventPanels(std::span<const SummaryEventPanel> panels) {
  std::vector<MVEventType> kinds;
  for (const SummaryEventPanel& panel : panels) kinds.push_back(panel.type);
  CheckEveryEventKindOnce("the summary's event panels", kinds);
}

void ShowEventPanels(Node& stage, Match3SceneGameEventController& events,
                     std::span<const SummaryEventPanel> panels) {
  for (const SummaryEventPanel& panel : panels) {
    if (panel.show) panel.show(stage, events);
  }
}

}  // namespace mv::BasicMatch3
