/*
 * Checks the list of timed events, where a row pairs a kind with the question whether its popup is
 * due, and the answer the menu gets from the events' flags. The list tests alter copies of the
 * game's rows and expect CheckTimedEventList to throw; the last test raises one flag at a time on
 * the shared TimedEvents and asks IsAnyEventPopupDue.
 */
#include "events/model/timed_events.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <vector>

#include "support/game_fixture.h"

namespace mv {
namespace {

// Gives an added row a valid question, so that only its kind can be what is wrong with it.
bool Never() { return false; }

using Entries = std::vector<TimedEventEntry>;

Entries GameList() { return {TimedEventList().begin(), TimedEventList().end()}; }

Entries Without(MVEventType type) {
  Entries list = GameList();
  std::erase_if(list, [type](const TimedEventEntry& entry) { return entry.type == type; });
  return list;
}

Entries With(TimedEventEntry extra) {
  Entries list = GameList();
  list.push_back(extra);
  return list;
}

TEST(TimedEventList, TheGameListsEveryKindOnce) {
  EXPECT_NO_THROW(CheckTimedEventList(TimedEventList()));
}

TEST(TimedEventList, AListThatLeavesAKindOutOrNamesOneTwiceIsRefused) {
  struct Case {
    const char* name;
    Entries list;
    const char* named;
  };
  // The refusal has to name the kind at fault; None appears there as its number, -1.
  const Case cases[] = {
      {"the kitty bank left out", Without(MVEventType::KittyBank), "KittyBank"},
      {"the hidden treasure left out", Without(MVEventType::HiddenTreasure), "HiddenTreasure"},
      {"the streak twice", With({MVEventType::Streak, &Never}), "Streak"},
      {"a row for no kind", With({MVEventType::None, &Never}), "kind -1"},
      {"a row without its question", With({MVEventType::RescueMission, nullptr}), "RescueMission"},
  };
  for (const Case& c : cases) {
    try {
      CheckTimedEventList(c.list);
      // Reached only when the check threw nothing.
      ADD_FAILURE() << c.name << " was let through";
    } catch (const std::logic_error& refusal) {
      EXPECT_THAT(refusal.what(), testing::HasSubstr(c.named)) << c.name;
    }
  }
}

class TimedEventsRun : public GameTest {};

TEST_F(TimedEventsRun, EachKindsWaitingPopupCountsForTheMenu) {
  struct Case {
    const char* name;
    void (*raise)(TimedEvents&);
  };
  const Case cases[] = {
      {"acorn streak opening", [](TimedEvents& e) { e.acornStreak.canShowAcornEvent = true; }},
      {"fest opening", [](TimedEvents& e) { e.victoryFeast.canShowVictoryFeastEvent = true; }},
      {"fest end", [](TimedEvents& e) { e.victoryFeast.canShowVictoryFeastEndPopup = true; }},
      {"kitty bank milestone", [](TimedEvents& e) { e.kittyBank.canShowKittyBank = true; }},
      {"rescue mission opening",
       [](TimedEvents& e) { e.rescueMission.canShowRescueMission = true; }},
      {"hidden treasure", [](TimedEvents& e) { e.hiddenTreasure.canShowHiddenTreasure = true; }},
  };
  for (const Case& c : cases) {
    TimedEvents& events = TimedEvents::Instance();
    // TimedEvents is one shared instance, so a flag raised by the row before would still stand and
    // answer for this one. The assertion after the resets proves a quiet start.
    events.acornStreak = {};
    events.victoryFeast = {};
    events.kittyBank = {};
    events.rescueMission = {};
    events.hiddenTreasure = {};
    ASSERT_FALSE(IsAnyEventPopupDue()) << c.name;
    c.raise(events);
    EXPECT_TRUE(IsAnyEventPopupDue()) << c.name;
  }
}

}  // namespace
}  // namespace mv
