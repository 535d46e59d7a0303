// The week's scheduler, on the server's clock of a device without a backend: UTC less 4 hours.

#include "events/model/mv_game_event_manager.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <ctime>
#include <set>

#include "events/model/timed_events.h"
#include "foundation/player/player_data_manager.h"
#include "platform/platform.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

using namespace std::chrono;
using enum MVEventType;

// Sets a clock and a player level, makes a scheduler and reads which events it put into the
// player's list, what it stored and which start popups it asked for. An event's key is the
// server's week times 100 plus its row in the schedule, so 2308 is row 8 of week 23; a stored key
// that matches continues the event, another one starts it afresh. A test prepares the stored data,
// the clock and the level before Visit, because the scheduler acts on them in Init. RestartNow
// drops the run's state and keeps the stored data.
PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
TimedEvents& TheRun() { return TimedEvents::Instance(); }
MVGameEventLocalDatas Stored() { return MVGameEventLocalDatas::Load(); }

/// "2029-01-01 12:00:00" as a wall clock shows it.
DateTime At(const char* text) {
  std::tm time{};
  strptime(text, "%Y-%m-%d %H:%M:%S", &time);
  // The C calendar counts years from 1900 and months from 0, so January 2029 arrives as 129 and 0
  // and needs both corrections.
  return MakeDateTime(time.tm_year + 1900, time.tm_mon + 1, time.tm_mday,
                      hours(time.tm_hour) + minutes(time.tm_min) + seconds(time.tm_sec));
}

// A set merges repeated kinds, so comparing its size with the list's size reveals a kind that was
// started twice.
std::set<MVEventType> RunningKinds() {
  std::set<MVEventType> kinds;
  for (const MVGameEvent& event : Player().currentEvent) kinds.insert(event.eventType);
  return kinds;
}

// The pointer leads into the player's own list. It has to be fetched again after a visit or a
// restart, which can change that list. Null means that no event of the kind runs.
const MVGameEvent* Running(MVEventType type) {
  for (const MVGameEvent& event : Player().currentEvent) {
    if (event.eventType == type) return &event;
  }
  return nullptr;
}

class Scheduler : public GameTest {
 protected:
  /// The device's clock reads `local` in a zone `utcOffset` ahead of UTC.
  void SetDeviceTime(const char* local, hours utcOffset = 0h) {
    Clock().utcOffsetSeconds = static_cast<int>(seconds(utcOffset).count());
    // UTC is the local reading less the offset: 01:00 on Monday in a zone two hours ahead is 23:00
    // UTC on Sunday.
    const auto utc = At(local) - utcOffset;
    Clock().Set(duration_cast<seconds>(utc.time_since_epoch()).count());
  }
  /// The server's clock, four hours behind UTC, reads `serverTime`.
  void SetServerTime(const char* serverTime) {
    Clock().utcOffsetSeconds = 0;
    // Four hours are added to get back to UTC, so a server time of 12:00 sets the clock to 16:00
    // UTC. The device's offset is zeroed, which leaves no trace of an earlier SetDeviceTime.
    Clock().Set(duration_cast<seconds>((At(serverTime) + 4h).time_since_epoch()).count());
  }
  static void SetLevel(int level) { Player().SetPlayerLevel(level, false); }
  static void Store(const MVGameEventLocalDatas& stored) { stored.Store(); }

  /// A visit of the menu: a new scheduler, which starts what is due.
  MVGameEventManager& Visit() {
    // Schedulers from earlier visits stay in the scene; what carries over between visits is the
    // player's list, the run's flags and the stored data.
    MVGameEventManager& scheduler = Scene().AddChild("Scheduler").Add<MVGameEventManager>();
    scheduler.Init();
    return scheduler;
  }
  /// The game starts again at the same moment, with what it stored.
  void RestartNow() {
    // The time is read before the restart and put back in its callback, cut to whole seconds, so
    // the new run begins at the old moment.
    const auto now = Clock().UnixMilliseconds() / 1000;
    Restart(0, [&] { Clock().Set(now); });
  }
  static bool AnyStartPopup() {
    // Covers the four start popups. The kitty bank's flag and the feast's end popup are not part
    // of it, so tests that care about those check them separately.
    return TheRun().acornStreak.canShowAcornEvent ||
           TheRun().victoryFeast.canShowVictoryFeastEvent ||
           TheRun().rescueMission.canShowRescueMission ||
           TheRun().hiddenTreasure.canShowHiddenTreasure;
  }
};

// The week is taken from the Monday on or before the day. Monday 4 June 2029 is 22 weeks after
// Monday 1 January, which makes it week 23. When 1 January is not a Monday, the days before the
// first Monday still belong to December's week 53, and that first Monday opens week 2.
TEST(WeekOfYear, EachServerWeekCountsAsTheWeekOfItsMonday) {
  const struct {
    const char* day;
    int week;
  } cases[] = {
      {"2028-12-31 12:00:00", 53},  // a Sunday, of the week of Monday 25 December
      {"2029-01-01 00:00:00", 1},   // a Monday, 1 January
      {"2029-01-07 23:59:00", 1},
      {"2029-01-08 00:00:00", 2},
      {"2029-06-04 12:00:00", 23},
      {"2030-12-30 00:00:00", 53},
      {"2031-01-01 12:00:00", 53},  // a Wednesday: its year has no
                                    // week 1
      {"2031-01-05 23:59:00", 53},
      {"2031-01-06 00:00:00", 2},
      {"2026-01-01 12:00:00", 53},
      {"2026-01-05 12:00:00", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(WeekOfYearIndex(At(c.day)), c.week) << c.day;
}

// 1 January 2029 is a Monday, so the dates of that week can be read as weekdays. Row 0 is still
// open on Tuesday at 23:58:00 and closed one second later. On Tuesday at exactly 11:59:00 rows 7
// and 8 are open together, as one opens at the moment the other closes.
TEST_F(Scheduler, EachWindowOpensAndClosesOnItsMinutesAndBothBoundsBelongToIt) {
  const struct {
    const char* serverTime;
    int row;
    bool open;
  } cases[] = {
      {"2029-01-01 11:58:59", 0, false}, {"2029-01-01 11:59:00", 0, true},
      {"2029-01-01 11:58:59", 5, false}, {"2029-01-01 11:59:00", 5, true},
      {"2029-01-02 23:58:00", 0, true},  {"2029-01-02 23:58:01", 0, false},
      {"2029-01-05 23:59:59", 3, false}, {"2029-01-06 00:00:00", 3, true},
      {"2029-01-05 23:58:00", 4, true},  {"2029-01-05 23:58:30", 4, false},
      {"2029-01-02 11:59:00", 7, true},  {"2029-01-02 11:59:00", 8, true},
      {"2029-01-02 11:59:30", 7, true},  {"2029-01-02 11:59:30", 8, false},
      {"2029-01-03 23:59:00", 7, true},  {"2029-01-03 23:59:01", 7, false},
      {"2029-01-01 00:00:00", 8, true},  {"2029-01-04 23:58:00", 5, true},
  };
  // At level 1 the visit starts no event. The level is raised afterwards, so that CanSetEvent
  // below depends on the clock and not on the player's level.
  SetLevel(1);
  MVGameEventManager& scheduler = Visit();
  ASSERT_EQ(scheduler.gameEvents.size(), 9u);
  SetLevel(45);
  for (const auto& c : cases) {
    SetServerTime(c.serverTime);
    EXPECT_EQ(scheduler.CanSetEvent(c.row), c.open) << c.serverTime << " row " << c.row;
  }
}

TEST_F(Scheduler, OnASundayOnlyTheWeekendRowsCanBeOpen) {
  SetLevel(1);
  MVGameEventManager& scheduler = Visit();
  SetLevel(45);
  for (const char* sunday : {"2029-01-07 00:00:00", "2029-01-07 12:00:00", "2029-01-07 23:58:00"}) {
    SetServerTime(sunday);
    std::set<int> open;
    // All nine rows are asked, so a weekday row that wrongly reaches into Sunday would show up as
    // well as a missing weekend row.
    for (int row = 0; row < 9; ++row) {
      if (scheduler.CanSetEvent(row)) open.insert(row);
    }
    EXPECT_EQ(open, (std::set<int>{2, 3, 6})) << sunday;
  }
}

TEST_F(Scheduler, EachKindStartsFromItsPlayerLevel) {
  // Pairs of neighbouring levels pin each threshold: 34 for the streak, 22 for the feast and the
  // rescue mission, 42 for the bank and 23 for the treasure. The feast is tried on a Thursday too,
  // since it has a midweek row besides its weekend one.
  const struct {
    const char* serverTime;
    MVEventType type;
    int level;
    bool starts;
  } cases[] = {
      {"2029-01-01 12:00:00", Streak, 33, false},
      {"2029-01-01 12:00:00", Streak, 34, true},
      {"2029-01-06 12:00:00", VictoryOrFireworkFest, 21, false},
      {"2029-01-06 12:00:00", VictoryOrFireworkFest, 22, true},
      {"2029-01-04 12:00:00", VictoryOrFireworkFest, 22, true},
      {"2029-01-01 12:00:00", KittyBank, 41, false},
      {"2029-01-01 12:00:00", KittyBank, 42, true},
      {"2029-01-02 12:00:00", RescueMission, 21, false},
      {"2029-01-02 12:00:00", RescueMission, 22, true},
      {"2029-01-01 12:00:00", HiddenTreasure, 22, false},
      {"2029-01-01 12:00:00", HiddenTreasure, 23, true},
  };
  for (const auto& c : cases) {
    // The restart empties the list of running events left by the case before. The clock is set
    // after it, because RestartNow puts the old time back.
    RestartNow();
    SetServerTime(c.serverTime);
    SetLevel(c.level);
    Visit();
    EXPECT_EQ(Running(c.type) != nullptr, c.starts)
        << c.serverTime << " " << NameOf(c.type) << " at level " << c.level;
  }
}

// The default keys belong to week one, so a matching row counts as already begun and raises no
// popup. The streak's default matches row 0 on Monday but not row 2 at the weekend, and so
// Saturday's streak starts anew and raises one.
TEST_F(Scheduler, AFreshSaveInWeekOneContinuesTheRowsItsDefaultKeysName) {
  const struct {
    const char* serverTime;
    std::set<MVEventType> running;
    bool acornPopup;
  } cases[] = {
      {"2029-01-01 12:00:00", {Streak, KittyBank, HiddenTreasure}, false},
      {"2029-01-02 12:00:00", {Streak, KittyBank, RescueMission}, false},
      {"2029-01-06 12:00:00", {Streak, VictoryOrFireworkFest, KittyBank}, true},  // streak row 2
  };
  for (const auto& c : cases) {
    RestartNow();
    // Without the stored entry, loading falls back on the defaults. The last check of the loop
    // shows that the visit itself writes the entry again.
    Prefs().DeleteKey(MVGameEventLocalDatas::kPreferenceKey);
    SetServerTime(c.serverTime);
    SetLevel(45);
    Visit();
    EXPECT_EQ(RunningKinds(), c.running) << c.serverTime;
    EXPECT_EQ(TheRun().acornStreak.canShowAcornEvent, c.acornPopup) << c.serverTime;
    EXPECT_FALSE(TheRun().victoryFeast.canShowVictoryFeastEvent) << c.serverTime;
    EXPECT_FALSE(TheRun().rescueMission.canShowRescueMission) << c.serverTime;
    EXPECT_FALSE(TheRun().hiddenTreasure.canShowHiddenTreasure) << c.serverTime;
    EXPECT_TRUE(Prefs().HasKey(MVGameEventLocalDatas::kPreferenceKey)) << c.serverTime;
  }
}

// The stored data keeps its default week-one keys, none of which match week 23, so the progress
// set here must be wiped rather than carried on.
TEST_F(Scheduler, ANewWeekStartsEachKindOverWithItsPopup) {
  MVGameEventLocalDatas stored;
  stored.acornStreak = 2;
  stored.kittyBankCollectedGem = 900;
  stored.hiddenTreasureProgress = 40;
  stored.hiddenTreasureLevel = 2;
  Store(stored);
  SetServerTime("2029-06-04 12:00:00");  // week 23
  SetLevel(45);
  Visit();
  EXPECT_TRUE(TheRun().acornStreak.canShowAcornEvent);
  EXPECT_TRUE(TheRun().hiddenTreasure.canShowHiddenTreasure);
  const MVGameEventLocalDatas now = Stored();
  // Week 23 times 100 plus the row: 0 for the streak, 5 for the bank and 8 for the treasure.
  EXPECT_EQ(now.acornStreakKey, 2300);
  EXPECT_EQ(now.kittyBankIndexKey, 2305);
  EXPECT_EQ(now.hiddenTreasureIndexKey, 2308);
  EXPECT_EQ(now.acornStreak, 0);
  EXPECT_EQ(now.kittyBankCollectedGem, 0);
  EXPECT_EQ(now.hiddenTreasureProgress, 0);
  EXPECT_EQ(now.hiddenTreasureLevel, 0);
  EXPECT_EQ(Running(HiddenTreasure)->index, 2308);
  EXPECT_EQ(Running(KittyBank)->currentProgress, 0);
  EXPECT_EQ(Prefs().GetInt(KittyBankEvent::kSymbolAttentionKey), 1);
}

// The clock is on Tuesday because the rescue mission's window opens then at 11:59; on Monday there
// would be nothing to start.
TEST_F(Scheduler, ANewWeeksRescueMissionStartsWithNoWinsAndItsPopup) {
  MVGameEventLocalDatas stored;
  stored.rescueMissionProgress = 4;
  Store(stored);
  SetServerTime("2029-06-05 12:00:00");  // Tuesday of week 23
  SetLevel(45);
  Visit();
  ASSERT_NE(Running(RescueMission), nullptr);
  EXPECT_EQ(Running(RescueMission)->currentProgress, 0);
  EXPECT_EQ(Running(RescueMission)->index, 2307);
  EXPECT_TRUE(TheRun().rescueMission.canShowRescueMission);
  EXPECT_TRUE(TheRun().rescueMission.EventStarted);
  EXPECT_EQ(Stored().rescueMissionIndexKey, 2307);
  EXPECT_EQ(Stored().rescueMissionProgress, 0);
}

// The checkpoints are 2, 5 and 9 wins. A loss goes back to the highest one reached, so 4 falls to
// 2 and 8 to 5, while 1 falls to 0 and a progress that sits on a checkpoint stays.
TEST_F(Scheduler, ALostRescueLevelFallsBackToTheLastCheckpoint) {
  const struct {
    int progress, after;
  } cases[] = {{0, 0}, {1, 0}, {2, 2}, {4, 2}, {5, 5}, {8, 5}, {9, 9}};
  SetServerTime("2029-01-02 12:00:00");
  SetLevel(45);
  Visit();
  for (const auto& c : cases) {
    Player().GetGameEventByType(RescueMission).currentProgress = c.progress;
    RescueMissionEvent::Lose();
    EXPECT_EQ(Running(RescueMission)->currentProgress, c.after) << c.progress;
    // The fallback has to be stored as well, or a restart would give the lost wins back.
    EXPECT_EQ(Stored().rescueMissionProgress, c.after) << c.progress;
  }
}

// Level 3 marks a feast with all its stages done. The visit raises the end popup and stores level
// 4, which later visits read as finished and shown. The key 103 makes it this week's feast, so it
// is not simply started over.
TEST_F(Scheduler, AFinishedFeastRaisesItsEndPopupOnceAndStartsNoMore) {
  MVGameEventLocalDatas stored;
  stored.victoryFeastIndexKey = 103;
  stored.victoryFeastLevel = 3;
  Store(stored);
  SetServerTime("2029-01-06 12:00:00");
  SetLevel(45);
  Visit();
  EXPECT_TRUE(TheRun().victoryFeast.canShowVictoryFeastEndPopup);
  EXPECT_FALSE(TheRun().victoryFeast.canShowVictoryFeastEvent);
  EXPECT_EQ(Stored().victoryFeastLevel, 4);
  EXPECT_EQ(Running(VictoryOrFireworkFest), nullptr);

  // The restart clears the popup flag, so a second popup could come only from the stored level.
  RestartNow();
  Visit();
  EXPECT_FALSE(TheRun().victoryFeast.canShowVictoryFeastEndPopup);
  EXPECT_EQ(Stored().victoryFeastLevel, 4);
  EXPECT_EQ(Running(VictoryOrFireworkFest), nullptr);
}

TEST_F(Scheduler, AStoredBankOrTreasureOfThisWeekStartsAsItStood) {
  const struct {
    const char* name;
    void (*store)(MVGameEventLocalDatas&);
    MVEventType type;
    // The bank holds at most 2000 gems, so 2300 is cut to 2000 in the running event and in the
    // store. A stored -1 marks a bank that was bought: it must survive the visit and must not
    // start the bank again.
    int progress;  // -1: none starts
    int storedGems;
  } cases[] = {
      {"a bank over its capacity", [](MVGameEventLocalDatas& s) { s.kittyBankCollectedGem = 2300; },
       KittyBank, 2000, 2000},
      {"a bank that was bought", [](MVGameEventLocalDatas& s) { s.kittyBankCollectedGem = -1; },
       KittyBank, -1, -1},
      {"a bank halfway", [](MVGameEventLocalDatas& s) { s.kittyBankCollectedGem = 700; }, KittyBank,
       700, 700},
      {"a treasure with its chests filled",
       [](MVGameEventLocalDatas& s) {
         // Stage 3 still starts the treasure, so that its popup can show the end; stage 4 in the
         // next case no longer does.
         s.hiddenTreasureLevel = 3;
         s.hiddenTreasureProgress = 10;
       },
       HiddenTreasure, 10, 0},
      {"a treasure whose end was shown",
       [](MVGameEventLocalDatas& s) { s.hiddenTreasureLevel = 4; }, HiddenTreasure, -1, 0},
  };
  for (const auto& c : cases) {
    RestartNow();
    MVGameEventLocalDatas stored;
    c.store(stored);
    Store(stored);
    SetServerTime("2029-01-01 12:00:00");
    SetLevel(45);
    Visit();
    const MVGameEvent* event = Running(c.type);
    if (c.progress < 0) {
      EXPECT_EQ(event, nullptr) << c.name;
    } else {
      ASSERT_NE(event, nullptr) << c.name;
      EXPECT_EQ(event->currentProgress, c.progress) << c.name;
    }
    // The stored gems are compared for the bank's cases alone; the treasure's entries in that
    // column are not read.
    if (c.type == KittyBank) {
      EXPECT_EQ(Stored().kittyBankCollectedGem, c.storedGems) << c.name;
    }
    EXPECT_FALSE(AnyStartPopup()) << c.name;
  }
}

TEST_F(Scheduler, TheDevelopersEventsKeepTheWeekFromStartingAny) {
  SetServerTime("2029-01-01 12:00:00");
  SetLevel(45);
  // The flag is set before the visit, since the scheduler starts events in Init. At the same time
  // and level without it three kinds would start.
  TheRun().isGameEventCheatEnabled = true;
  Visit();
  EXPECT_TRUE(Player().currentEvent.empty());
}

TEST_F(Scheduler, ASecondVisitStartsNoKindTwice) {
  // One minute before the rescue mission's window opens, the streak, the bank and the treasure are
  // the three that run.
  SetServerTime("2029-01-02 11:58:00");
  SetLevel(45);
  Visit();
  const std::size_t first = Player().currentEvent.size();
  EXPECT_EQ(first, 3u);
  SetServerTime("2029-01-02 12:30:00");
  Visit();
  EXPECT_EQ(Player().currentEvent.size(), first + 1);  // the rescue mission, opened since
  // Equal sizes mean that no kind stands in the list twice.
  EXPECT_EQ(RunningKinds().size(), Player().currentEvent.size());
}

// A window limits when an event may start, not how long a started one stays in the list. Within
// the run the streak outlasts its window; after a restart the list is rebuilt from the windows
// open at that time.
TEST_F(Scheduler, AnEventRunsOnWithinARunButAPassedWindowStartsNothingAfterARestart) {
  SetServerTime("2029-01-01 12:00:00");
  SetLevel(45);
  Visit();
  ASSERT_NE(Running(Streak), nullptr);
  SetServerTime("2029-01-03 01:00:00");  // row 0 has closed, row 1 is still to open
  Visit();
  EXPECT_NE(Running(Streak), nullptr);
  RestartNow();
  Visit();
  EXPECT_EQ(Running(Streak), nullptr);
  EXPECT_EQ(Running(HiddenTreasure), nullptr);
  // Row 5 of the bank is still open on Wednesday, so it comes back where the streak and the
  // treasure do not.
  EXPECT_NE(Running(KittyBank), nullptr);
}

// Each case saves progress the way a won level does, then restarts at the same moment. The key
// stored by the first visit lets the second one continue the event, so the progress comes back and
// no start popup is raised.
TEST_F(Scheduler, ARestartBetweenLevelsKeepsEveryEventsProgress) {
  const struct {
    const char* serverTime;
    MVEventType type;
    void (*level)();  // what a won level stores
    int progress;
    int stage;
  } cases[] = {
      {"2029-01-01 12:00:00", Streak, [] { Player().SaveAcornStreakEvent(2); }, 2, 0},
      {"2029-01-01 12:00:00", KittyBank, [] { Player().SaveKittyBankEvent(1300); }, 1300, 0},
      {"2029-01-01 12:00:00", HiddenTreasure, [] { Player().SaveHiddenTreasureEvent(60, 1); }, 60,
       1},
      {"2029-01-06 12:00:00", VictoryOrFireworkFest, [] { Player().SaveVictoryFeastEvent(40, 1); },
       40, 1},
      {"2029-01-02 12:00:00", RescueMission,
       [] {
         // This save takes no values and stores what the running event holds, so the progress is
         // set on the event first.
         Player().GetGameEventByType(RescueMission).currentProgress = 4;
         Player().SaveRescueMissionEvent();
       },
       4, 0},
  };
  for (const auto& c : cases) {
    // Removing the stored data before the restart keeps one case's progress out of the next.
    Prefs().DeleteKey(MVGameEventLocalDatas::kPreferenceKey);
    RestartNow();
    SetServerTime(c.serverTime);
    SetLevel(45);
    Visit();
    ASSERT_NE(Running(c.type), nullptr) << NameOf(c.type);
    c.level();
    RunFor(0.1f);
    RestartNow();
    Visit();
    const MVGameEvent* event = Running(c.type);
    ASSERT_NE(event, nullptr) << NameOf(c.type);
    EXPECT_EQ(event->currentProgress, c.progress) << NameOf(c.type);
    EXPECT_EQ(event->currentLevel, c.stage) << NameOf(c.type);
    EXPECT_FALSE(AnyStartPopup()) << NameOf(c.type);
  }
}

// Week and weekday must come from the server's clock. By the device's date it would be Monday of
// week 2, the weekend rows would be closed and the stored keys 102, 103 and 106 would no longer
// match.
TEST_F(Scheduler, ARestartEarlyOnALocalMondayKeepsTheServersWeekend) {
  MVGameEventLocalDatas stored;
  stored.victoryFeastIndexKey = 103;
  stored.victoryFeastLevel = 1;
  stored.victoryFeastProgress = 40;
  stored.acornStreakKey = 102;
  stored.acornStreak = 2;
  stored.kittyBankIndexKey = 106;
  stored.kittyBankCollectedGem = 500;
  Store(stored);
  // 23:00 UTC on Sunday: the server's 19:00, and already Monday for the device.
  SetDeviceTime("2029-01-08 01:00:00", 2h);
  SetLevel(45);
  Visit();
  EXPECT_EQ(RunningKinds(), (std::set<MVEventType>{Streak, VictoryOrFireworkFest, KittyBank}));
  EXPECT_EQ(Running(VictoryOrFireworkFest)->currentProgress, 40);
  EXPECT_EQ(Running(Streak)->currentProgress, 2);
  EXPECT_EQ(Running(KittyBank)->currentProgress, 500);
  // The keys match, so all three events go on as they stood and none counts as a new start.
  EXPECT_FALSE(AnyStartPopup());
}

// The opposite shift: the server is already in week 2 while the device's date is in week 1. The
// treasure must start under key 208, and the stage 4 stored under last week's key must not hold it
// back.
TEST_F(Scheduler, WestOfTheServerMondaysTreasureStartsUnderItsOwnWeek) {
  MVGameEventLocalDatas stored;  // last week's treasure, ended and shown
  stored.hiddenTreasureLevel = 4;
  Store(stored);
  // 05:00 UTC on Monday 8 January: the server's 01:00, still Sunday for the device.
  SetDeviceTime("2029-01-07 21:00:00", -8h);
  SetLevel(45);
  Visit();
  ASSERT_NE(Running(HiddenTreasure), nullptr);
  EXPECT_EQ(Running(HiddenTreasure)->index, 208);
  EXPECT_TRUE(TheRun().hiddenTreasure.canShowHiddenTreasure);
}

// These events replace the ones the visit started, so the treasure that runs at this time is gone
// afterwards.
TEST_F(Scheduler, TheDevelopersStreakFeastAndBankRunForThreeDays) {
  SetServerTime("2029-01-01 12:00:00");
  SetLevel(45);
  MVGameEventManager& scheduler = Visit();
  scheduler.EventForCheat();
  EXPECT_TRUE(TheRun().isGameEventCheatEnabled);
  ASSERT_EQ(RunningKinds(), (std::set<MVEventType>{Streak, VictoryOrFireworkFest, KittyBank}));
  EXPECT_EQ(Player().currentEvent.size(), 3u);
  const MVGameEvent& feast = *Running(VictoryOrFireworkFest);
  EXPECT_EQ(feast.progressCaps, (std::vector<int>{50, 150, 300}));
  // The feast ends 72 hours from now and began an hour ago, which makes 73 hours in all.
  EXPECT_EQ(feast.endTime - feast.startTime, hours(73));
  EXPECT_EQ(feast.endTime, At("2029-01-04 12:00:00"));
  EXPECT_EQ(TheRun().victoryFeast.feastOrFireworkKind, 0);
  EXPECT_EQ(Running(KittyBank)->progressCaps, (std::vector<int>{1250, 1450, 2000}));

  // The arguments are the progress, the stage and the kind. The bank changes here, while the next
  // call names a kind that is not running and must leave the others untouched and add nothing.
  scheduler.CheatChangeEventValues(1300, 0, KittyBank);
  EXPECT_EQ(Running(KittyBank)->currentProgress, 1300);
  scheduler.CheatChangeEventValues(7, 1, RescueMission);  // none runs
  EXPECT_EQ(Running(Streak)->currentProgress, 0);
  EXPECT_EQ(Running(Streak)->currentLevel, 0);
  EXPECT_EQ(Running(RescueMission), nullptr);
}

// The feast, the rescue mission and the treasure make way for the one asked for, while the streak
// stays. A kind that cannot be added, such as the bank or feast kind 2, still clears the others
// and leaves the streak alone.
TEST_F(Scheduler, TheDevelopersFestivalKindReplacesTheLevelBasedEvents) {
  const struct {
    MVEventType type;
    int kind;
    std::vector<int> caps;  // empty: nothing is added
    // For the feast and the treasure the 2 passed below becomes the stage; for the rescue mission
    // it shows as a progress of 2 at stage 0.
    int progress, stage, feastOrFireworkKind;
  } cases[] = {
      {VictoryOrFireworkFest, 0, {50, 150, 300}, 0, 2, 0},
      {VictoryOrFireworkFest, 1, {50, 50, 50}, 0, 2, 1},
      {RescueMission, 1, {2, 5, 9}, 2, 0, -1},
      {HiddenTreasure, 0, {50, 150, 250}, 0, 2, -1},
      {KittyBank, 0, {}, 0, 0, -1},
      {VictoryOrFireworkFest, 2, {}, 0, 0, -1},
  };
  SetServerTime("2029-01-01 12:00:00");
  SetLevel(45);
  MVGameEventManager& scheduler = Visit();
  for (const auto& c : cases) {
    Player().currentEvent = {
        {.eventType = Streak}, {.eventType = RescueMission}, {.eventType = HiddenTreasure}};
    // The value -1 stands for untouched, so the check below can tell a kind that was set to 0 from
    // one that was never set.
    TheRun().victoryFeast.feastOrFireworkKind = -1;
    scheduler.CheatFestivalKindEvents(2, c.type, c.kind);
    const std::string name = fmt::format("{} kind {}", NameOf(c.type), c.kind);
    std::set<MVEventType> expected{Streak};
    if (!c.caps.empty()) expected.insert(c.type);
    EXPECT_EQ(RunningKinds(), expected) << name;
    EXPECT_EQ(Player().currentEvent.size(), expected.size()) << name;
    EXPECT_EQ(TheRun().victoryFeast.feastOrFireworkKind, c.feastOrFireworkKind) << name;
    // With nothing added, the last event in the list would be the streak, and the checks below are
    // not meant for it.
    if (c.caps.empty()) continue;
    const MVGameEvent& added = Player().currentEvent.back();
    EXPECT_EQ(added.progressCaps, c.caps) << name;
    EXPECT_EQ(added.currentProgress, c.progress) << name;
    EXPECT_EQ(added.currentLevel, c.stage) << name;
  }
}

}  // namespace
}  // namespace mv
