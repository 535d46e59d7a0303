// The tower's claim screen in its scene: the grant comes before the show and comes once, the show
// counts each slot's items out to their markers, and every way out leaves the tower.

#include <map>

#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/image.h"
#include "foundation/general_helper.h"
#include "foundation/localization/languages.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_names.h"
#include "support/game_fixture.h"
#include "support/ui_fixture.h"
#include "tower/fortune_tower_counter.h"
#include "tower/fortune_tower_earned_card.h"
#include "tower/fortune_tower_lose_screen.h"
#include "tower/fortune_tower_rewards_controller.h"
#include "tower/fortune_tower_scene.h"
#include "tower/fortune_tower_win_screen.h"
#include "tower/fortunes_tower_controller.h"

namespace mv {
namespace {

class ClaimScreen : public GameTest {
 protected:
  /// The tower on its own, with the player holding `held`.
  void Enter(std::map<CardType, int> held = {}) {
    for (const auto& [card, count] : held) Player().SetCardCount(card, count);
    TheWorld().RegisterScene(scenes::kFortuneTower, BuildFortuneTowerScene);
    TheWorld().LoadScene(scenes::kFortuneTower);
    RunFor(0.1f);
    tower = FortunesTowerContoller::Current();
    ASSERT_NE(tower, nullptr);
  }
  /// A good pick of `card` as the run credits it, played out.
  void Won(CardType card, int stickers) {
    FortuneTowerRewardsController& strip = *tower->fortuneTowerRewardsController;
    strip.SlideContainerAndFlyCard(card);
    strip.SlotOf(card)->Earn(stickers);
  }
  FortuneTowerWinScreen& Screen() const { return *tower->ftwsRef; }
  FortuneTowerEarnedCard& Slot(CardType card) const {
    return *tower->fortuneTowerRewardsController->SlotOf(card);
  }
  static bool InTheTower() { return TheWorld().FindScene(scenes::kFortuneTower) != nullptr; }
  static PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
  static int UnlimitedMinutes() {
    return LivesManager::Instance().GetInfiniteLifeObject().unlimitedMinutes;
  }
  static int Disco() { return Player().GetBoosterDataByType(BoosterType::Disco)->count; }

  /// Ticks until the slot on show has ended, and gives the seconds it took.
  float UntilTheSlotEnds(float limit = 15) {
    float seconds = 0;
    while (!(Screen().currentCard && Screen().currentCard->canMoveLeft) && seconds < limit) {
      Tick();
      seconds += 1.0f / 60;
    }
    EXPECT_LT(seconds, limit) << "the slot's show never ended";
    return seconds;
  }

  FortunesTowerContoller* tower = nullptr;
};

TEST_F(ClaimScreen, TheGrantComesBeforeTheShowWithItsItemsInOneStep) {
  Enter({{CardType::Lives30Min, 5}, {CardType::Gem100, 3}, {CardType::BoosterDisco, 28}});
  Won(CardType::Lives30Min, 30);
  RunFor(2);
  Won(CardType::Gem100, 40);
  RunFor(2);
  Won(CardType::BoosterDisco, 5);
  RunFor(2);
  const int gems = Player().GetGemCount(), disco = Disco();
  std::vector<int> changes;
  const auto gemsHeard = [&](int count) { changes.push_back(count); };
  Player().gemCountChanged.Add(Scene(), gemsHeard);

  Screen().InitWin();
  RunFor(0.5f);  // the entrance: the bubble goes in 0.3 s, then the grant
  EXPECT_EQ(Player().GetGemCount(), gems + 200);
  EXPECT_EQ(changes.size(), 1u) << "the gems arrive as one change";
  EXPECT_EQ(UnlimitedMinutes(), 90);
  EXPECT_EQ(Disco(), disco + 1);
  EXPECT_EQ(Player().GetCardCount(CardType::Lives30Min), 5) << "what is left in the bar";
  EXPECT_EQ(Player().GetCardCount(CardType::Gem100), 3);
  EXPECT_EQ(Player().GetCardCount(CardType::BoosterDisco), 3);
  for (const CardType card : {CardType::Lives30Min, CardType::Gem100, CardType::BoosterDisco}) {
    EXPECT_TRUE(Slot(card).isItemGivenToPlayer);
  }
  EXPECT_EQ(Player().GetCardCount(CardType::Gem250), 0) << "a slot never picked keeps its count";

  tower->GiveRewards();
  EXPECT_EQ(Player().GetGemCount(), gems + 200) << "granted once";
  EXPECT_EQ(UnlimitedMinutes(), 90);
}

TEST_F(ClaimScreen, ASlotCountsItsItemsOutToTheMarkersAndEndsAtWhatIsLeft) {
  Enter({{CardType::Lives30Min, 5}});
  Won(CardType::Lives30Min, 30);
  RunFor(2);
  Screen().InitWin();
  RunFor(0.4f);
  ASSERT_EQ(Screen().currentCard.Get(), &Slot(CardType::Lives30Min));
  std::vector<bool> markers;
  for (const auto& marker : Screen().refPoints) markers.push_back(marker->IsActiveSelf());
  EXPECT_THAT(markers, testing::ElementsAre(true, true, true, false, false, false, false, false,
                                            false, false, false, false));
  UntilTheSlotEnds();
  EXPECT_EQ(Screen().earnedItems.size(), 3u);
  EXPECT_EQ(Screen().earnedCount, 3);
  EXPECT_EQ(Slot(CardType::Lives30Min).textBarCount->PlainText(), "5/10");
  EXPECT_NEAR(Slot(CardType::Lives30Min).imgBarGreen->fillAmount, 0.5f, 1e-4f);
  RunFor(1);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(Screen().earnedItems[k]->Position().x, Screen().refPoints[k]->Position().x, 1e-3f)
        << "item " << k << " lands on its marker";
  }

  Screen().SkipTapped();
  RunFor(0.2f);
  EXPECT_TRUE(InTheTower()) << "the tap after the last slot leaves 0.3 s later";
  RunFor(0.2f);
  EXPECT_FALSE(InTheTower());
}

// Once the count won has flown into the bar, the slot still reads as a whole card: the tab over
// its picture holds the amount, as the card's does, and nothing that held the count is left empty.
TEST_F(ClaimScreen, ASlotWhoseCountHasFlownKeepsItsAmountOnTheTab) {
  const struct {
    CardType card;
    const char* amount;  // on the tab, or none for a booster, whose frame has none
  } cases[] = {
      {CardType::Gem250, "250"},
      {CardType::Lives1Hour, "1h"},
      {CardType::BoosterDisco, nullptr},
  };
  for (const auto& c : cases) {
    Enter();
    Won(c.card, 3);
    RunFor(2);
    Screen().InitWin();
    UntilTheSlotEnds();
    const FortuneTowerEarnedCard& slot = Slot(c.card);
    ASSERT_EQ(Screen().currentCard.Get(), &slot);
    EXPECT_EQ(DrawnAlpha(slot.textEarnedCardCount->GetNode()), 0) << "the count went into the bar";
    EXPECT_EQ(DrawnAlpha(slot.imgEarnedRibbon->GetNode()), 0) << "and its ribbon with it";
    const auto world = [](const Node& node) { return node.Require<RectTransform>().WorldRect(); };
    const Rect frame = world(slot.imgFrame->GetNode());
    // The middle of the tab, a twentieth of the frame's height below its top.
    const Vec2 tab{frame.Center().x, frame.max.y - frame.Size().y / 20};
    std::string onTheTab;
    for (const Text* text : slot.GetNode().GetAllInChildren<Text>()) {
      if (DrawnAlpha(text->GetNode()) > 0.5f && world(text->GetNode()).Contains(tab)) {
        onTheTab = text->PlainText();
      }
    }
    EXPECT_EQ(onTheTab, c.amount ? c.amount : "") << static_cast<int>(c.card);
    tower->ExitScene();
    RunFor(1);
  }
}

// The amount on a slot's tab is short, but the units are words in some languages: it fits the tab
// in all of them at a size that reads beside the count below it.
TEST_F(ClaimScreen, TheAmountOnASlotsTabFitsInEveryLanguage) {
  for (const Language& language : kLanguages) {
    LocalizationManager::Instance().ChangeLanguage(language.code);
    Enter();
    Won(CardType::Lives30Min, 3);
    RunFor(2);
    const Text& amount = *Slot(CardType::Lives30Min).textLiveGem;
    const Text& count = *Slot(CardType::Lives30Min).textEarnedCardCount;
    EXPECT_TRUE(amount.Layout().fits) << language.code << ": " << amount.PlainText();
    EXPECT_GE(amount.Layout().fontSize, 0.6f * count.Layout().fontSize)
        << language.code << ": " << amount.PlainText();
    tower->ExitScene();
    RunFor(1);
  }
  LocalizationManager::Instance().ChangeLanguage("en");
}

// The skip button stands clear of the title's ribbon on a tall, a 9:16 and a 3:4 screen, inside the
// screen, and its word fits it in every language.
TEST_F(ClaimScreen, TheSkipButtonStandsClearOfTheTitle) {
  for (const Vec2& window : {Vec2{1080, 2520}, Vec2{1080, 1920}, Vec2{1440, 1920}}) {
    TheScreen().FitToWindow(window);
    GeneralHelper::Instance().safeAreaHeight = TheScreen().Size().y;
    Enter();
    Won(CardType::Gem100, 3);
    RunFor(2);
    Screen().InitWin();
    RunFor(1.2f);
    Node& skip = *Screen().bossSkipButton;
    ASSERT_TRUE(skip.IsActiveInHierarchy()) << "the title has landed";
    const Rect button = ScreenRect(skip);
    const Rect ribbon = ScreenRect(*Screen().GetNode().Find("Ribbon"));
    EXPECT_TRUE(button.Intersection(ribbon).IsEmpty()) << window.x << "x" << window.y;
    const Rect screen{{0, 0}, TheScreen().Size()};
    EXPECT_EQ(button.Intersection(screen).Size(), button.Size()) << "on the screen";
    const Text& word = skip.Find("Label")->Require<Text>();
    for (const Language& language : kLanguages) {
      LocalizationManager::Instance().ChangeLanguage(language.code);
      Tick();
      EXPECT_TRUE(word.Layout().fits) << language.code;
      EXPECT_GE(word.Layout().fontSize, 40) << language.code << ": " << word.PlainText();
    }
    LocalizationManager::Instance().ChangeLanguage("en");
    tower->ExitScene();
    RunFor(1);
  }
}

TEST_F(ClaimScreen, ItemsBeyondTheMarkersStackOnTheLast) {
  Enter();
  Won(CardType::Gem100, 20 * 14);  // fourteen items, two more than the markers
  RunFor(9);
  Screen().InitWin();
  RunFor(0.4f);
  UntilTheSlotEnds(40);
  RunFor(1);
  ASSERT_EQ(Screen().earnedItems.size(), 14u);
  const Node& last = *Screen().refPoints.back();
  for (std::size_t k = 11; k < 14; ++k) {
    EXPECT_NEAR(Screen().earnedItems[k]->Position().x, last.Position().x, 1e-3f);
  }
  EXPECT_GT(Screen().earnedItems[13]->Position().y, Screen().earnedItems[12]->Position().y);
}

TEST_F(ClaimScreen, WithNothingWonTheFirstTapLeavesAndGrantsNothing) {
  Enter({{CardType::Gem250, 4}});
  const int gems = Player().GetGemCount();
  Screen().InitWin();
  RunFor(1);
  EXPECT_EQ(Screen().currentCard.Get(), nullptr);
  Screen().SkipTapped();  // reads no slot: there is none
  Screen().SkipTapped();
  RunFor(0.4f);
  EXPECT_FALSE(InTheTower());
  EXPECT_EQ(Player().GetGemCount(), gems);
  EXPECT_EQ(UnlimitedMinutes(), 0);
  EXPECT_EQ(Player().GetCardCount(CardType::Gem250), 4);
}

TEST_F(ClaimScreen, SkippingDuringTheFirstSlotLeavesAtOnceWithEverythingGranted) {
  Enter();
  Won(CardType::Gem500, 45);
  RunFor(2);
  Won(CardType::Lives2Hour, 12);
  RunFor(2);
  const int gems = Player().GetGemCount();
  Screen().InitWin();
  RunFor(1);
  ASSERT_TRUE(Screen().bossSkipButton->IsActiveSelf()) << "shown as the title lands";
  Screen().CompletelySkipPressed();
  Screen().CompletelySkipPressed();
  RunFor(0.1f);
  EXPECT_FALSE(InTheTower());
  EXPECT_EQ(Player().GetGemCount(), gems + 1000);
  EXPECT_EQ(UnlimitedMinutes(), 120);
}

TEST_F(ClaimScreen, TheLastSlotAsksForTheClaimTapAndATapDuringAShowChangesNothing) {
  Enter();
  Won(CardType::Gem100, 25);
  RunFor(2);
  Won(CardType::BoosterTriple, 31);
  RunFor(2);
  Screen().InitWin();
  RunFor(0.4f);
  EXPECT_EQ(Screen().currentCard.Get(), &Slot(CardType::Gem100));
  EXPECT_EQ(Screen().remainingEarnedItemsCount, 2);
  Screen().SkipTapped();
  RunFor(0.1f);
  EXPECT_EQ(Screen().currentCard.Get(), &Slot(CardType::Gem100)) << "the show runs on";
  UntilTheSlotEnds();
  Screen().SkipTapped();
  EXPECT_EQ(Screen().currentCard.Get(), &Slot(CardType::BoosterTriple));
  EXPECT_EQ(Screen().remainingEarnedItemsCount, 1);
  EXPECT_TRUE(Screen().textClaim->GetNode().IsActiveSelf());
  EXPECT_FALSE(Screen().bossSkipButton->IsActiveSelf());
  UntilTheSlotEnds();
  Screen().SkipTapped();
  RunFor(0.4f);
  EXPECT_FALSE(InTheTower());
}

TEST_F(ClaimScreen, TheTopFloorHasItsOwnEntranceAndTheClaimCannotFollowIt) {
  Enter();
  Won(CardType::Gem250, 20);
  RunFor(2);
  const int gems = Player().GetGemCount();
  Screen().InitWin50Floors();
  Screen().InitWin();
  RunFor(1);
  const FortuneTowerLoseScreen& lose = *tower->fortuneTowerLoseScreen;
  EXPECT_EQ(lose.textCatBubbleExit->PlainText(),
            LocalizationManager::Instance().GetString("tofSceneCatBubble50Win"));
  EXPECT_TRUE(Screen().imgFade->GetNode().IsActiveSelf());
  EXPECT_EQ(DrawnAlpha(*tower->GetNode().Find("ClaimButton")->Find("Label")), 0)
      << "the claim button does not show through the fade";
  EXPECT_EQ(Player().GetGemCount(), gems) << "the cat speaks first";
  // The host was never on the table in this run: no rat and no claim popup before the top.
  ASSERT_TRUE(Screen().cat && Screen().bubble);
  EXPECT_NEAR(Screen().cat->LocalPosition().x, lose.catAndBubble->Find("CatPos")->LocalPosition().x,
              1e-3f)
      << "the cat came in";
  EXPECT_FLOAT_EQ(Screen().cat->LocalScale().x, 1.5f);
  ASSERT_TRUE(Screen().catBubleTailBot && Screen().catBubleTailLeft);
  EXPECT_TRUE(Screen().catBubleTailBot->IsActiveSelf());
  EXPECT_FALSE(Screen().catBubleTailLeft->IsActiveSelf());
  RunFor(3.6f);
  EXPECT_NEAR(Screen().bubble->LocalScale().x, 0, 1e-3f) << "the bubble is gone before the show";
  EXPECT_EQ(Player().GetGemCount(), gems + 250);
  EXPECT_EQ(Screen().currentCard.Get(), &Slot(CardType::Gem250));
}

}  // namespace
}  // namespace mv
