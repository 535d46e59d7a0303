// The play-on after a rat, against the real server: its prices, the rat's burn and the three cards
// dealt again; offline and held answers charged once, on the device at its time and on the server
// however the answer comes; the bank on the tower's canvas and back; the video once a server day;
// and the give-up that takes two taps and grants nothing.

#include <gmock/gmock.h>

#include "backend/admost_manager.h"
#include "backend/given_up_spends.h"
#include "backend/online_game.h"
#include "backend/video/test_video.h"
#include "engine/audio/sound_manager.h"
#include "engine/render/draw_order.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/general_helper.h"
#include "foundation/screens/scene_names.h"
#include "foundation/widgets/buttons.h"
#include "menu_pages/bank/mv_bank.h"
#include "shell/main_menu/main_menu_scene.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "support/no_timed_events.h"
#include "support/ui_fixture.h"
#include "tower/fortune_tower_counter.h"
#include "tower/fortune_tower_lose_screen.h"
#include "tower/fortune_tower_scene.h"
#include "tower/fortunes_tower_card_prefab.h"
#include "tower/fortunes_tower_controller.h"

namespace mv {
namespace {

constexpr int kExtraGems = 1000;
constexpr int kStartingGems = api::kNewAccountGems + kExtraGems;

class TowerPlayOn : public OnlineGame {
 protected:
  TowerPlayOn() {
    NoTimedEvents();
    platform.settings.rewardedVideo = VideoSupply::Watched;
    PlayerDataManager::Instance().SetPlayerLevel(40, false);
    StartUp();
    PlayerDataManager::Instance().SetGemCount(kExtraGems, true);
    PlayfabProfile::Instance().CheckCacheAndSync(false);
    Settle();
    ServerCall("/v1/test/clock", {{"time", "2026-03-02T10:00:00Z"}});
    TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
    TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
    TheWorld().RegisterScene(scenes::kFortuneTower, BuildFortuneTowerScene);
    PlayerDataManager::Instance().hasWonLastGame = false;
    TheWorld().LoadScene(scenes::kMainMenu);
    AdmostManager::Instance().Initialize();
    RunInRealTime(3);
    RunFor(AdmostManager::kLoadDelaySeconds);
    MainMenuSceneController::Current()->LoadFortuneTowerScene();
    RunFor(2.5f);
  }

  static FortunesTowerContoller& Tower() {
    FortunesTowerContoller* tower = FortunesTowerContoller::Current();
    EXPECT_NE(tower, nullptr);
    return *tower;
  }
  static FortuneTowerLoseScreen& Lose() { return *Tower().fortuneTowerLoseScreen; }
  static int Gems() { return PlayerDataManager::Instance().GetGemCount(); }
  static int Slot(bool rat) {
    for (int i = 0; i < FortunesTowerContoller::kCards; ++i) {
      const FortunesTowerCardPrefab* card = Tower().spawnedCards[i].Get();
      if (card && card->GetNode().IsActiveSelf() && (card->cardType == CardType::None) == rat) {
        return i;
      }
    }
    return -1;
  }
  /// Taps a card as the player would, once the cards take taps.
  void Pick(bool rat) {
    RunFor(0.1f);
    ASSERT_TRUE(Tower().canClickCard);
    const int slot = Slot(rat);
    ASSERT_GE(slot, 0);
    Tower().spawnedCards[slot]->CardSelected();
  }
  /// Wins floors until an ordinary floor past the first is on the table, then picks its rat.
  void MeetTheRat() {
    while (Tower().fortuneTowerCounter->floor < 2 || Slot(/*rat=*/true) < 0) {
      Pick(/*rat=*/false);
      RunFor(2.5f);
    }
    Pick(/*rat=*/true);
    RunFor(1);
    ASSERT_TRUE(Lose().GetNode().IsActiveSelf());
  }
  static int Price() { return std::stoi(Lose().textOfferPrice->GetText()); }
  static bool OnTable(int cards) {
    int good = 0;
    for (const auto& card : Tower().spawnedCards) {
      if (card && card->GetNode().IsActiveInHierarchy() && card->cardType != CardType::None) ++good;
    }
    return good == cards;
  }
};

TEST_F(TowerPlayOn, PricesRiseAndEachPlayOnDealsTheThreeGoodCardsAgain) {
  int spent = 0;
  int comingBack = 0;
  Sounds().played.Add(Tower(), [&comingBack](std::string_view name, float) {
    comingBack += name == "ft_cardsComing3";
  });
  for (const int price : {30, 90, 180, 360, 360}) {
    SCOPED_TRACE(price);
    MeetTheRat();
    EXPECT_EQ(Price(), price);
    Tower().LosePlayWithGemClicked();
    TickUntil([] { return !Lose().GetNode().IsActiveSelf(); }, "the play-on");
    spent += price;
    EXPECT_EQ(Gems(), kStartingGems - spent);
    EXPECT_TRUE(OnTable(3));
    EXPECT_FALSE(Tower().canClickCard);
    comingBack = 0;
    RunFor(1.05f);
    EXPECT_TRUE(Tower().canClickCard) << "a second after the re-deal";
    EXPECT_EQ(comingBack, 3) << "each card that comes back is heard";
    Pick(/*rat=*/false);
    RunFor(2.5f);
  }
  EXPECT_EQ(Tower().totalGemSpent, spent);
  Settle();
  EXPECT_EQ(ServerGems(), kStartingGems - spent);
  EXPECT_EQ(PlayfabProfile::Instance().cachedGem, 0) << "the server charged each one itself";
}

// Held past the loading popup's four seconds, the play-on goes ahead offline and is charged on the
// device 4.9 s after the tap; with the server off, 0.9 s after it. The server charges it once,
// however its answer to the spend comes: late, on a resend at the next start, or never.
TEST_F(TowerPlayOn, WithoutTheServersAnswerAPlayOnIsChargedOnceOnBothSides) {
  const struct {
    const char* name;
    bool serverOff;
    float chargedAfter;
    void (HeldNetwork::*end)();
  } cases[] = {
      {"held, answered late", false, 4.9f, &HeldNetwork::SendWithheld},
      {"held, the answer lost", false, 4.9f, &HeldNetwork::DropWithheldAnswers},
      {"held, never reaching the server", false, 4.9f, &HeldNetwork::FailWithheld},
      {"server off", true, 0.9f, nullptr},
  };
  int spent = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MeetTheRat();
    const int price = Price();
    const int owed = PlayfabProfile::Instance().cachedGem;
    if (c.serverOff) {
      platform.settings.serverUrl = "http://127.0.0.1:1";
    } else {
      network->withheldPath = api::FunctionPath("PlayerSpendsGem");
    }
    Tower().LosePlayWithGemClicked();
    // In the real time that a refused connection takes to come back.
    RunInRealTime(c.chargedAfter - 0.05f);
    EXPECT_EQ(Gems(), kStartingGems - spent) << "not yet";
    RunInRealTime(0.15f);
    spent += price;
    EXPECT_EQ(Gems(), kStartingGems - spent) << "charged on the device";
    EXPECT_EQ(PlayfabProfile::Instance().cachedGem, owed - price) << "and owed to the server";
    platform.settings.serverUrl = server.Url();
    network->withheldPath.clear();
    if (c.end) (network->*c.end)();
    Settle();
    if (c.end == &HeldNetwork::SendWithheld) {
      EXPECT_EQ(PlayfabProfile::Instance().cachedGem, owed) << "the server's late charge nets";
    }
    RunFor(1.1f);
    Pick(/*rat=*/false);
    RunFor(2.5f);
  }
  // The next start-up resends what is still stored, and sends what is owed.
  Restart();
  StartUp();
  PlayfabProfile::Instance().CheckCacheAndSync(false);
  Settle();
  EXPECT_EQ(ServerGems(), kStartingGems - spent);
  EXPECT_EQ(Gems(), kStartingGems - spent);
  EXPECT_FALSE(GivenUpSpends::Any());
  EXPECT_EQ(PlayfabProfile::Instance().cachedGem, 0);
}

// Killed before the spend's answer, the run and its play-on are gone: what the server takes for the
// stored spend at the next start goes back.
TEST_F(TowerPlayOn, APlayOnKilledBeforeItsAnswerCostsNothing) {
  MeetTheRat();
  network->withheldPath = api::FunctionPath("PlayerSpendsGem");
  Tower().LosePlayWithGemClicked();
  RunInRealTime(1);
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

// Killed while the rat burns, after the server charged and before the device did: the gems go back
// at the next start.
TEST_F(TowerPlayOn, APlayOnKilledWhileTheRatBurnsCostsNothing) {
  MeetTheRat();
  Tower().LosePlayWithGemClicked();
  TickUntil([] { return BackendClient::Instance().IsIdle(); }, "the server's answer");
  RunFor(0.3f);
  ASSERT_EQ(ServerGems(), kStartingGems - 30);
  ASSERT_EQ(Gems(), kStartingGems) << "the device charges when the rat has burnt";
  Restart();
  StartUp();
  PlayfabProfile::Instance().CheckCacheAndSync(false);
  Settle();
  EXPECT_EQ(ServerGems(), kStartingGems);
  EXPECT_EQ(Gems(), kStartingGems);
  EXPECT_EQ(Prefs().GetString(GivenUpSpends::kKey), "");
}

// Short of gems, the bank opens on the tower's canvas over the hidden lose screen, and 0.4 s after
// it closes the lose screen is back as it was, nothing charged.
TEST_F(TowerPlayOn, TooFewGemsOpenTheBankOnTheTowerAndComeBackToTheLoseScreen) {
  for (const bool serverOff : {false, true}) {
    SCOPED_TRACE(serverOff ? "server off" : "the server finds too few");
    PlayerDataManager::Instance().SetGemCountForCheats(29);
    if (!serverOff) {
      PlayerDataManager::Instance().SetGemCount(0, true);
      PlayfabProfile::Instance().cachedGem = 29 - ServerGems();
      PlayfabProfile::Instance().SaveCache();
      PlayfabProfile::Instance().CheckCacheAndSync(false);
      Settle();
      ASSERT_EQ(ServerGems(), 29);
    }
    MeetTheRat();
    if (serverOff) platform.settings.serverUrl = "http://127.0.0.1:1";
    Tower().LosePlayWithGemClicked();
    RunFor(0.5f);
    TickUntil([] { return MVBank::SpawnedBank() != nullptr; }, "the bank");
    RunFor(1.5f);
    MVBank& bank = *MVBank::SpawnedBank();
    EXPECT_TRUE(bank.GetNode().IsActiveInHierarchy());
    EXPECT_EQ(bank.GetNode().Parent()->Parent()->name, FortunesTowerContoller::kCanvasName)
        << "on the tower's canvas";
    EXPECT_FALSE(Lose().GetNode().IsActiveSelf());
    EXPECT_TRUE(Lose().imgFadeForBank->GetNode().IsActiveSelf());
    EXPECT_EQ(Gems(), 29);
    bank.SpawnedBankCloseAnim(true);
    RunFor(0.35f);
    EXPECT_FALSE(Lose().GetNode().IsActiveSelf());
    RunFor(0.1f);
    EXPECT_TRUE(Lose().GetNode().IsActiveSelf()) << "0.4 s after the close";
    EXPECT_FALSE(Lose().imgFadeForBank->GetNode().IsActiveSelf());
    EXPECT_EQ(Price(), 30) << "the lose screen as it was";
    platform.settings.serverUrl = server.Url();
    Lose().GiveUpClicked();
    RunFor(0.5f);
    Lose().GiveUpClicked();
    RunFor(1);
    TheWorld().LoadScene(scenes::kMainMenu);
    RunInRealTime(3);
    MainMenuSceneController::Current()->LoadFortuneTowerScene();
    RunFor(2.5f);
  }
}

TEST_F(TowerPlayOn, AVideoPlaysOnOnceAServerDayAndRaisesTheGemPrice) {
  MeetTheRat();
  TickUntil([] { return Lose().adsButton->GetNode().IsActiveSelf(); }, "the video button");
  Tower().LoseVideoWatchClicked();
  RunFor(0.5f);
  TickUntil([] { return BackendClient::Instance().IsIdle(); });
  RunFor(TestVideo::kLengthSeconds + 2);
  EXPECT_FALSE(Lose().GetNode().IsActiveSelf());
  EXPECT_TRUE(OnTable(3));
  EXPECT_EQ(Gems(), kStartingGems) << "no gems for a video";
  EXPECT_EQ(Tower().playOnOffersCounter, 1);
  Settle();
  RunFor(1);
  Pick(/*rat=*/false);
  RunFor(2.5f);

  MeetTheRat();
  EXPECT_EQ(Price(), 90) << "the video raised the price";
  RunInRealTime(1);
  Settle();
  EXPECT_FALSE(Lose().adsButton->GetNode().IsActiveSelf()) << "once a server day";
}

// The notice that a video needs the internet comes while the lose screen is up: it is read over
// the screen's fade and its buttons, and goes again by itself.
TEST_F(TowerPlayOn, TheNoticeThatAVideoNeedsTheInternetShowsOverTheLoseScreen) {
  MeetTheRat();
  Tower().LoseVideoNoInternetConnection();
  RunFor(0.6f);
  const Text& notice = *Tower().flyingAdsText;
  ASSERT_TRUE(notice.GetNode().IsActiveInHierarchy());
  EXPECT_EQ(notice.GetText(),
            "You need an internet connection for this. Check your connection and try again.");
  const auto onScreen = [](const Renderer& renderer) -> std::optional<Rect> {
    const auto* rect = renderer.GetNode().Get<RectTransform>();
    if (!rect || !renderer.GetNode().IsActiveInHierarchy()) return std::nullopt;
    const Rect world = rect->WorldRect();
    return Rect{MainCamera().WorldToScreen(world.min), MainCamera().WorldToScreen(world.max)};
  };
  const Rect noticeRect = *onScreen(notice);
  bool noticeDrawn = false;
  for (const PlacedRenderer& placed : DrawOrder(TheWorld())) {
    if (placed.renderer == &notice) {
      noticeDrawn = true;
      continue;
    }
    if (!noticeDrawn || !placed.renderer->GetNode().IsUnder(Lose().GetNode())) continue;
    const std::optional<Rect> over = onScreen(*placed.renderer);
    EXPECT_TRUE(!over || over->Intersection(noticeRect).IsEmpty())
        << placed.renderer->GetNode().name << " of the lose screen covers the notice";
  }
  EXPECT_TRUE(noticeDrawn);
  RunFor(4.5f);
  EXPECT_FALSE(notice.GetNode().IsActiveSelf());
  EXPECT_FALSE(Tower()._isFlyingAdsTextAnimating);
}

// The lose screen's fade lets the tower through, and the claim button would show among the screen's
// own buttons, between the play-on and the give-up, where it cannot be tapped: it goes while the
// screen is up, in either mode, and comes back with the cards.
TEST_F(TowerPlayOn, TheClaimButtonDoesNotShowThroughTheLoseScreen) {
  Node& claim = *Tower().GetNode().Find("ClaimButton");
  const auto drawn = [&claim] {
    float most = 0;
    for (const Renderer* part : claim.GetAllInChildren<Renderer>()) {
      most = std::max(most, DrawnAlpha(part->GetNode()));
    }
    return most;
  };
  ASSERT_GT(drawn(), 0.99f) << "while the player chooses";
  MeetTheRat();
  RunFor(0.8f);
  EXPECT_EQ(drawn(), 0) << "under lose mode";
  Tower().LosePlayWithGemClicked();
  TickUntil([] { return !Lose().GetNode().IsActiveSelf(); }, "the play-on");
  RunFor(0.3f);
  EXPECT_GT(drawn(), 0.99f) << "back with the cards";

  RunFor(1);
  Tower().ClaimClicked();
  RunFor(0.8f);
  EXPECT_EQ(drawn(), 0) << "under the claim confirmation";
  Lose().ExitStayed();
  RunFor(1.2f);
  EXPECT_TRUE(Tower().canClickCard);
  EXPECT_GT(drawn(), 0.99f) << "after staying";
}

// The first tap on give-up warns, the second leaves with nothing granted.
TEST_F(TowerPlayOn, GivingUpTakesTwoTapsAndGrantsNothing) {
  MeetTheRat();
  const int gems = Gems();
  Lose().GiveUpClicked();
  RunFor(0.5f);
  EXPECT_EQ(Lose().giveUpCount, 1);
  EXPECT_TRUE(Lose().catAndBubble->IsActiveSelf()) << "the cat warns";
  EXPECT_NE(FortunesTowerContoller::Current(), nullptr);
  Lose().GiveUpClicked();
  RunFor(1);
  EXPECT_EQ(FortunesTowerContoller::Current(), nullptr);
  EXPECT_EQ(Gems(), gems);
  EXPECT_FALSE(GeneralHelper::Instance().isFortuneTowerScreenActive);
}

}  // namespace
}  // namespace mv
