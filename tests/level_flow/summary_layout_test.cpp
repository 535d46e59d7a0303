#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "battle/health_manager.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/screen.h"
#include "engine/ui/rect_transform.h"
#include "events/model/hidden_treasure_event.h"
#include "events/model/timed_events.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/time/mv_time_manager.h"
#include "level_flow/level_summary.h"
#include "level_flow/match3_scene_game_event_controller.h"
#include "play/game_scene_controller.h"
#include "play/success_sequence.h"
#include "support/board_picture.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }

struct Running {
  bool fest = false, treasure = false, acorn = false, rescue = false;
};

/// As the week's schedule would start them, each with a day left.
void RunEvents(const Running& run) {
  const DateTime now = MVTimeManager::Instance().GetServerTime();
  const auto event = [now](MVEventType type, std::vector<int> caps) {
    return MVGameEvent{.eventType = type,
                       .startTime = now - std::chrono::hours(1),
                       .endTime = now + std::chrono::hours(24),
                       .currentProgress = 10,
                       .progressCaps = std::move(caps),
                       .currentLevel = 0};
  };
  std::vector<MVGameEvent>& events = Player().currentEvent;
  events.clear();
  if (run.fest) {
    events.push_back(event(MVEventType::VictoryOrFireworkFest, {50, 150, 300}));
    TimedEvents::Instance().victoryFeast.feastOrFireworkKind = VictoryFeastEvent::kVictoryFeast;
  }
  if (run.treasure) {
    events.push_back(event(
        MVEventType::HiddenTreasure,
        {HiddenTreasureEvent::kProgressCaps.begin(), HiddenTreasureEvent::kProgressCaps.end()}));
  }
  if (run.acorn) events.push_back(event(MVEventType::Streak, {0}));
  if (run.rescue) {
    events.push_back(event(MVEventType::RescueMission, {2, 5, 9}));
    events.back().currentProgress = 1;
    Player().SaveRescueMissionEvent();
  }
}

struct Shown {
  std::string name;
  Rect rect;
};

Rect WorldRectOf(const Node& node) { return node.Require<RectTransform>().WorldRect(); }

class SummaryLayout : public LevelTest {
 protected:
  LevelSummary& Summary() const { return *Level().success.summary; }

  void WinLevelWith(bool quests, const Running& run) {
    session.Running();
    Player().SetPlayerLevel(30, false);
    RunEvents(run);
    LevelData board = BoardPicture({"..1.."});
    board.movesCount = 3;
    Play(std::move(board));
    // Loading the level puts the stored week in place; the level counts what runs as it starts.
    RunEvents(run);
    Level().gameEventController->InitEvents();
    PlayerQuestData& stored = Player().GetQuestData();
    for (QuestSlot* slot : {&stored.solo, &stored.hero, &stored.clan}) {
      *slot = {.questStatus = quests ? QuestStatus::Active : QuestStatus::Unassigned,
               .quest = {.questType = QuestType::WinLevels, .amount = 5}};
    }
    DoubleTap(2);
    for (int zone = 1; zone <= kRatCount; ++zone) {
      Level().hm.DamageZone(99, zone, RatDamageType::DiscoBall);
    }
    // The tap is offered well after the badges have slid home and the quests have come in.
    WaitUntil([this] { return Summary().AwaitsTap(); }, 40);
  }

  /// What the summary shows that a badge must keep clear of, and the badges themselves.
  void Collect(std::vector<Shown>& fixed, std::vector<Shown>& badges) const {
    const Node& summary = Summary().GetNode();
    const auto add = [&summary](std::vector<Shown>& into, std::string_view name) {
      const Node* node = summary.Find(name);
      if (node && node->IsActiveInHierarchy())
        into.push_back({std::string(name), WorldRectOf(*node)});
    };
    for (std::string_view name : {"Level", "Star0", "Star1", "Star2", "WellDone", "DailyQuests",
                                  "QuestSolo", "QuestHero", "QuestClan", "TapToContinueText"}) {
      add(fixed, name);
    }
    const Skeleton& cat = *summary.GetInChildren<Skeleton>();
    const Rect bounds = cat.Bounds();
    fixed.push_back(
        {"the cat",
         {cat.GetNode().LocalToWorld(bounds.min), cat.GetNode().LocalToWorld(bounds.max)}});
    for (std::string_view name : {"VictoryFeastBadge", "FireworkFestBadge", "HiddenTreasureBadge",
                                  "AcornBadge", "RescueMissionBadge"}) {
      add(badges, name);
    }
  }
};

bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

// Every set of events a player can meet on a won level, with and without the daily quests: each
// badge stands clear of the quests, the stars, the cat, the level's number, the tap-to-continue
// and the other badges, inside the screen.
TEST_F(SummaryLayout, NoBadgeStandsOverAnotherBadgeOrThePanels) {
  const struct {
    const char* name;
    bool quests;
    Running run;
  } cases[] = {
      {"quests and fest", true, {.fest = true}},
      {"quests and treasure", true, {.treasure = true}},
      {"quests, fest and treasure", true, {.fest = true, .treasure = true}},
      {"quests, treasure and rescue", true, {.treasure = true, .rescue = true}},
      {"quests, acorn, fest and rescue", true, {.fest = true, .acorn = true, .rescue = true}},
      {"quests and all four",
       true,
       {.fest = true, .treasure = true, .acorn = true, .rescue = true}},
      {"fest without quests", false, {.fest = true}},
      {"treasure and rescue without quests", false, {.treasure = true, .rescue = true}},
  };
  for (const auto& c : cases) {
    WinLevelWith(c.quests, c.run);
    for (const Vec2& window : {Vec2{540, 960}, Vec2{1080, 2400}, Vec2{1536, 2048}}) {
      TheScreen().FitToWindow(window);
      session.Tick();
      const std::string where = fmt::format("{} at {}x{}", c.name, window.x, window.y);
      std::vector<Shown> fixed, badges;
      Collect(fixed, badges);
      ASSERT_EQ(std::ssize(badges), c.run.fest + c.run.treasure + c.run.acorn + c.run.rescue)
          << where;
      if (c.quests) {
        ASSERT_NE(std::ranges::find(fixed, "QuestSolo", &Shown::name), fixed.end()) << where;
      }
      const Rect screen = WorldRectOf(Summary().GetNode());
      for (std::size_t i = 0; i < badges.size(); ++i) {
        const Shown& badge = badges[i];
        EXPECT_TRUE(badge.rect.Union(screen).Size() == screen.Size())
            << where << ": " << badge.name << " leaves the screen";
        for (const Shown& other : fixed) {
          EXPECT_FALSE(Overlap(badge.rect, other.rect))
              << where << ": " << badge.name << " over " << other.name;
        }
        for (std::size_t j = i + 1; j < badges.size(); ++j) {
          EXPECT_FALSE(Overlap(badge.rect, badges[j].rect))
              << where << ": " << badge.name << " over " << badges[j].name;
        }
      }
    }
  }
}

// The acorn's, the fest's and the treasure's badges stand as one group, whatever runs with them: on
// one centre line, in the order acorn, fest, treasure, with even gaps, centred on the screen
// together with the hero when it stands at their head.
TEST_F(SummaryLayout, TheBadgesBesideTheHeroStandAsOneAlignedGroup) {
  const struct {
    const char* name;
    Running run;
  } cases[] = {
      {"acorn and fest", {.fest = true, .acorn = true}},
      {"acorn and treasure", {.treasure = true, .acorn = true}},
      {"acorn, treasure and rescue", {.treasure = true, .acorn = true, .rescue = true}},
      {"acorn, fest and treasure", {.fest = true, .treasure = true, .acorn = true}},
      {"all four", {.fest = true, .treasure = true, .acorn = true, .rescue = true}},
  };
  for (const auto& c : cases) {
    WinLevelWith(true, c.run);
    const Node& summary = Summary().GetNode();
    std::vector<const Node*> group;
    for (const auto& [name, runs] :
         {std::pair{"AcornBadge", c.run.acorn}, std::pair{"VictoryFeastBadge", c.run.fest},
          std::pair{"HiddenTreasureBadge", c.run.treasure}}) {
      if (!runs) continue;
      const Node* badge = summary.Find(name);
      ASSERT_TRUE(badge && badge->IsActiveInHierarchy()) << c.name << ": " << name;
      group.push_back(badge);
    }
    // A progress badge's chest stands out of its frame on the right; the gap after it is kept
    // from the chest.
    const auto rightEdge = [](const Node& badge) {
      const Node* chest = badge.Find("Chest");
      const float frame = WorldRectOf(badge).max.x;
      return chest ? std::max(frame, WorldRectOf(*chest).max.x) : frame;
    };
    std::vector<float> gaps;
    for (std::size_t i = 1; i < group.size(); ++i) {
      const Rect before = WorldRectOf(*group[i - 1]), rect = WorldRectOf(*group[i]);
      EXPECT_NEAR(rect.Center().y, before.Center().y, 1) << c.name << ": one centre line";
      gaps.push_back(rect.min.x - rightEdge(*group[i - 1]));
      EXPECT_GT(gaps.back(), 0) << c.name << ": in order, apart";
      EXPECT_NEAR(gaps.back(), gaps.front(), 1) << c.name << ": even gaps";
    }

    float left = WorldRectOf(*group.front()).min.x;
    const float right = rightEdge(*group.back());
    const Skeleton& cat = *summary.GetInChildren<Skeleton>();
    const float catLeft = cat.GetNode().LocalToWorld(cat.Bounds().min).x;
    const float catRight = cat.GetNode().LocalToWorld(cat.Bounds().max).x;
    if (catRight < left) left = catLeft;  // the hero at the group's head
    EXPECT_NEAR((left + right) / 2, WorldRectOf(summary).Center().x, 0.3f * kPixelsPerUnit)
        << c.name << ": centred";
  }
}

}  // namespace
}  // namespace mv::BasicMatch3
