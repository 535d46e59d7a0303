/*
 * Drives the chest reward screen on simulated game time and checks what a player would see: when
 * taps count, in what order and where cards land, and what the screen tells its opener. The
 * fixture builds the screen, fills its public fields and only then activates it and calls Init, so
 * those inputs are in place before the first frame. Tests then tick until a condition holds and
 * read the state of the screen and its dealt cards directly. Two counters, fed by the screen's
 * callbacks, record closings and bonus offers. Tests that open several screens destroy each one
 * before building the next.
 */
#include "rewards/new_chest/new_chest_anim_controller.h"

#include <ranges>

#include "backend/admost_manager.h"
#include "engine/core/time.h"
#include "engine/render/picture.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/image.h"
#include "foundation/connection_manager.h"
#include "foundation/localization/localization_manager.h"
#include "platform/platform.h"
#include "rewards/card_art.h"
#include "rewards/new_chest/new_chest_card_layout.h"
#include "rewards/new_chest/new_chest_card_prefab.h"
#include "rewards/new_chest/new_chest_prefab.h"
#include "rewards/new_chest/new_chest_ref_points.h"
#include "rewards/new_chest/new_chest_spit_cards.h"
#include "support/chest_rows.h"
#include "support/game_fixture.h"
#include "support/recording_chrome.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

using enum CardRewardType;

/// A row as the grant leaves it: `first` stickers before the chest, `won` from it.
CardRow Row(CardType card, CardRewardType type, int won, int first = 0, int cap = 30) {
  // The order of the last arguments changes here: callers give the stickers won first, while
  // CardRowOf takes the cap, the stickers held before and then those won. Row(CardType::Gem250,
  // LivesGem, 17, 13) therefore describes a bar that goes from 13 to 30 out of 30.
  return CardRowOf(card, type, cap, first, won);
}

// Holds the scene, the canvas layer and the counters that each test shares with the screens it
// opens. A screen lives in the node tree under `layer`, so the references the helpers return are
// good only until that screen's node is destroyed.
class NewChest : public GameTest {
 protected:
  // Stops right after Init with no time run, so a test can look at the opening state or do its own
  // timing. The chest is still dropping when this returns, and a tap made at once would not count.
  NewChestAnimController& Open(ChestRewardType type, CardRows cards,
                               ChestType kind = ChestType::Chest2) {
    // The table, for the daily gift's bonus draw; the chest's own cards are the fixture's.
    draw.Init();
    // Assigned after Init so that the test's own rows are the ones left in the draw, whatever Init
    // put there.
    draw.noDupes = std::move(cards);
    NewChestAnimController& screen = NewChestAnimController::Build(layer);
    screen.rewardType = type;
    screen.chestType = kind;
    screen.chestRewardsDataOther = draw;
    screen.questCategory = QuestCategory::Hero;
    screen.closed.Set(scene, [this] { ++closes; });
    screen.showBonusScene.Set(scene, [this] { ++bonusOffers; });
    screen.GetNode().SetActive(true);
    screen.Init();
    return screen;
  }

  /// Opens the chest as soon as it may be opened.
  NewChestAnimController& OpenAndTap(ChestRewardType type, CardRows cards) {
    // The 2.7 s run goes just past the 2.5 s during which taps are ignored. Nothing ticks after
    // the tap, so a time measured by the caller counts from the tap itself.
    NewChestAnimController& screen = Open(type, std::move(cards));
    RunFor(2.7f);
    screen.TapToOpenClicked();
    return screen;
  }

  // This is the screen's live list, which grows as cards are dealt: it is empty until the first
  // card comes out, so tests wait for an entry before they index it. A card's position in the list
  // is its place in the dealing order.
  static std::vector<Ref<NewChestCardPrefab>>& Cards(NewChestAnimController& screen) {
    return screen.spitCards->cardPrefabs;
  }

  /// Seconds until `done`, ticking; fails after `limit`.
  static float SecondsUntil(const std::function<bool()>& done, float limit = 20) {
    const float start = Time().Seconds();
    while (!done()) {
      if (Time().Seconds() - start > limit) {
        ADD_FAILURE() << "it never happened";
        break;
      }
      Tick();
    }
    return Time().Seconds() - start;
  }

  // Being ready for the closing tap marks the end of the deal. A full chest deals its cards one
  // after another, so the limit is 60 s instead of the usual 20.
  static void PlayToTheEnd(NewChestAnimController& screen) {
    SecondsUntil([&] { return screen.CanTapToContinue(); }, 60);
  }

  ChestRewardM3Scene draw;
  // Must stay declared ahead of `layer`, whose initializer builds a canvas in this scene; members
  // are initialized in the order of their declaration.
  Node& scene = TheWorld().CreateScene("Test");
  Node& layer = AddStretch(AddCanvas(scene, "Canvas"), "Layer").GetNode();
  int closes = 0;
  int bonusOffers = 0;
};

// The timeline is: an early tap at 2.5 s, no card at 2.7 s, ready at 2.9 s, a tap that counts, and
// one card at 3.1 s. The early tap is checked after the same 0.2 s that an accepted tap needs to
// bring out its card, so an empty list shows that it was ignored and not merely slow.
TEST_F(NewChest, TheFirstTapCountsFromTwoAndAHalfSecondsAndOnlyOnce) {
  NewChestAnimController& screen =
      Open(ChestRewardType::Quest, {Row(CardType::Gem100, LivesGem, 5)});
  RunFor(2.5f);
  screen.TapToOpenClicked();
  RunFor(0.2f);
  EXPECT_TRUE(Cards(screen).empty()) << "a tap during the drop does nothing";
  RunFor(0.2f);
  ASSERT_TRUE(screen.CanTapToOpen());
  screen.TapToOpenClicked();
  EXPECT_FALSE(screen.CanTapToOpen());
  RunFor(0.2f);
  EXPECT_EQ(Cards(screen).size(), 1u);
  // Both kinds of tap are tried while the card is out. If the second were accepted too early the
  // screen would close, which the count of closings below would show.
  screen.TapToOpenClicked();
  screen.TapToContinueClicked();
  RunFor(0.2f);
  EXPECT_EQ(Cards(screen).size(), 1u) << "further taps do nothing until the cards are done";
  EXPECT_EQ(closes, 0);
}

// A row with no stickers won deals no card, so the screen goes from the burst to its end. The
// expected wait, counted from the tap, is 0.098 + 0.6 + 0.3 + 1 = 1.998 s, give or take 0.05 s.
TEST_F(NewChest, AChestWithNothingToDealGoesStraightToItsEndWithoutOfferingTheSkip) {
  NewChestAnimController& screen =
      OpenAndTap(ChestRewardType::Quest, {Row(CardType::Gem100, LivesGem, 0)});
  const float end = SecondsUntil([&] { return screen.CanTapToContinue(); });
  EXPECT_NEAR(end, 0.098f + 0.6f + 0.3f + 1, 0.05f);
  EXPECT_TRUE(Cards(screen).empty());
  EXPECT_FALSE(screen.spitCards->skipButton->GetNode().IsActiveSelf())
      << "the tap to continue reaches the screen";
}

// Four rows go in with the hero third and an empty gem row second. Three cards come out: the hero
// moves to the front, the empty row drops out, and the lives and booster cards keep their order.
TEST_F(NewChest, TheHeroComesFirstAndACardWithoutStickersIsNotShown) {
  NewChestAnimController& screen =
      OpenAndTap(ChestRewardType::Quest,
                 {Row(CardType::Lives30Min, LivesGem, 4), Row(CardType::Gem250, LivesGem, 0),
                  Row(CardType::CatSiamese, Hero, 6, 2), Row(CardType::BoosterPaw, Booster, 3)});
  PlayToTheEnd(screen);
  std::vector<CardType> shown;
  for (const auto& card : Cards(screen)) shown.push_back(card->cardType);
  EXPECT_THAT(shown, testing::ElementsAre(CardType::CatSiamese, CardType::Lives30Min,
                                          CardType::BoosterPaw));
  // Slots go out in that order: the two of the first row, then the booster's row below it.
  EXPECT_GT(Cards(screen)[1]->finalPos.x, Cards(screen)[0]->finalPos.x);
  EXPECT_LT(Cards(screen)[2]->finalPos.y, Cards(screen)[0]->finalPos.y);
}

// The same hero is dealt twice, once plain and once marked as revealed. The flag itself is the
// multiplier in the expected time: 0 leaves only the flight to the middle, 1 adds the whole of
// kRevealSeconds.
TEST_F(NewChest, ANewHerosRevealHoldsItsCardThreeSecondsBeforeTheFill) {
  for (const int revealed : {0, 1}) {
    CardRow hero = Row(CardType::CatSphynx, Hero, 5);
    // The row is held through a pointer that the list passed to the screen shares, so the flag has
    // to be set before the screen opens.
    hero->heroRevealed = revealed;
    NewChestAnimController& screen = OpenAndTap(ChestRewardType::Quest, {hero});
    SecondsUntil([&] { return !Cards(screen).empty(); });
    const NewChestCardPrefab& card = *Cards(screen)[0];
    // The earned count becomes active when the bar starts to fill, so its first active frame ends
    // the hold. Timing starts when the card enters the list.
    const float fill =
        SecondsUntil([&] { return card.textEarnedCardCount->GetNode().IsActiveSelf(); });
    EXPECT_NEAR(fill, card.durCardChestToMid + NewChestCardPrefab::kRevealSeconds * revealed, 0.05f)
        << revealed;
    screen.GetNode().Destroy();
  }
}

// With 13 stickers held and 17 won, the bar reaches its cap of 30 exactly, which is what makes the
// item take over. The test follows one card through the fill, the shake, the item's name and the
// flight to its slot.
TEST_F(NewChest, AFilledBarCountsUpToItsCapThenTheItemTakesTheCardOver) {
  NewChestAnimController& screen =
      OpenAndTap(ChestRewardType::Quest, {Row(CardType::Gem250, LivesGem, 17, 13)});
  SecondsUntil([&] { return !Cards(screen).empty(); });
  const NewChestCardPrefab& card = *Cards(screen)[0];
  // Stops on the first frame of the fill, while the bar still shows the 13 it started from.
  SecondsUntil([&] { return card.textEarnedCardCount->GetNode().IsActiveSelf(); });
  EXPECT_EQ(card.textEarnedCardCount->GetText(), "+17");
  EXPECT_EQ(card.textBarCount->GetText(), "13/30");
  // After 1.3 s the count has finished but the item's name is not up yet. The next wait allows 2 s
  // for the shake to end, so the checks before it must stay in this gap.
  RunFor(0.7f + 0.6f);
  EXPECT_EQ(card.textBarCount->GetText(), "30/30");
  EXPECT_FLOAT_EQ(card.imgBarGreen->fillAmount, 1);
  EXPECT_FALSE(card.textType->GetNode().IsActiveInHierarchy()) << "the card shakes first";
  SecondsUntil([&] { return card.textType->GetNode().IsActiveInHierarchy(); }, 2);
  EXPECT_EQ(card.textType->GetText(),
            LocalizationManager::Instance().GetString("Chest_Card_Won_Item_250Gems"));
  PlayToTheEnd(screen);
  // A lone card goes to the front slot. Positions are compared with half a unit of slack, because
  // the card gets there by animation.
  EXPECT_LT(glm::distance(card.GetNode().Position(),
                          screen.chestCardLayout->CardSlots().front()->Position()),
            0.5f);
}

TEST_F(NewChest, SkipDealsTheRestStraightToTheirSlotsFourTenthsApart) {
  CardRows cards;
  for (CardType card : {CardType::Gem100, CardType::Gem250, CardType::Lives1Hour,
                        CardType::BoosterDisco, CardType::BoosterTriple}) {
    // Picks the row type by comparing enum values, which relies on the boosters listed here
    // standing at or after BoosterHammerLevel1 in CardType and the lives and gem cards standing
    // before it.
    cards.push_back(Row(card, card >= CardType::BoosterHammerLevel1 ? Booster : LivesGem, 4));
  }
  NewChestAnimController& screen = OpenAndTap(ChestRewardType::Quest, cards);
  // The skip button appears only once dealing is under way, so the first card is already out when
  // the skip comes. That card finishes in its own way and is left out of the checks on skipped
  // cards below.
  SecondsUntil([&] { return screen.spitCards->skipButton->GetNode().IsActiveSelf(); });
  screen.spitCards->SkipPressed();
  // Measuring starts at the second card, the first one dealt after the skip. Each wait then begins
  // on the frame where the previous card appeared, so it measures a single gap between two skipped
  // cards.
  SecondsUntil([&] { return Cards(screen).size() == 2; });
  for (std::size_t next = 3; next <= cards.size(); ++next) {
    EXPECT_NEAR(SecondsUntil([&] { return Cards(screen).size() == next; }),
                NewChestCardPrefab::kSkippedCardGap, 0.02f)
        << next;
  }
  // Gives the last card time to reach its slot before the positions are compared.
  RunFor(1.5f);
  for (const auto& card : Cards(screen) | std::views::drop(1)) {
    EXPECT_TRUE(card->skipPressed);
    EXPECT_LT(glm::distance(card->GetNode().Position(), card->finalPos), 0.5f);
    EXPECT_EQ(card->textBarCount->GetText(), "4/30") << "shown with its stickers at once";
  }
}

// Checks where the feast chest and its glow rest once the drop is over, then plays the screen out
// and closes it with two taps. Only the first may reach the opener. Closing hides the node without
// destroying it, so the screen can still be read afterwards.
TEST_F(NewChest, TheFeastChestLandsLowerAndItsCloseHandsBackOnce) {
  NewChestAnimController& screen = Open(
      ChestRewardType::VictoryFeast, {Row(CardType::Lives2Hour, LivesGem, 10)}, ChestType::Chest1);
  RunFor(2.7f);
  EXPECT_TRUE(screen.chestPrefab->isFeastChest);
  EXPECT_EQ(screen.chestRefPoints->chestDropPos->LocalPosition(), Vec2(0, -584));
  EXPECT_EQ(screen.particleChestGlow1->LocalPosition(), Vec2(0, -82));
  screen.TapToOpenClicked();
  PlayToTheEnd(screen);
  EXPECT_EQ(screen.textTapToOpen->GetText(),
            LocalizationManager::Instance().GetString("Tap_To_Continue"));
  screen.TapToContinueClicked();
  screen.TapToContinueClicked();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(screen.GetNode().IsActiveSelf()) << "hidden, for its opener to remove";
}

// Every chest, the feast's too although it lands lower, leaves its prompt and its skip label
// standing below its foot while it waits, bobs, bursts and deals.
TEST_F(NewChest, ThePromptAndTheSkipLabelStandBelowTheChest) {
  // Sorts the two transformed corners, so min is the lower left one even when a node's transform
  // or its local rectangle runs the other way.
  const auto world = [](const Node& node, const Rect& local) {
    const Vec2 a = node.LocalToWorld(local.min), b = node.LocalToWorld(local.max);
    return Rect{glm::min(a, b), glm::max(a, b)};
  };
  // Measures the laid-out letters and not the node's rectangle, which can be larger than the words
  // in it.
  const auto letters = [&](const Text& text) {
    return world(text.GetNode(), text.Layout().bounds);
  };
  for (const ChestRewardType type : {ChestRewardType::Quest, ChestRewardType::VictoryFeast}) {
    CardRows cards;
    for (int i = 0; i < 4; ++i) cards.push_back(Row(CardType::Lives2Hour, LivesGem, 10));
    NewChestAnimController& screen = Open(type, cards);
    // Finds the smallest distance from the top of the words up to the bottom of the chest over
    // every frame of the given time. A positive result means the words stayed below throughout,
    // and one bad frame is enough to turn it negative. Frames in which the words are hidden do not
    // count.
    const auto lowestGap = [&](const Text& words, float seconds) {
      float gap = 1e9f;
      for (const float end = Time().Seconds() + seconds; Time().Seconds() < end; Tick()) {
        // Looked up again on each frame, since the feast chest and the others are drawn by
        // different images.
        const Image& picture = *(screen.chestPrefab->isFeastChest ? screen.chestPrefab->imgBot
                                                                  : screen.chestPrefab->state1Img);
        if (!words.GetNode().IsActiveInHierarchy()) continue;
        const Rect chest = world(picture.GetNode(), RectOf(picture).LocalRect());
        gap = std::min(gap, chest.min.y - letters(words).max.y);
      }
      return gap;
    };
    // This measurement also runs the clock past the drop, so the tap that follows it counts. The
    // second one then covers the burst and the first cards.
    EXPECT_GT(lowestGap(*screen.textTapToOpen, 2.7f), 0) << static_cast<int>(type);
    screen.TapToOpenClicked();
    EXPECT_GT(lowestGap(*screen.spitCards->textSkip, 1.5f), 0) << static_cast<int>(type);
    screen.GetNode().Destroy();
  }
}

// The star bar binds these; the third chest empties the bar behind the screen 1.2 s in.
TEST_F(NewChest, AStarChestHidesTheMenuAndItsBarIconAtOnceAndOnlyTheThirdEmptiesTheBar) {
  RecordingChrome& chrome = RecordingChrome::On(layer);
  int hides = 0;
  for (const ChestType kind : {ChestType::Chest1, ChestType::Chest3}) {
    ChestRewards stars;
    stars.noDupes = {Row(CardType::Gem500, LivesGem, 3)};
    int resets = 0;
    ChestType iconHidden = ChestType::None;
    NewChestAnimController& screen = NewChestAnimController::Build(layer);
    screen.rewardType = ChestRewardType::Star;
    screen.chestType = kind;
    screen.chestRewardsData = stars;
    screen.resetStarBar.Set(scene, [&] { ++resets; });
    screen.hideStarBarIcon.Set(scene, [&](ChestType icon) { iconHidden = icon; });
    screen.GetNode().SetActive(true);
    screen.Init();
    // std::exchange returns the count seen after the previous chest and stores the present one, so
    // the difference is what this chest alone added. For the second chest that is 2 - 1 = 1. No
    // frame has run since Init, which is what makes this "at once".
    EXPECT_EQ(chrome.hides - std::exchange(hides, chrome.hides), 1);
    EXPECT_EQ(chrome.darkened, chrome.hides) << "with the dark fade";
    EXPECT_EQ(iconHidden, kind);
    EXPECT_EQ(screen.noDupes, stars.noDupes);
    // The two checks, at 1.1 s and 1.3 s, bracket the moment when the bar is emptied. The first
    // chest must still show no reset at the second check.
    RunFor(1.1f);
    EXPECT_EQ(resets, 0);
    RunFor(0.2f);
    EXPECT_EQ(resets, kind == ChestType::Chest3 ? 1 : 0);
    // The callbacks above capture variables that live for one pass of this loop, so the screen is
    // destroyed and a few frames run before they go out of scope.
    screen.GetNode().Destroy();
    RunFor(0.1f);
  }
}

// In the menu the screen brings the bars back itself as it closes, before its opener's steps.
TEST_F(NewChest, ItsCloseBringsTheMenusBarsBackForAStarChestAndADailyGiftBeforeTheFifthDay) {
  // A star chest brings the bars back even on streak day 5, so the day matters to the daily gift
  // alone: day 4 still does, days 5 and 10 do not. Quest and feast chests leave the bars as they
  // are.
  const struct {
    ChestRewardType type;
    int streakDay;
    bool barsBack;
  } cases[] = {
      {ChestRewardType::Star, 5, true},       {ChestRewardType::DailyGift, 4, true},
      {ChestRewardType::DailyGift, 5, false}, {ChestRewardType::DailyGift, 10, false},
      {ChestRewardType::Quest, 4, false},     {ChestRewardType::VictoryFeast, 4, false},
  };
  RecordingChrome& chrome = RecordingChrome::On(layer);
  for (const auto& c : cases) {
    Prefs().SetInt("dailyGiftStreakDay", c.streakDay);
    NewChestAnimController& screen = Open(c.type, {Row(CardType::Gem100, LivesGem, 5)});
    // Starts at -1, a value no count can have, so a close that failed to call back would not pass
    // the comparison below. The callback notes how many shows were recorded by the time it ran;
    // equality with the final count proves the request came first.
    int showsAtClose = -1;
    screen.closed.Set(scene, [&] { showsAtClose = chrome.shows; });
    const int before = chrome.shows;
    // Called directly on a chest that has not been opened, since only the closing steps matter
    // here.
    screen.CloseByRewardType();
    EXPECT_EQ(chrome.shows - before, c.barsBack ? 1 : 0)
        << static_cast<int>(c.type) << " " << c.streakDay;
    EXPECT_EQ(showsAtClose, chrome.shows) << "the bars are asked for before the opener's steps";
    EXPECT_EQ(chrome.queueMoves, 0) << "the opener moves the queue on";
    screen.GetNode().Destroy();
    RunFor(0.1f);
  }
}

// The language has to be set before the screen is built, because the title is read right after
// Init. The empty list of rows is enough, as no card is dealt.
TEST_F(NewChest, ANonLatinLanguageTitlesAQuestChestInEnglish) {
  LocalizationManager::Instance().SetLanguage("jp");
  NewChestAnimController& screen = Open(ChestRewardType::Quest, {});
  EXPECT_EQ(screen.textReward->GetText(), "Quest Reward");
}

TEST_F(NewChest, TheDailyGiftOffersItsBonusCardOnlyWithAVideoReadyAndANetwork) {
  // The case without a video has to stay first. The ad manager is a single shared instance, so
  // once a later case has loaded a video it remains ready for the cases after it.
  const struct {
    const char* name;
    bool video, network;
  } cases[] = {
      {"no video", false, true},
      {"no network", true, false},
      {"both", true, true},
  };
  for (const auto& c : cases) {
    if (c.video) {
      AdmostManager::Instance().Initialize();
      RunFor(AdmostManager::kLoadDelaySeconds + 1);
      ASSERT_TRUE(AdmostManager::Instance().IsRewardedReady());
    }
    ConnectionManager::Instance().forcedNetworkState =
        c.network ? NetworkReachability::LocalArea : NetworkReachability::NotReachable;
    bonusOffers = 0;
    NewChestAnimController& screen =
        OpenAndTap(ChestRewardType::DailyGift, {Row(CardType::Gem100, LivesGem, 5)});
    // Waits for whichever ending comes: the offer, or the plain end of the deal when nothing can
    // be offered. Waiting for the offer alone would run into the time limit in the first two
    // cases.
    SecondsUntil([&] { return bonusOffers > 0 || screen.CanTapToContinue(); });
    const bool offers = c.video && c.network;
    ASSERT_EQ(bonusOffers, offers ? 1 : 0) << c.name;
    if (!offers) {
      EXPECT_TRUE(screen.GetNode().IsActiveSelf()) << c.name;
      screen.GetNode().Destroy();
      continue;
    }
    EXPECT_FALSE(screen.GetNode().IsActiveSelf()) << "hidden while the video is offered";
    const std::size_t before = Cards(screen).size();
    // Plays the part of the opener once the video has been watched: it brings the hidden screen
    // back and deals the extra card behind those already in the list. Everything from index
    // `before` on is therefore the bonus.
    screen.SpitCardsDailyForGiftMore();
    EXPECT_TRUE(screen.GetNode().IsActiveSelf());
    PlayToTheEnd(screen);
    ASSERT_GT(Cards(screen).size(), before) << "the bonus card is dealt";
    const Vec2 bonusSlot = screen.chestCardLayout->bonusCardPos->Position();
    for (std::size_t i = before; i < Cards(screen).size(); ++i) {
      EXPECT_LT(glm::distance(Cards(screen)[i]->finalPos, bonusSlot), 0.5f);
    }
    EXPECT_EQ(bonusOffers, 1) << "offered once";
    screen.TapToContinueClicked();
    // The cases without an offer destroy their screen without closing it, so the one closing
    // counted here belongs to the last case.
    EXPECT_EQ(closes, 1);
  }
}

// The bonus card joins a daily gift whose rows are both full: it stands clear of every card
// already shown and on the screen, whatever the screen's shape.
TEST_F(NewChest, TheDailyGiftsBonusCardCoversNoneOfTheChestsCards) {
  AdmostManager::Instance().Initialize();
  RunFor(AdmostManager::kLoadDelaySeconds + 1);
  ConnectionManager::Instance().forcedNetworkState = NetworkReachability::LocalArea;
  for (const Vec2& window : {Vec2{1080, 1920}, Vec2{1440, 1920}, Vec2{1080, 2520}}) {
    // Set before the screen opens, so that it is laid out for this shape from the start.
    TheScreen().FitToWindow(window);
    CardRows cards;
    for (CardType card :
         {CardType::CatSphynx, CardType::Lives30Min, CardType::Gem100, CardType::Gem250}) {
      cards.push_back(Row(card, card == CardType::CatSphynx ? Hero : LivesGem, 3));
    }
    for (CardType card : {CardType::BoosterHammerLevel1, CardType::BoosterHammerLevel2,
                          CardType::BoosterPaw, CardType::BoosterDisco}) {
      cards.push_back(Row(card, Booster, 2));
    }
    bonusOffers = 0;
    NewChestAnimController& screen = OpenAndTap(ChestRewardType::DailyGift, cards);
    SecondsUntil([&] { return bonusOffers > 0; }, 60);
    const std::size_t before = Cards(screen).size();
    screen.SpitCardsDailyForGiftMore();
    PlayToTheEnd(screen);
    ASSERT_GT(Cards(screen).size(), before) << window.y;
    // The layer is stretched over the canvas, so its world rectangle stands for the visible
    // screen. Having both corners of the bonus card inside it is enough, as rectangles are
    // upright.
    const Rect shown = layer.Require<RectTransform>().WorldRect();
    for (std::size_t i = before; i < Cards(screen).size(); ++i) {
      const Rect bonus = Cards(screen)[i]->GetNode().Require<RectTransform>().WorldRect();
      EXPECT_TRUE(shown.Contains(bonus.min) && shown.Contains(bonus.max)) << window.y;
      for (std::size_t j = 0; j < before; ++j) {
        const Rect card = Cards(screen)[j]->GetNode().Require<RectTransform>().WorldRect();
        EXPECT_TRUE(bonus.Intersection(card).IsEmpty())
            << "the bonus card covers card " << j << " at " << window.y;
      }
    }
    screen.GetNode().Destroy();
  }
}

// The amount on a lives card is its time with the short unit right after it, as everywhere else.
TEST_F(NewChest, LivesAndGemCardsShowTheirAmountOverALiftedPicture) {
  const struct {
    CardType card;
    std::string amount;
    Vec2 picture;
  } cases[] = {
      {CardType::Lives30Min, "30" + Localized("Minutes_Short"), {0, 11.5f}},
      {CardType::Lives2Hour, "2" + Localized("Hours_Short"), {0, 11.5f}},
      {CardType::Gem500, "500", {0, 14}},
  };
  for (const auto& c : cases) {
    NewChestAnimController& screen = OpenAndTap(ChestRewardType::Quest, {Row(c.card, LivesGem, 3)});
    SecondsUntil([&] { return !Cards(screen).empty(); });
    const NewChestCardPrefab& card = *Cards(screen)[0];
    EXPECT_EQ(card.textLiveGem->GetText(), c.amount);
    EXPECT_EQ(card.imgCard->GetNode().LocalPosition(), c.picture) << c.amount;
    screen.GetNode().Destroy();
  }
}

// In both, the Sphynx is dealt first, and a skip comes while it is in the middle.
TEST_F(NewChest, AFilledItemCardKeepsItsAmountInItsSlot) {
  for (const bool skip : {false, true}) {
    NewChestAnimController& screen = OpenAndTap(
        ChestRewardType::Quest,
        {Row(CardType::Gem100, LivesGem, 3), Row(CardType::CatSphynx, Hero, 3),
         Row(CardType::Gem250, LivesGem, 17, 13), Row(CardType::CatAsianLeopardCat, Hero, 15, 15)});
    if (skip) {
      SecondsUntil([&] { return screen.spitCards->skipButton->GetNode().IsActiveSelf(); });
      screen.spitCards->SkipPressed();
    }
    PlayToTheEnd(screen);
    ASSERT_EQ(Cards(screen).size(), 4u);
    const NewChestCardPrefab& gems = *Cards(screen)[2];
    ASSERT_EQ(gems.cardType, CardType::Gem250);
    EXPECT_EQ(gems.skipPressed, skip);
    EXPECT_TRUE(gems.textLiveGem->GetNode().IsActiveInHierarchy()) << skip;
    EXPECT_EQ(gems.textLiveGem->GetText(), "250");
    screen.GetNode().Destroy();
  }
}

// The second hero wins 15 on top of 15 and so reaches its cap of 30, which unlocks it. Only the
// first hero row moves to the front, giving Sphynx, gems, Leopard, so the unlocked hero is found
// at index 2.
TEST_F(NewChest, AnUnlockedHeroShowsItsOwnPictureDrawnIntoTheCardsWindow) {
  for (const bool skip : {false, true}) {
    NewChestAnimController& screen =
        OpenAndTap(ChestRewardType::Quest,
                   {Row(CardType::Gem100, LivesGem, 3), Row(CardType::CatSphynx, Hero, 3),
                    Row(CardType::CatAsianLeopardCat, Hero, 15, 15)});
    if (skip) {
      SecondsUntil([&] { return screen.spitCards->skipButton->GetNode().IsActiveSelf(); });
      screen.spitCards->SkipPressed();
    }
    PlayToTheEnd(screen);
    ASSERT_EQ(Cards(screen).size(), 3u);
    const NewChestCardPrefab& hero = *Cards(screen)[2];
    ASSERT_EQ(hero.cardType, CardType::CatAsianLeopardCat);
    EXPECT_EQ(hero.skipPressed, skip);
    const Image& picture = *hero.imgCard;
    EXPECT_EQ(picture.picture->name, CardFace(CardType::CatAsianLeopardCat, HeroPose::Open));
    // The image keeps the picture's own size, and the node's scale alone fits it to the card.
    // Changing either one without the other would alter what shows in the window.
    EXPECT_EQ(RectOf(picture).Size(), picture.picture->size) << skip;
    EXPECT_THAT(picture.GetNode().LocalScale(), IsAbout(Vec2(0.64f, 0.59f))) << skip;
    EXPECT_EQ(picture.GetNode().LocalPosition(), Vec2(0, 0));
    screen.GetNode().Destroy();
  }
}

// The stickers won are counted in over the picture, where they hide no amount.
// Over the chest's rays and the fireworks, the words of what was won stand on a plate that holds
// them whole, short or long, and that fades with them.
TEST_F(NewChest, WhatWasWonStandsOnADarkPlateThatHoldsItsWords) {
  for (const CardType card : {CardType::Lives2Hour, CardType::BoosterHammerLevel1}) {
    const CardRewardType type = card == CardType::Lives2Hour ? LivesGem : Booster;
    // Ten stickers against a cap of 10 fill the bar from nothing, which is what brings up the
    // item's name and its plate.
    NewChestAnimController& screen =
        OpenAndTap(ChestRewardType::Quest, {Row(card, type, 10, 0, 10)});
    SecondsUntil([&] { return !Cards(screen).empty(); });
    const NewChestCardPrefab& shown = *Cards(screen)[0];
    SecondsUntil([&] { return shown.textType->GetNode().IsActiveInHierarchy(); });
    // Lets the fade-in finish, so that the opacity checks below read the settled values.
    RunFor(0.3f);
    const Text& words = *shown.textType;
    const Image& plate = *shown.textTypePlate;
    ASSERT_TRUE(plate.GetNode().IsActiveInHierarchy()) << words.GetText();
    EXPECT_GT(plate.color->a, 0.8f) << words.GetText();
    EXPECT_FLOAT_EQ(words.color->a, 1) << words.GetText();
    const auto world = [](const Node& node, const Rect& local) {
      return Rect{node.LocalToWorld(local.min), node.LocalToWorld(local.max)};
    };
    const Rect letters = world(words.GetNode(), words.Layout().bounds);
    const Rect onPlate = world(plate.GetNode(), RectOf(plate).LocalRect());
    EXPECT_TRUE(onPlate.Contains(letters.min) && onPlate.Contains(letters.max)) << words.GetText();
    // No wider than the words need, bar its margins.
    EXPECT_LT(onPlate.Size().x, (letters.max.x - letters.min.x) * 1.6f + 1) << words.GetText();
    RunFor(1.5f);
    EXPECT_FALSE(plate.GetNode().IsActiveInHierarchy()) << "it goes with the words";
    screen.GetNode().Destroy();
  }
}

// Ten stickers leave the bar short of its cap of 30, so the amount stays on the card while the
// earned count shows.
TEST_F(NewChest, TheStickersWonStandClearOfTheAmount) {
  for (const CardType card : {CardType::Lives30Min, CardType::Gem500}) {
    NewChestAnimController& screen = OpenAndTap(ChestRewardType::Quest, {Row(card, LivesGem, 10)});
    SecondsUntil([&] { return !Cards(screen).empty(); });
    const NewChestCardPrefab& shown = *Cards(screen)[0];
    SecondsUntil([&] { return shown.textEarnedCardCount->GetNode().IsActiveSelf(); });
    ASSERT_TRUE(shown.textLiveGem->GetNode().IsActiveInHierarchy());
    const auto letters = [](const Text& text) {
      const Rect bounds = text.Layout().bounds;
      const Node& node = text.GetNode();
      return Rect{node.LocalToWorld(bounds.min), node.LocalToWorld(bounds.max)};
    };
    const Rect earned = letters(*shown.textEarnedCardCount);
    const Rect amount = letters(*shown.textLiveGem);
    // Taking the smaller and larger y of the two corners makes the comparison independent of which
    // corner is on top. The lowest point of the earned count must lie above the highest point of
    // the amount.
    EXPECT_GT(std::min(earned.min.y, earned.max.y), std::max(amount.min.y, amount.max.y))
        << shown.textLiveGem->GetText();
    screen.GetNode().Destroy();
  }
}

// The stage is drawn for 9:16; a wider screen shows it whole, as tall as the screen.
TEST_F(NewChest, TheStageFitsTheScreenWhateverItsShape) {
  for (const Vec2& window : {Vec2{1080, 1920}, Vec2{1440, 1920}, Vec2{1080, 2340}}) {
    TheScreen().FitToWindow(window);
    NewChestAnimController& screen = Open(ChestRewardType::Quest, {});
    const Vec2 size = TheScreen().Size();
    const float scale = screen.GetNode().Find("Stage")->LocalScale().x;
    EXPECT_NEAR(std::min(size.x / 1080, size.y / 1920) / scale, 1, 1e-4) << window.x;
    screen.GetNode().Destroy();
  }
}

// Beyond what the draws give: rows of six and five, a card of 150 stickers and one of cap 0.
TEST_F(NewChest, AnOverfullChestStillDealsEveryCardToASlotOfItsOwn) {
  CardRows cards;
  for (CardType card : {CardType::CatSphynx, CardType::Lives30Min, CardType::Lives1Hour,
                        CardType::Gem100, CardType::Gem250, CardType::Gem500}) {
    cards.push_back(Row(card, card == CardType::CatSphynx ? Hero : LivesGem, 3));
  }
  for (CardType card : {CardType::BoosterHammerLevel1, CardType::BoosterHammerLevel2,
                        CardType::BoosterPaw, CardType::BoosterDisco, CardType::BoosterTriple}) {
    cards.push_back(Row(card, Booster, 2));
  }
  // Two of the rows above are replaced by extremes. The first goes from 20 to 170 out of 400. The
  // second has a cap of 0, for which the bar must read as full although no ratio can be formed.
  cards[1] = Row(CardType::Lives30Min, LivesGem, 150, 20, 400);
  cards[2] = Row(CardType::Lives1Hour, LivesGem, 4, 0, 0);
  NewChestAnimController& screen = OpenAndTap(ChestRewardType::Quest, cards);
  PlayToTheEnd(screen);
  ASSERT_EQ(Cards(screen).size(), cards.size());
  std::vector<Vec2> slots;
  for (const auto& card : Cards(screen)) {
    EXPECT_LT(glm::distance(card->GetNode().Position(), card->finalPos), 0.5f);
    // Compares each slot with all those taken before it, so two cards sent to the same place fail
    // even when both arrive correctly.
    for (const Vec2& other : slots) EXPECT_GT(glm::distance(card->finalPos, other), 1);
    slots.push_back(card->finalPos);
  }
  EXPECT_EQ(Cards(screen)[1]->textBarCount->GetText(), "170/400");
  EXPECT_FLOAT_EQ(Cards(screen)[2]->imgBarGreen->fillAmount, 1);
  // The hero already leads the list, so dealing order matches the rows: indices 0 to 5 share the
  // upper line and index 6 is the first booster, one line lower.
  EXPECT_FLOAT_EQ(Cards(screen)[0]->finalPos.y, Cards(screen)[5]->finalPos.y);
  EXPECT_LT(Cards(screen)[6]->finalPos.y, Cards(screen)[0]->finalPos.y);
}

}  // namespace
}  // namespace mv
