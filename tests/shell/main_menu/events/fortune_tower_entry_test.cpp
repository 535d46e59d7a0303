// The fortune tower's entry from the menu, against the real server with its clock set: 60 gems
// that the server charges, or one video a server day; the bank with too few gems, and the popup's
// contents back after it; a spend the game gave up on, given back when the server charged it.

#include "backend/admost_manager.h"
#include "backend/given_up_spends.h"
#include "backend/online_game.h"
#include "backend/store/test_store.h"
#include "backend/video/test_video.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "foundation/localization/languages.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/screens/scene_names.h"
#include "menu_pages/bank/mv_bank.h"
#include "menu_pages/bank/mv_purchase_success_screen.h"
#include "shell/main_menu/events/main_menu_event_controller.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "support/menu_taps.h"
#include "support/no_timed_events.h"
#include "support/ui_fixture.h"
#include "tower/fortune_tower_scene.h"
#include "tower/fortunes_tower_controller.h"

namespace mv {
namespace {

using menu_taps::NoticesShown;
using menu_taps::Shown;
using menu_taps::Tap;
using MVPopup::PopupType;

constexpr int kStartingGems = api::kNewAccountGems;

class FortuneTowerEntryTest : public OnlineGame {
 protected:
  FortuneTowerEntryTest() {
    NoTimedEvents();
    platform.settings.rewardedVideo = VideoSupply::Watched;
    PlayerDataManager::Instance().SetPlayerLevel(40, false);
    StartUp();
    ServerCall("/v1/test/clock", {{"time", "2026-03-02T10:00:00Z"}});
  }

  MainMenuEventController& Enter() {
    TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
    TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
    TheWorld().RegisterScene(scenes::kFortuneTower, BuildFortuneTowerScene);
    PlayerDataManager::Instance().hasWonLastGame = false;
    TheWorld().LoadScene(scenes::kMainMenu);
    AdmostManager::Instance().Initialize();
    RunInRealTime(3);
    RunFor(AdmostManager::kLoadDelaySeconds);
    return *MainMenuSceneController::Current()->mmecRef;
  }

  /// After a tap: the tap's work, the server's answer, and what it opens.
  void AwaitServer() {
    RunFor(0.3f);
    TickUntil([] { return BackendClient::Instance().IsIdle(); }, "the server's answer");
    RunFor(1.5f);
  }
  /// Taps the tower's button and waits for the server's answer and the popup.
  void OpenThePopup() {
    Tap("FortuneTowerButton");
    AwaitServer();
  }

  static bool TowerIsOpen() { return TheWorld().FindScene(scenes::kFortuneTower) != nullptr; }
  static bool PopupIsShown() {
    return MainMenuSceneController::Current()->mmpcRef->host->IsShown(PopupType::FortuneTowerPopup);
  }
  static int Gems() { return PlayerDataManager::Instance().GetGemCount(); }
};

TEST_F(FortuneTowerEntryTest, TheNextFreeEntryCountsToTheDevicesMidnight) {
  using namespace std::chrono;
  // At 21:35:40 the next midnight is 2 h 24 min 20 s away.
  EXPECT_EQ(MainMenuEventController::NextFreeEntryText("Next free entry:", 2h + 24min + 20s),
            "Next free entry: 02h 24m");
  EXPECT_EQ(MainMenuEventController::NextFreeEntryText("Next free entry: 05h 10m", 59s),
            "Next free entry: 00h 00m")
      << "the label is cut at its colon";
}

// The gem entry's caption keeps to the left of its price, and fits there in every language.
TEST_F(FortuneTowerEntryTest, TheGemEntrysCaptionStandsClearOfItsPriceInEveryLanguage) {
  Enter();
  OpenThePopup();
  Node* button = Shown("FortuneTowerPopup/PlayWithGems");
  ASSERT_NE(button, nullptr);
  Text& caption = button->Find("Label")->Require<Text>();
  EXPECT_TRUE(ScreenRect(caption).Intersection(ScreenRect(*button->Find("Price"))).IsEmpty());
  for (const Language& language : kLanguages) {
    LocalizationManager::Instance().ChangeLanguage(language.code);
    RunFor(0.1f);
    EXPECT_TRUE(caption.Layout().fits) << language.code << ": " << caption.PlainText();
  }
}

TEST_F(FortuneTowerEntryTest, SixtyGemsThatTheServerChargesOpenTheTower) {
  Enter();
  OpenThePopup();
  ASSERT_TRUE(PopupIsShown());
  EXPECT_NE(Shown("FortuneTowerPopup/AdsOn"), nullptr) << "no video entry yet on this server day";
  Tap("FortuneTowerPopup/PlayWithGems");
  AwaitServer();
  EXPECT_EQ(Gems(), kStartingGems - 60);
  EXPECT_EQ(ServerGems(), kStartingGems - 60);
  EXPECT_EQ(PlayfabProfile::Instance().cachedGem, 0) << "the server charged it already";
  EXPECT_TRUE(TowerIsOpen());
  EXPECT_FALSE(PopupIsShown());
}

// The server's balance decides, whatever the device shows: fewer there opens the bank over the
// popup, whose contents come back 0.4 s after it closes.
TEST_F(FortuneTowerEntryTest, TooFewGemsOnTheServerOpenTheBankAndThePopupComesBack) {
  PlayerDataManager::Instance().SetGemCount(50 - kStartingGems, true);
  PlayfabProfile::Instance().CheckCacheAndSync(false);
  Settle();
  ASSERT_EQ(ServerGems(), 50);
  MainMenuEventController& events = Enter();
  OpenThePopup();
  Tap("FortuneTowerPopup/PlayWithGems");
  AwaitServer();
  MVBank* bank = MVBank::SpawnedBank();
  ASSERT_NE(bank, nullptr);
  EXPECT_TRUE(bank->GetNode().IsActiveInHierarchy());
  EXPECT_EQ(Shown("FortuneTowerPopup/PlayWithGems"), nullptr) << "put away for the bank";
  EXPECT_FALSE(TowerIsOpen());
  EXPECT_EQ(Gems(), 50) << "the device was not charged";

  bank->SpawnedBankCloseAnim(true);
  EXPECT_FALSE(events.canPlayerMakeAction) << "the bank's close takes the tap lock";
  RunFor(0.35f);
  EXPECT_TRUE(events.canPlayerMakeAction);
  EXPECT_EQ(Shown("FortuneTowerPopup/PlayWithGems"), nullptr);
  RunFor(0.1f);
  EXPECT_NE(Shown("FortuneTowerPopup/PlayWithGems"), nullptr) << "0.4 s after the close";
  EXPECT_EQ(Shown("FortuneTowerPopup/AdsOff"), nullptr) << "what was hidden stays hidden";
}

// Gems bought in the bank of the popup's gem button are on the popup when it comes back.
TEST_F(FortuneTowerEntryTest, GemsBoughtInItsBankShowOnThePopupWhenItComesBack) {
  platform.store = std::make_unique<TestStore>();
  platform.settings.store = StoreSupply::Buys;
  Enter();
  OpenThePopup();
  const auto shownGems = [] {
    return Shown("FortuneTowerPopup/GemCount")->Require<Text>().GetText();
  };
  ASSERT_EQ(shownGems(), std::to_string(kStartingGems));
  Tap("FortuneTowerPopup/GemButton");
  RunFor(1.5f);
  MVBank* bank = MVBank::SpawnedBank();
  ASSERT_NE(bank, nullptr);
  bank->Buy(*api::ProductNamed("gempack1"));
  TickUntil(
      [&] { return bank->successScreen && bank->successScreen->GetNode().IsActiveInHierarchy(); },
      "the reward screen");
  bank->successScreen->ButtonTapped();
  RunFor(0.5f);
  bank->HideInfLifePopup();
  RunFor(1.5f);
  ASSERT_NE(Shown("FortuneTowerPopup/PlayWithGems"), nullptr) << "the popup is back";
  EXPECT_EQ(Gems(), kStartingGems + 100);
  EXPECT_EQ(shownGems(), std::to_string(kStartingGems + 100));
}

// The answer held past the notice: no entry comes late, and the server's charge goes back.
TEST_F(FortuneTowerEntryTest, AChargeHeardAfterTheNoticeGrantsNothingAndIsGivenBack) {
  Enter();
  OpenThePopup();
  network->withheldPath = api::FunctionPath("PlayerSpendsGem");
  Tap("FortuneTowerPopup/PlayWithGems");
  RunFor(0.3f);
  RunInRealTime(MainMenuEventController::kBackendTimeoutSeconds);
  EXPECT_EQ(NoticesShown().size(), 1u) << "the connection notice";
  EXPECT_TRUE(GivenUpSpends::Any());
  network->withheldPath.clear();
  network->SendWithheld();
  Settle();
  RunFor(2);
  EXPECT_FALSE(TowerIsOpen()) << "no entry is granted late";
  EXPECT_EQ(Gems(), kStartingGems);
  PlayfabProfile::Instance().CheckCacheAndSync(false);
  Settle();
  EXPECT_EQ(ServerGems(), kStartingGems) << "the 60 gems the server took went back";
  EXPECT_FALSE(GivenUpSpends::Any());
}

// Killed while the spend was on its way, the game never entered: the next start sends the stored
// spend again, and the gems the server takes for it go back.
TEST_F(FortuneTowerEntryTest, AnEntryKilledBeforeItsAnswerCostsNothing) {
  Enter();
  OpenThePopup();
  network->withheldPath = api::FunctionPath("PlayerSpendsGem");
  Tap("FortuneTowerPopup/PlayWithGems");
  RunFor(1);
  network->withheldPath.clear();
  network->ForgetWithheld();
  Restart();
  StartUp();
  PlayfabProfile::Instance().CheckCacheAndSync(false);
  Settle();
  EXPECT_EQ(ServerGems(), kStartingGems);
  EXPECT_EQ(Gems(), kStartingGems);
  EXPECT_FALSE(GivenUpSpends::Any());
}

// One video a server day: the backend's record, not the device's flag, decides on the next day.
TEST_F(FortuneTowerEntryTest, AVideoEntersOnceAServerDay) {
  MainMenuEventController& events = Enter();
  OpenThePopup();
  Tap("FortuneTowerPopup/PlayWithAds");
  AwaitServer();
  RunFor(TestVideo::kLengthSeconds + 2);
  EXPECT_TRUE(TowerIsOpen());
  EXPECT_EQ(Prefs().GetInt(MainMenuEventController::kTowerVideoKey), 1);
  EXPECT_EQ(Gems(), kStartingGems);

  // Later the same server day, with the local flag cleared by the device's daily reset.
  FortunesTowerContoller::Current()->ExitScene();
  RunFor(1);
  Prefs().SetInt(MainMenuEventController::kTowerVideoKey, 0);
  ServerCall("/v1/test/clock", {{"time", "2026-03-02T23:59:00Z"}});
  events.FortuneTowerNoClicked();
  RunFor(1);
  OpenThePopup();
  EXPECT_EQ(Shown("FortuneTowerPopup/AdsOn"), nullptr);
  EXPECT_NE(Shown("FortuneTowerPopup/AdsOff"), nullptr);
  events.FortuneTowerNoClicked();
  RunFor(1.5f);

  ServerCall("/v1/test/clock", {{"time", "2026-03-03T00:00:30Z"}});
  OpenThePopup();
  EXPECT_NE(Shown("FortuneTowerPopup/AdsOn"), nullptr) << "the server's next day";
}

}  // namespace
}  // namespace mv
