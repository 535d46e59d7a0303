// The main menu's event buttons: which show at which level, their countdowns, the one tap lock
// they share, their call for attention, the flying note, and a server call that answers too late.

#include "shell/main_menu/events/main_menu_event_controller.h"

#include <gmock/gmock.h>

#include <ranges>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_names.h"
#include "menu_pages/bank/shop_no_connection_popup.h"
#include "shell/loading/loading_popup.h"
#include "shell/main_menu/events/animate_event_buttons.h"
#include "shell/main_menu/events/event_countdowns.h"
#include "shell/main_menu/main_menu_scene.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "support/game_fixture.h"
#include "support/menu_taps.h"
#include "support/no_timed_events.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

using menu_taps::NoticesShown;
using menu_taps::PressBack;
using menu_taps::Shown;
using menu_taps::Tap;

using namespace std::chrono;
using Kind = InputEvent::Kind;

/// Monday, 5 January 2026, 23:59:29 on a clock without a time zone.
constexpr std::int64_t kJustBeforeMidnight = ManualClock::kDefaultUnixSeconds + 43'169;

// Builds the expected rich text around zero-padded two-digit fields, so Digits(0, 0, 30) reads as
// 00:00:30 once the tags are left out. The widths are part of the comparison: a change to the
// spacing of digits or colons in the shown countdown must be made here too.
std::string Digits(int hours, int minutes, int seconds) {
  return fmt::format(
      "<mspace=.5em>{:02}<mspace=.2em>:<mspace=.5em>{:02}<mspace=.2em>:<mspace=.5em>"
      "{:02}",
      hours, minutes, seconds);
}

// The two formats part ways past a day: the monospaced one drops whole days, so 24 h 5 s shows as
// 00:00:05, while the plain one lets the hours run on, so 30 h 1 s shows as 30:00:01. Both stop at
// zero for a negative time.
TEST(EventCountdowns, WriteTheTimeLeftAsEachButtonShowsIt) {
  const struct {
    const char* name;
    std::string shown;
    std::string expected;
  } cases[] = {
      {"half a minute", MonospaceCountdown(30s), Digits(0, 0, 30)},
      {"the offer's last day", MonospaceCountdown(23h + 45min), Digits(23, 45, 0)},
      {"a whole day is left out", MonospaceCountdown(24h + 5s), Digits(0, 0, 5)},
      {"nothing below nothing", MonospaceCountdown(-3s), Digits(0, 0, 0)},
      {"cat day, hours", PlainCountdown(5h + 3min + 9s), "05:03:09"},
      {"cat day, noon", PlainCountdown(12h + 5s), "12:00:05"},
      {"cat day, past a day", PlainCountdown(30h + 1s), "30:00:01"},
      {"cat day, over", PlainCountdown(-10s), "00:00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.shown, c.expected) << c.name;

  // At midnight itself the answer is a full 24 h, not zero: the next midnight is strictly later
  // than the time given.
  EXPECT_EQ(UntilNextMidnight(MakeDateTime(2026, 1, 5, 23h + 59min + 30s)), 30s);
  EXPECT_EQ(UntilNextMidnight(MakeDateTime(2026, 1, 5, 21h + 35min + 40s)), 2h + 24min + 20s);
  EXPECT_EQ(UntilNextMidnight(MakeDateTime(2026, 1, 6)), 24h);
}

// Runs the real menu scene beside an empty level scene, which gives Leave somewhere to go. A test
// sets the player and the stored flags first, then calls Enter, and does so again after each
// Leave.
class EventButtons : public GameTest {
 protected:
  EventButtons() {
    TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
    TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
  }

  static void Reach(int level) {
    PlayerDataManager::Instance().SetPlayerLevel(level, false);
    PlayerDataManager::Instance().hasWonLastGame = false;
  }

  // Loads the menu afresh and returns the controller found in it. Take the reference anew on each
  // visit, since it belongs to the scene just loaded. A failed load throws, because a gtest ASSERT
  // cannot be used in a function that returns a value.
  MainMenuEventController& Enter() {
    NoTimedEvents();
    TheWorld().LoadScene(scenes::kMainMenu);
    RunFor(0.2f);
    Node* scene = TheWorld().FindScene(scenes::kMainMenu);
    if (!scene) throw std::runtime_error("the menu did not load");
    return *Ref<MainMenuEventController>(scene->GetInChildren<MainMenuEventController>());
  }
  void Leave() {
    TheWorld().LoadScene(scenes::kLevel);
    RunFor(0.5f);
  }

  // A counter that is not on show reads as an empty string, so the tests can compare texts without
  // a null check.
  static std::string Counter() {
    const Node* counter = Shown("DailyQuestCounter");
    return counter ? counter->Require<Text>().GetText() : "";
  }

  /// The analytics reports, by number.
  std::vector<std::string> reports;
  // Keeps what stands between "event :" (7 characters) and the next space: in "event :65 x" the
  // space is at 9, so 9 - 7 = 2 characters, "65", are kept. Without a space the rest of the line
  // is taken. Declared after the vector it fills, the listener is built after it and destroyed
  // before it.
  const LogListener listener{[this](LogLevel, std::string_view line) {
    if (line.starts_with("event :")) reports.emplace_back(line.substr(7, line.find(' ', 7) - 7));
  }};
};

TEST_F(EventButtons, EachButtonShowsFromItsLevel) {
  // These values are not the stored ones: a failure that prints "claimed 2" means kYes, which is
  // stored as 1, and "claimed 0" means that the key was absent.
  enum Claimed { kAbsent, kNo, kYes };
  const struct {
    int level;
    Claimed giftClaimedToday;
    bool quest, gift, tower;
  } cases[] = {
      {10, kNo, false, false, false},   {11, kNo, true, false, false},
      {12, kNo, true, true, false},     {12, kYes, true, false, false},
      {12, kAbsent, true, true, false}, {37, kNo, true, true, false},
      {38, kNo, true, true, true},      {38, kYes, true, false, true},
  };
  for (const auto& c : cases) {
    Reach(c.level);
    if (c.giftClaimedToday == kAbsent) {
      Prefs().DeleteKey(MainMenuEventController::kGiftClaimedKey);
    } else {
      Prefs().SetInt(MainMenuEventController::kGiftClaimedKey, c.giftClaimedToday == kYes ? 1 : 0);
    }
    Enter();
    RunFor(0.2f);
    const std::string name =
        fmt::format("level {}, claimed {}", c.level, static_cast<int>(c.giftClaimedToday));
    EXPECT_EQ(Shown("DailyQuestButton") != nullptr, c.quest) << name;
    EXPECT_EQ(Shown("DailyGiftButton") != nullptr, c.gift) << name;
    EXPECT_EQ(Shown("FortuneTowerButton") != nullptr, c.tower) << name;
    // The default of -1 tells a key that is still absent from one stored as 0.
    EXPECT_EQ(Prefs().GetInt(MainMenuEventController::kGiftClaimedKey, -1),
              c.giftClaimedToday == kYes ? 1 : 0)
        << name << ": an absent flag is stored as not claimed";
    Leave();
  }
}

// The countdown runs only once the gift's button has shown in the visit.
TEST_F(EventButtons, TheDailyQuestCountsDownToMidnightOnceTheGiftIsOffered) {
  // Makes the device's local time equal to the clock's, so that midnight falls where the test's
  // constant expects it.
  Clock().utcOffsetSeconds = 0;
  Reach(11);
  Enter();
  RunFor(3);
  EXPECT_EQ(Counter(), "") << "no gift at 11, so no time";
  Leave();

  Reach(12);
  Enter();
  RunFor(3);
  // Each refresh comes a game second after the last: set the clock a second before 23:59:30 just
  // as one comes, and the next reads the time at 23:59:30.
  const std::string before = Counter();
  // An empty text here could stay empty, and the loop below would then never end.
  ASSERT_NE(before, "");
  while (Counter() == before) Tick();
  Clock().Set(kJustBeforeMidnight);
  RunFor(1);
  EXPECT_EQ(Counter(), Digits(0, 0, 30));
  RunFor(1);
  EXPECT_EQ(Counter(), Digits(0, 0, 29));
}

// Whichever button comes first holds the others off until the lock re-arms.
TEST_F(EventButtons, OneTapAtATimeAcrossTheButtons) {
  Reach(38);
  MainMenuEventController& events = Enter();
  RunFor(3);  // until the menu takes taps
  constexpr auto kGift = "65", kTower = "48";

  // The handlers are called directly, so that it is the shared lock that refuses the second one
  // and not a popup lying over its button.
  events.FortuneTowerButtonClicked();
  RunFor(0.1f);
  events.DailyGiftButtonClicked();
  RunFor(0.5f);
  EXPECT_THAT(reports, testing::Contains(kTower));
  // The reports pile up through the whole test, so the gift's number must stay absent until its
  // last call, the one expected to get through.
  EXPECT_THAT(reports, testing::Not(testing::Contains(kGift)));
  // Without the server's login here, the tower's check says it needs the connection.
  ASSERT_EQ(NoticesShown().size(), 1u);
  Tap("Ok");
  RunFor(2);
  ASSERT_THAT(NoticesShown(), testing::IsEmpty());
  ASSERT_NE(Shown("DailyQuestButton"), nullptr);

  Tap("DailyQuestButton");
  RunFor(0.2f);
  events.DailyGiftButtonClicked();
  RunFor(0.5f);
  EXPECT_THAT(reports, testing::Not(testing::Contains(kGift))) << "within 0.3 s of the quest's";

  // This comes 0.7 s after the quest's tap (0.2 + 0.5), well past the 0.3 s for which the lock
  // holds.
  events.DailyGiftButtonClicked();
  RunFor(0.5f);
  EXPECT_THAT(reports, testing::Contains(kGift)) << "once the lock had re-armed";
  EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

TEST_F(EventButtons, ATapStopsTheWiggleForGoodUntilANewDayAndTheNextVisit) {
  Reach(11);
  Enter();
  RunFor(3);
  EXPECT_FALSE(Shown("DailyQuestButton")->Require<AttentionWiggle>().IsPlaying())
      << "the wiggle waits five seconds";
  // Enter has already run 0.2 s, so the first look came at 3.2 s, inside the five-second wait, and
  // this one comes at 6.2 s, beyond it.
  RunFor(3);
  ASSERT_TRUE(Shown("DailyQuestButton")->Require<AttentionWiggle>().IsPlaying());

  Tap("DailyQuestButton");
  // The tap opens the quest popup, which puts the bars away until the back key closes it.
  RunFor(1.5f);
  PressBack();
  RunFor(1);
  ASSERT_NE(Shown("DailyQuestButton"), nullptr);
  Node& button = *Shown("DailyQuestButton");
  // The tap removes the component instead of pausing it, and the button must be back at its full
  // scale although it was tapped while the wiggle played.
  EXPECT_EQ(button.Get<AttentionWiggle>(), nullptr);
  EXPECT_EQ(button.LocalScale(), Vec2(1));
  Leave();

  MainMenuEventController* events = &Enter();
  // Longer than the five-second wait, so a wiggle that was merely late would have shown up by now.
  RunFor(6);
  EXPECT_EQ(Shown("DailyQuestButton")->Get<AttentionWiggle>(), nullptr) << "tapped is tapped";
  // The quests' daily reset asks for attention again: it comes with the next visit.
  events->RefreshDailyButtonAnimations();
  // One second is enough here: the component is on the button even while it waits to play, so its
  // absence means that none was added during this visit.
  RunFor(1);
  EXPECT_EQ(Shown("DailyQuestButton")->Get<AttentionWiggle>(), nullptr);
  Leave();

  Enter();
  RunFor(6);
  AttentionWiggle* wiggle = Shown("DailyQuestButton")->Get<AttentionWiggle>();
  ASSERT_NE(wiggle, nullptr);
  EXPECT_TRUE(wiggle->IsPlaying());
}

TEST_F(EventButtons, AFlyingNoteIsNotStackedOnTheOneOnShow) {
  Reach(38);
  MainMenuEventController& events = Enter();
  // The adventurer pack's note, which shares the flight.
  events.noInternetConnText = AddLabel(events, "NoInternetConnText", {}, {}, 60);
  // Starts hidden, so that finding it on show later means that a request flew it.
  events.noInternetConnText->GetNode().SetActive(false);
  RunFor(1);
  events.LoseVideoNoInternetConnection();
  RunFor(0.6f);
  Node* note = Shown("FlyingAdsText");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->Require<Text>().GetText(), Localized("InternetConnectionNeededToWatchAds"));
  EXPECT_FLOAT_EQ(note->Require<Text>().color->a, 1);

  // Asked for 0.6 s into the first note's flight, this one is dropped, not queued: it is still not
  // on show at 4.2 s, when the first has gone.
  events.NoInternetConnectionSoap();
  RunFor(2.9f);
  events.LoseVideoNoInternetConnection();  // 3.5 s in, as the note fades out
  // Brings the time to 4.2 s after the first request (0.6 + 2.9 + 0.7). Had the repeated request
  // at 3.5 s restarted the flight, the note would be just 0.7 s into it and still on show.
  RunFor(0.7f);
  EXPECT_EQ(Shown("NoInternetConnText"), nullptr) << "the other note waited for nothing";
  EXPECT_EQ(Shown("FlyingAdsText"), nullptr) << "gone 4 s after the first, as if alone";

  // The same request that was dropped before now succeeds, which shows that the end of a flight
  // frees it for either note.
  events.NoInternetConnectionSoap();
  RunFor(0.6f);
  EXPECT_NE(Shown("NoInternetConnText"), nullptr) << "a request after it has gone shows";
}

}  // namespace
}  // namespace mv
