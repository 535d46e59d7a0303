// The kitty bank's popup on the main menu: what it offers at each milestone, its clock, its greyed
// button, and a purchase through the stand-in store and a real server that breaks the bank.

#include "events/kitty_bank/kitty_bank_popup.h"

#include <ranges>
#include <regex>

#include "backend/online_game.h"
#include "backend/store/test_store.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/image.h"
#include "events/kitty_bank/kitty_bank_whole_image.h"
#include "events/model/kitty_bank_event.h"
#include "events/model/timed_events.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/screens/scene_hand_over.h"
#include "foundation/screens/scene_names.h"
#include "foundation/time/mv_time_manager.h"
#include "level_flow/match3_scene_game_event_controller.h"
#include "menu_pages/bank/mv_bank.h"
#include "menu_pages/bank/mv_purchase_success_screen.h"
#include "shell/main_menu/events/animate_event_buttons.h"
#include "shell/main_menu/events/kitty_bank_symbol.h"
#include "shell/main_menu/events/main_menu_event_controller.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "support/menu_taps.h"
#include "support/no_timed_events.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

using namespace std::chrono;
using Kind = InputEvent::Kind;

class KittyBankPopupTest : public OnlineGame {
 protected:
  KittyBankPopupTest() {
    NoTimedEvents();
    platform.store = std::make_unique<TestStore>();
    platform.settings.store = StoreSupply::Buys;
    PlayerDataManager::Instance().SetPlayerLevel(45, false);
    StartUp();
    TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
    TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
  }

  /// A bank holding `gems` that closes `left` from now on the server's clock, stored as the level
  /// leaves it; the scheduler would have put it in the running list.
  static void RunningBank(int gems, seconds left = hours(50)) {
    const DateTime now = MVTimeManager::Instance().GetServerTime();
    PlayerDataManager& player = PlayerDataManager::Instance();
    player.currentEvent = {MVGameEvent{.eventType = KittyBankEvent::kType,
                                       .startTime = now - hours(1),
                                       .endTime = now + left,
                                       .currentProgress = gems,
                                       .progressCaps = {1250, 1450, 2000}}};
    player.SaveKittyBankEvent(gems);
  }

  /// The menu, with the bank's popup due from a level that passed a milestone.
  MainMenuPopupController& Enter(bool popupDue = true) {
    TimedEvents::Instance().kittyBank.canShowKittyBank = popupDue;
    PlayfabProfile::Instance().gemGiftAmount = 0;
    PlayfabProfile::Instance().SaveCustomParams(MainMenuEventController::kSoapParam, "1");
    TheSceneHandOver().comesFromGameSceneFirstTime = 1;
    TheWorld().LoadScene(scenes::kMainMenu);
    RunInRealTime(3);
    return *MainMenuSceneController::Current()->mmpcRef;
  }

  /// The bank of 1960 gems bought from its popup, its grant held back while a level starts.
  void BuyWhileTheGrantIsHeldThenStartALevel() {
    MainMenuPopupController::EndOffersOfUnclaimedPurchases();
    RunningBank(1960);
    Enter();
    ASSERT_TRUE(Shown(KittyBankPopup::kNodeName));
    network->withheldPath = api::FunctionPath("GrantPurchase");
    TapOn(In("Buy"));
    TickUntil([] { return Purchases::Instance().IsWaitingForServer(); }, "the store's sale");
    TheWorld().LoadScene(scenes::kLevel);
    RunFor(1);
  }

  /// Lets the held grant through and waits until it has taken the bank.
  void LandTheHeldGrant() {
    network->withheldPath.clear();
    network->SendWithheld();
    TickUntil(
        [] {
          return MVGameEventLocalDatas::Load().kittyBankCollectedGem == KittyBankEvent::kTaken;
        },
        "the late grant");
  }

  static Node* Find(std::string_view name) {
    const Node* scene = TheWorld().FindScene(scenes::kMainMenu);
    return scene ? scene->Find(name) : nullptr;
  }
  static bool Shown(std::string_view name) {
    const Node* node = Find(name);
    return node && node->IsActiveInHierarchy();
  }
  static Node& Popup() { return *Find(KittyBankPopup::kNodeName); }
  /// A node of the popup, by names down from it: "Offer/Gems".
  static Node& In(std::string_view path) {
    Node* node = &Popup();
    for (const auto part : std::views::split(path, '/')) {
      node = node->Find(std::string_view(part.begin(), part.end()));
      if (!node) throw std::runtime_error("no " + std::string(path));
    }
    return *node;
  }
  static bool PopupShows(std::string_view path) { return In(path).IsActiveInHierarchy(); }
  static std::string TextOf(std::string_view path) { return In(path).Require<Text>().PlainText(); }
  void TapOn(Node& node) {
    const Vec2 at = ScreenRect(node).Center();
    TheEngine().input.Push({Kind::PointerDown, at, {}});
    Tick();
    TheEngine().input.Push({Kind::PointerUp, at, {}});
    Tick();
  }
};

TEST_F(KittyBankPopupTest, ItOffersTwentyThirtyAndFiftyPercentAtItsMilestones) {
  const struct {
    int gems;
    const char* offer;
    const char* discount;  // empty: no discount shown
    bool buys;
    std::array<bool, 3> marks;
    float fill;
  } cases[] = {
      {1249, "-", "", false, {true, true, true}, 318.42f},
      {1250, "1250", "20%", true, {false, true, true}, 320},
      {1450, "1450", "30%", true, {false, false, true}, 508},
      {2000, "2000", "50%", true, {false, false, false}, 728},
  };
  for (const auto& c : cases) {
    RunningBank(c.gems);
    Enter();
    ASSERT_TRUE(Shown(KittyBankPopup::kNodeName)) << c.gems;
    EXPECT_EQ(TextOf("Offer/Gems"), c.offer) << c.gems;
    EXPECT_EQ(PopupShows("Discount"), *c.discount != 0) << c.gems;
    if (*c.discount) {
      EXPECT_EQ(TextOf("Discount/Value"), c.discount) << c.gems;
    }
    EXPECT_EQ(PopupShows("Buy"), c.buys) << c.gems;
    EXPECT_EQ(PopupShows("Passive"), !c.buys) << c.gems;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(PopupShows("Milestone" + std::to_string(i + 1)), c.marks[i]) << c.gems << " " << i;
    }
    EXPECT_NEAR(RectOf(In("Fill")).SizeDelta().x, c.fill, 0.01f) << c.gems;
    EXPECT_EQ(PopupShows("Full"), c.gems >= 2000) << c.gems;
    EXPECT_EQ(PopupShows("Bar/Count"), c.gems < 2000) << c.gems;
  }
  EXPECT_THAT(errors.Take(), ::testing::IsEmpty());
}

// Each mark stands where the fill ends as the bank reaches its milestone; the gems under them stand
// on tags apart from one another, and the count on the fill keeps to the fill, clear of the marks.
TEST_F(KittyBankPopupTest, ItsMarksStandWhereTheFillEndsAndNeitherTheirGemsNorTheCountCollide) {
  RunningBank(1300);
  Enter();
  ASSERT_TRUE(Shown(KittyBankPopup::kNodeName));
  KittyBankPopup& popup = Popup().Require<KittyBankPopup>();
  const auto world = [](const Node& node) { return RectOf(node).WorldRect(); };
  const auto fillAt = [&](int gems) {
    popup._collectedGem = gems;
    popup.ArrangeFillLocationAndMilestones();
    Tick();
    return world(In("Fill"));
  };
  const char* places[] = {"Milestone1Place", "Milestone2Place", "Milestone3Place"};
  const int milestones[] = {1250, 1450, 2000};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(fillAt(milestones[i]).max.x, world(In(places[i])).Center().x, 0.01f)
        << milestones[i];
  }

  fillAt(1300);
  const Rect bar = world(In("Bar"));
  std::vector<Rect> tags;
  for (int i = 0; i < 3; ++i) {
    Node& tag = *In(places[i]).Find("Tag");
    const Text& gems = tag.Find("Gems")->Require<Text>();
    const Rect box = world(tag);
    EXPECT_NEAR(box.Center().x, world(In(places[i])).Center().x, 0.01f) << milestones[i];
    EXPECT_LT(box.Center().y, bar.min.y) << milestones[i] << ": under the bar";
    EXPECT_EQ(gems.PlainText(), std::to_string(milestones[i]));
    EXPECT_TRUE(gems.Layout().fits) << milestones[i];
    EXPECT_FLOAT_EQ(gems.Layout().fontSize, gems.format->fontSize)
        << milestones[i] << ": at full size";
    if (!tags.empty()) {
      EXPECT_GT(box.min.x, tags.back().max.x) << milestones[i];
    }
    tags.push_back(box);
  }

  for (const int gems : {1, 600, 1199, 1300, 1449, 1999}) {
    const Rect fill = fillAt(gems);
    const Text& count = In("Bar/Count").Require<Text>();
    const Rect bounds = count.Layout().bounds;
    const float left = count.GetNode().LocalToWorld(bounds.min).x;
    const float right = count.GetNode().LocalToWorld(bounds.max).x;
    if (gems >= 100) {
      EXPECT_GE(left, fill.min.x) << gems << ": on the fill";
      EXPECT_LE(right, fill.max.x) << gems << ": on the fill";
    }
    for (const char* mark : {"Milestone1", "Milestone2", "Milestone3"}) {
      if (!PopupShows(mark)) continue;
      const Rect star = world(In(mark));
      EXPECT_TRUE(right < star.min.x || left > star.max.x) << gems << " " << mark;
    }
  }
}

TEST_F(KittyBankPopupTest, ItsClockCountsDaysThenTicksAndStopsAtNothingLeft) {
  EXPECT_EQ(KittyBankPopup::DaysCaption(hours(27)), Localized("amountDay", 1));
  EXPECT_EQ(KittyBankPopup::DaysCaption(hours(48)), Localized("amountDays", 2));
  RunningBank(600, hours(9) + minutes(5) + seconds(6));
  Enter();
  ASSERT_TRUE(Shown(KittyBankPopup::kNodeName));
  EXPECT_FALSE(PopupShows("Clock/Days"));
  EXPECT_EQ(TextOf("Clock/Counter"), "09:05:03");  // the menu's three seconds of start
  Clock().Advance(10 * 3600);
  RunFor(0.2f);
  EXPECT_EQ(TextOf("Clock/Counter"), "00:00:00");
  // The greyed button tells what is missing to the first offer, and fades it away again.
  EXPECT_EQ(TextOf("Passive/Missing"),
            ReplaceAll(Localized("kittyBankPassiveDesc"), "{value}", "650"));
  Text& missing = In("Passive/Missing").Require<Text>();
  TapOn(In("Passive"));
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(missing.color->a, 1);
  RunFor(2.1f);
  EXPECT_FLOAT_EQ(missing.color->a, 0);
}

TEST_F(KittyBankPopupTest, BuyingItBreaksTheBankHidesItsSymbolAndMarksItTakenWithTheCredit) {
  RunningBank(1450);
  MainMenuPopupController& popups = Enter();
  ASSERT_TRUE(Shown(KittyBankPopup::kNodeName));
  ASSERT_TRUE(Shown(KittyBankSymbol::kNodeName));
  int next = 0;
  popups.host->Enqueue(Scene(), [&] { ++next; });
  const int gems = ServerGems();

  TapOn(In("Buy"));
  TapOn(In("Buy"));  // a second tap while the first is on its way buys nothing more
  TickUntil([] { return MVGameEventLocalDatas::Load().kittyBankCollectedGem == -1; }, "the grant");
  EXPECT_FALSE(Shown(KittyBankSymbol::kNodeName));
  EXPECT_EQ(PlayerDataManager::Instance().GetGameEventByType(KittyBankEvent::kType).currentProgress,
            KittyBankEvent::kTaken);
  // The reward screen breaks the bank open.
  RunFor(1.5f);
  ASSERT_TRUE(MVBank::MainMenuBank() && MVBank::MainMenuBank()->successScreen);
  KittyBankWholeImage* breaking = MVBank::MainMenuBank()->successScreen->kittyBankImage.Get();
  ASSERT_NE(breaking, nullptr);
  EXPECT_TRUE(breaking->imgKitty->GetNode().IsActiveSelf());
  RunFor(2.5f);
  EXPECT_FALSE(breaking->imgKitty->GetNode().IsActiveSelf());
  EXPECT_TRUE(breaking->imgGem->GetNode().IsActiveSelf());
  EXPECT_FLOAT_EQ(breaking->imgGem->color->a, 1);
  EXPECT_TRUE(breaking->purchaseParticles.front()->IsActiveSelf());

  menu_taps::PassRewardScreens();
  RunInRealTime(2);
  Settle();
  EXPECT_EQ(ServerGems(), gems + 1450);
  EXPECT_EQ(PlayerDataManager::Instance().GetGemCount(), gems + 1450);
  EXPECT_EQ(next, 1);
  EXPECT_FALSE(Shown(KittyBankPopup::kNodeName));

  // Taken: the next visit offers it no more.
  Enter();
  EXPECT_FALSE(Shown(KittyBankPopup::kNodeName));
  EXPECT_FALSE(Shown(KittyBankSymbol::kNodeName));
  EXPECT_THAT(errors.Take(), ::testing::IsEmpty());
}

// The notice of a bank on its way goes as the grant comes, so that the player's next tap is the
// reward screen's.
TEST_F(KittyBankPopupTest, TheNoticeOfABankOnItsWayClosesAsItsGrantComes) {
  RunningBank(1450);
  Enter();
  network->withheldPath = api::FunctionPath("GrantPurchase");
  TapOn(In("Buy"));
  TickUntil([] { return Purchases::Instance().IsWaitingForServer(); }, "the store's sale");
  RunFor(KittyBankPopup::kServerWaitSeconds + 0.5f);
  ASSERT_TRUE(Shown("ShopNoConnectionPopup"));
  LandTheHeldGrant();
  RunFor(0.5f);
  EXPECT_FALSE(Shown("ShopNoConnectionPopup"));
}

// The grant may land once the menu, and the popup with it, is gone: a level started meanwhile.
// The bank is taken all the same, so that the next won level puts no gems back into it.
TEST_F(KittyBankPopupTest, ABankWhoseGrantLandsAfterItsPopupIsGoneStaysTakenAfterAWin) {
  BuyWhileTheGrantIsHeldThenStartALevel();
  LandTheHeldGrant();

  // The level that is won next, 50 gems from the filled bank.
  auto& level = Scene().AddChild("Level").Add<BasicMatch3::Match3SceneGameEventController>();
  level.InitKittyBankEvent();
  level.ProggressKittyBank();
  EXPECT_EQ(MVGameEventLocalDatas::Load().kittyBankCollectedGem, KittyBankEvent::kTaken);
  EXPECT_EQ(PlayerDataManager::Instance().GetGameEventByType(KittyBankEvent::kType).currentProgress,
            KittyBankEvent::kTaken);
  EXPECT_FALSE(TimedEvents::Instance().kittyBank.canShowKittyBank)
      << "the summary would say a bigger discount is there";
  Enter();
  EXPECT_FALSE(Shown(KittyBankPopup::kNodeName));
  EXPECT_FALSE(Shown(KittyBankSymbol::kNodeName));
}

// A bank whose grant is late is bought all the same: the popup of a later visit sells no second
// one, and the one grant pays the bank once.
TEST_F(KittyBankPopupTest, ABankOnItsWayFromAnEarlierVisitSellsNoSecondOne) {
  MainMenuPopupController::EndOffersOfUnclaimedPurchases();
  RunningBank(1450);
  Enter();
  const int gems = PlayerDataManager::Instance().GetGemCount();
  network->withheldPath = api::FunctionPath("GrantPurchase");
  TapOn(In("Buy"));
  TickUntil([] { return Purchases::Instance().IsWaitingForServer(); }, "the store's sale");
  Enter();
  ASSERT_TRUE(Shown(KittyBankPopup::kNodeName));
  TapOn(In("Buy"));
  RunInRealTime(2);
  EXPECT_EQ(platform.store->Unacknowledged().size(), 1u) << "a second bank was sold";
  LandTheHeldGrant();
  // The grant took the bank under the open popup, which sells it no more.
  if (Shown(KittyBankPopup::kNodeName)) TapOn(In("Buy"));
  RunInRealTime(2);
  Settle();
  EXPECT_EQ(ServerGems(), gems + 1450);
}

// The player may close the popup once told that the bank comes later, and that close moved the
// queue on; the late grant's reward screen leaves the queue where it is.
TEST_F(KittyBankPopupTest, AGrantAfterItsPopupWasClosedLeavesTheQueueWhereItIs) {
  RunningBank(1450);
  MainMenuPopupController& popups = Enter();
  int first = 0, second = 0;
  popups.host->Enqueue(Scene(), [&] { ++first; });
  popups.host->Enqueue(Scene(), [&] { ++second; });
  network->withheldPath = api::FunctionPath("GrantPurchase");
  TapOn(In("Buy"));
  TickUntil([] { return Purchases::Instance().IsWaitingForServer(); }, "the store's sale");
  RunFor(KittyBankPopup::kServerWaitSeconds + 0.5f);
  ASSERT_TRUE(Shown("ShopNoConnectionPopup"));
  TapOn(*Find("ShopNoConnectionPopup")->Find("Ok"));
  RunFor(1);
  popups.HideKittyBankPopup();
  RunFor(1);
  EXPECT_EQ(first, 1);

  LandTheHeldGrant();
  menu_taps::PassRewardScreens();
  RunInRealTime(2);
  EXPECT_EQ(second, 0) << "the queue moved on twice for one popup";
}

// A level that read the bank as it started, before the grant took it, still puts nothing back.
TEST_F(KittyBankPopupTest, ABankTakenWhileALevelPlaysStaysTakenWhenThatLevelIsWon) {
  BuyWhileTheGrantIsHeldThenStartALevel();
  auto& level = Scene().AddChild("Level").Add<BasicMatch3::Match3SceneGameEventController>();
  level.InitKittyBankEvent();
  LandTheHeldGrant();

  level.ProggressKittyBank();
  EXPECT_EQ(MVGameEventLocalDatas::Load().kittyBankCollectedGem, KittyBankEvent::kTaken);
  EXPECT_EQ(PlayerDataManager::Instance().GetGameEventByType(KittyBankEvent::kType).currentProgress,
            KittyBankEvent::kTaken);
  EXPECT_FALSE(TimedEvents::Instance().kittyBank.canShowKittyBank);
}

TEST_F(KittyBankPopupTest, TheSymbolShowsFromNothingTo2100GemsAndOpensThePopup) {
  const struct {
    int gems;
    bool shown;
  } cases[] = {{0, true}, {2100, true}, {2101, false}, {-1, false}};
  for (const auto& c : cases) {
    RunningBank(c.gems);
    Enter(/*popupDue=*/false);
    EXPECT_EQ(Shown(KittyBankSymbol::kNodeName), c.shown) << c.gems;
    EXPECT_FALSE(Shown(KittyBankPopup::kNodeName)) << c.gems;
  }
  RunningBank(300);
  Enter(false);
  RunFor(1);
  TapOn(*Find(KittyBankSymbol::kNodeName));
  RunFor(1.2f);
  EXPECT_TRUE(Shown(KittyBankPopup::kNodeName));
}

TEST_F(KittyBankPopupTest, TheSymbolCallsForAttentionFiveSecondsInUntilItIsTapped) {
  RunningBank(300);
  Enter(false);
  const auto wiggles = [] {
    const Node* symbol = Find(KittyBankSymbol::kNodeName);
    const auto* wiggle = symbol ? symbol->Get<AttentionWiggle>() : nullptr;
    return wiggle && wiggle->IsPlaying();
  };
  RunFor(1.5f);
  EXPECT_FALSE(wiggles());
  RunFor(1);
  EXPECT_TRUE(wiggles());
  TapOn(*Find(KittyBankSymbol::kNodeName));
  RunFor(0.1f);
  EXPECT_FALSE(wiggles());
  EXPECT_EQ(Prefs().GetInt(KittyBankSymbol::kAttentionKey), 0);
  // A later visit leaves it still.
  Enter(false);
  RunFor(3);
  EXPECT_FALSE(wiggles());
}

TEST_F(KittyBankPopupTest, TheSymbolsCountdownTicksInTheLastDayAndStopsAtNothingLeft) {
  const struct {
    seconds left;
    std::string caption;
  } cases[] = {
      {hours(2 * 24 + 5), Localized("amountDays", 2)},
      // One day left reads in the singular, as on the popup.
      {hours(24 + 3), Localized("amountDay", 1)},
      {hours(5), "05:00:00"},
      {seconds(9), "00:00:09"},
      {-seconds(30), "00:00:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(std::regex_replace(KittyBankSymbol::Caption(c.left), std::regex("<[^>]*>"), ""),
              c.caption);
  }
  RunningBank(600, seconds(5));
  Enter(false);
  Text& timer = Find(KittyBankSymbol::kNodeName)->Find("Timer")->Require<Text>();
  EXPECT_TRUE(timer.GetNode().IsActiveSelf());
  EXPECT_EQ(timer.PlainText(), "00:00:02");
  RunFor(3);
  EXPECT_EQ(timer.PlainText(), "00:00:00");
}

// A late grant that the server refuses ends the purchase: its notice takes the place of the one
// that said the bank would come.
TEST_F(KittyBankPopupTest, ARefusedLateGrantsNoticeTakesThePlaceOfTheOneThatSaidItWouldCome) {
  RunningBank(1450);
  Enter();
  network->withheldPath = api::FunctionPath("GrantPurchase");
  TapOn(In("Buy"));
  TickUntil([] { return Purchases::Instance().IsWaitingForServer(); }, "the store's sale");
  RunFor(KittyBankPopup::kServerWaitSeconds + 0.5f);
  ASSERT_THAT(menu_taps::NoticesShown(),
              ::testing::ElementsAre(Localized("seasonalOffer_Waiting")));
  network->withheldPath.clear();
  network->RefuseWithheld();
  TickUntil([] { return !Purchases::Instance().IsWaitingForServer(); }, "the refusal");
  RunFor(1);
  EXPECT_THAT(menu_taps::NoticesShown(), ::testing::ElementsAre(Localized("seasonalOffer_Failed")));
}

}  // namespace
}  // namespace mv
