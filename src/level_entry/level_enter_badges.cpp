/*
 * Turns the running timed events into badges on the popup's strip. A table pairs each kind of
 * event with a builder function; the build walks that table, looks up a running event of each kind
 * and hands it to the builder. Builders report nothing back, so the walk compares the strip's
 * child count before and after to learn whether a badge was made. Builders that link a badge to
 * the popup read it from the strip's `LevelEnterEvent`, so that reference has to be set before the
 * badges are built.
 */
#include "level_entry/level_enter_badges.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "events/acorn_streak/acorn_badge_prefab.h"
#include "events/hidden_treasure/hidden_treasure_badge.h"
#include "events/model/timed_events.h"
#include "events/rescue_mission/rescue_mission_badge.h"
#include "events/rescue_mission/rescue_mission_strip.h"
#include "events/victory_feast/event_progress_badge.h"
#include "foundation/player/player_data_manager.h"
#include "level_entry/level_enter_event.h"
#include "level_entry/level_enter_kitty_badge.h"
#include "level_entry/level_enter_popup.h"

namespace mv {
namespace {

// Where the badges are made; the strip lays them out along its flag.
constexpr Vec2 kFestBadgeAt{-250, 770};
constexpr Vec2 kTreasureBadgeAt{250, 770};

// Empty when the node carries no `LevelEnterEvent`: a badge can still be built there, and the tap
// handlers below then do nothing.
Ref<LevelEnterPopup> PopupOf(const Node& strip) {
  const LevelEnterEvent* events = strip.Get<LevelEnterEvent>();
  return events ? events->levelEnterPopup : Ref<LevelEnterPopup>{};
}

/// Its tap opens the streak's tree over the popup that holds the strip.
void AddAcornBadge(Node& strip, const MVGameEvent& running) {
  AcornBadgePrefab& badge = AcornBadgePrefab::Create(strip);
  badge.Init(running.currentProgress);
  badge.acornButton->onClick.Add(badge, [popup = PopupOf(strip)] {
    if (popup) popup->AcornClicked();
  });
}

// A fest that has won its last chest has nothing to show.
void AddFestBadge(Node& strip, const MVGameEvent& running) {
  if (!PlayerDataManager::Instance().IsGameEventActive(MVEventType::VictoryOrFireworkFest)) return;
  // Both fests run under one event kind, so the table's row cannot tell them apart; the feast's
  // own model decides which prefab is made.
  const bool festival =
      TimedEvents::Instance().victoryFeast.feastOrFireworkKind != VictoryFeastEvent::kVictoryFeast;
  // The cast gives the conditional one common type, so either prefab binds to `badge` as a
  // reference, without a copy.
  FestBadge& badge =
      festival ? static_cast<FestBadge&>(FireworkFestBadgePrefab::Create(strip, kFestBadgeAt))
               : VictoryFeastBadgePrefab::Create(strip, kFestBadgeAt);
  badge.InitVictoryFeastBadge(running, running, /*_forPopup=*/true);
  badge.animator->SetEnabled(false);
  badge.AddButtonOnclickEvent([popup = PopupOf(strip)] {
    if (popup) popup->VictoryFeastClicked();
  });
}

// Past its last chest, the treasure shows no badge.
void AddHiddenTreasureBadge(Node& strip, const MVGameEvent& running) {
  // Levels 0 to 2 show a badge. From 3 on nothing is added to the strip, which the caller reads as
  // no badge.
  if (running.currentLevel > 2) return;
  HiddenTreasureBadge& badge = HiddenTreasureBadge::Create(strip, kTreasureBadgeAt);
  badge.levelEnterPopup = PopupOf(strip);
  badge.InitBadgeForLevelEnter();
}

// Made whatever state the event is in: it starts hidden, and `CheckKittyBankBadge` decides later
// whether it shows.
void AddKittyBankBadge(Node& strip, const MVGameEvent& /*running*/) {
  LevelEnterKittyBadge::Create(strip);
}

/// The rescue plank, at a share of its size, on the strip under the popup, clear of the boosters'
/// info plate that lies over its top.
constexpr Place kRescueBadge{Anchor::Bottom, {0, 80}, {328, 105}};

void AddRescueMissionBadge(Node& strip, const MVGameEvent& running) {
  if (RescueMissionEvent::IsOver(running)) return;
  // The holder, not the badge, becomes the strip's child. The strip can then animate the holder's
  // scale from 0 without overwriting the fitting scale set on the badge inside.
  Node& holder = AddRect(strip, "RescueMissionEntry", kRescueBadge).GetNode();
  RescueMissionBadge& badge = RescueMissionBadge::Create(holder, {});
  badge.GetNode().SetLocalScale(RectOf(holder).Size().x / RescueMissionStrip::kSize.x);
  if (const LevelEnterEvent* events = strip.Get<LevelEnterEvent>()) {
    badge.levelEnterPopup = events->levelEnterPopup;
  }
}

constexpr std::array kBadges{
    LevelEnterBadge{MVEventType::Streak, &AddAcornBadge},
    LevelEnterBadge{MVEventType::VictoryOrFireworkFest, &AddFestBadge},
    LevelEnterBadge{MVEventType::RescueMission, &AddRescueMissionBadge},
    LevelEnterBadge{MVEventType::HiddenTreasure, &AddHiddenTreasureBadge},
    LevelEnterBadge{MVEventType::KittyBank, &AddKittyBankBadge},
};

}  // namespace

// The span views a constant with static storage, so callers may keep it.
std::span<const LevelEnterBadge> LevelEnterBadges() { return kBadges; }

void CheckLevelEnterBadges(std::span<const LevelEnterBadge> badges) {
  std::vector<MVEventType> kinds;
  // A row without a builder counts too.
  for (const LevelEnterBadge& badge : badges) kinds.push_back(badge.type);
  CheckEveryEventKindOnce("the level-enter badges", kinds);
}

std::vector<BuiltLevelEnterBadge> BuildLevelEnterBadgeNodes(
    Node& strip, std::span<const MVGameEvent> running, std::span<const LevelEnterBadge> badges) {
  std::vector<BuiltLevelEnterBadge> built;
  for (const LevelEnterBadge& badge : badges) {
    if (!badge.build) continue;
    // Takes the first running event of the kind; a second one would be passed over.
    const auto event = std::ranges::find(running, badge.type, &MVGameEvent::eventType);
    if (event == running.end()) continue;
    // The old count is also the index of the first node added. On a strip that holds just its four
    // flags it is 4, and the badge is `Child(4)`. This relies on builders adding their nodes at
    // the end.
    const int before = strip.ChildCount();
    badge.build(strip, *event);
    if (strip.ChildCount() > before) built.push_back({badge.type, strip.Child(before)});
  }
  return built;
}

int BuildLevelEnterBadges(Node& strip, std::span<const MVGameEvent> running,
                          std::span<const LevelEnterBadge> badges) {
  return static_cast<int>(BuildLevelEnterBadgeNodes(strip, running, badges).size());
}

}  // namespace mv
