// The tower's run over the main menu: its entry and exit, the first floor's rule, the claim
// button's guard, and the timing of a deal, a pick and the top floor.

#include "tower/fortunes_tower_controller.h"

#include <gmock/gmock.h>

#include "engine/audio/sound_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/general_helper.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/screens/scene_names.h"
#include "shell/main_menu/main_menu_scene.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "support/game_fixture.h"
#include "support/no_timed_events.h"
#include "support/ui_fixture.h"
#include "tower/fortune_tower_counter.h"
#include "tower/fortune_tower_deck_creator.h"
#include "tower/fortune_tower_earned_card.h"
#include "tower/fortune_tower_lose_screen.h"
#include "tower/fortune_tower_rewards_controller.h"
#include "tower/fortune_tower_scene.h"
#include "tower/fortune_tower_win_screen.h"
#include "tower/fortunes_tower_card_prefab.h"

namespace mv {
namespace {

using Kind = InputEvent::Kind;

class FortuneTowerRun : public GameTest {
 protected:
  FortuneTowerRun() {
    TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
    TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
    TheWorld().RegisterScene(scenes::kFortuneTower, BuildFortuneTowerScene);
    PlayerDataManager::Instance().SetPlayerLevel(40, false);
    NoTimedEvents();
    TheWorld().LoadScene(scenes::kMainMenu);
    RunFor(3);
    menu = MainMenuSceneController::Current();
  }

  /// Goes up from the menu; the first floor is dealt and may be picked from.
  FortunesTowerContoller& Enter() {
    menu->LoadFortuneTowerScene();
    // Held at 0.9 for a tick, then 0.1 s more.
    RunFor(0.2f);
    FortunesTowerContoller* tower = FortunesTowerContoller::Current();
    if (!tower) throw std::runtime_error("the tower did not open");
    RunFor(0.7f + 1.2f);
    return *tower;
  }

  static void TapCard(const FortunesTowerCardPrefab& card) {
    const Vec2 at = ScreenRect(*card.cardBack).Center();
    TheEngine().input.Push({Kind::PointerDown, at, {}});
    Tick();
    TheEngine().input.Push({Kind::PointerUp, at, {}});
    Tick();
  }

  static bool MenuShown() {
    const Node* scene = TheWorld().FindScene(scenes::kMainMenu);
    return scene && scene->Find("Canvas")->IsActiveSelf();
  }

  Ref<MainMenuSceneController> menu;
};

TEST_F(FortuneTowerRun, GoingUpHidesTheMenuAndDealsTheFirstFloorTappableAfterTheDeal) {
  menu->LoadFortuneTowerScene();
  menu->LoadFortuneTowerScene();
  RunFor(0.2f);
  ASSERT_TRUE(FortunesTowerContoller::Current());
  EXPECT_FALSE(MenuShown());
  EXPECT_TRUE(GeneralHelper::Instance().isFortuneTowerScreenActive);
  // A second entry while the first loaded built no second tower.
  int towers = 0;
  for (const auto& root : TheWorld().Roots()) towers += root->name == scenes::kFortuneTower;
  EXPECT_EQ(towers, 1);

  FortunesTowerContoller& tower = *FortunesTowerContoller::Current();
  RunFor(0.7f);
  EXPECT_EQ(tower.fortuneTowerCounter->floor, 1);
  EXPECT_EQ(Sounds().CurrentPlaylist(), "fortuneTowerList");
  RunFor(1.0f);
  EXPECT_FALSE(tower.canClickCard) << "the cards are still on their way";
  RunFor(0.15f);
  EXPECT_TRUE(tower.canClickCard);
  for (const auto& card : tower.spawnedCards) {
    ASSERT_TRUE(card);
    EXPECT_NE(card->cardType, CardType::None);
    EXPECT_FALSE(card->imgCard->GetNode().IsActiveSelf()) << "it lies face down";
  }
}

TEST_F(FortuneTowerRun, TheFirstFloorWinsWhicheverCardIsPickedAndShowsTheRatElsewhere) {
  for (int pick = 0; pick < 4; ++pick) {
    FortunesTowerContoller& tower = Enter();
    const CardType won = tower.spawnedCards[pick]->cardType;
    const int stickers = tower.spawnedCards[pick]->count;
    const int k = tower.fortuneTowerDeckCreator->floor12RatCard;
    TapCard(*tower.spawnedCards[pick]);
    EXPECT_FALSE(tower.canClickCard);
    RunFor(0.4f);
    int rats = 0;
    for (int slot = 0; slot < 4; ++slot) {
      const FortunesTowerCardPrefab& card = *tower.spawnedCards[slot];
      if (card.cardType != CardType::None) continue;
      ++rats;
      EXPECT_EQ(slot, pick == k ? 3 : k) << pick;
      // Dressed as any dealt rat: the rat's face, no icon, no count.
      EXPECT_FALSE(card.imgCard->GetNode().IsActiveSelf()) << pick;
      EXPECT_FALSE(card.textCount->GetNode().IsActiveSelf()) << pick;
      EXPECT_FALSE(card.imgFrame->GetNode().IsActiveSelf()) << pick;
    }
    EXPECT_EQ(rats, 1) << pick;
    // The three others lean in towards the good card, the middle one upright.
    std::vector<float> tilts;
    for (int slot = 0; slot < 4; ++slot) {
      if (slot != pick) tilts.push_back(tower.spawnedCards[slot]->GetNode().LocalRotation());
    }
    EXPECT_THAT(tilts,
                testing::ElementsAre(testing::FloatNear(-10, 0.01f), testing::FloatNear(0, 0.01f),
                                     testing::FloatNear(10, 0.01f)))
        << pick;
    EXPECT_FALSE(tower.fortuneTowerLoseScreen->GetNode().IsActiveSelf()) << pick;
    RunFor(0.8f);
    EXPECT_EQ(tower.fortuneTowerCounter->floor, 2) << pick;
    const FortuneTowerEarnedCard* slot = tower.fortuneTowerRewardsController->SlotOf(won);
    ASSERT_TRUE(slot) << pick;
    EXPECT_EQ(slot->earnedCardCount, stickers) << pick;
    tower.ExitScene();
    RunFor(1);
    ASSERT_FALSE(FortunesTowerContoller::Current());
  }
}

TEST_F(FortuneTowerRun, TheClaimButtonIsTakenOnlyWhileThePlayerChooses) {
  FortunesTowerContoller& tower = Enter();
  const Node& popup = *tower.fortuneTowerLoseScreen->exitPopup;

  // Just after a pick: the pick goes on to the next floor, and no claim comes.
  TapCard(*tower.spawnedCards[0]);
  tower.ClaimClicked();
  RunFor(0.5f);
  EXPECT_FALSE(popup.IsActiveSelf());
  // While the next floor is dealt.
  RunFor(0.7f);
  EXPECT_EQ(tower.fortuneTowerCounter->floor, 2);
  EXPECT_FALSE(tower.canClickCard);
  tower.ClaimClicked();
  RunFor(0.3f);
  EXPECT_FALSE(popup.IsActiveSelf());

  // While choosing it opens the confirmation 0.2 s later, and the cards take no tap meanwhile.
  RunFor(1.2f);
  ASSERT_TRUE(tower.canClickCard);
  tower.ClaimClicked();
  EXPECT_FALSE(tower.canClickCard);
  RunFor(0.25f);
  EXPECT_TRUE(popup.IsActiveSelf());
  TapCard(*tower.spawnedCards[1]);
  EXPECT_EQ(tower.fortuneTowerCounter->floor, 2);
  RunFor(1);
  EXPECT_EQ(tower.fortuneTowerCounter->floor, 2);
  EXPECT_TRUE(tower.spawnedCards[1]->GetNode().LocalScale() == Vec2(1));
}

// The confirmation takes one answer: the first of stay and claim, however quickly the other
// follows it.
TEST_F(FortuneTowerRun, TheClaimConfirmationTakesOnlyItsFirstAnswer) {
  for (const bool stayFirst : {true, false}) {
    FortunesTowerContoller& tower = Enter();
    FortuneTowerLoseScreen& lose = *tower.fortuneTowerLoseScreen;
    tower.ClaimClicked();
    RunFor(0.3f);
    ASSERT_TRUE(lose.exitPopup->IsActiveSelf()) << stayFirst;
    if (stayFirst) {
      lose.ExitStayed();
      RunFor(0.1f);
      lose.ExitClaimed();
    } else {
      lose.ExitClaimed();
      RunFor(0.1f);
      lose.ExitStayed();
    }
    RunFor(1.5f);
    EXPECT_EQ(tower.ftwsRef->winInitted, !stayFirst) << stayFirst;
    // On the claim screen the cards and the claim button take no tap.
    EXPECT_EQ(tower.canClickCard, stayFirst) << stayFirst;
    tower.ExitScene();
    RunFor(1);
    ASSERT_FALSE(FortunesTowerContoller::Current());
  }
}

// On the widest screen the tower's screens shrink to fit, and their fades still cover all of it.
TEST_F(FortuneTowerRun, TheFadesOfTheClaimCoverAWideScreen) {
  TheScreen().FitToWindow({1440, 1920});
  RunFor(0.1f);
  FortunesTowerContoller& tower = Enter();
  FortuneTowerLoseScreen& lose = *tower.fortuneTowerLoseScreen;
  const Rect screen{{0, 0}, TheScreen().Size()};
  const auto covers = [&screen](const Image& fade) {
    const Rect drawn = ScreenRect(fade);
    return drawn.min.x <= screen.min.x && drawn.min.y <= screen.min.y &&
           drawn.max.x >= screen.max.x && drawn.max.y >= screen.max.y;
  };
  tower.ClaimClicked();
  RunFor(0.3f);
  ASSERT_TRUE(lose.imgLoseFade->GetNode().IsActiveInHierarchy());
  ASSERT_LT(lose.GetNode().LocalScale().x, 0.99f) << "the screen fits itself";
  EXPECT_TRUE(covers(*lose.imgLoseFade)) << "the claim confirmation's";
  lose.ExitClaimed();
  RunFor(0.5f);
  ASSERT_TRUE(tower.ftwsRef->imgFade->GetNode().IsActiveInHierarchy());
  EXPECT_TRUE(covers(*tower.ftwsRef->imgFade)) << "the claim screen's";
}

// The claim button's words are a sentence in most languages: they fit it in the longest.
TEST_F(FortuneTowerRun, TheClaimButtonsWordsFitItInTheLongestLanguages) {
  FortunesTowerContoller& tower = Enter();
  Text& label = tower.GetNode().Find("ClaimButton")->Find("Label")->Require<Text>();
  for (const char* language : {"en", "de", "pt", "ru"}) {
    LocalizationManager::Instance().SetLanguage(language);
    RunFor(0.1f);
    EXPECT_TRUE(label.Layout().fits) << language << ": " << label.PlainText();
    EXPECT_GE(label.Layout().fontSize, 30) << language;
  }
}

TEST_F(FortuneTowerRun, ARatOpensTheLoseScreenWithTheFirstPriceAndLowersTheMusic) {
  FortunesTowerContoller& tower = Enter();
  TapCard(*tower.spawnedCards[0]);
  RunFor(1.2f + 1.2f);
  ASSERT_EQ(tower.fortuneTowerCounter->floor, 2);
  int rat = 0;
  while (tower.spawnedCards[rat]->cardType != CardType::None) ++rat;
  TapCard(*tower.spawnedCards[rat]);
  RunFor(0.2f);
  EXPECT_FALSE(tower.fortuneTowerLoseScreen->GetNode().IsActiveSelf());
  RunFor(0.1f);
  FortuneTowerLoseScreen& lose = *tower.fortuneTowerLoseScreen;
  EXPECT_TRUE(lose.GetNode().IsActiveSelf());
  EXPECT_EQ(lose.ratCard.Get(), tower.spawnedCards[rat].Get());
  EXPECT_TRUE(tower.spawnedCards[rat]->GetNode().IsUnder(lose.GetNode()));
  EXPECT_EQ(lose.textOfferPrice->GetText(), "30");
  RunFor(0.3f);
  EXPECT_FLOAT_EQ(Sounds().PlaylistTargetVolume(), 0.06f);
  EXPECT_FALSE(tower.canClickCard);
}

TEST_F(FortuneTowerRun, ThePricesOfPlayOnsStopRisingAtTheFourth) {
  FortunesTowerContoller& tower = Enter();
  for (const auto& [counter, price] : {std::pair{0, 30}, {1, 90}, {2, 180}, {3, 360}, {7, 360}}) {
    tower.playOnOffersCounter = counter;
    EXPECT_EQ(tower.CurrentPlayOnPrice(), price);
  }
}

TEST_F(FortuneTowerRun, TheTopFloorEndsOnItsClaimScreenAndDealsNoMore) {
  FortunesTowerContoller& tower = Enter();
  tower.fortuneTowerCounter->floor = 50;
  TapCard(*tower.spawnedCards[0]);
  RunFor(1.05f);
  EXPECT_EQ(tower.fortuneTowerCounter->floor, 50);
  EXPECT_FALSE(tower.ftwsRef->winInitted);
  RunFor(0.65f);
  EXPECT_FALSE(tower.ftwsRef->winInitted);
  RunFor(0.15f);
  EXPECT_TRUE(tower.ftwsRef->winInitted);
  for (const auto& card : tower.spawnedCards) EXPECT_FALSE(card);
}

TEST_F(FortuneTowerRun, LeavingOnceBringsTheMenuItsMusicAndAWaitingPopupBack) {
  // The tower button is tapped between two of the start-up popups.
  PopupHost& host = PopupHost::Of(menu->GetNode());
  ASSERT_FALSE(host.HasOpenPopups());
  FortunesTowerContoller& tower = Enter();
  // Two start-up popups were still to come when the player went up.
  int queuedShown = 0;
  host.Enqueue(*menu, [&queuedShown] { ++queuedShown; });
  host.Enqueue(*menu, [&queuedShown] { ++queuedShown; });

  tower.ExitScene();
  tower.ExitScene();
  EXPECT_TRUE(MenuShown());
  EXPECT_FALSE(GeneralHelper::Instance().isFortuneTowerScreenActive);
  RunFor(0.3f);
  EXPECT_FALSE(FortunesTowerContoller::Current());
  EXPECT_EQ(Sounds().CurrentPlaylist(), "menuPlaylist");
  RunFor(0.6f);
  EXPECT_FLOAT_EQ(Sounds().PlaylistTargetVolume(), 0.2f);
  RunFor(1);
  // The first comes, and calls for the second itself as it closes.
  EXPECT_EQ(queuedShown, 1);
}

}  // namespace
}  // namespace mv
