// The adventurer pack and cat day: when each offer starts, what its button says, when it ends,
// and how its popup hands the menu's queue on.

#include <gmock/gmock.h>

#include "backend/playfab_profile.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/screens/scene_hand_over.h"
#include "foundation/screens/scene_names.h"
#include "foundation/time/mv_time_manager.h"
#include "shell/main_menu/cheats_main_menu.h"
#include "shell/main_menu/events/main_menu_event_controller.h"
#include "shell/main_menu/main_menu_scene.h"
#include "support/game_fixture.h"
#include "support/menu_taps.h"
#include "support/no_timed_events.h"

namespace mv {
namespace {

using menu_taps::PressBack;
using menu_taps::Shown;
using menu_taps::Tap;
using namespace std::chrono;
using Controller = MainMenuEventController;

// How the player reaches the menu. Enter turns it into the hand-over's two fields: FromStartUp
// sets comesFromLoginScene and a count of 0, FirstFromLevel a count of 1, and LaterFromLevel a
// count of 2.
enum class Arrival { FromStartUp, FirstFromLevel, LaterFromLevel };

// Each test sets the level and the offers' state first, then enters the menu, looks at what is on
// screen and leaves. That state lives in singletons and prefs, which outlast a visit to the menu,
// so a table of cases must reset what the previous case changed before it enters again.
class SpecialOffers : public GameTest {
 protected:
  SpecialOffers() { Register(); }

  // Kept apart from the constructor because the tests that restart the game call it again before
  // they load the menu. The level scene is empty: it is just a place to go when leaving the menu.
  static void Register() {
    TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
    TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
  }

  static void Reach(int level) {
    PlayerDataManager::Instance().SetPlayerLevel(level, false);
    PlayerDataManager::Instance().hasWonLastGame = false;
  }

  /// Enters the menu and lets its queue run up to the offers.
  Controller& Enter(Arrival arrival) {
    SceneHandOver& handOver = TheSceneHandOver();
    handOver.comesFromLoginScene = arrival == Arrival::FromStartUp;
    // The count is 0 with no level played yet and 1 on the first return; 2 stands for the later
    // returns.
    handOver.comesFromGameSceneFirstTime =
        arrival == Arrival::FromStartUp ? 0 : (arrival == Arrival::FirstFromLevel ? 1 : 2);
    NoTimedEvents();
    TheWorld().LoadScene(scenes::kMainMenu);
    RunFor(2);
    Node* scene = TheWorld().FindScene(scenes::kMainMenu);
    // Throws because gtest's fatal assertions need a function that returns void, and this one
    // returns a reference.
    if (!scene) throw std::runtime_error("the menu did not load");
    return *Ref<Controller>(scene->GetInChildren<Controller>());
  }
  void Leave() {
    TheWorld().LoadScene(scenes::kLevel);
    RunFor(0.5f);
  }

  /// Switched on, whether or not the menu's bars are put away for a popup.
  static bool IsOn(std::string_view name) {
    // Looks in the loaded menu, so call it between Enter and Leave.
    const Node* node = TheWorld().FindScene(scenes::kMainMenu)->Find(name);
    return node && node->IsActiveSelf();
  }
  // A text that is not shown reads as empty, so a comparison fails with both strings printed
  // instead of stopping on a null node.
  static std::string TextOf(std::string_view path) {
    const Node* node = Shown(path);
    return node ? node->Require<Text>().GetText() : "";
  }
  // The adventurer pack's stored state as the menu reads it: "0" while the offer may still start
  // or is running, "1" once it has ended.
  static std::string Param() {
    return Controller::IsOfferShowedBeforePlayfab(Controller::kSoapParam);
  }

  /// Cat day switched on by the server, ending `left` from the server's now.
  static void SwitchCatDayOn(TimeSpan left) {
    PlayfabProfile& profile = PlayfabProfile::Instance();
    // Overwrites the switch, so a case that wants cat day off must write 0 after this call. A
    // negative `left` puts the end in the past.
    profile.isCatOfferActive = 1;
    profile.catDayOfferEnd = MVTimeManager::Instance().GetServerTime() + left;
  }
};

// The cases pin both conditions: level 16 is one too low, and at 17 a start-up or a later return
// brings nothing. The first return at 17 or above brings popup, mascot and button together.
TEST_F(SpecialOffers, TheAdventurerPackComesAtItsLevelOnTheFirstReturnFromALevel) {
  const struct {
    int level;
    Arrival arrival;
    bool offered;
  } cases[] = {
      {16, Arrival::FirstFromLevel, false}, {17, Arrival::FromStartUp, false},
      {17, Arrival::LaterFromLevel, false}, {17, Arrival::FirstFromLevel, true},
      {40, Arrival::FirstFromLevel, true},
  };
  for (const auto& c : cases) {
    // Puts the offer back to never started. Without this, the offer that level 17 starts would
    // still be running when the level 40 case enters, and that case would prove nothing about
    // starting.
    Prefs().DeleteKey(Controller::kSoapPopupShownKey);
    Prefs().DeleteKey(Controller::kSoapButtonKey);
    PlayfabProfile::Instance().SaveCustomParams(Controller::kSoapParam, "0");
    Reach(c.level);
    Enter(c.arrival);
    // The arrival prints as its enum number: "level 17, arrival 1" is the first return from a
    // level.
    const std::string name =
        fmt::format("level {}, arrival {}", c.level, static_cast<int>(c.arrival));
    EXPECT_EQ(Shown("SpecialOfferPopup") != nullptr, c.offered) << name;
    EXPECT_EQ(Shown("CatAndBubble/Cat") != nullptr, c.offered) << name << ": the mascot";
    EXPECT_EQ(IsOn("AdventurerPackButton"), c.offered) << name;
    EXPECT_EQ(Prefs().GetInt(Controller::kSoapButtonKey, 0), c.offered ? 1 : 0) << name;
    Leave();
  }
  EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

// Once started, the offer runs on the device's clock, whatever the restarts in between.
TEST_F(SpecialOffers, TheAdventurerPackRunsSeventyTwoHoursAcrossRestarts) {
  // Puts local time three hours away from UTC. If the end were stored in one and compared in the
  // other, the time left would be three hours out and the cases below would fail.
  Clock().utcOffsetSeconds = 3 * 3600;
  Reach(17);
  Enter(Arrival::FirstFromLevel);
  ASSERT_NE(Shown("SpecialOfferPopup"), nullptr);
  EXPECT_EQ(TextOf("SOAPDays2"), Localized("amountDays", 3)) << "on the popup";
  Leave();

  const struct {
    const char* name;
    // Written as 72 h less the time left, which gives 19 h, 45 h and 52 h after the start.
    seconds sinceStart;
    const char* daysKey;  // null: the countdown runs
    int days;
  } cases[] = {
      {"2 days 5 hours left", 72h - (48h + 5h), "amountDays", 2},
      {"1 day 3 hours left", 72h - (24h + 3h), "amountDay", 1},
      {"20 hours left", 72h - 20h, nullptr, 0},
  };
  seconds elapsed{};
  for (const auto& c : cases) {
    // Restart gets the time since the previous restart, not since the start: 19 h, then 45 - 19 =
    // 26 h, then 52 - 45 = 7 h.
    Restart((c.sinceStart - elapsed).count());
    elapsed = c.sinceStart;
    // The scenes are registered and the custom parameters read again before the menu loads, as
    // after a real launch.
    Register();
    PlayfabProfile::Instance().InitCustomParams();
    Reach(17);
    Enter(Arrival::FromStartUp);
    ASSERT_NE(Shown("AdventurerPackButton"), nullptr) << c.name;
    if (c.daysKey) {
      EXPECT_EQ(TextOf("SOAPDays"), Localized(c.daysKey, c.days)) << c.name;
      EXPECT_EQ(Shown("SOAPCounter"), nullptr) << c.name;
    } else {
      EXPECT_EQ(Shown("SOAPDays"), nullptr) << c.name;
      // The countdown is refreshed once a game second, so 1.5 s covers at least one refresh. By
      // then 20 hours have become 19:59 and some seconds, hence the 19 below.
      RunFor(1.5f);
      EXPECT_THAT(TextOf("SOAPCounter"), testing::HasSubstr("19")) << c.name;
    }
    EXPECT_EQ(Shown("SpecialOfferPopup"), nullptr) << c.name << ": the popup came once";
    Leave();
  }
}

// The device's clock runs with the game here, and the countdown looks at it once a game second.
TEST_F(SpecialOffers, TheAdventurerPackEndsTwoSecondsBeforeItsEnd) {
  Reach(17);
  Enter(Arrival::FirstFromLevel);
  Leave();
  // Game time counts too: the rest of the first visit, the half second in Leave and the 2 s of the
  // next Enter take at most 4.5 s of the 8, so at least 3.5 s remain when the loop starts.
  Clock().Advance((72h - 8s).count());
  Controller& events = Enter(Arrival::FromStartUp);
  ASSERT_TRUE(IsOn("AdventurerPackButton"));
  // The second condition bounds the loop. If the button never went away, the loop would stop at
  // the expiry time and the check for more than 1 s left would fail, instead of the test hanging.
  while (IsOn("AdventurerPackButton") && LocalNow() < events.expiryTimeSOAP) {
    EXPECT_EQ(Param(), "0");
    Tick();
  }
  // With one look a second, the first look that finds 2 s or less falls between 1 and 2 s before
  // the end: looks at 3.4, 2.4 and 1.4 s end the offer at 1.4.
  const TimeSpan left = events.expiryTimeSOAP - LocalNow();
  EXPECT_LE(left, 2s);
  EXPECT_GT(left, 1s) << "ended within a second of 2 s before its end";
  EXPECT_EQ(Param(), "1");
  // The default of -1 tells a 0 that was written from a key that was never set.
  EXPECT_EQ(Prefs().GetInt(Controller::kSoapButtonKey, -1), 0);
  EXPECT_EQ(Prefs().GetInt(Controller::kSoapPopupShownKey, -1), 1);
  EXPECT_FALSE(events.CanShowSpecialOfferPopup());
}

// The expected lines are built from the localized words, so just the numbers and the size tags are
// fixed: the percentage stands at full size and the word after it at 70%.
TEST_F(SpecialOffers, TheAdventurerPacksLinesFollowTheLanguage) {
  Reach(17);
  Enter(Arrival::FirstFromLevel);
  EXPECT_EQ(TextOf("SpecialOfferPopup/Pack1/MoreBadge/More"),
            "<size=100%>100% <size=70%>" + Localized("more"));
  EXPECT_EQ(TextOf("SpecialOfferPopup/Pack3/MoreBadge/More"),
            "<size=100%>200% <size=70%>" + Localized("more"));
  EXPECT_EQ(TextOf("SpecialOfferPopup/Pack3/Goods/UnlimitedLives/Count"),
            "1" + Localized("Hours_Short"));
  EXPECT_EQ(TextOf("SpecialOfferPopup/Title"), Localized("shopAdventurerPack"));
}

// The two offers' titles and cat day's half-off sign fit in every language.
TEST_F(SpecialOffers, TheOffersTitlesAndSignsFitInEveryLanguage) {
  // Each row brings up one popup: level 17 is too low for cat day, and an arrival from start-up
  // does not open the adventurer pack, even at 34.
  const struct {
    int level;
    Arrival arrival;
    std::vector<const char*> texts;
  } offers[] = {
      {17, Arrival::FirstFromLevel, {"SpecialOfferPopup/Ribbon/Title"}},
      {34, Arrival::FromStartUp, {"CatDayPopup/Ribbon/Title", "CatDayPopup/Body/HalfOff/Label"}},
  };
  for (const char* language : {"en", "tr", "de", "fr", "pt", "es", "it", "ru", "jp", "kr", "ch"}) {
    // Changed before Enter, so that the menu is built in the language under test.
    LocalizationManager::Instance().ChangeLanguage(language);
    for (const auto& offer : offers) {
      Reach(offer.level);
      SwitchCatDayOn(48h);
      Enter(offer.arrival);
      for (const char* path : offer.texts) {
        const Node* shown = Shown(path);
        ASSERT_NE(shown, nullptr) << language << ": " << path;
        const Text& text = shown->Require<Text>();
        EXPECT_TRUE(text.Layout().fits) << language << ": " << text.PlainText();
      }
      Leave();
    }
  }
}

// With the list gone the offer counts as ended, so even level 17 on a first return, which
// otherwise starts it, starts nothing. HasKey shows that the button's key was not written at all,
// not even as 0.
TEST_F(SpecialOffers, AMissingParameterListReadsAsEnded) {
  PlayfabProfile::Instance().stringParams.customString.clear();
  EXPECT_EQ(Param(), "1");
  Reach(17);
  Enter(Arrival::FirstFromLevel);
  EXPECT_EQ(Shown("SpecialOfferPopup"), nullptr);
  EXPECT_FALSE(Prefs().HasKey(Controller::kSoapButtonKey)) << "never started";
}

// Level 5, an ended offer and an arrival from start-up would each keep the pack away. The cheat
// overrides all three, and the button is looked for on the next visit.
TEST_F(SpecialOffers, TheCheatStartsAFiveMinuteOfferForTheNextVisit) {
  Reach(5);
  PlayfabProfile::Instance().SaveCustomParams(Controller::kSoapParam, "1");
  Enter(Arrival::FromStartUp);
  CheatsMainMenu::Of(*TheWorld().FindScene(scenes::kMainMenu)).StartShortAdventurerPack();
  EXPECT_EQ(Param(), "0");
  EXPECT_EQ(Prefs().GetInt(Controller::kSoapPopupShownKey, -1), 0);
  Leave();
  Enter(Arrival::FromStartUp);
  ASSERT_NE(Shown("AdventurerPackButton"), nullptr);
  EXPECT_EQ(Shown("SOAPDays"), nullptr) << "under a day: the countdown";
  RunFor(1.5f);
  // A few seconds of the five minutes have passed, so the countdown reads four minutes and some
  // seconds.
  EXPECT_THAT(TextOf("SOAPCounter"), testing::HasSubstr("04"));
}

// Each hidden case breaks a single condition of the one shown case, which is level 34, switched
// on, 48 h left and not bought.
TEST_F(SpecialOffers, CatDayNeedsItsLevelTheServersSwitchAndItsClock) {
  const struct {
    const char* name;
    int level;
    int switchedOn;
    hours left;
    bool bought;
    bool shown;
  } cases[] = {
      {"at 33", 33, 1, 48h, false, false},        {"above 33", 34, 1, 48h, false, true},
      {"switched off", 34, 0, 48h, false, false}, {"past its end", 34, 1, -1h, false, false},
      {"bought", 34, 1, 48h, true, false},
  };
  for (const auto& c : cases) {
    Reach(c.level);
    if (c.bought) {
      Prefs().SetInt(Controller::kCatDayBoughtKey, 1);
    } else {
      Prefs().DeleteKey(Controller::kCatDayBoughtKey);
    }
    SwitchCatDayOn(c.left);
    // Must follow SwitchCatDayOn, which sets the switch to 1.
    PlayfabProfile::Instance().isCatOfferActive = c.switchedOn;
    Enter(Arrival::FromStartUp);
    EXPECT_EQ(IsOn("CatDayButton"), c.shown) << c.name;
    EXPECT_EQ(Shown("CatDayPopup") != nullptr, c.shown) << c.name;
    // An unbought case deletes the key before entering, yet 0 is expected and not the default -1:
    // entering the menu writes it, even when cat day is not shown.
    EXPECT_EQ(Prefs().GetInt(Controller::kCatDayBoughtKey, -1), c.bought ? 1 : 0) << c.name;
    Leave();
  }
}

TEST_F(SpecialOffers, CatDaysTimeIsInDaysUntilItsLastDay) {
  Reach(34);
  const struct {
    const char* name;
    TimeSpan left;
    std::string expected;
  } cases[] = {
      {"1 day 4 hours", 28h, Localized("amountDays", 1)},
      {"5 hours", 5h + 3min + 9s, "05:03"},
  };
  for (const auto& c : cases) {
    SwitchCatDayOn(c.left);
    Enter(Arrival::LaterFromLevel);
    EXPECT_THAT(TextOf("CatDayRemaining"), testing::HasSubstr(c.expected)) << c.name;
    EXPECT_EQ(Shown("CatDayPopup"), nullptr) << c.name << ": only at a first arrival";
    Leave();
  }
}

// A close by the player runs the next entry in the queue, while a close with `false`, as after a
// purchase, leaves the queue where it is.
TEST_F(SpecialOffers, ClosingAPopupMovesTheQueueOnOnce) {
  enum Close { kButton, kBackKey, kAfterPurchase };
  const struct {
    Close close;
    int expectedRuns;
  } cases[] = {{kButton, 1}, {kBackKey, 1}, {kAfterPurchase, 0}};
  for (const auto& c : cases) {
    for (const bool catDay : {false, true}) {
      Prefs().DeleteKey(Controller::kSoapPopupShownKey);
      Prefs().DeleteKey(Controller::kCatDayBoughtKey);
      // Ends the adventurer pack in cat day's round, so that the popup under test is the one that
      // opens.
      PlayfabProfile::Instance().SaveCustomParams(Controller::kSoapParam, catDay ? "1" : "0");
      PlayfabProfile::Instance().isCatOfferActive = catDay ? 1 : 0;
      SwitchCatDayOn(48h);
      // Repeated because SwitchCatDayOn has just set the switch to 1, also in the adventurer
      // pack's round.
      PlayfabProfile::Instance().isCatOfferActive = catDay ? 1 : 0;
      Reach(40);
      Controller& events = Enter(Arrival::FirstFromLevel);
      const char* popup = catDay ? "CatDayPopup" : "SpecialOfferPopup";
      ASSERT_NE(Shown(popup), nullptr) << popup;
      int runs = 0;
      PopupHost& host = PopupHost::Of(events.GetNode());
      // Two entries, because with one in the queue a close that moved it on twice would still
      // count a single run.
      for (int i = 0; i < 2; ++i) host.Enqueue(events, [&runs] { ++runs; });
      RunFor(1.5f);  // until the menu takes taps
      switch (c.close) {
        case kButton:
          Tap(fmt::format("{}/CloseButton", popup));
          break;
        case kBackKey:
          PressBack();
          break;
        case kAfterPurchase:
          if (catDay) {
            events.CloseCatDayPopup(false);
          } else {
            events.CloseSpecialOfferAdventurerPackPopup(false);
          }
          break;
      }
      RunFor(0.2f);
      PressBack();  // a second close, as the first plays, changes nothing
      RunFor(2);
      EXPECT_EQ(Shown(popup), nullptr) << popup << " " << c.close;
      EXPECT_EQ(Shown("CatAndBubble/Cat"), nullptr) << popup << " " << c.close;
      EXPECT_EQ(runs, c.expectedRuns) << popup << " " << c.close;
      Leave();
    }
  }
}

TEST_F(SpecialOffers, ABoughtOfferEndsForGood) {
  Reach(40);
  SwitchCatDayOn(48h);
  Controller& events = Enter(Arrival::FirstFromLevel);
  ASSERT_TRUE(IsOn("AdventurerPackButton"));
  ASSERT_TRUE(IsOn("CatDayButton"));
  events.DisableSOAP();
  events.DisableCatDay();
  EXPECT_FALSE(IsOn("AdventurerPackButton"));
  EXPECT_FALSE(IsOn("CatDayButton"));
  Leave();
  Restart();
  Register();
  PlayfabProfile::Instance().InitCustomParams();
  // The server still offers cat day, and the level and the arrival suit both offers, so what was
  // stored when they were disabled is the one thing that keeps them away after the restart.
  SwitchCatDayOn(48h);
  Reach(40);
  Enter(Arrival::FirstFromLevel);
  // Gives a popup that is slow to come the time to appear before the checks that nothing is shown.
  RunFor(2);
  for (const char* gone : {"AdventurerPackButton", "CatDayButton"})
    EXPECT_FALSE(IsOn(gone)) << gone;
  for (const char* gone : {"SpecialOfferPopup", "CatDayPopup"})
    EXPECT_EQ(Shown(gone), nullptr) << gone;
}

}  // namespace
}  // namespace mv
