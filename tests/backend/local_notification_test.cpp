/*
 * Checks which reminders MVLocalNotification's calls leave pending in the scheduler, and when the
 * recording service shows them. A test sets the clock first and makes its calls after, since due
 * times are worked out from the clock at the call. Pending() then reduces the scheduler's list to
 * ids and minutes from Monday, which the tests compare in order. The ids tell the kinds apart:
 * 1000001 for lives, from 2000001 for come-back, 3000001 for quests, 4000001 for unlimited lives
 * and from 6000001 for the daily gift. Setting the clock delivers nothing by itself; the tests of
 * delivery run ticks after it.
 */
#include "backend/mv_local_notification.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// Midnight at the start of Monday, 5 January 2026, on a clock at UTC.
constexpr std::int64_t kMonday = ManualClock::kDefaultUnixSeconds - 12 * 3600;

/// A pending reminder as the tests compare it: its id and when it comes, in minutes from the
/// start of Monday.
struct Due {
  int id;
  std::int64_t minute;
  bool operator==(const Due&) const = default;
  // GoogleTest finds this by its name for failure messages. The hours count from Monday and do not
  // wrap at 24: id 7 at At(12, 0, 1), minute 2160, prints as "7 at 36:0 (+1 d)".
  friend void PrintTo(const Due& due, std::ostream* out) {
    *out << due.id << " at " << due.minute / 60 << ":" << due.minute % 60 << " (+"
         << due.minute / 1440 << " d)";
  }
};

// Monday is day 0, so At(18, 0, 1) is (24 + 18) * 60 = 2520, Tuesday at 18:00.
constexpr std::int64_t At(int hour, int minute = 0, int day = 0) {
  return (day * 24 + hour) * 60 + minute;
}

class Reminders : public GameTest {
 protected:
  Reminders() {
    PlayerDataManager::Instance().Init();
    PlayerDataManager::Instance().SetPlayerLevel(20, false);
    // As the start-up would, but without its come-back series three seconds later.
    Scheduler().Initialize({});
  }

  void SetTime(std::int64_t minute) { Clock().Set(kMonday + minute * 60); }

  LocalNotificationScheduler& Scheduler() { return *platform.notifications; }
  std::vector<LocalNotification>& Shown() {
    // The cast to a reference throws std::bad_cast if the scheduler holds another kind of service,
    // so a test that swaps the scheduler and reads this has to give it a RecordedNotifications
    // too.
    return dynamic_cast<RecordedNotifications&>(Scheduler().Service()).shown;
  }
  std::vector<Due> Pending() {
    std::vector<Due> pending;
    for (const LocalNotification& each : Scheduler().Pending()) {
      // deliverAt is in milliseconds and kMonday in seconds. The divisions drop what is below a
      // minute, so a reminder at 11:00:30 would compare equal to At(11).
      pending.push_back({each.id, (each.deliverAt / 1000 - kMonday) / 60});
    }
    return pending;
  }
};

struct KindCase {
  const char* name;
  std::int64_t now;
  std::function<void()> call;
  std::vector<Due> due;
};

TEST_F(Reminders, EachKindComesAtItsTimeAndNotAtNight) {
  // Each missing life adds 30 minutes: 3 lives at 10:00 are full 2 * 30 minutes later, at 11:00. A
  // reminder due before 10:00 or from 22:00 on is dropped, not moved to the morning.
  const auto lives = [](int count) {
    return [count] { MVLocalNotification::LifeLocalNotification(count); };
  };
  // Due the given number of minutes after the call. The night is shorter here than for the lives:
  // 08:00 is accepted, midnight is not.
  const auto unlimited = [](int minutes) {
    return [minutes] { MVLocalNotification::InfiniteLivesNoti(minutes); };
  };
  const auto quests = [] { MVLocalNotification::QuestLocalNotification(); };
  const auto comeBack = [] { MVLocalNotification::ComeBackLocalNotification(); };
  // The series opens at the next noon and goes on 1, 3, 7, 14 and 28 days after that one. At 11:00
  // it opens today, at 13:00 tomorrow; at 11:59 the whole series is left out, not just its first
  // reminder.
  const auto gift = [] { MVLocalNotification::DailyGiftNoti(0); };

  const std::vector<KindCase> cases{
      {"two lives missing in the morning", At(10), lives(3), {{1000001, At(11)}}},
      {"four lives at 20:30 come at 21:00", At(20, 30), lives(4), {{1000001, At(21)}}},
      {"two lives at 20:30 would come at 22:00", At(20, 30), lives(2), {}},
      {"full at 21:59 is still evening", At(19, 29), lives(0), {{1000001, At(21, 59)}}},
      {"full at 09:59 is still night", At(7, 29), lives(0), {}},
      {"full at 10:00 is morning", At(7, 30), lives(0), {{1000001, At(10)}}},
      {"five lives need no reminder", At(12), lives(5), {}},
      {"unlimited lives need no reminder", At(12), lives(-999999), {}},
      {"quests at 20:00 end at 21:00", At(20), quests, {{3000001, At(21)}}},
      {"quests at 21:10 are too late", At(21, 10), quests, {}},
      {"quests after 21:30 wait for tomorrow", At(21, 40), quests, {}},
      {"unlimited lives end in an hour", At(12), unlimited(60), {{4000001, At(13)}}},
      {"unlimited lives ending at midnight", At(23), unlimited(60), {}},
      {"unlimited lives ending at 08:00", At(7), unlimited(60), {{4000001, At(8)}}},
      {"come back from tomorrow at six",
       At(12),
       comeBack,
       {{2000001, At(18, 0, 1)},
        {2000002, At(18, 0, 2)},
        {2000003, At(18, 0, 3)},
        {2000004, At(18, 0, 7)},
        {2000005, At(18, 0, 13)}}},
      {"a gift not taken, before noon",
       At(11),
       gift,
       {{6000001, At(12)},
        {6000002, At(12, 0, 1)},
        {6000003, At(12, 0, 3)},
        {6000004, At(12, 0, 7)},
        {6000005, At(12, 0, 14)},
        {6000006, At(12, 0, 28)}}},
      {"a gift not taken, after noon",
       At(13),
       gift,
       {{6000001, At(12, 0, 1)},
        {6000002, At(12, 0, 2)},
        {6000003, At(12, 0, 4)},
        {6000004, At(12, 0, 8)},
        {6000005, At(12, 0, 15)},
        {6000006, At(12, 0, 29)}}},
      {"a gift not taken, a minute to noon", At(11, 59), gift, {}},
  };
  for (const KindCase& row : cases) {
    SCOPED_TRACE(row.name);
    // A call that schedules nothing keeps what its kind had pending, so without this a row that
    // expects an empty list could find the reminders of the row before.
    Scheduler().CancelAll();
    SetTime(row.now);
    row.call();
    EXPECT_THAT(Pending(), ElementsAreArray(row.due));
  }
}

// The first reminder, tomorrow at noon, names the day after the streak's: 2 gives day 3. The gift
// series follows from day 2 with its usual gaps, on days 2, 3, 5, 9, 16 and 30, under ids of its
// own. The second row does not clear the list, so its seven entries also show that a new call
// replaces the earlier one's reminders.
TEST_F(Reminders, AGiftTakenInsideAStreakRemindsOfTheNextDayAndThenOfTheGift) {
  struct Row {
    int streak;
    const char* body;
  };
  for (const Row row : {Row{2, "The day 3 chest is waiting for you. Keep your streak going!"},
                        Row{4, "The day 5 chest is waiting for you. Keep your streak going!"}}) {
    SCOPED_TRACE(row.streak);
    Prefs().SetInt("dailyGiftStreakDay", row.streak);
    Prefs().SetInt("freeVideoWatchedToday", 1);
    SetTime(At(15));
    MVLocalNotification::DailyGiftNoti(row.streak);
    EXPECT_THAT(Pending(), ElementsAre(Due{6000007, At(12, 0, 1)}, Due{6000008, At(12, 0, 2)},
                                       Due{6000009, At(12, 0, 3)}, Due{6000010, At(12, 0, 5)},
                                       Due{6000011, At(12, 0, 9)}, Due{6000012, At(12, 0, 16)},
                                       Due{6000013, At(12, 0, 30)}));
    EXPECT_EQ(Scheduler().Pending().front().body, row.body);
  }
}

TEST_F(Reminders, AStreakCompletedInTheMorningRemindsOfTheGiftFromTomorrow) {
  Prefs().SetInt("dailyGiftStreakDay", 5);
  Prefs().SetInt("freeVideoWatchedToday", 1);
  SetTime(At(11));
  MVLocalNotification::DailyGiftNoti(5);
  // At 11:00 an untaken gift would be due today at noon. Here day 5 ends the streak, so the plain
  // series and its ids come back, starting a day later.
  EXPECT_THAT(Pending(), ElementsAre(Due{6000001, At(12, 0, 1)}, Due{6000002, At(12, 0, 2)},
                                     Due{6000003, At(12, 0, 4)}, Due{6000004, At(12, 0, 8)},
                                     Due{6000005, At(12, 0, 15)}, Due{6000006, At(12, 0, 29)}));
}

TEST_F(Reminders, AKindIsCancelledByItsIdsAndTheOthersStay) {
  SetTime(At(11));
  MVLocalNotification::ComeBackLocalNotification();
  MVLocalNotification::QuestLocalNotification();
  MVLocalNotification::InfiniteLivesNoti(120);
  MVLocalNotification::DailyGiftNoti(0);
  ASSERT_EQ(Pending().size(), 5u + 1 + 1 + 6);

  // A change of lives takes the lives and come-back reminders away.
  MVLocalNotification::LifeLocalNotification(5);
  // Of the 13 reminders the five come-back ones are gone, and five lives add none. The list runs
  // by due time, not by the order of the calls, which puts the first gift before the unlimited
  // lives.
  EXPECT_THAT(Pending(), ElementsAre(Due{6000001, At(12)}, Due{4000001, At(13)},
                                     Due{3000001, At(21)}, Due{6000002, At(12, 0, 1)},
                                     Due{6000003, At(12, 0, 3)}, Due{6000004, At(12, 0, 7)},
                                     Due{6000005, At(12, 0, 14)}, Due{6000006, At(12, 0, 28)}));

  // Five of them now sit beside each other at the end of the list.
  MVLocalNotification::DeleteLocalNotifications(LocalNotfificationType::DailyGift);
  // A removal that stepped over the entry after each one it erased would leave some of those
  // neighbours behind.
  EXPECT_THAT(Pending(), ElementsAre(Due{4000001, At(13)}, Due{3000001, At(21)}));

  // Calls that schedule nothing keep what their kind had pending.
  SetTime(At(23));
  // An hour from 23:00 is midnight, too late for this kind. The reminders for 13:00 and 21:00 are
  // still pending because no tick has run since the clock moved.
  MVLocalNotification::InfiniteLivesNoti(60);
  // The level is what stops the gift here: at level 20 a call this late would schedule from
  // tomorrow's noon.
  PlayerDataManager::Instance().SetPlayerLevel(11, false);
  MVLocalNotification::DailyGiftNoti(0);
  MVLocalNotification::DeleteLocalNotifications(LocalNotfificationType::FortuneTower);
  EXPECT_THAT(Pending(), ElementsAre(Due{4000001, At(13)}, Due{3000001, At(21)}));
}

TEST_F(Reminders, NoneAreScheduledWithTheSettingOffOrBeforeTheStartUp) {
  SetTime(At(12));
  PlayerDataManager::Instance().SetGetNotification(0);
  MVLocalNotification::QuestLocalNotification();
  // With the setting on, this would be due at 14:00 and the quests at 21:00, so the empty list is
  // the setting's doing.
  MVLocalNotification::LifeLocalNotification(1);
  EXPECT_THAT(Pending(), IsEmpty());

  PlayerDataManager::Instance().SetGetNotification(1);
  // The setting is on again, which leaves the missing Initialize as the reason for the empty list.
  // The assignment destroys the scheduler that the fixture started.
  platform.notifications =
      std::make_unique<LocalNotificationScheduler>(std::make_unique<RecordedNotifications>());
  MVLocalNotification::QuestLocalNotification();
  EXPECT_THAT(Pending(), IsEmpty()) << "the scheduler was not started";
}

TEST_F(Reminders, TheTitlesEndInTheirEmojiAndTheBodiesInNone) {
  SetTime(At(12));
  MVLocalNotification::LifeLocalNotification(3);
  MVLocalNotification::QuestLocalNotification();
  ASSERT_EQ(Scheduler().Pending().size(), 2u);
  // The lives are full at 13:00, before the quests' 21:00, hence index 0.
  const LocalNotification& lives = Scheduler().Pending()[0];
  EXPECT_EQ(lives.title, "Your lives are full! \u2764\uFE0F");
  EXPECT_EQ(lives.body, "Let's get back to the adventure in Mistvale.");
  EXPECT_EQ(lives.group, "game_channel0");
  EXPECT_EQ(lives.smallIcon, "noti_small");
  EXPECT_EQ(lives.largeIcon, "noti_large");
  EXPECT_EQ(Scheduler().Pending()[1].title, "Don't miss your reward! \U0001F381");
}

TEST_F(Reminders, ANameInATextIsTheProfileNameOrNothing) {
  // A text the table lacks reads as its key, which stands in for one that names the player.
  PlayerDataManager::Instance().SetPlayerName("Mira");
  EXPECT_EQ(MVLocalNotification::GetMessage("{name}, come back", " !"), "Mira, come back !");
  PlayerDataManager::Instance().SetPlayerName("");
  EXPECT_EQ(MVLocalNotification::GetMessage("{name}, come back", ""), ", come back");
  errors.Take();  // the table says it lacks the text
}

TEST_F(Reminders, TheStartUpDropsWhatIsLeftAndStartsTheComeBackSeries) {
  SetTime(At(12));
  MVLocalNotification::Initialize();
  ASSERT_EQ(Scheduler().Channels().size(), 1u);
  EXPECT_EQ(Scheduler().Channels()[0].id, "game_channel0");
  EXPECT_EQ(Scheduler().Channels()[0].name, "Default Channel");
  EXPECT_EQ(Scheduler().Channels()[0].description, "For Generic notifications");
  MVLocalNotification::QuestLocalNotification();
  EXPECT_THAT(Pending(), ElementsAre(Due{3000001, At(21)}));
  MVLocalNotification::CancelAllNotifications();
  EXPECT_THAT(Pending(), IsEmpty());
  // 2.9 and then 0.2 seconds stop on either side of the three-second mark. The series still comes
  // after the cancelling above, since it was not yet in the list.
  RunFor(2.9f);
  EXPECT_THAT(Pending(), IsEmpty());
  RunFor(0.2f);
  EXPECT_EQ(Pending().size(), 5u) << "the come-back series, three seconds after the start";
  EXPECT_EQ(Pending().front().id, 2000001);
}

TEST_F(Reminders, TheRecordShowsEachOnceAtItsTime) {
  SetTime(At(20, 59));
  // It is now 20:59:58: the quests are due in 2 seconds, the unlimited lives at 21:00:58. The runs
  // below stop at 20:59:59, just past 21:00:00 and just past 21:01:00.
  Clock().Advance(58);
  MVLocalNotification::QuestLocalNotification();
  MVLocalNotification::InfiniteLivesNoti(1);
  RunFor(1);
  EXPECT_THAT(Shown(), IsEmpty());
  RunFor(1.1f);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].id, 3000001);
  EXPECT_EQ(Shown()[0].body, "Today's quests end soon. Finish them while there is time!");
  RunFor(60);
  // A count of 2 also shows that the quests' reminder did not come a second time.
  EXPECT_EQ(Shown().size(), 2u);
  EXPECT_EQ(Shown()[1].id, 4000001);
  EXPECT_THAT(Pending(), IsEmpty());
}

TEST_F(Reminders, UnlimitedLivesAddedWhileTheyRunAreRemindedOfHalfAnHourBeforeTheNewEnd) {
  SetTime(At(9));
  LivesManager::Instance().InfiteLives(180);
  // 180 minutes from 9:00 end at 12:00, and half an hour less is 11:30. InfiniteLivesNoti called
  // directly takes nothing off the minutes it is given.
  EXPECT_THAT(Pending(), ElementsAre(Due{4000001, At(11, 30)}));
  // Two hours in, an hour more: they now end at 13:00, not three hours after that.
  SetTime(At(11));
  LivesManager::Instance().InfiteLives(60);
  EXPECT_THAT(Pending(), ElementsAre(Due{4000001, At(12, 30)}));
}

TEST_F(Reminders, TheDeveloperListGivesEachPendingReminderItsIdTitleAndLocalTime) {
  // Set before the calls because the quests' 21:00 is local time. 18:00 at UTC is 20:00 here, so
  // 40 minutes of unlimited lives are due at 8:40 PM, ahead of the quests.
  Clock().utcOffsetSeconds = 2 * 3600;
  SetTime(At(18));
  MVLocalNotification::QuestLocalNotification();
  MVLocalNotification::InfiniteLivesNoti(40);
  std::vector<std::string> lines;
  // Made after the scheduling calls, so that the lines collected are those of the listing. It is
  // declared after the vector it writes to and so is destroyed before it.
  const LogListener listener{
      [&lines](LogLevel, std::string_view line) { lines.emplace_back(line); }};
  MVLocalNotification::ListNotifications();
  EXPECT_THAT(lines,
              ElementsAre("4000001", "Don't miss your chance! \U0001F49D", "1/5/2026 8:40:00 PM",
                          "------------------", "3000001", "Don't miss your reward! \U0001F381",
                          "1/5/2026 9:00:00 PM", "------------------"));
}

/// Asks for the time to the next life every tick, as the menu's lives counter does.
class LivesCounter : public Component {
 public:
  // The call does more than read: it also gives back the lives whose time has come, so a refill
  // can happen in the middle of a tick.
  void Update() override { LivesManager::Instance().RemaningTimeToNextLife(); }
};

TEST_F(Reminders, TheLivesReminderIsShownThoughTheRefillFallsInTheSameTick) {
  SetTime(At(12));
  Scene().AddChild("Lives").Add<LivesCounter>();
  LivesManager::Instance().UseLife();
  EXPECT_THAT(Pending(), ElementsAre(Due{1000001, At(12, 30)}));
  Tick();
  // In the next tick the reminder falls due and the counter refills the fifth life. A change to
  // five lives takes the lives reminder away, so it has to be shown before the refill cancels it.
  SetTime(At(12, 30));
  Tick();
  EXPECT_EQ(LivesManager::Instance().GetLifeCount(), 5);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].id, 1000001);
}

}  // namespace
}  // namespace mv
