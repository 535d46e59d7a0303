/*
 * Checks the lives counter of the menu's top bar, the popup behind it and the gem counter beside
 * it, through what a player sees and taps. A shared fixture builds pages, bar and popup layer on
 * one canvas, while lives, gems and saved keys sit in singletons and prefs that the tests set
 * before they open the popup. Frames then have to run for the popup to grow or shrink, so the
 * waits are part of the checks. Loops close the popup and wait it out before the next case opens
 * it again.
 */
#include "shell/main_menu/top_hud/top_hud_lives.h"

#include "backend/admost_manager.h"
#include "backend/backend_services.h"
#include "backend/transaction_log/data_balance_manager.h"
#include "engine/scene/screen.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/image.h"
#include "events/model/daily_quests.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/player/transaction.h"
#include "foundation/screens/page_host.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/buttons.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/top_hud/gem_main_menu.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

// These are positions in the order in which the fixture adds its pages, so a page added before
// "Play" shifts them.
constexpr int kShopPage = 0;
constexpr int kInventoryPage = 1;
constexpr int kPlayPage = 2;

/// A menu's top bar over five pages, with the popups over both.
class LivesCounter : public UiTest {
 protected:
  LivesCounter() {
    for (const char* name : {"Shop", "Inventory", "Play", "Heroes", "Story"}) {
      pages.AddPage(name, [](RectTransform&) {});
    }
    // Inventory is neither the shop nor the play page, so a move to either of them shows in
    // Selected().
    pages.Show(kInventoryPage);
    host.SetLayer(layer);
    RegisterLivesPopup(host, [this]() -> TopHudLives& { return lives; });
    Tick();
  }

  // Without a positive `secondsToNext` the recharge time is left as it was; a test that reads the
  // countdown has to pass one.
  static void SetLives(int lives, int secondsToNext = 0) {
    LivesManager& manager = LivesManager::Instance();
    manager.SetLifeCount(lives, true);
    if (secondsToNext > 0) manager.SetLifeRecharge(secondsToNext);
  }
  static int Lives() { return LivesManager::Instance().GetLifeCount(); }
  static int Gems() { return PlayerDataManager::Instance().GetGemCount(); }
  bool Visible(const char* name) const {
    const Node* node = layer.Find(name);
    return node && node->IsActiveInHierarchy();
  }
  void OpenPopup() {
    lives.ShowLivesPopup(0);
    // Until its close button takes the back key.
    RunFor(0.8f);
  }

  /// What writes the purchases down.
  BackendServices backend_;
  // Declared after `backend_`, so it is built once the services exist and is destroyed before
  // them.
  BackendLinkInstall backendInstall_{backend_};
  // From here on the order of the members matters too: the host is made from the layer, and the
  // counter from the bar and the host, so those have to be initialized first.
  PageHost& pages = PageHost::Build(canvas, "Pages");
  RectTransform& bar = AddRect(canvas, "TopBar", {Anchor::Top, {0, 0}, {1080, 170}, {0.5f, 1}});
  Node& layer = AddStretch(canvas, "Popups").GetNode();
  PopupHost& host = PopupHost::Of(layer);
  TopHudLives& lives = TopHudLives::Create(bar.GetNode(), host);
};

// The two cases sit on either side of the limit. With 91 gems the refill costs 90, leaving 5 lives
// and 1 gem; with exactly 90 nothing is bought, the gems stay and the shop page comes in.
TEST_F(LivesCounter, ARefillTakesMoreThanItsPriceAndOtherwiseLeadsToTheShop) {
  const struct {
    int gems;
    int livesAfter, gemsAfter, page;
  } cases[] = {
      {91, 5, 1, kInventoryPage},
      {90, 0, 90, kShopPage},
  };
  for (const auto& c : cases) {
    pages.Show(kInventoryPage);
    SetLives(0, 600);
    PlayerDataManager::Instance().SetGemCountForCheats(c.gems);
    // Both cases share the stored history. Without this, the "buy_life" written by the first would
    // still be found in the second, where nothing is bought.
    Prefs().DeleteKey(DataBalanceManager::kLogTypeHistory);
    OpenPopup();
    ASSERT_TRUE(Visible("FillNow")) << c.gems;
    EXPECT_EQ(pages.Selected(), kInventoryPage) << "with no lives the page stays";

    Tap(*lives.popupButtonFillNow);
    RunFor(1.2f);
    EXPECT_EQ(Lives(), c.livesAfter) << c.gems;
    EXPECT_EQ(Gems(), c.gemsAfter) << c.gems;
    // The purchase must be logged when the lives were refilled, and must not be when the player
    // was sent to the shop.
    EXPECT_EQ(Prefs().GetString(DataBalanceManager::kLogTypeHistory).find("buy_life") !=
                  std::string::npos,
              c.livesAfter == 5)
        << c.gems;
    EXPECT_EQ(pages.Selected(), c.page) << c.gems;
    EXPECT_FALSE(lives.IsPopupShown()) << c.gems;
    EXPECT_FALSE(Visible("LivesPopup")) << c.gems;
    EXPECT_FALSE(host.HasOpenPopups()) << c.gems;
  }
}

TEST_F(LivesCounter, ThePopupFollowsTheLifeCountAndBringsInThePlayPage) {
  const struct {
    int lives;
    TopHudLives::Variant variant;
    bool refill;
  } cases[] = {
      {5, TopHudLives::Variant::Full, false},
      {3, TopHudLives::Variant::Some, false},
      {0, TopHudLives::Variant::None, true},
  };
  for (const auto& c : cases) {
    // Starts away from the play page, so that its arrival can be told from having been there
    // already. With no lives the shop page has to stay.
    pages.Show(kShopPage);
    SetLives(c.lives, 600);
    OpenPopup();
    EXPECT_EQ(lives.ShownVariant(), c.variant) << c.lives;
    EXPECT_EQ(Visible("FillNow"), c.refill) << c.lives;
    EXPECT_FALSE(Visible("Video")) << "no video is ready";
    EXPECT_EQ(pages.Selected(), c.lives == 0 ? kShopPage : kPlayPage) << c.lives;
    PressKey(kBackKey);
    RunFor(1.2f);
    EXPECT_FALSE(Visible("LivesPopup")) << c.lives;
  }

  // A life that comes due while it is open changes it.
  SetLives(0, 2);
  OpenPopup();
  // Three seconds on the clock outlast the two left on the recharge. The cast to a reference
  // throws if the platform's clock is of another type.
  dynamic_cast<ManualClock&>(*platform.clock).Advance(3);
  RunFor(1.1f);
  EXPECT_EQ(lives.ShownVariant(), TopHudLives::Variant::Some);
  EXPECT_EQ(lives.popupRemainingLives->GetText(), "1");
  EXPECT_FALSE(Visible("FillNow"));
}

// The popup follows the count as it changes, and never counts down to a life that has come: a
// refill shows the full lives as the popup shrinks away, not "00:00" under "Next life in".
TEST_F(LivesCounter, ThePopupNeverCountsDownToALifeThatHasCome) {
  SetLives(0, 600);
  PlayerDataManager::Instance().SetGemCountForCheats(200);
  OpenPopup();
  Tap(*lives.popupButtonFillNow);
  // The checks in the loop run only once the lives are back. This count proves that they did run,
  // on at least two samples, before the popup was gone.
  int framesAfterRefill = 0;
  for (int frame = 0; frame < 30 && Visible("LivesPopup"); ++frame) {
    if (Lives() == 5) {
      ++framesAfterRefill;
      EXPECT_EQ(lives.ShownVariant(), TopHudLives::Variant::Full) << "frame " << frame;
      EXPECT_EQ(lives.popupRemainingTime->GetText(), "") << "frame " << frame;
      EXPECT_FALSE(Visible("FillNow")) << "frame " << frame;
    }
    RunFor(0.05f);
  }
  EXPECT_GT(framesAfterRefill, 1) << "the popup shrank away after the refill";
  ASSERT_EQ(Lives(), 5);

  // One life short of full with two seconds to go, so the three seconds below bring the count from
  // 4 to 5 and the popup from Some to Full.
  SetLives(4, 2);
  OpenPopup();
  ASSERT_EQ(lives.ShownVariant(), TopHudLives::Variant::Some);
  dynamic_cast<ManualClock&>(*platform.clock).Advance(3);
  // Whoever asks first, the popup follows the life that has come.
  LivesManager::Instance().RemaningTimeToNextLife();
  // No frame runs between moving the clock and these checks, so the count and the popup have to
  // change within the calls themselves.
  ASSERT_EQ(Lives(), 5);
  EXPECT_EQ(lives.ShownVariant(), TopHudLives::Variant::Full);
  EXPECT_EQ(lives.popupRemainingTime->GetText(), "");
}

// The backdrop is there at once, clear, to take the taps; it darkens only as the popup grows.
TEST_F(LivesCounter, TheBackdropDarkensAsThePopupGrowsAfterItsDelay) {
  const auto backdropAlpha = [this] { return host.Backdrop()->Require<Image>().color->a; };
  // Not OpenPopup, whose 0.8 s wait would run past the stages looked at here. At 0.08 s the popup
  // is still inactive, at 0.18 s it is growing with the backdrop partly dark, and at 0.43 s the
  // backdrop has its full 0.78.
  lives.ShowLivesPopup(0);
  RunFor(0.08f);
  // Has to end the test on null, because `backdropAlpha` dereferences the backdrop.
  ASSERT_NE(host.Backdrop(), nullptr);
  EXPECT_EQ(backdropAlpha(), 0);
  EXPECT_FALSE(lives.livesPopup->IsActiveInHierarchy());
  RunFor(0.1f);
  EXPECT_TRUE(lives.livesPopup->IsActiveInHierarchy());
  EXPECT_GT(backdropAlpha(), 0);
  EXPECT_LT(backdropAlpha(), 0.5f);
  RunFor(0.25f);
  EXPECT_FLOAT_EQ(backdropAlpha(), 0.78f);
}

TEST_F(LivesCounter, ClosingLetsTheQueueGoOnHoweverThePopupWasOpened) {
  int ran = 0;
  host.Enqueue(scene, [&ran] { ++ran; });
  SetLives(3, 600);
  // Opens by the bar's own button, a different way in from OpenPopup, which calls ShowLivesPopup
  // itself.
  Tap(*lives.GetNode().Find("LivesButton"));
  RunFor(0.6f);
  ASSERT_TRUE(lives.IsPopupShown());
  Tap(*lives.livesPopup->Find("CloseButton"));
  RunFor(2);
  // Exactly one: 0 would mean that the queue is stuck, 2 that the entry ran again.
  EXPECT_EQ(ran, 1);
}

// Each way out lets the queue go on, and the popup shrinks to a third of its artwork's own size
// on any screen.
TEST_F(LivesCounter, TheBackdropTheBackKeyAndTheCrossEachCloseIt) {
  // A fit scale other than 1 shows whether the closing size depends on it: the popup must end at
  // 0.3, where multiplying by 0.5 would give 0.15.
  host.fitScale = [] { return 0.5f; };
  const struct {
    const char* way;
    std::function<void()> close;
  } cases[] = {
      {"backdrop",
       [this] {
         // A point just inside the layer's corner, clear of the popup, so that the backdrop takes
         // the tap.
         Tap(ScreenRect(layer).min + Vec2{20, 20});
       }},
      {"back key", [this] { PressKey(kBackKey); }},
      {"cross", [this] { Tap(*lives.livesPopup->Find("CloseButton")); }},
  };
  SetLives(3, 600);
  for (const auto& c : cases) {
    // A fresh counter and queue entry for each way out, so the 1 expected below belongs to this
    // way alone. The entry holds a reference to this local and has to run before the iteration
    // ends.
    int ran = 0;
    host.Enqueue(scene, [&ran] { ++ran; });
    OpenPopup();
    ASSERT_TRUE(lives.IsPopupShown()) << c.way;
    c.close();
    RunFor(1.2f);
    EXPECT_FALSE(lives.IsPopupShown()) << c.way;
    EXPECT_FALSE(Visible("LivesPopup")) << c.way;
    EXPECT_FALSE(host.HasOpenPopups()) << c.way;
    EXPECT_EQ(ran, 1) << c.way;
    EXPECT_FLOAT_EQ(lives.popupCont->LocalScale().x, 0.3f) << c.way;
    RunFor(1);
  }
}

TEST_F(LivesCounter, TheCounterShowsTheTimeToTheNextLifeOrTheUnlimitedHours) {
  // 12 * 60 + 5 is 725 seconds, shown as "12:05". The frames run below take nothing off it, since
  // the manual clock is not advanced here.
  SetLives(4, 12 * 60 + 5);
  RunFor(1.1f);
  EXPECT_EQ(lives.textLifeNumber->GetText(), "4");
  EXPECT_TRUE(lives.textLifeTimer->GetNode().IsActiveSelf());
  EXPECT_FALSE(lives.textLifeFull->GetNode().IsActiveSelf());
  EXPECT_EQ(lives.textLifeTimer->PlainText(), "12:05");

  LivesManager::Instance().SetLifeCount(5, true);
  // The argument is in minutes: 80 reads "1h 20m". While it lasts, the infinity image replaces the
  // number, and the label otherwise used for full lives carries the remaining time.
  LivesManager::Instance().InfiteLives(80);
  RunFor(1.1f);
  EXPECT_FALSE(lives.textLifeNumber->GetNode().IsActiveSelf());
  EXPECT_TRUE(lives.imgInfitite->GetNode().IsActiveSelf());
  EXPECT_TRUE(lives.textLifeFull->GetNode().IsActiveSelf());
  EXPECT_EQ(lives.textLifeFull->GetText(), "1h 20m");
  OpenPopup();
  EXPECT_EQ(lives.ShownVariant(), TopHudLives::Variant::Unlimited);
}

TEST_F(LivesCounter, AVideoThatIsNotWatchedBringsThePopupBackWithoutALife) {
  SetLives(0, 600);
  OpenPopup();
  // Called directly, because the button is hidden while no video is ready.
  lives.VideoButtonClicked();
  RunFor(1);
  EXPECT_EQ(Lives(), 0);
  EXPECT_TRUE(lives.IsPopupShown());
  // The popup must be fully visible again, not merely flagged as shown.
  EXPECT_FLOAT_EQ(lives.livesPopup->Parent()->Require<CanvasGroup>().alpha, 1);
  // The key marks the video life as taken, so a video that was not watched must leave it at 0, or
  // the offer would be gone.
  EXPECT_EQ(Prefs().GetInt(TopHudLives::kVideoWatchedKey), 0);
}

TEST_F(LivesCounter, TheZeroLifePopupWaitsOutTheFirstStart) {
  SetLives(0, 600);
  LivesManager::Instance().SetFirstTime(true);
  // Asking changes the answer: the first call returns false and uses up the first-start flag, so
  // the same question with the same lives is true on the next line. A caller should ask once per
  // decision.
  EXPECT_FALSE(lives.CanShowZeroLifePopup());
  EXPECT_TRUE(lives.CanShowZeroLifePopup());
  SetLives(1);
  EXPECT_FALSE(lives.CanShowZeroLifePopup());
}

TEST_F(LivesCounter, TheGemCounterFollowsTheGemsAndLeadsToTheShop) {
  GemMainMenu& gems = GemMainMenu::Create(bar.GetNode());
  PlayerDataManager::Instance().SetGemCountForCheats(40);
  Tick();
  EXPECT_EQ(gems.textGemCount->GetText(), "40");
  PlayerDataManager::Instance().SetGemCountForCheats(190);
  Tick();
  EXPECT_EQ(gems.textGemCount->GetText(), "190");
  Tap(*gems.buttonGem);
  RunFor(1);
  EXPECT_EQ(pages.Selected(), kShopPage);
}

// Up to five digits the count fits its plate and keeps clear of the plus beside it.
TEST_F(LivesCounter, TheGemCountStaysClearOfThePlus) {
  GemMainMenu& gems = GemMainMenu::Create(bar.GetNode());
  const float plusStarts = ScreenRect(*gems.buttonGem).min.x;
  for (const int count : {1500, 15000, 99999}) {
    PlayerDataManager::Instance().SetGemCountForCheats(count);
    Tick();
    const Text& shown = *gems.textGemCount;
    // The two checks work together: the text fits its own rectangle, and that rectangle ends
    // before the plus begins. Either alone would let digits run under the button.
    EXPECT_TRUE(shown.Layout().fits) << count;
    EXPECT_LE(ScreenRect(shown).max.x, plusStarts) << count;
  }
}

// The refill's and the video's buttons leave their words half the button beside the icon; in
// every language they fit there.
// At the menu's popup scale, the popup and the friends' panel under it stay whole on the screen,
// from a tall phone to a tablet, with and without the popup's buttons.
TEST_F(LivesCounter, ThePopupAndTheFriendsPanelStayOnEveryShapeOfScreen) {
  // Asked through a function, so the scale can follow each window shape set in the loop.
  host.fitScale = [] { return MainMenuPopupController::HandleScale(); };
  for (const Vec2& window : {Vec2{450, 1050}, Vec2{540, 960}, Vec2{600, 800}, Vec2{1536, 2048}}) {
    TheScreen().FitToWindow(window);
    // Five lives show the popup without its refill button, none shows it with the button.
    for (const int count : {5, 0}) {
      SetLives(count, 600);
      OpenPopup();
      const std::string where = fmt::format("{}x{}, {} lives", window.x, window.y, count);
      // Measured after FitToWindow, since the canvas changes with the window.
      const Rect screen = ScreenRect(canvas);
      for (const char* part : {"Popup", "GiftPanel"}) {
        const Rect rect = ScreenRect(*layer.Find(part));
        EXPECT_TRUE(rect.min.x >= screen.min.x && rect.min.y >= screen.min.y &&
                    rect.max.x <= screen.max.x && rect.max.y <= screen.max.y)
            << where << ": " << part;
      }
      lives.HideLivesPopup();
      RunFor(1.5f);
    }
  }
}

TEST_F(LivesCounter, TheRefillAndVideoButtonsFitTheirWordsInEveryLanguage) {
  // The video button appears only when a rewarded video is ready, so the ads are started and given
  // time first; no lives bring in the refill button.
  AdmostManager::Instance().Initialize();
  RunFor(6);
  ASSERT_TRUE(AdmostManager::Instance().IsRewardedReady());
  SetLives(0, 600);
  for (const char* language : {"en", "tr", "de", "fr", "pt", "es", "it", "ru", "jp", "kr", "ch"}) {
    // Changed while the popup is closed, so each language is checked on a popup opened in it.
    LocalizationManager::Instance().ChangeLanguage(language);
    OpenPopup();
    for (MVButton* button : {lives.popupButtonFillNow.Get(), lives.popupButtonVideo.Get()}) {
      ASSERT_TRUE(button->GetNode().IsActiveInHierarchy()) << language;
      const Text& label = button->GetNode().Find("Label")->Require<Text>();
      EXPECT_TRUE(label.Layout().fits) << language << ": " << label.PlainText();
    }
    lives.HideLivesPopup();
    RunFor(1.5f);
  }
}

TEST_F(LivesCounter, TheCountersShowWhatThePurseChangesAsItChangesIt) {
  GemMainMenu& gems = GemMainMenu::Create(bar.GetNode());
  PlayerDataManager::Instance().SetGemCountForCheats(40);
  SetLives(3, 600);
  RunFor(1.1f);
  ASSERT_EQ(lives.textLifeNumber->GetText(), "3");

  // No frame runs between this and the checks, so both counters have to follow within the
  // transaction: 3 lives and 1 make 4, 40 gems and 10 make 50.
  Transact({.source = TransactionSource::ChestCard, .goods = {.gems = 10, .lives = 1}});
  EXPECT_EQ(lives.textLifeNumber->GetText(), "4");
  EXPECT_EQ(gems.textGemCount->GetText(), "50");
}

}  // namespace
}  // namespace mv

namespace mv {
namespace {

TEST_F(LivesCounter, ATakenVideoLifeIsOfferedAgainOnlyOnceTheQuestsDailyRenewalClearsIt) {
  AdmostManager::Instance().Initialize();
  RunFor(6);
  // With no video ready the button would be hidden anyway, and its absence below would say nothing
  // about the key.
  ASSERT_TRUE(AdmostManager::Instance().IsRewardedReady());
  // Written by hand in place of watching a video to its end.
  Prefs().SetInt(TopHudLives::kVideoWatchedKey, 1);
  SetLives(0, 600);
  OpenPopup();
  EXPECT_FALSE(lives.popupButtonVideo->GetNode().IsActiveSelf());
  lives.HideLivesPopup();
  RunFor(1.5f);
  // Clears the key while the popup is closed; the next opening reads it afresh and offers the
  // video again.
  DailyQuests::ResetDailyVideos();
  OpenPopup();
  EXPECT_TRUE(lives.popupButtonVideo->GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace mv
