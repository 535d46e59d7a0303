// The daily gift, against the real server with its clock set: the server's dates make the days of
// the streak and their chests, a missed day starts it over, a fifth day ends on the completed
// screen, and the menu takes taps again after every way out.

#include <gmock/gmock.h>

#include "backend/admost_manager.h"
#include "backend/online_game.h"
#include "backend/playfab_profile.h"
#include "backend/video/test_video.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/text/text_effect.h"
#include "foundation/screens/popup_host.h"
#include "foundation/screens/scene_names.h"
#include "foundation/widgets/animations.h"
#include "foundation/widgets/buttons.h"
#include "rewards/chest_reward_ex.h"
#include "rewards/new_chest/new_chest_anim_controller.h"
#include "shell/main_menu/events/animate_event_buttons.h"
#include "shell/main_menu/events/daily_gift_screen.h"
#include "shell/main_menu/events/main_menu_event_controller.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "support/menu_taps.h"
#include "support/no_timed_events.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

using menu_taps::PressBack;
using menu_taps::Shown;
using menu_taps::Tap;
using Due = MainMenuEventController::GiftDue;

constexpr std::int64_t kDayMs = 86'400'000;
/// 2 March 2026, 00:00 UTC.
constexpr std::int64_t kMarch2 = 1'772'409'600'000;

// The rows fall into four groups. A last claim on the day before gives the streak's place in a
// round of five, so 7 claimed gives 7 % 5 = 2 and 6 gives 1. An older claim, or 0 for never, gives
// day 0 and resets. A claim on the same day or later gives no day, and so does a missing or
// unreadable time. Days here count from 0, while the screen's streakDay counts from 1.
TEST(DailyGiftDue, TheServersCalendarDaysDecideTheDayOfTheStreak) {
  const struct {
    const char* name;
    std::optional<std::int64_t> lastClaim;
    std::optional<std::string> serverTime;
    int streak;
    std::optional<int> day;
    bool resets;
  } cases[] = {
      {"yesterday, seven claimed", kMarch2 - kDayMs + 3'600'000, "2026-03-02T10:00:00Z", 7, 2,
       false},
      {"yesterday, none claimed", kMarch2 - 1, "2026-03-02T00:00:30Z", 0, 0, false},
      {"23:59 and 00:02 are a day apart", kMarch2 - 60'000, "2026-03-02T00:02:00Z", 4, 4, false},
      {"two days ago", kMarch2 - 2 * kDayMs, "2026-03-02T10:00:00Z", 3, 0, true},
      {"never claimed", 0, "2026-03-02T10:00:00Z", 1, 0, true},
      {"earlier today", kMarch2 + 60'000, "2026-03-02T23:59:00Z", 2, std::nullopt, false},
      {"a claim after the server's day", kMarch2 + kDayMs, "2026-03-02T10:00:00Z", 2, std::nullopt,
       false},
      {"the stored form of a date", kMarch2 - kDayMs, "3/2/2026 9:05:00 PM", 6, 1, false},
      {"no server time", kMarch2 - kDayMs, std::nullopt, 1, std::nullopt, false},
      {"no last time", std::nullopt, "2026-03-02T10:00:00Z", 1, std::nullopt, false},
      {"a server time that does not read", kMarch2 - kDayMs, "soon", 1, std::nullopt, false},
  };
  // Calendar days count and not hours: in the second row only about 30 seconds lie between claim
  // and server time, yet midnight falls between them, so a new day is due.
  for (const auto& c : cases) {
    const Due due = MainMenuEventController::DailyGiftDue(c.lastClaim, c.serverTime, c.streak);
    EXPECT_EQ(due.streakDay, c.day) << c.name;
    EXPECT_EQ(due.resetsStreak, c.resets) << c.name;
  }
}

// Plays the gift from end to end against the server. A test usually calls Enter for the menu,
// NewDay to set the date, OpenFromTheButton for the day screen, ClaimAndWatch for the claim and
// its video, PassTheChest to tap through the chest, and ExpectMenuUsable to see that nothing still
// blocks the menu. Each helper starts from the state that the one before it leaves, so the order
// matters.
class DailyGift : public OnlineGame {
 protected:
  // The level and the kind of video are set before StartUp, so that the game starts with them
  // already in place.
  DailyGift() {
    NoTimedEvents();
    platform.settings.rewardedVideo = VideoSupply::Watched;
    PlayerDataManager::Instance().SetPlayerLevel(12, false);
    StartUp();
  }

  // Loads the menu and gives its event controller. The reference belongs to the scene loaded here,
  // so after a Restart a test calls StartUp and Enter again and goes on with the new controller.
  MainMenuEventController& Enter() {
    TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
    TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
    PlayerDataManager::Instance().hasWonLastGame = false;
    TheWorld().LoadScene(scenes::kMainMenu);
    AdmostManager::Instance().Initialize();
    // The server is a real process, so its answers need real time to come in; the step of game
    // time after it covers the delay before a video is loaded.
    RunInRealTime(3);
    RunFor(AdmostManager::kLoadDelaySeconds);
    return *MainMenuSceneController::Current()->mmecRef;
  }

  /// The server's clock, and a new local day on the device.
  void NewDay(MainMenuEventController& events, std::string_view serverTime) {
    // The server's clock moves before the buttons are checked again. Clearing the device's mark
    // only brings the button back: whether there is a gift to open is still the server's decision,
    // which several tests use by calling this twice for one date.
    ServerCall("/v1/test/clock", {{"time", serverTime}});
    Prefs().SetInt(MainMenuEventController::kGiftClaimedKey, 0);
    events.CheckButtonStates();
    Tick();
  }

  // A screen that exists but is hidden counts as not open, so a test can compare the result with
  // null without asking which of the two it is.
  static DailyGiftScreen* Screen(MainMenuEventController& events) {
    DailyGiftScreen* screen = events.dailyGiftObj.Get();
    return screen && screen->GetNode().IsActiveInHierarchy() ? screen : nullptr;
  }

  /// Taps the gift's button and waits for the server's answer and the screen.
  DailyGiftScreen* OpenFromTheButton(MainMenuEventController& events) {
    Tap("DailyGiftButton");
    // The loading popup needs a moment to appear; without this wait the next line could find none
    // yet and take the answer as already given.
    RunFor(0.3f);
    TickUntil([] { return Shown("LoadingPopup") == nullptr; }, "the server's answer");
    RunFor(1);
    EXPECT_EQ(Shown("ShopNoConnectionPopup"), nullptr) << "the server and a video were there";
    // Null here means that the tap opened nothing, which is what tests expect when the day has
    // already been claimed.
    return Screen(events);
  }

  /// Watches the claim's video, and waits for the day's chest screen.
  NewChestAnimController* ClaimAndWatch() {
    Tap("DailyGiftScreen/Watch");
    RunFor(0.3f);
    TickUntil([] { return Shown("LoadingPopup") == nullptr; }, "the claim");
    // Covers the whole video and three seconds more, in which the day screen hands over to the
    // chest screen.
    RunFor(TestVideo::kLengthSeconds + 3);
    // Gives null rather than failing, so the calling test must assert on the result before it uses
    // the chest.
    Node* shown = Shown("DailyGiftChest/ChestAnim");
    return shown ? shown->Get<NewChestAnimController>() : nullptr;
  }

  /// Claims the first day and watches its video; the chest is still a moment away.
  void WatchTheFirstDayUpToItsChest() {
    MainMenuEventController& events = Enter();
    NewDay(events, "2026-03-02T10:00:00Z");
    ASSERT_NE(OpenFromTheButton(events), nullptr);
    Tap("DailyGiftScreen/Watch");
    RunFor(0.3f);
    TickUntil([] { return Shown("LoadingPopup") == nullptr; }, "the claim");
    // The Watch button leaves once the video has been watched, which is the last moment before the
    // chest that a test can catch. Stopping here lets the caller kill the game between the two.
    TickUntil([] { return Shown("DailyGiftScreen/Watch") == nullptr; }, "the video");
  }

  /// Opens the chest, takes the bonus or leaves it, and taps on until the chest screen closes.
  static void PassTheChest(NewChestAnimController& chest, bool watchBonus, bool* bonusOffered) {
    // Each step is one second, and the limit of 60 makes a chest that never closes fail the test
    // instead of hanging it.
    for (int step = 0; step < 60 && !chest.IsClosed(); ++step) {
      // The bonus panel is looked for first, since it has to be answered before the chest can go
      // on; only without it is the chest itself tapped, and only when it says that it takes a tap.
      if (Shown("BonusScene/BonusWatch")) {
        // Callers that do not care whether a bonus came pass null.
        if (bonusOffered) *bonusOffered = true;
        Tap(watchBonus ? "BonusScene/BonusWatch" : "BonusScene/BonusExit");
      } else if (chest.CanTapToOpen() || chest.CanTapToContinue()) {
        Tap("TapButton");
      }
      RunFor(1);
    }
    // A fatal check leaves only this helper, not the test that called it, and it needs a function
    // that returns void; that is why the bonus is reported through a pointer.
    ASSERT_TRUE(chest.IsClosed()) << "the chest screen never closed";
    RunFor(1.5f);
  }

  /// The menu takes taps: the daily quest's button opens its popup, and the back key closes it.
  static void ExpectMenuUsable(const char* after) {
    // The gift's screen must be gone before anything is tapped, or a later failure would point at
    // the quest popup instead of at the screen that stayed.
    ASSERT_EQ(Shown("DailyGiftScreen"), nullptr) << after;
    ASSERT_NE(Shown("DailyQuestButton"), nullptr) << after;
    const PopupHost& host = *MainMenuSceneController::Current()->mmpcRef->host;
    // A backdrop left behind would swallow taps although no popup can be seen, so it is checked
    // apart from the tap itself.
    EXPECT_EQ(host.Backdrop(), nullptr) << after << ": the backdrop stayed";
    Tap("DailyQuestButton");
    RunFor(1.5f);
    EXPECT_NE(Shown("DailyQuestPopup"), nullptr) << after;
    PressBack();
    RunFor(1.5f);
    EXPECT_EQ(Shown("DailyQuestPopup"), nullptr) << after;
  }
};

// Runs one menu through seven server dates without a restart. The stored streak goes 1, 2, 3, 4,
// 5, 6 and does not wrap after five: the sixth claim shows day 1 because 5 % 5 = 0. The missed 8
// March then sets it to 0 when the screen opens, and the claim on 9 March makes it 1.
TEST_F(DailyGift, FiveServerDaysGiveTheirChestsThenTheCompletedScreenAndAMissedDayStartsOver) {
  MainMenuEventController& events = Enter();
  const struct {
    const char* serverTime;
    int screenDay;
    ChestType chest;
    bool watchBonus;
  } days[] = {
      {"2026-03-02T10:00:00Z", 1, ChestType::Chest1, false},
      {"2026-03-03T23:59:00Z", 2, ChestType::Chest1, true},
      {"2026-03-04T00:02:00Z", 3, ChestType::Chest1, false},
      {"2026-03-05T12:00:00Z", 4, ChestType::Chest2, false},
      {"2026-03-06T12:00:00Z", 5, ChestType::Chest3, false},
      // After a full streak the next day is day 1 again.
      {"2026-03-07T12:00:00Z", 1, ChestType::Chest1, false},
      // 8 March is missed.
      {"2026-03-09T12:00:00Z", 1, ChestType::Chest1, false},
  };
  int claimed = 0;
  for (const auto& day : days) {
    SCOPED_TRACE(day.serverTime);
    NewDay(events, day.serverTime);
    DailyGiftScreen* screen = OpenFromTheButton(events);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->streakDay, day.screenDay);
    const bool missed = std::string_view(day.serverTime).starts_with("2026-03-09");
    // Checked with the screen open and nothing claimed yet: the reset belongs to the opening, not
    // to the claim.
    if (missed) {
      EXPECT_EQ(Prefs().GetInt(MainMenuEventController::kGiftStreakKey), 0);
    }
    NewChestAnimController* chest = ClaimAndWatch();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->chestType, day.chest);
    EXPECT_EQ(chest->rewardType, ChestRewardType::DailyGift);
    // Kept beside the game's own count, so that a streak which wrapped or failed to reset would
    // differ here.
    claimed = missed ? 1 : claimed + 1;
    EXPECT_EQ(Prefs().GetInt(MainMenuEventController::kGiftStreakKey), claimed);
    EXPECT_EQ(Shown("DailyGiftButton"), nullptr) << "claimed for today";
    bool bonusOffered = false;
    PassTheChest(*chest, day.watchBonus, &bonusOffered);
    if (day.watchBonus) {
      // Only the second date takes the bonus; on the other dates PassTheChest leaves by the exit,
      // so both ways out are covered.
      EXPECT_TRUE(bonusOffered) << "a ready video offers the bonus";
      EXPECT_GT(chest->noDupes.size(), 0u);
    }
    // The completed screen comes after the fifth day's chest and has to be left by its own button
    // before the menu is free again.
    if (day.screenDay == 5) {
      ASSERT_NE(Screen(events), nullptr) << "the completed screen";
      EXPECT_TRUE(events.dailyGiftObj->isCompleted);
      RunFor(5);
      Tap("DailyGiftScreen/Continue");
      RunFor(2);
    }
    ExpectMenuUsable(day.serverTime);

    // The same server day, whatever the device says, has nothing more to give.
    NewDay(events, day.serverTime);
    // NewDay has just cleared the device's mark, so the button can be tapped, and it is the
    // server's record of the claim that refuses.
    EXPECT_EQ(OpenFromTheButton(events), nullptr);
  }
}

// The claim reaches the server before the video starts, so a video that is not watched to its end
// costs the day. Both halves expect the same: the server holds the claim, the streak stays at 0
// and no chest is owed.
TEST_F(DailyGift, ASkippedVideoOrAKillAfterTheClaimForfeitsTheDay) {
  MainMenuEventController& events = Enter();
  NewDay(events, "2026-03-02T10:00:00Z");
  platform.settings.rewardedVideo = VideoSupply::Skipped;
  ASSERT_NE(OpenFromTheButton(events), nullptr);
  Tap("DailyGiftScreen/Watch");
  RunFor(0.3f);
  TickUntil([] { return Shown("LoadingPopup") == nullptr; }, "the claim");
  RunFor(TestVideo::kLengthSeconds + 5);
  ASSERT_NE(Shown("VideoFailedPopup"), nullptr);
  Tap("VideoFailedPopup/CloseButton");
  RunFor(2);
  // The claimed mark and the streak part ways here: the day is used up, but the streak counts
  // chests given and stays at 0.
  EXPECT_EQ(Prefs().GetInt(MainMenuEventController::kGiftClaimedKey), 1);
  EXPECT_EQ(Prefs().GetInt(MainMenuEventController::kGiftStreakKey), 0) << "no chest was given";
  ExpectMenuUsable("the video-failed popup's close");
  // Brings the button back on the device, so that the refusal that follows has to come from the
  // server.
  events.CheatEnableDailyGiftButton();
  EXPECT_EQ(OpenFromTheButton(events), nullptr) << "the server holds today's claim";

  // The next day: the claim reaches the server, and the game is killed during the video.
  platform.settings.rewardedVideo = VideoSupply::Watched;
  NewDay(events, "2026-03-03T10:00:00Z");
  ASSERT_NE(OpenFromTheButton(events), nullptr);
  Tap("DailyGiftScreen/Watch");
  RunFor(0.3f);
  TickUntil([] { return Shown("LoadingPopup") == nullptr; }, "the claim");
  // One second after the claim is answered the video is still playing, so the kill comes before
  // the chest can be owed.
  RunFor(1);
  Restart();
  StartUp();
  MainMenuEventController& again = Enter();
  EXPECT_EQ(Shown("DailyGiftButton"), nullptr);
  EXPECT_EQ(Prefs().GetInt(MainMenuEventController::kGiftStreakKey), 0);
  // The same check after a restart: the claim made before the kill is still held by the server,
  // whatever the device shows.
  again.CheatEnableDailyGiftButton();
  EXPECT_EQ(OpenFromTheButton(again), nullptr) << "the day's gift was forfeited";
  ExpectMenuUsable("the kill");
}

// The counterpart of the kill during the video: here the video has been watched, so the chest is
// owed and must survive the restart, be given once and count once in the streak.
TEST_F(DailyGift, AKillBetweenTheVideoAndTheChestGivesTheChestAtTheNextStart) {
  MainMenuEventController& events = Enter();
  NewDay(events, "2026-03-02T10:00:00Z");
  ASSERT_NE(OpenFromTheButton(events), nullptr);
  const std::string cardsBefore = PlayerDataManager::Instance().GetCardsString();
  Tap("DailyGiftScreen/Watch");
  RunFor(0.3f);
  TickUntil([] { return Shown("LoadingPopup") == nullptr; }, "the claim");
  // The video is watched and the screen hands today's card over; the chest is a second away.
  TickUntil([] { return Shown("DailyGiftScreen/Watch") == nullptr; }, "the video");
  // Makes sure that the kill really falls before the chest; had the chest already opened, the test
  // would pass without trying the owed one.
  ASSERT_EQ(Shown("DailyGiftChest/ChestAnim"), nullptr);
  Restart();
  // The streak is still 0 because it rises when the chest opens and not when the video ends. It is
  // 1 below, once the owed chest is on the screen.
  EXPECT_EQ(Prefs().GetInt(MainMenuEventController::kGiftStreakKey), 0);
  StartUp();
  Enter();
  Node* shown = Shown("DailyGiftChest/ChestAnim");
  ASSERT_NE(shown, nullptr) << "the owed chest opens at the next start";
  NewChestAnimController& chest = *shown->Get<NewChestAnimController>();
  EXPECT_EQ(chest.chestType, ChestType::Chest1);
  EXPECT_EQ(chest.rewardType, ChestRewardType::DailyGift);
  EXPECT_EQ(Prefs().GetInt(MainMenuEventController::kGiftStreakKey), 1);
  // The cards are already the player's when the chest screen opens, before any tap on it.
  EXPECT_NE(PlayerDataManager::Instance().GetCardsString(), cardsBefore);
  PassTheChest(chest, false, nullptr);
  ExpectMenuUsable("the owed chest");

  // Given once: the next start owes nothing, and the next day is the streak's second.
  Restart();
  StartUp();
  MainMenuEventController& third = Enter();
  // The chest must no longer be owed after it has been given, or every start would give it again.
  EXPECT_EQ(Shown("DailyGiftChest/ChestAnim"), nullptr);
  NewDay(third, "2026-03-03T10:00:00Z");
  DailyGiftScreen* screen = OpenFromTheButton(third);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->streakDay, 2);
}

// The owed chest is the first of the start-up queue: a popup that the queue shows after it waits
// until the chest's screen has closed, and the menu takes taps after both.
TEST_F(DailyGift, AnOwedChestHoldsTheStartUpQueueUntilItsScreenCloses) {
  WatchTheFirstDayUpToItsChest();
  Restart();
  StartUp();
  // Set after StartUp and before Enter, so the gift is waiting when the menu builds its queue and
  // has to line up behind the owed chest.
  PlayfabProfile::Instance().gemGiftAmount = 50;
  Enter();
  Node* shown = Shown("DailyGiftChest/ChestAnim");
  ASSERT_NE(shown, nullptr) << "the owed chest";
  // Both would be due at this point, so the missing popup shows that the queue waits instead of
  // opening it over the chest.
  EXPECT_EQ(Shown("AdminGiftPopup"), nullptr) << "the gift of gems waits for the chest";
  PassTheChest(*shown->Get<NewChestAnimController>(), false, nullptr);
  EXPECT_EQ(Prefs().GetInt(MainMenuEventController::kGiftStreakKey), 1);
  RunFor(2);
  ASSERT_NE(Shown("AdminGiftPopup/Claim"), nullptr) << "the queue went on after the chest";
  Tap("AdminGiftPopup/Claim");
  RunFor(2);
  ExpectMenuUsable("the owed chest and the gift of gems");
}

/// What reaches the disk, in a map of the test's own.
class DiskOnly : public PreferenceStorage {
 public:
  // Starts the map off with the values given, so the game goes on with the preferences it had, and
  // later writes land in the caller's map, where the test can read them.
  DiskOnly(PreferenceValues values, PreferenceValues& disk) : disk_(disk) {
    disk_ = std::move(values);
  }
  StoredPreferences Load() override { return {.values = disk_, .isKept = true}; }
  void Store(const PreferenceChanges& changes) override {
    // A change without a value stands for a removed key. Skipping it would leave the key on the
    // disk, and a test that looks for a key would find one that the game had taken away.
    for (const auto& [key, value] : changes) {
      if (value) {
        disk_[key] = *value;
      } else {
        disk_.erase(key);
      }
    }
  }

 private:
  PreferenceValues& disk_;
};

// A kill may come between any two lines of the game: once the watched video is announced, the
// owed chest is already on the disk.
TEST_F(DailyGift, TheOwedChestIsOnTheDiskBeforeTheWatchedVideoIsAnnounced) {
  MainMenuEventController& events = Enter();
  NewDay(events, "2026-03-02T10:00:00Z");
  ASSERT_NE(OpenFromTheButton(events), nullptr);
  PreferenceValues disk;
  // From here on the map holds only what the game has stored, not what it merely remembers, which
  // is the difference this test is about.
  platform.preferences = Preferences(std::make_unique<DiskOnly>(Prefs().All(), disk));
  // Left empty until the announcement is seen, which keeps "never announced" apart from "announced
  // while no chest was owed on the disk".
  std::optional<bool> owedOnDisk;
  // The listener looks at the disk at the very moment the line is logged. A look after the video
  // would also pass if the chest were stored too late. Only the first such line counts.
  const LogListener announced([&](LogLevel, std::string_view message) {
    if (message.starts_with("event :61") && !owedOnDisk)
      owedOnDisk = disk.contains(MainMenuEventController::kGiftChestOwedKey);
  });
  Tap("DailyGiftScreen/Watch");
  RunFor(0.3f);
  TickUntil([] { return Shown("LoadingPopup") == nullptr; }, "the claim");
  TickUntil([] { return Shown("DailyGiftScreen/Watch") == nullptr; }, "the video");
  ASSERT_TRUE(owedOnDisk.has_value()) << "the watched video was never announced";
  EXPECT_TRUE(*owedOnDisk);
}

// The game starts again only on the next day: yesterday's owed chest opens, and today's gift is
// still offered, so that the streak goes on.
TEST_F(DailyGift, AChestOwedFromYesterdayLeavesTodaysGiftOffered) {
  WatchTheFirstDayUpToItsChest();
  Restart();
  // The server's date moves while the game is down, so the start that follows is already on the
  // new day with yesterday's chest still owed.
  ServerCall("/v1/test/clock", {{"time", "2026-03-03T10:00:00Z"}});
  // What the new day's renewal of the once-a-day videos does.
  Prefs().SetInt(MainMenuEventController::kGiftClaimedKey, 0);
  StartUp();
  MainMenuEventController& next = Enter();
  Node* shown = Shown("DailyGiftChest/ChestAnim");
  ASSERT_NE(shown, nullptr) << "yesterday's owed chest";
  PassTheChest(*shown->Get<NewChestAnimController>(), false, nullptr);
  // Giving yesterday's chest raises the streak to 1 but must not mark today as claimed; otherwise
  // the button would be gone and the streak would break through no fault of the player.
  EXPECT_EQ(Prefs().GetInt(MainMenuEventController::kGiftStreakKey), 1);
  EXPECT_EQ(Prefs().GetInt(MainMenuEventController::kGiftClaimedKey), 0);
  EXPECT_NE(Shown("DailyGiftButton"), nullptr) << "today's gift";
  DailyGiftScreen* screen = OpenFromTheButton(next);
  ASSERT_NE(screen, nullptr);
  // With one day counted and the claim made the day before, today is the second day.
  EXPECT_EQ(screen->streakDay, 2);
}

// Leaving without a tap on Watch sends no claim, so the same day can be opened again. The first
// way out is the close button, and the second opening shows that it cost nothing before the back
// key is tried.
TEST_F(DailyGift, TheCloseButtonAndTheBackKeyLeaveTheDayForLater) {
  MainMenuEventController& events = Enter();
  NewDay(events, "2026-03-02T10:00:00Z");
  ASSERT_NE(OpenFromTheButton(events), nullptr);
  Tap("DailyGiftScreen/Frame/CloseButton");
  RunFor(2);
  ExpectMenuUsable("the close button");
  EXPECT_EQ(Prefs().GetInt(MainMenuEventController::kGiftClaimedKey), 0);
  ASSERT_NE(OpenFromTheButton(events), nullptr) << "nothing was claimed";
  RunFor(1);  // the back key rests a moment after the close button comes
  PressBack();
  RunFor(2);
  ExpectMenuUsable("the back key");
}

// Runs twice: once from a streak of 0, where the menu follows the chest, and once from 4, where
// the claim is the fifth and the completed screen has to come after the bonus panel has been left
// by the back key.
TEST_F(DailyGift, TheBackKeyOnTheBonusPanelLeavesItAsItsExitDoes) {
  MainMenuEventController& events = Enter();
  const struct {
    const char* serverTime;
    int claimedBefore;
    bool completes;
  } days[] = {{"2026-03-02T10:00:00Z", 0, false}, {"2026-03-03T10:00:00Z", 4, true}};
  for (const auto& day : days) {
    SCOPED_TRACE(day.serverTime);
    NewDay(events, day.serverTime);
    // Writes the streak straight into the preferences, so the second date stands one claim before
    // the end of the round without four days being played.
    Prefs().SetInt(MainMenuEventController::kGiftStreakKey, day.claimedBefore);
    events.DailyGiftCheatOpen();
    RunFor(2);
    ASSERT_NE(Screen(events), nullptr);
    NewChestAnimController* chest = ClaimAndWatch();
    ASSERT_NE(chest, nullptr);
    // Taps on only until the bonus is offered and then stops, unlike PassTheChest, which would
    // answer the panel itself.
    for (int step = 0; step < 60 && !Shown("BonusScene/BonusWatch"); ++step) {
      if (chest->CanTapToOpen() || chest->CanTapToContinue()) Tap("TapButton");
      RunFor(1);
    }
    ASSERT_NE(Shown("BonusScene/BonusWatch"), nullptr);
    PressBack();
    RunFor(1);
    EXPECT_EQ(Shown("BonusScene"), nullptr);
    // The back key closes the panel and not the chest screen, so the chest still has to be tapped
    // to its end.
    PassTheChest(*chest, false, nullptr);
    if (day.completes) {
      ASSERT_NE(Screen(events), nullptr) << "the completed screen";
      EXPECT_TRUE(events.dailyGiftObj->isCompleted);
      RunFor(5);
      Tap("DailyGiftScreen/Continue");
      RunFor(2);
    }
    ExpectMenuUsable("the back key on the bonus panel");
  }
}

TEST_F(DailyGift, TheBackKeyWaitsWhileTheClaimIsOnItsWay) {
  MainMenuEventController& events = Enter();
  NewDay(events, "2026-03-02T10:00:00Z");
  ASSERT_NE(OpenFromTheButton(events), nullptr);
  // Holds the claim's answer back, so that the loading popup stays up while the back key is
  // pressed.
  network->holding = true;
  Tap("DailyGiftScreen/Watch");
  RunFor(0.5f);
  ASSERT_NE(Shown("LoadingPopup"), nullptr);
  // If this press closed the day screen, the claim would be answered with nothing left to play the
  // video, and a day the server counts as claimed would give no chest.
  PressBack();
  RunFor(1);
  network->holding = false;
  // Lets the held answer through; from here the claim has to go on as if the key had never been
  // pressed.
  network->Release();
  TickUntil([] { return Shown("LoadingPopup") == nullptr; }, "the claim");
  RunFor(TestVideo::kLengthSeconds + 3);
  EXPECT_NE(Shown("DailyGiftChest/ChestAnim"), nullptr) << "the watched video gave no chest";
  EXPECT_EQ(Prefs().GetInt(MainMenuEventController::kGiftStreakKey), 1);
}

TEST_F(DailyGift, TodaysChestShakesOnItsAnimatorInTheStateOfItsKind) {
  MainMenuEventController& events = Enter();
  // States count from 0: the first day has the first kind of chest, the fourth the second and the
  // fifth the third, so these three cover each kind.
  const struct {
    int state;
    std::string_view shake;
  } days[] = {{0, "ProgressChest1Shake"}, {3, "ProgressChest2Shake"}, {4, "ProgressChest3Shake"}};
  for (const auto& day : days) {
    SCOPED_TRACE(day.state);
    DailyGiftScreen& screen =
        DailyGiftScreen::Build(*MainMenuSceneController::Current()->mmpcRef->host->Layer(), events);
    screen.InitState(day.state);
    screen.Show();
    RunFor(1);
    // Today's chest is the one with a live animator, later days show a still picture and earlier
    // days neither. For state 3 that is animator 3 and picture 4, with days 0 to 2 bare.
    for (int i = 0; i < DailyGiftScreen::kDays; ++i) {
      const Animator& shaking = *screen.chestAnimators[i];
      EXPECT_EQ(shaking.GetNode().IsActiveInHierarchy(), i == day.state) << "day " << i + 1;
      EXPECT_EQ(screen.imgChests[i]->IsActiveSelf(), i > day.state) << "day " << i + 1;
    }
    EXPECT_EQ(screen.chestAnimators[day.state]->CurrentState(), day.shake);
    // Taken away before the next round, so that no earlier screen lies under the one being
    // checked.
    screen.GetNode().Destroy();
  }
}

// While today's chest goes to its screen, its card stands alone under the title: the frame goes
// with the other cards, and the title's ribbon never stands blank. The bonus panel brings the
// frame back, and takes it and the title away as it leaves.
TEST_F(DailyGift, TheHandOverLeavesTodaysCardUnderItsTitleWithNoEmptyFrameOrBlankRibbon) {
  MainMenuEventController& events = Enter();
  DailyGiftScreen& screen =
      DailyGiftScreen::Build(*MainMenuSceneController::Current()->mmpcRef->host->Layer(), events);
  // The screen is built by hand here, so the controller has to be told of it, as it would be for
  // one opened from the button.
  events.dailyGiftObj = screen;
  screen.InitState(2);
  screen.Show();
  RunFor(1.5f);
  const Node& title = screen.dailyGift->GetNode();
  const Node& ribbon = *title.Parent();
  const Node& frame = *screen.content->Find("Frame");
  ASSERT_GT(DrawnAlpha(frame), 0.99f);
  // Compares two yes-or-no answers: ribbon and title must both be drawn or both be gone. It is
  // asked after every tick, as a ribbon blank for a few frames would slip past a check at the end.
  const auto expectNoBlankRibbon = [&](const char* when) {
    EXPECT_EQ(DrawnAlpha(ribbon) > 0.05f, DrawnAlpha(title) > 0.05f) << when;
  };

  screen.GiveRewards();
  // 0.9 s in steps of a sixtieth is about 54 ticks, which ends while today's card still stands
  // alone and before the screen closes.
  for (float t = 0; t < 0.9f; t += 1 / 60.f) {
    Tick();
    expectNoBlankRibbon("as the chest is handed over");
  }
  EXPECT_LT(DrawnAlpha(frame), 0.01f) << "an empty frame around today's card";
  EXPECT_GT(DrawnAlpha(*screen.dayObjects[2]), 0.99f);
  EXPECT_GT(DrawnAlpha(title), 0.99f);
  // State 2 is the third card, so the other four must have faded out completely.
  for (int day : {0, 1, 3, 4}) EXPECT_EQ(DrawnAlpha(*screen.dayObjects[day]), 0) << day;
  for (float t = 0; t < 2; t += 1 / 60.f) {
    Tick();
    expectNoBlankRibbon("as the day screen closes");
  }

  // The hand-over has hidden the screen by now, so it is shown again before its bonus panel can
  // be.
  screen.GetNode().SetActive(true);
  screen.ShowBonusScene();
  RunFor(0.5f);
  EXPECT_GT(DrawnAlpha(frame), 0.99f) << "the bonus panel stands on the frame";
  EXPECT_GT(DrawnAlpha(title), 0.99f);
  bool left = false;
  screen.HideBonusScene([&left] { left = true; });
  for (float t = 0; t < 0.5f; t += 1 / 60.f) {
    Tick();
    expectNoBlankRibbon("as the bonus panel leaves");
    // Frame and panel are compared only until the panel reports that it has left; after that their
    // values no longer need to agree.
    if (!left) {
      EXPECT_NEAR(DrawnAlpha(frame), DrawnAlpha(*screen.bonusScene), 0.05f) << "they fade as one";
    }
  }
  EXPECT_TRUE(left);
}

// The chest screen has the menu to itself: the settings cog leaves with the bars while it shows,
// and is back, taking taps, once the chest has closed.
TEST_F(DailyGift, TheSettingsCogLeavesWithTheBarsWhileTheChestScreenShows) {
  MainMenuEventController& events = Enter();
  const Rect screen = RectOf(*Shown("Canvas")).WorldRect();
  // The cog counts as seen only if it exists, overlaps the canvas and is not all but transparent,
  // so sliding out of view and fading both count as leaving.
  const auto cogSeen = [&screen] {
    const Node* cog = Shown("SettingsButton");
    return cog && !RectOf(*cog).WorldRect().Intersection(screen).IsEmpty() &&
           DrawnAlpha(*cog) > 0.01f;
  };
  ASSERT_TRUE(cogSeen()) << "on the play page";
  // Remembered while the menu is at rest, to show later that the cog came back to its own place
  // and not merely into view.
  const Rect home = RectOf(*Shown("SettingsButton")).WorldRect();
  NewDay(events, "2026-03-02T10:00:00Z");
  ASSERT_NE(OpenFromTheButton(events), nullptr);
  NewChestAnimController* chest = ClaimAndWatch();
  ASSERT_NE(chest, nullptr);
  // The same tapping as PassTheChest, written out here because the cog has to be checked at every
  // step and not only once the chest has closed.
  for (int step = 0; step < 60 && !chest->IsClosed(); ++step) {
    EXPECT_FALSE(cogSeen()) << "over the chest screen, at its step " << step;
    if (Shown("BonusScene/BonusExit")) {
      Tap("BonusScene/BonusExit");
    } else if (chest->CanTapToOpen() || chest->CanTapToContinue()) {
      Tap("TapButton");
    }
    RunFor(1);
  }
  ASSERT_TRUE(chest->IsClosed());
  RunFor(1.5f);
  ASSERT_TRUE(cogSeen()) << "after the chest";
  EXPECT_THAT(RectOf(*Shown("SettingsButton")).WorldRect().min, IsAbout(home.min));
  Tap("SettingsButton");
  RunFor(1);
  EXPECT_NE(Shown("SettingsPopup"), nullptr);
}

// The title spells itself in as the screen comes, and the way out takes the close button with the
// cards, shrinking as they do rather than standing faded at its full size.
TEST_F(DailyGift, TheTitleSpellsItselfInAndTheCloseButtonShrinksAwayWithTheCards) {
  MainMenuEventController& events = Enter();
  // Both forms of the screen are tried, as each is shown by a call of its own and has to start the
  // title's effect itself.
  for (const bool completed : {false, true}) {
    SCOPED_TRACE(completed ? "the completed screen" : "a day screen");
    DailyGiftScreen& screen =
        DailyGiftScreen::Build(*MainMenuSceneController::Current()->mmpcRef->host->Layer(), events);
    if (completed) {
      screen.InitCompletedState();
      screen.ShowCompletedState();
    } else {
      screen.InitState(1);
      screen.Show();
    }
    // A quarter of a second in, the effect must still be running; a title that simply appeared
    // would have nothing playing.
    RunFor(0.25f);
    EXPECT_TRUE(screen.dailyGift->GetNode().Require<TextEffect>().IsPlaying());
    screen.GetNode().Destroy();
  }

  DailyGiftScreen& screen =
      DailyGiftScreen::Build(*MainMenuSceneController::Current()->mmpcRef->host->Layer(), events);
  screen.InitState(1);
  screen.Show();
  RunFor(1.5f);
  // Full size before the way out begins, so that the 0.4 below can only come from the closing.
  ASSERT_NEAR(screen.closeButton->GetNode().LocalScale().x, 1, 0.01f);
  screen.Close(false);
  // Caught partway through the closing, where button and card must have shrunk alike, both to
  // about 0.4 of their size.
  RunFor(0.65f);
  EXPECT_NEAR(screen.closeButton->GetNode().LocalScale().x, 0.4f, 0.02f);
  EXPECT_NEAR(screen.dayObjects[0]->LocalScale().x, 0.4f, 0.02f);
  screen.GetNode().Destroy();
}

// The screen's buttons that wait for a press do not take a tap while another button's press
// still plays; once it has played, the same tap goes through.
TEST_F(DailyGift, ATapWhileAnotherButtonsPressPlaysIsRefused) {
  MainMenuEventController& events = Enter();
  DailyGiftScreen& screen =
      DailyGiftScreen::Build(*MainMenuSceneController::Current()->mmpcRef->host->Layer(), events);
  // The link to the controller is cleared, so the four handlers are tried on the screen alone,
  // without a claim being made.
  screen.mmecRef = {};
  screen.InitState(0);
  screen.Show();
  RunFor(1.5f);
  const std::pair<const char*, void (DailyGiftScreen::*)()> taps[] = {
      {"watch", &DailyGiftScreen::ClaimClicked},
      {"bonus watch", &DailyGiftScreen::BonusSceneAdsClicked},
      {"bonus exit", &DailyGiftScreen::CloseBonusSceneWithExit},
      // Last, as it closes the screen.
      {"continue", &DailyGiftScreen::CloseCompleteScene},
  };
  for (const auto& [name, tap] : taps) {
    // Each round needs the screen ready to act again, so this also shows that the tap before it
    // did not leave the screen locked.
    ASSERT_TRUE(screen.canPlayerMakeAction) << name;
    // The press is played on the close button, which is none of the four, so a refusal is due to
    // another button's press.
    Animations::ButtonPress(screen.closeButton->GetNode());
    (screen.*tap)();
    // A handler that takes its tap clears this flag, so a flag still set means that the tap was
    // refused.
    EXPECT_TRUE(screen.canPlayerMakeAction) << name << ": taken during a press";
    // Lets the press play out; the same call must now be taken and clear the flag.
    RunFor(0.3f);
    (screen.*tap)();
    EXPECT_FALSE(screen.canPlayerMakeAction) << name << ": refused after the press";
    RunFor(0.4f);
  }
  screen.GetNode().Destroy();
}

TEST_F(DailyGift, TheCompletedScreensCardsTurnOverToTheNewStreakWithTheirSecondGlowLit) {
  MainMenuEventController& events = Enter();
  DailyGiftScreen& screen =
      DailyGiftScreen::Build(*MainMenuSceneController::Current()->mmpcRef->host->Layer(), events);
  screen.InitCompletedState();
  screen.ShowCompletedState();
  RunFor(4);
  // Each of the five cards has two glows side by side in the list, and the odd index is the second
  // of a pair: glows 2 and 3 belong to the second card, and only 3 may be lit.
  for (int glow = 0; glow < 2 * DailyGiftScreen::kDays; ++glow) {
    EXPECT_EQ(screen.chestGlows[glow]->IsActiveSelf(), glow % 2 == 1) << "glow " << glow;
  }
  // The last child of a card is its claimed mark, which must be off again now that the cards show
  // a new streak.
  for (const Ref<Node>& card : screen.dayObjects) {
    EXPECT_FALSE(card->Children().back()->IsActiveSelf()) << card->name << ": still claimed";
  }
}

TEST_F(DailyGift, AStalledServerShowsTheNoticeAfterFourSecondsAndOpensNothing) {
  // The no-connection report of the gift, by where it was asked for.
  int noConnectionReports = 0;
  const LogListener reported([&](LogLevel, std::string_view line) {
    if (line.starts_with("event :58")) ++noConnectionReports;
  });
  MainMenuEventController& events = Enter();
  NewDay(events, "2026-03-02T10:00:00Z");
  // Holding the network makes the server seem stalled without stopping it, so the answer can still
  // be let through late.
  network->holding = true;
  Tap("DailyGiftButton");
  RunFor(0.3f);
  ASSERT_NE(Shown("LoadingPopup"), nullptr);
  // With the 0.3 s before it this ends 0.1 s short of the time-out, and the next 0.3 s ends 0.2 s
  // past it, so the notice must come between the two.
  RunFor(MainMenuEventController::kBackendTimeoutSeconds - 0.4f);
  EXPECT_EQ(Shown("ShopNoConnectionPopup"), nullptr);
  RunFor(0.3f);
  EXPECT_EQ(Shown("LoadingPopup"), nullptr);
  ASSERT_NE(Shown("ShopNoConnectionPopup"), nullptr);
  EXPECT_EQ(noConnectionReports, 1) << "the time-out at the button is reported";
  network->holding = false;
  network->Release();
  Settle();
  RunFor(1);
  // The late answer arrives after the notice has been shown and must be dropped; opening the
  // screen then would put it under or over a popup that says there is no connection.
  EXPECT_EQ(events.dailyGiftObj.Get(), nullptr) << "the late answer opened the screen";
  Tap("ShopNoConnectionPopup/Ok");
  RunFor(1.5f);
  ExpectMenuUsable("the notice");

  // The claim stalls in its turn: the notice, its report, and the screen stays for another try.
  ASSERT_NE(OpenFromTheButton(events), nullptr);
  network->holding = true;
  Tap("DailyGiftScreen/Watch");
  RunFor(0.3f + MainMenuEventController::kBackendTimeoutSeconds);
  EXPECT_NE(Shown("ShopNoConnectionPopup"), nullptr);
  // One report for the button and one for the claim: each time-out is counted once.
  EXPECT_EQ(noConnectionReports, 2) << "the time-out of the claim is reported";
  // Unlike the time-out at the button, this one leaves a screen open and the day unclaimed on the
  // device, so the player can tap Watch again.
  EXPECT_NE(Screen(events), nullptr);
  EXPECT_EQ(Prefs().GetInt(MainMenuEventController::kGiftClaimedKey, 0), 0);
  network->holding = false;
  network->Release();
  Settle();
}

TEST_F(DailyGift, TheGiftAndTowerButtonsWiggleUntilTappedAndANewDayAsksForItAgain) {
  // Raises the level that the fixture set, so that the tower's button is in the menu beside the
  // gift's; the check on FortuneTowerButton below confirms it.
  PlayerDataManager::Instance().SetPlayerLevel(38, false);
  MainMenuEventController& events = Enter();
  RunFor(StartAnimateEventButtons::kStartDelay);
  // A button that has no wiggle at all counts as still, so the checks need not tell that apart
  // from a wiggle that has stopped.
  const auto wiggles = [](const Ref<Node>& button) {
    const AttentionWiggle* wiggle = button->Get<AttentionWiggle>();
    return wiggle && wiggle->IsPlaying();
  };
  ASSERT_NE(Shown("FortuneTowerButton"), nullptr);
  EXPECT_TRUE(wiggles(events.buttonSymbolDG));
  EXPECT_TRUE(wiggles(events.buttonSymbolFT));

  Tap("DailyGiftButton");
  RunFor(0.5f);
  TickUntil([] { return Shown("LoadingPopup") == nullptr; }, "the server's answer");
  RunFor(1);
  EXPECT_FALSE(wiggles(events.buttonSymbolDG));
  // A tap settles only its own button: the gift's flag goes to 0 while the tower goes on wiggling.
  EXPECT_TRUE(wiggles(events.buttonSymbolFT));
  EXPECT_EQ(Prefs().GetInt(MainMenuEventController::kGiftFlagKey), 0);

  // Sets both flags again, also the tower's, which had not been tapped. The flags are read on the
  // next visit, so nothing starts to move in the menu already open.
  events.RefreshDailyButtonAnimations();
  for (std::string_view key :
       {MainMenuEventController::kGiftFlagKey, MainMenuEventController::kTowerFlagKey}) {
    EXPECT_EQ(Prefs().GetInt(key), 1) << key;
  }
  EXPECT_FALSE(wiggles(events.buttonSymbolDG)) << "the wiggle waits for the next visit";
}

TEST_F(DailyGift, OnceItsChestHasOpenedAKillKeepsTheDaysGift) {
  MainMenuEventController& events = Enter();
  NewDay(events, "2026-03-02T10:00:00Z");
  ASSERT_NE(OpenFromTheButton(events), nullptr);
  const std::string cardsBefore = PlayerDataManager::Instance().GetCardsString();
  NewChestAnimController* chest = ClaimAndWatch();
  ASSERT_NE(chest, nullptr);
  // A copy, since the restart below takes the chest and its list away.
  const CardRows given = chest->noDupes;
  ASSERT_FALSE(given.empty());
  const std::string cardsGiven = PlayerDataManager::Instance().GetCardsString();
  ASSERT_NE(cardsGiven, cardsBefore);
  // The kill comes with the chest open and not yet tapped. By then the streak, the claimed mark
  // and the cards must all be stored, because this time no owed chest would make up for them.
  Restart();
  EXPECT_EQ(Prefs().GetInt(MainMenuEventController::kGiftStreakKey), 1);
  EXPECT_EQ(Prefs().GetInt(MainMenuEventController::kGiftClaimedKey), 1);
  EXPECT_EQ(PlayerDataManager::Instance().GetCardsString(), cardsGiven) << "the chest's cards";
  StartUp();
  MainMenuEventController& again = Enter();
  NewDay(again, "2026-03-03T10:00:00Z");
  DailyGiftScreen* screen = OpenFromTheButton(again);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->streakDay, 2) << "the kept gift counts in the streak";
}

}  // namespace
}  // namespace mv
