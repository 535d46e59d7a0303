// The seasonal offer on the main menu: its gate, its button's countdown, and what the menu does
// once a purchase made from one of its offers has been paid out.

#include <ranges>

#include "backend/playfab_profile.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "events/model/kitty_bank_event.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/screens/scene_hand_over.h"
#include "foundation/screens/scene_names.h"
#include "foundation/time/mv_time_manager.h"
#include "foundation/widgets/buttons.h"
#include "menu_pages/bank/mv_bank.h"
#include "shell/main_menu/events/halloween_symbol.h"
#include "shell/main_menu/events/main_menu_event_controller.h"
#include "shell/main_menu/main_menu_hide_hud.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "support/game_fixture.h"
#include "support/menu_taps.h"
#include "support/no_timed_events.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

using namespace std::chrono;
using Kind = InputEvent::Kind;

// The purchase of the offer stores 1 under this key and an absent key counts as not bought, so a
// case can start from absent, 0 or 1.
constexpr std::string_view kBoughtKey = MainMenuPopupController::_currentSpecialOffer;

// A case goes through Fresh, then any stored flag it needs, then Offer, then Enter. Several cases
// run in one test and share its stored state, so Fresh has to come first to drop what the case
// before it left behind.
class SeasonalOffer : public GameTest {
 protected:
  SeasonalOffer() { RegisterScenes(); }

  static void RegisterScenes() {
    TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
    TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
  }

  static PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
  static DateTime ServerNow() { return MVTimeManager::Instance().GetServerTime(); }

  /// The offer switched on, `left` before its end, for a player at `level` back from `returns`
  /// levels.
  static void Offer(int level, TimeSpan left = hours(24 * 5), int returns = 2, int flag = 1) {
    Player().SetPlayerLevel(level, false);
    Player().hasWonLastGame = false;
    PlayfabProfile::Instance().isBlackFridayOfferActive = flag;
    // On the server's clock as the menu will read it: with no backend, the menu starts it from
    // the device's.
    MVTimeManager::Instance().SeedFromDevice();
    // The end is a fixed moment, so the time that the menu runs is taken from `left`: with 5 hours
    // given, the timer reads 04:59:57 once Enter has run its three seconds. A negative `left` puts
    // the end in the past.
    PlayfabProfile::Instance().seasonalOfferEnd = ServerNow() + left;
    TheSceneHandOver().comesFromGameSceneFirstTime = returns;
    // The adventurer's pack, which a first return would offer, has ended: it queues nothing.
    PlayfabProfile::Instance().SaveCustomParams(MainMenuEventController::kSoapParam, "1");
  }

  MainMenuPopupController& Enter() {
    // Comes before the load, so that no timed event takes a place in the start-up queue ahead of
    // the offer.
    NoTimedEvents();
    TheWorld().LoadScene(scenes::kMainMenu);
    RunFor(3);
    MainMenuSceneController* menu = MainMenuSceneController::Current();
    if (!menu) throw std::runtime_error("the menu did not load");
    return *menu->mmpcRef;
  }

  static void PassRewardScreens() { menu_taps::PassRewardScreens(); }
  // Null stands for three cases alike: the menu is not loaded, it has no such node, or the node or
  // one of its ancestors is switched off.
  static Node* Shown(std::string_view name) {
    const Node* scene = TheWorld().FindScene(scenes::kMainMenu);
    Node* node = scene ? scene->Find(name) : nullptr;
    return node && node->IsActiveInHierarchy() ? node : nullptr;
  }
  /// Switched on, whether or not the bars that carry it are on show.
  static bool ButtonOn() {
    const Node* scene = TheWorld().FindScene(scenes::kMainMenu);
    const Node* node = scene ? scene->Find(HalloweenSymbol::kNodeName) : nullptr;
    // An open popup hides the bars, so a check through the ancestors would miss a button that is
    // switched on. The "due" case expects both the button and the popup at once.
    return node && node->IsActiveSelf();
  }
  /// A new player, and none of the flags that the offers store.
  static void Fresh() {
    Player().ResetPrefs();
    for (const std::string_view key : {"halloweenBought", "blackFridayBought"})
      Prefs().DeleteKey(key);
    // Back to the 0 that the paid-purchase cases expect of the collected gems; the kitty2 case
    // leaves -1 there.
    Player().SaveKittyBankEvent(0);
  }
  static std::string TimerText() {
    // Needs the button on show, as Shown's result is used without a null check.
    return Shown(HalloweenSymbol::kNodeName)->Find("Timer")->Require<Text>().PlainText();
  }
};

// The cases pin the edges: level 24 has neither button nor popup while 25 has both, and the popup
// comes by itself on the second return, not on the first or third. The button does not depend on
// the returns.
TEST_F(SeasonalOffer, ItsButtonAndPopupFollowTheLevelTheSwitchTheEndAndTheSecondReturn) {
  const struct {
    const char* name;
    int level;
    TimeSpan left;
    int returns;
    int flag;
    // Empty leaves the key absent, which must act like a stored 0.
    std::optional<int> bought;
    bool button;
    bool popup;
  } cases[] = {
      {"due", 25, hours(120), 2, 1, {}, true, true},
      {"below its level", 24, hours(120), 2, 1, {}, false, false},
      {"first return", 25, hours(120), 1, 1, {}, true, false},
      {"third return", 40, hours(120), 3, 1, {}, true, false},
      {"switched off", 25, hours(120), 2, 0, {}, false, false},
      {"bought", 25, hours(120), 2, 1, 1, false, false},
      {"not bought", 25, hours(120), 2, 1, 0, true, true},
      {"past its end", 25, -seconds(1), 2, 1, {}, false, false},
  };
  for (const auto& c : cases) {
    Fresh();
    if (c.bought) Prefs().SetInt(kBoughtKey, *c.bought);
    Offer(c.level, c.left, c.returns, c.flag);
    Enter();
    EXPECT_EQ(ButtonOn(), c.button) << c.name;
    EXPECT_EQ(Shown("HalloweenPopup") != nullptr, c.popup) << c.name;
  }
  EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

TEST_F(SeasonalOffer, ThePopupCoversTheMenuAtOnceAndGrowsWithoutFading) {
  Fresh();
  // A first return opens no popup from the queue, so the test can open and time it itself.
  Offer(30, hours(120), 1);
  MainMenuPopupController& popups = Enter();
  RunFor(2);
  popups.ShowHalloweenPopup();
  Tick();
  EXPECT_EQ(popups.GetNode().Parent()->Children().back().get(), &popups.GetNode()) << "in front";
  RunFor(0.22f);
  const Node* popup = Shown("HalloweenPopup");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Require<CanvasGroup>().alpha, 1) << "it grows, opaque from the start";

  RunFor(1);
  // The scale at rest is measured, since the popup is fitted to the screen and need not stand at
  // 1.
  const float fit = popup->LocalScale().x;
  popups.HidHalloweenPopup();
  RunFor(0.15f);
  EXPECT_FLOAT_EQ(popup->LocalScale().x, fit) << "it waits a fifth of a second before it shrinks";
  // Now 0.55 s after the close: the wait of 0.2 s and the shrinking are both over.
  RunFor(0.4f);
  EXPECT_FALSE(popup->IsActiveSelf());
}

// The counts under the pictures of what the pack holds stand apart and fit, in the language with
// the longest word for the hours as in English.
TEST_F(SeasonalOffer, ThePacksCountsStandApartAndFit) {
  for (const char* language : {"en", "ch"}) {
    Fresh();
    LocalizationManager::Instance().ChangeLanguage(language);
    Offer(30, hours(120), 1);
    MainMenuPopupController& popups = Enter();
    RunFor(2);
    popups.ShowHalloweenPopup();
    RunFor(1.5f);
    const Node* popup = Shown("HalloweenPopup");
    ASSERT_NE(popup, nullptr) << language;
    const Node* contents = popup->Find("Contents");
    ASSERT_NE(contents, nullptr);
    std::vector<Text*> counts;
    for (int i = 0; i < contents->ChildCount(); ++i) {
      // Children of the contents without a count are passed over.
      if (Node* count = contents->Child(i).Find("Count")) counts.push_back(&count->Require<Text>());
    }
    // Without this exact number, a missing count would leave the loops below with less to check
    // and the test would still pass.
    ASSERT_EQ(counts.size(), 5u) << language;
    for (std::size_t i = 0; i < counts.size(); ++i) {
      EXPECT_TRUE(counts[i]->Layout().fits) << language << ": " << counts[i]->PlainText();
      // Starting at i + 1 compares each pair once: ten pairs for five counts.
      for (std::size_t j = i + 1; j < counts.size(); ++j) {
        EXPECT_TRUE(ScreenRect(*counts[i]).Intersection(ScreenRect(*counts[j])).IsEmpty())
            << language << ": " << counts[i]->PlainText() << " / " << counts[j]->PlainText();
      }
    }
    popups.HidHalloweenPopup();
    RunFor(1);
  }
}

TEST_F(SeasonalOffer, AskingStoresTheBoughtFlagAsZeroWhenItIsAbsent) {
  Player().ResetPrefs();
  Offer(24);
  MainMenuPopupController& popups = Enter();
  // Deleted after the menu has loaded, which may have asked already, so that the call below is
  // what puts the key back. At level 24 the answer is no, yet the flag must still be stored.
  Prefs().DeleteKey(kBoughtKey);
  EXPECT_FALSE(popups.CanShowHalloweenPopup());
  // Tells a stored 0 from a key that is absent.
  ASSERT_TRUE(Prefs().HasKey(kBoughtKey));
  EXPECT_EQ(Prefs().GetInt(kBoughtKey), 0);
}

// From 24 hours up the caption gives whole days, rounded down: 53 hours read as 2 days and 47 as
// 1. Below that it is a clock of hours, minutes and seconds.
TEST_F(SeasonalOffer, TheButtonCountsWholeDaysAndTicksThroughTheLastDay) {
  const struct {
    seconds left;
    std::string caption;
  } cases[] = {
      {hours(2 * 24 + 5), ReplaceAll(Localized("amountDays"), "{amount}", "2")},
      {hours(24), ReplaceAll(Localized("amountDay"), "{amount}", "1")},
      {hours(47), ReplaceAll(Localized("amountDay"), "{amount}", "1")},
      {hours(5), "05:00:00"},
      {hours(23) + minutes(59) + seconds(59), "23:59:59"},
      {seconds(9), "00:00:09"},
  };
  for (const auto& c : cases) EXPECT_EQ(HalloweenSymbol::Caption(c.left), c.caption);

  // On the menu, against the server's clock and the end that the title data set.
  Offer(30, hours(5), 1);
  Enter();
  const std::string first = TimerText();
  RunFor(1);
  EXPECT_EQ(first, "04:59:57");  // the three seconds of the menu's start
  EXPECT_EQ(TimerText(), "04:59:56");
  // At its end the offer is off, and its button goes.
  Clock().Advance(5 * 3600);
  // The clock now stands about four seconds past the end; a few frames let the button notice it.
  RunFor(0.1f);
  EXPECT_EQ(Shown(HalloweenSymbol::kNodeName), nullptr);
}

TEST_F(SeasonalOffer, APaidPurchaseEndsTheOfferThatSoldItAndMovesTheQueueOnOnce) {
  const struct {
    const char* product;
    const char* flag;  // the stored flag that becomes 1
    // Also chooses the popup to open: both seasonal products are sold from the same one and share
    // its button.
    bool symbolGoes;
    bool kittyTaken;
  } cases[] = {
      {"bundlepack1", nullptr, false, false},
      {"halloween1", "halloweenBought", true, false},
      {"blackfriday", "blackFridayBought", true, false},
      {"kitty2", nullptr, false, true},
      {"adventurerpack1", nullptr, false, false},
      {"adventurerpack3", nullptr, false, false},
      {"internationalcatdayoffer", nullptr, false, false},
  };
  for (const auto& c : cases) {
    Fresh();
    Offer(30, hours(120), 1);
    MainMenuPopupController& popups = Enter();
    ASSERT_TRUE(ButtonOn()) << c.product;
    // A progress of 3 can be told from both an empty bank and a taken one.
    Player().currentEvent = {MVGameEvent{.eventType = KittyBankEvent::kType, .currentProgress = 3}};
    // The popup that sold it is open, over the hidden bars.
    const std::string_view product = c.product;
    MainMenuEventController& events = *MainMenuSceneController::Current()->mmecRef;
    if (c.symbolGoes) {
      popups.ShowHalloweenPopup();
    } else if (product.starts_with("adventurerpack")) {
      events.ShowSpecialOfferAdventurerPackPopup(false);
    } else if (product == "internationalcatdayoffer") {
      events.ShowCatDayPopup(false);
    } else {
      // These products open no popup here; hiding the bars is enough to check that the payout
      // brings them back.
      popups.mmhhRef->Hide(false);
    }
    RunFor(1);
    // The popup and the hidden bars must be there first, or the checks after the payout would pass
    // without anything having changed.
    ASSERT_EQ(Shown("HalloweenPopup") != nullptr, c.symbolGoes) << c.product;
    ASSERT_TRUE(popups.mmhhRef->IsHidden()) << c.product;
    int first = 0, second = 0;
    // Two entries count the queue's steps: one step runs the first, and a second step for the same
    // purchase would run the other.
    popups.host->Enqueue(Scene(), [&] { ++first; });
    popups.host->Enqueue(Scene(), [&] { ++second; });

    // The payout is reported directly, with no store or server involved.
    popups.ShowPurchaseSuccessPopup(api::ProductNamed(c.product)->product);
    PassRewardScreens();
    RunFor(2);
    EXPECT_EQ(first, 1) << c.product;
    EXPECT_EQ(second, 0) << c.product;
    EXPECT_FALSE(popups.mmhhRef->IsHidden()) << c.product;
    for (const std::string_view key : {"halloweenBought", "blackFridayBought"}) {
      // Both flags are read in every case, so halloween1 must leave blackFridayBought at 0. The
      // null test comes first because a string_view cannot be compared with a null pointer.
      EXPECT_EQ(Prefs().GetInt(key, 0), c.flag && key == c.flag ? 1 : 0) << c.product << " " << key;
    }
    // Products from other offers must leave the seasonal button switched on.
    EXPECT_EQ(!ButtonOn(), c.symbolGoes) << c.product;
    EXPECT_EQ(Shown("HalloweenPopup"), nullptr) << c.product;
    EXPECT_EQ(Player().GetGameEventByType(KittyBankEvent::kType).currentProgress,
              c.kittyTaken ? KittyBankEvent::kTaken : 3)
        << c.product;
    EXPECT_EQ(MVGameEventLocalDatas::Load().kittyBankCollectedGem, c.kittyTaken ? -1 : 0)
        << c.product;
  }
  EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

}  // namespace
}  // namespace mv
