/*
 * Checks the table that pairs an event type with the builder of its badge, and the two functions
 * that turn its rows into nodes on a strip. Most of the checks use small tables made here, so they
 * hold whatever the real badges look like. The results follow the order of the rows, and the order
 * of the running events has no effect on them. BuildLevelEnterBadges answers with a count,
 * BuildLevelEnterBadgeNodes with the type and node of what was built.
 */
#include "level_entry/level_enter_badges.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <vector>

#include "support/game_fixture.h"

namespace mv {
namespace {

using Badges = std::vector<LevelEnterBadge>;

TEST(LevelEnterBadges, EveryKindOfEventHasItsRowOnce) {
  EXPECT_NO_THROW(CheckLevelEnterBadges(LevelEnterBadges()));

  // Both lists are copies, so the real table keeps its rows. One lacks a kind and the other has a
  // kind twice, and either must throw.
  Badges withoutStreak{LevelEnterBadges().begin(), LevelEnterBadges().end()};
  std::erase_if(withoutStreak,
                [](const LevelEnterBadge& badge) { return badge.type == MVEventType::Streak; });
  Badges twiceTheFest{LevelEnterBadges().begin(), LevelEnterBadges().end()};
  twiceTheFest.push_back({MVEventType::VictoryOrFireworkFest});
  for (const Badges& badges : {withoutStreak, twiceTheFest}) {
    EXPECT_THROW(CheckLevelEnterBadges(badges), std::logic_error);
  }
}

class LevelEnterBadgesBuilt : public GameTest {};

// A row's badge goes on the strip only while its event runs, and the list's order is the strip's.
TEST_F(LevelEnterBadgesBuilt, ARunningEventWithABadgeGetsItInTheListsOrder) {
  Node& strip = Scene().AddChild("Events");
  const Badges badges{
      {MVEventType::HiddenTreasure,
       [](Node& on, const MVGameEvent& event) {
         on.AddChild(fmt::format("Treasure{}", event.currentLevel));
       }},
      {MVEventType::KittyBank, [](Node& on, const MVGameEvent&) { on.AddChild("KittyBank"); }},
      {MVEventType::Streak, nullptr},
      {MVEventType::RescueMission, [](Node& on, const MVGameEvent&) { on.AddChild("Rescue"); }},
  };
  // The events run in the reverse of the rows' order. Of the four rows KittyBank has no running
  // event and Streak has no builder, which leaves two badges.
  const std::vector<MVGameEvent> running{
      {.eventType = MVEventType::RescueMission},
      {.eventType = MVEventType::Streak},
      {.eventType = MVEventType::HiddenTreasure, .currentLevel = 2},
  };
  EXPECT_EQ(BuildLevelEnterBadges(strip, running, badges), 2);
  ASSERT_EQ(strip.ChildCount(), 2);
  EXPECT_EQ(strip.Child(0).name, "Treasure2");
  EXPECT_EQ(strip.Child(1).name, "Rescue");
}

// The strip lays out what each builder adds; an event with nothing left to show adds nothing and
// takes no place on it.
TEST_F(LevelEnterBadgesBuilt, EachBadgeIsTheFirstNodeItsBuilderAddedAndAnEmptyOneTakesNoPlace) {
  Node& strip = Scene().AddChild("Events");
  // With a child already on the strip, the first node a builder adds is not the strip's first
  // child.
  strip.AddChild("Flag");
  const Badges badges{
      {MVEventType::Streak,
       [](Node& on, const MVGameEvent&) {
         on.AddChild("Acorn").AddChild("Mark");
         on.AddChild("AcornGlow");
       }},
      {MVEventType::RescueMission, [](Node&, const MVGameEvent&) {}},
      {MVEventType::HiddenTreasure, [](Node& on, const MVGameEvent&) { on.AddChild("Treasure"); }},
  };
  const std::vector<MVGameEvent> running{{.eventType = MVEventType::HiddenTreasure},
                                         {.eventType = MVEventType::RescueMission},
                                         {.eventType = MVEventType::Streak}};
  const std::vector<BuiltLevelEnterBadge> built = BuildLevelEnterBadgeNodes(strip, running, badges);
  ASSERT_EQ(built.size(), 2u);
  EXPECT_EQ(built[0].type, MVEventType::Streak);
  EXPECT_EQ(built[0].node->name, "Acorn");
  EXPECT_EQ(built[1].type, MVEventType::HiddenTreasure);
  EXPECT_EQ(built[1].node->name, "Treasure");
  // The strip still holds the nodes of the call before, so the count of 2 covers what this call
  // built and not all the children.
  EXPECT_EQ(BuildLevelEnterBadges(strip, running, badges), 2);
}

}  // namespace
}  // namespace mv
