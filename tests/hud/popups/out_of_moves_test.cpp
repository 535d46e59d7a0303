/*
 * Plays the offer that appears when the moves run out, through paying, visiting the bank, giving
 * up and losing. A test starts a level with a set number of gems, uses up the moves and taps
 * buttons as a player would, then reads the popup, the player's data and the level's state.
 * Several tests set the stored offer index to reach a later offer without buying the earlier ones.
 * Others run the rewards' flight tick by tick, because the throws are gone once it is over.
 */
#include <functional>
#include <map>

#include "engine/render/draw_order.h"
#include "engine/ui/image.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/lives_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/screens/scene_hand_over.h"
#include "foundation/widgets/popup_cat.h"
#include "hud/popups/gems/bank_flow.h"
#include "hud/popups/out_of_moves/play_on_offer.h"
#include "hud/throws/animate_pre_game_booster.h"
#include "play/animation_locks.h"
#include "popup_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using OutOfMoves = PopupTest;

TEST_F(OutOfMoves, EachPurchaseLeadsToADearerOffer) {
  const struct {
    int gems;
    bool triple, disco;
  } offers[] = {{90, false, false}, {120, true, false}, {200, true, true}, {200, true, true}};
  // The sum of the four prices, so the count falls 610, 520, 400, 200, 0. The last purchase shows
  // that the exact price is enough here.
  int gems = 610;
  PlayWithGems(gems);
  for (const auto& offer : offers) {
    RunOutOfMoves();
    EXPECT_EQ(TextOf("Price"), std::to_string(offer.gems));
    EXPECT_EQ(IsShown("TripleBadge"), offer.triple);
    EXPECT_EQ(IsShown("DiscoBadge"), offer.disco);
    EXPECT_TRUE(IsShown("catEuropeanShortHair"));
    Tap("PlayOn");
    // A second tap on the button must not charge again.
    Tap("PlayOn");
    WaitForPlayOn();
    EXPECT_EQ(Settle(), Rest::PlayersTurn);
    EXPECT_EQ(MovesLeft(), 5);
    EXPECT_EQ(Player().GetGemCount(), gems -= offer.gems);
  }
  // A new level begins again at the first price.
  PlayWithGems(0);
  RunOutOfMoves();
  EXPECT_EQ(TextOf("Price"), "90");
}

TEST_F(OutOfMoves, TheRewardsOfPlayingOnFlyWhereTheyCanBeSeen) {
  PlayWithGems(1000);
  // Two purchases bring up the third offer, the first that carries both badges and so throws both
  // power-ups.
  for (int bought = 0; bought < 2; ++bought) {
    RunOutOfMoves();
    Tap("PlayOn");
    WaitForPlayOn();
    Settle();
  }
  RunOutOfMoves();
  Tap("PlayOn");
  const Rect screen{{0, 0}, TheScreen().Size()};
  // Nor under the backdrop, which stays until the hero has cheered.
  const auto drawnAt = [](const Node& node) {
    // The position in the drawing order: a higher number is drawn later and so lies on top. A node
    // that has no renderer in the list gets the list's length.
    const std::vector<PlacedRenderer> order = DrawOrder(TheWorld());
    return std::ranges::find(order, &node,
                             [](const auto& placed) { return &placed.renderer->GetNode(); }) -
           order.begin();
  };
  int seen = 0;
  for (int frame = 0; frame < 12; ++frame) {
    session.Wait(0.1f);
    // Fetched anew each time, as the backdrop goes away while the rewards are still flying.
    const Node* backdrop = Popups().Host().Backdrop();
    for (const auto& flyer : Level().animatePreGameBoosters->GetNode().Children()) {
      if (!flyer->IsActiveInHierarchy()) continue;
      ++seen;
      EXPECT_TRUE(screen.Contains(playtest::ScreenRectOf(*flyer).Center()))
          << flyer->name << " at " << frame;
      if (backdrop) {
        EXPECT_GT(drawnAt(*flyer), drawnAt(*backdrop)) << flyer->name << " at " << frame;
      }
    }
  }
  // Without this the test would pass even if nothing had been thrown.
  EXPECT_GT(seen, 0);
}

TEST_F(OutOfMoves, PlayingOnGivesTheBoardBackAsTheFirstRewardLands) {
  // By the offer bought before: the moves that have been counted in by then.
  for (const auto& [offer, counted] : {std::pair{0, 1}, {1, 4}}) {
    PlayWithGems(1000);
    // Holds the index of the last offer bought, with -1 for none. It is set after the level has
    // started, since a new level goes back to the first offer.
    Prefs().SetInt(kOfferIndexKey, offer - 1);
    RunOutOfMoves();
    Tap("PlayOn");
    // The board has to be seen locked first. Otherwise the next wait could end at once, before the
    // rewards have taken it.
    WaitUntil([&] { return !Level().locks.CanUpdate(); });
    WaitUntil([&] { return Level().locks.CanUpdate(); });
    // The board is free before all five moves are in: after 1 on the first offer and 4 on the
    // second. The rest follow within the next wait.
    EXPECT_EQ(MovesLeft(), counted) << offer;
    session.Wait(1.5f);
    EXPECT_EQ(MovesLeft(), 5) << offer;
  }
}

class PlayingOnTheThirdOffer : public PopupTest {
 protected:
  void SetUp() override {
    PlayWithGems(1000);
    // As if the second offer had been bought, so the third comes up, with the triple and the disco
    // ball.
    Prefs().SetInt(kOfferIndexKey, 1);
    RunOutOfMoves();
    Tap("PlayOn");
  }
  /// Runs until the rewards have landed, and hands `look` each tick's throws.
  void WatchTheThrows(const std::function<void(const Node&)>& look) {
    for (int tick = 0; tick < 3 * 60; ++tick) {
      session.Tick();
      for (const auto& thrown : Level().animatePreGameBoosters->GetNode().Children()) {
        if (thrown->IsActiveInHierarchy()) look(*thrown);
      }
    }
  }
};

TEST_F(PlayingOnTheThirdOffer, ThePowerUpsSwellToTwoTilesAndLandAtOne) {
  // The width of a tile on the screen. A picture should swell to 2 * 124 = 248 and land at 124,
  // give or take 12.4.
  constexpr float kTile = 124;
  struct Flight {
    float largest = 0;
    float last = 0;
    float largestScale = 0;
    float lastScale = 0;
  };
  std::map<std::string_view, Flight> flights;
  const std::string_view pictures[] = {"power_ups/triple", "power_ups/disco_ball"};
  // The flight's own scales, whatever size each picture is drawn at.
  const std::map<std::string_view, std::pair<float, float>> scales{
      {"power_ups/triple", {0.6f, 0.3f}}, {"power_ups/disco_ball", {2, 1}}};
  WatchTheThrows([&](const Node& thrown) {
    const Image* image = thrown.Get<Image>();
    for (const std::string_view picture : pictures) {
      // Moves and badges fly among the same children, so only the two power-up pictures are
      // measured.
      if (!image || image->picture != FindPicture(picture)) continue;
      Flight& flight = flights[picture];
      // Overwritten on each tick, so that after the run it holds the size just before the landing.
      flight.last = playtest::ScreenRectOf(thrown).Size().x;
      flight.largest = std::max(flight.largest, flight.last);
      flight.lastScale = thrown.LocalScale().x;
      flight.largestScale = std::max(flight.largestScale, flight.lastScale);
    }
  });
  // The last size seen is a tick short of the landing.
  constexpr float kNear = kTile / 10;
  for (const std::string_view picture : pictures) {
    // Stops here if a picture never flew, since the lookups below would quietly create an empty
    // record for it.
    ASSERT_TRUE(flights.contains(picture)) << picture;
    EXPECT_NEAR(flights[picture].largest, 2 * kTile, kNear) << picture;
    EXPECT_NEAR(flights[picture].last, kTile, kNear) << picture;
    const auto [swell, landing] = scales.at(picture);
    EXPECT_NEAR(flights[picture].largestScale, swell, swell / 10) << picture;
    EXPECT_NEAR(flights[picture].lastScale, landing, landing / 10) << picture;
  }
}

TEST_F(PlayingOnTheThirdOffer, BothBadgesBurnAwayAsTheirPowerUpsLeave) {
  std::map<const Node*, float> burnt;
  WatchTheThrows([&](const Node& thrown) {
    if (thrown.name != "PlayOnBadge") return;
    const Image& light = thrown.Child(0).Require<Image>();
    // Keeps the latest amount for each badge, and 0 as long as its light is not drawn with the
    // dissolve material. A badge that never starts to burn therefore fails the check below.
    burnt[&thrown] = light.material->kind == Material::Kind::Dissolve ? light.material->amount : 0;
  });
  ASSERT_EQ(burnt.size(), 2);
  for (const auto& [badge, amount] : burnt) EXPECT_GT(amount, 0.95f);
}

TEST_F(OutOfMoves, TheSameOfferComesBackFromTheBank) {
  // One gem short of the first price, so the play button leads to the bank just as the gem button
  // does.
  PlayWithGems(89);
  RunOutOfMoves();
  for (const char* button : {"PlayOn", "GemButton"}) {
    Tap(button);
    // The offer has to leave before the bank comes; both steps are waited for in that order.
    WaitUntil([&] { return !IsShown("PlayOn"); });
    WaitUntil([&] { return IsShown("Bank"); });
    // Until the bank has grown in.
    session.Wait(1.3f);
    Choose("CloseButton");
    session.Wait(1);
    EXPECT_EQ(TextOf("Price"), "90") << button;
    EXPECT_EQ(TextOf("GemCount"), "89") << button;
  }
}

TEST_F(OutOfMoves, GemsBoughtInTheBankBringTheOfferBack) {
  PlayWithGems(0);
  RunOutOfMoves();
  Tap("PlayOn");
  WaitUntil([&] { return IsShown("Bank"); });
  Player().SetGemCount(100, false);
  // Unlike the booster offer, this one must return after a purchase, as the player has yet to
  // choose. The 100 gems then pay the 90 and leave 10.
  Popups().Flow<BankFlow>().HideBankAfterPurchase();
  session.Wait(2);
  ASSERT_TRUE(IsShown("PlayOn"));
  EXPECT_EQ(TextOf("GemCount"), "100");
  Tap("PlayOn");
  WaitForPlayOn();
  EXPECT_EQ(Settle(), Rest::PlayersTurn);
  EXPECT_EQ(MovesLeft(), 5);
  EXPECT_EQ(Player().GetGemCount(), 10);
}

TEST_F(OutOfMoves, TheGemCountFollowsTheServersOverwritesAndGrants) {
  PlayWithGems(89);
  RunOutOfMoves();
  // A copy of the current stock, so that the sync below changes the gems alone.
  const std::vector<BoosterItemData> boosters = Player().Data().boosterItems;
  const struct {
    const char* change;
    std::function<void()> make;
    const char* shown;
  } cases[] = {
      {"the login's inventory", [&] { Player().SyncBoostersWithPlayfab(boosters, 300); }, "300"},
      {"a grant", [] { Player().SetGemCount(40, false); }, "340"},
      {"the account server's profile",
       [] { Player().SetProfileData({.gem = 25, .level = Player().GetPlayerLevel(false)}); }, "25"},
  };
  // The cases build on each other: 89 is replaced by 300, the grant adds 40 to make 340, and the
  // profile replaces that with 25.
  for (const auto& c : cases) {
    c.make();
    session.Wait(1);
    EXPECT_EQ(TextOf("GemCount"), c.shown) << c.change;
  }
}

TEST_F(OutOfMoves, OnlyTheFirstChoiceCounts) {
  for (const bool paysFirst : {true, false}) {
    PlayWithGems(100);
    RunOutOfMoves();
    Tap(paysFirst ? "PlayOn" : "CloseButton");
    // Tapped with no wait in between, while the popup is still reacting to the first choice.
    Tap(paysFirst ? "CloseButton" : "PlayOn");
    session.Wait(0.8f);
    EXPECT_EQ(Player().GetGemCount(), paysFirst ? 10 : 100);
    EXPECT_EQ(HasEnded(), !paysFirst);
    EXPECT_EQ(IsLogged("lose"), !paysFirst);
  }
}

TEST_F(OutOfMoves, TheOfferWaitsForTheGate) {
  PlayWithGems(0);
  Choose("Settings");
  // The moves run out while the settings are open. The offer must not be lost, but come up soon
  // after they close.
  Rules().hudData.movesCount = 0;
  Tap("CloseButton");
  WaitUntil([&] { return IsShown("PlayOn"); }, 2);
}

TEST_F(OutOfMoves, AStreakAtStakeTakesTwoTapsToGiveUpEachTime) {
  PlayWithGems(90);
  PutAcornsAtStake();
  RunOutOfMoves();
  // The first refusal only brings up the warning, and the player can still buy from there.
  Choose("CloseButton");
  EXPECT_TRUE(IsShown("Acorn"));
  Tap("PlayOn");
  WaitForPlayOn();
  Settle();

  RunOutOfMoves();
  EXPECT_FALSE(IsShown("Acorn"));
  // The back key counts as a refusal too. The earlier warning is not remembered: this press warns
  // again and only the next one loses.
  PressBack();
  EXPECT_TRUE(IsShown("Acorn"));
  EXPECT_FALSE(IsLogged("lose"));
  PressBack();
  EXPECT_TRUE(IsLogged("lose"));
}

TEST_F(OutOfMoves, TheWarningNamesOnlyTheStreaksItHasPicturesFor) {
  const struct {
    int streak;
    bool rescueMission;
    std::string_view text;
  } cases[] = {
      {2, false, "acornEventBubble"},
      // Longer than the game ever makes it.
      {4, false, "progressEventBubble"},
      {0, true, "progressEventBubble"},
  };
  for (const auto& c : cases) {
    PlayWithGems(0);
    // Set before the moves run out, so that the stakes are in place when the offer is built.
    Level().gameEventController->tempAcornStreak = c.streak;
    if (c.rescueMission) {
      Player().currentEvent = {{.eventType = MVEventType::RescueMission,
                                .currentProgress = 3,
                                .progressCaps = {2, 5, 9}}};
    }
    RunOutOfMoves();
    Choose("CloseButton");
    EXPECT_EQ(TextOf("BubbleText"), Localized(c.text)) << c.streak;
    EXPECT_EQ(IsShown("Acorn"), c.text == "acornEventBubble") << c.streak;
    EXPECT_EQ(IsShown("RescueMission"), c.rescueMission) << c.streak;
  }
}

TEST_F(OutOfMoves, ARescueMissionWarnsOnlyBetweenCheckpointsAndFallsBack) {
  // A loss drops the progress to the highest checkpoint reached, or to 0 below the first: 7 falls
  // to 5 and 1 to 0. At 2 and 9 nothing would be lost, so one refusal ends the level without a
  // warning.
  for (const auto& [progress, kept] : {std::pair{1, 0}, {2, 2}, {7, 5}, {9, 9}}) {
    PlayWithGems(0);
    Player().currentEvent = {{.eventType = MVEventType::RescueMission,
                              .currentProgress = progress,
                              .progressCaps = {2, 5, 9}}};
    RunOutOfMoves();
    Tap("CloseButton");
    session.Wait(1);
    ASSERT_EQ(IsShown("RescueMission"), progress != kept) << progress;
    if (progress != kept) Choose("CloseButton");
    EXPECT_EQ(MVGameEventLocalDatas::Load().rescueMissionProgress, kept);
  }
}

TEST_F(OutOfMoves, ALossLeadsToAnotherTryUnlessItWasTheLastLife) {
  // Both outcomes count as an end: with a life left the level offers another try, with none it
  // hands over to the other scene.
  for (const int lives : {1, 0}) {
    PlayWithGems(0);
    LivesManager::Instance().SetLifeCount(lives, false);
    RunOutOfMoves();
    Tap("CloseButton");
    WaitUntil([&] { return HasEnded(); });
    EXPECT_EQ(Level().isLeaving, lives == 0);
    EXPECT_EQ(TheSceneHandOver().comesFromGameScene, lives == 0);
  }
}

TEST_F(OutOfMoves, EveryHeroGetsThroughPlayingOn) {
  // Cat types are numbered from 1, so the last one is included.
  for (int cat = 1; cat <= kCatCount; ++cat) {
    PlayWithGems(90);
    Player().SetSelectedCatEditor(CatType{cat}, 1);
    RunOutOfMoves();
    const std::string_view holder = SadHeroHolderOf(SadHeroPopup::OutOfMoves, CatType{cat}).name;
    EXPECT_TRUE(IsShown(holder)) << cat;
    Tap("PlayOn");
    WaitUntil([&] { return !Popups().isAnyPopupActive; });
    EXPECT_EQ(Settle(), Rest::PlayersTurn) << cat;
    EXPECT_FALSE(IsShown(holder)) << cat;
  }
}

TEST_F(OutOfMoves, AHeroWhoCannotBeLoadedIsLeftOut) {
  PlayWithGems(0);
  auto& cat = Popups().GetNode().AddChild("Cat").Add<PopupCat>("cats/nobody", true, 1);
  // The missing figure is reported when the cat is added. The calls after that must still work,
  // show nothing and give a happy animation of length 0.
  EXPECT_FALSE(errors.Take().empty());
  cat.Rise();
  cat.PlayCatCancelAnimation();
  session.Wait(1);
  EXPECT_FALSE(IsShown("Cat"));
  EXPECT_EQ(cat.PlayCatHappy(), 0);
}

}  // namespace
}  // namespace mv::BasicMatch3
