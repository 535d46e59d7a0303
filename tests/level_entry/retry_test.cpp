/*
 * Runs the losing flow of a level and checks the popup that then offers another try. GiveUp builds
 * a level, sets the running events, the player's level and the lives, and returns once the level
 * has ended; a test then waits out the popup's entrance, taps nodes by name and reads what is
 * shown. Whether the level is left, and where to, is read from its isLeaving flag and from
 * comesFromGameScene on the scene hand-over. Player data, lives and hand-over are shared
 * singletons, so their values are set again before a loss rather than taken over from the case
 * before.
 */
#include "engine/render/draw_order.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "events/model/kitty_bank_event.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_hand_over.h"
#include "foundation/time/date_time.h"
#include "hud/hud_controller.h"
#include "hud/popups/level_ending.h"
#include "hud/popups/popup_fixture.h"
#include "level_entry/level_enter_kitty_badge.h"
#include "level_entry/level_enter_popup_spawn.h"
#include "play/boosters/in_game_boosters.h"
#include "play/level_scene.h"

namespace mv::BasicMatch3 {
namespace {

class Retry : public PopupTest {
 protected:
  /// A level of the hard kind, on which the kitty bank fills faster.
  static constexpr int kHardLevel = 40;

  // The state is written after PlayWithGems and before Lose, so that the losing flow runs on these
  // values. Clearing comesFromGameScene matters in tests that loop: an earlier pass may have left
  // it true, and the next check would read that old answer. It returns when the level has ended,
  // so callers still wait before they look for the popup.
  void GiveUp(int playerLevel, int lives, std::vector<MVGameEvent> running = {}) {
    PlayWithGems(0);
    Player().currentEvent = std::move(running);
    TheSceneHandOver().comesFromGameScene = false;
    Player().SetPlayerLevel(playerLevel, false);
    LivesManager::Instance().SetLifeCount(lives, false);
    Popups().Flow<LevelEnding>().Lose();
    WaitUntil([&] { return HasEnded(); });
  }
};

// The first two rows differ only in the level, the last two only in the lives, so each refusal has
// a single cause.
TEST_F(Retry, ALostLevelOffersAnotherTryUnlessABoosterUnlocksOrNoLifeIsLeft) {
  const struct {
    const char* name;
    int level, lives;
    bool offers;
  } cases[] = {
      {"the disco ball's unlock level", 12, 3, false},
      {"an ordinary level", 20, 3, true},
      {"the last life", 20, 0, false},
  };
  for (const auto& c : cases) {
    GiveUp(c.level, c.lives);
    session.Wait(1);
    // An offered retry holds the level in place until the player chooses. Without an offer the
    // level leaves by itself, with no tap, and marks the hand-over, so both flags are the opposite
    // of the offer: level 20 with 0 lives gives no popup, leaving true and the mark true.
    EXPECT_EQ(IsShown("LevelEnterPopup"), c.offers) << c.name;
    EXPECT_EQ(Level().isLeaving, !c.offers) << c.name;
    EXPECT_EQ(TheSceneHandOver().comesFromGameScene, !c.offers) << c.name;
  }
}

// The retry stands over the level it tries again, dimmed, rather than over a blank.
TEST_F(Retry, StandsOverTheDimmedLevel) {
  GiveUp(20, 3);
  session.Wait(1);
  ASSERT_TRUE(IsShown("LevelEnterPopup"));
  const Node& cover = Level().hudController->boardHider->GetNode();
  for (const char* part : {"Valley", "BoardFrame"}) {
    const Node* shown = cover.Find(part);
    EXPECT_TRUE(shown && shown->IsActiveInHierarchy()) << part;
  }
}

TEST_F(Retry, SaysThatTheLostLevelCostALifeUnlessLivesAreUnlimited) {
  // The limited pass has to come first: the unlimited lives are given to the shared manager and
  // nothing in this loop takes them back.
  for (const bool unlimited : {false, true}) {
    if (unlimited) LivesManager::Instance().InfiteLives(60);
    GiveUp(20, 3);
    session.Wait(1);
    ASSERT_TRUE(IsShown("LevelEnterPopup")) << unlimited;
    EXPECT_EQ(IsShown("LifeLost"), !unlimited) << unlimited;
  }
}

// The kitty bank's badge stands over the title's left end on a hard level; the plate makes room.
TEST_F(Retry, TheLifeLostPlateLeavesTheKittyBankBadgeInSight) {
  const MVGameEvent bank{.eventType = KittyBankEvent::kType, .currentProgress = 600};
  const MVGameEvent treasure{
      .eventType = MVEventType::HiddenTreasure, .progressCaps = {50, 150, 250}, .currentLevel = 1};
  const struct {
    const char* name;
    std::vector<MVGameEvent> running;
  } cases[] = {
      {"the bank alone", {bank}},
      {"the bank under a flag", {bank, treasure}},
  };
  for (const auto& c : cases) {
    // Level 40 is the hard kind, on which the badge stands at the title, and both events go in
    // before the loss so that the popup is built with them.
    GiveUp(kHardLevel, 3, c.running);
    session.Wait(1.5f);
    ASSERT_TRUE(IsShown(LevelEnterKittyBadge::kNodeName)) << c.name;
    ASSERT_TRUE(IsShown("LifeLost")) << c.name;
    const Rect kitty =
        playtest::ScreenRectOf(playtest::VisibleNode(LevelEnterKittyBadge::kNodeName));
    const Rect plate = playtest::ScreenRectOf(playtest::VisibleNode("LifeLost"));
    // Both nodes were asserted to be shown beforehand, so an empty intersection means two visible
    // things apart and not one of them missing.
    EXPECT_TRUE(kitty.Intersection(plate).IsEmpty()) << c.name;
  }
}

TEST_F(Retry, PlayTriesTheLevelAgainAndClosingGoesToTheMenu) {
  for (const bool plays : {true, false}) {
    GiveUp(20, 3);
    session.Wait(1);
    Tap(plays ? "Play" : "CloseButton");
    // Both buttons make the level leave, so leaving alone can't tell them apart; only the
    // hand-over flag does, false for another try and true for the menu.
    WaitUntil([&] { return Level().isLeaving; }, 2);
    EXPECT_EQ(TheSceneHandOver().comesFromGameScene, !plays) << plays;
    EXPECT_FALSE(PlayerDataManager::Instance().hasWonLastGame) << "a lost level is no win";
  }
}

TEST_F(Retry, TheRetrysCarouselOpensOnTheLevelsRecommendedHeroAndPlaysOnlyAnEarnedOne) {
  // The steps of GiveUp are spelled out here because the cards and the level override must be set
  // between building the level and losing it.
  PlayWithGems(0);
  // The retry tries the player's own level again: level 20, of the first clan, for the Fold.
  TheSceneHandOver().levelOverride = nullptr;
  Player().SetCardLevel(CardOf(CatType::ScottishFold), 1);
  // Level 0 with no cards makes the Siamese a hero not yet earned, while the Fold at level 1 is
  // earned.
  Player().SetCardLevel(CardOf(CatType::Siamese), 0);
  Player().SetCardCount(CardOf(CatType::Siamese), 0);
  Player().SetPlayerLevel(20, false);
  LivesManager::Instance().SetLifeCount(3, false);
  Popups().Flow<LevelEnding>().Lose();
  WaitUntil([&] { return HasEnded(); });
  session.Wait(1.5f);
  // No arrow has been tapped yet, so this is the carousel's own opening choice.
  EXPECT_EQ(Player().GetSelectedCat().catType, CatType::ScottishFold);

  const struct {
    CatType front;
    bool plays;
  } turns[] = {{CatType::EuropeanShortHair, true}, {CatType::Siamese, false}};
  for (const auto& t : turns) {
    // The selected cat follows the front of the carousel at each turn, even onto a cat that can't
    // play.
    Tap("LeftArrow");
    session.Wait(1);
    EXPECT_EQ(Player().GetSelectedCat().catType, t.front);
  }
  // The second turn left the Siamese in front, so Play must do nothing. One turn right brings back
  // the European Short Hair, with which the same tap starts the level.
  Tap("Play");
  session.Wait(1);
  EXPECT_FALSE(Level().isLeaving) << "not with a cat not yet earned";
  Tap("RightArrow");
  session.Wait(1);
  Tap("Play");
  WaitUntil([&] { return Level().isLeaving; }, 2);
  EXPECT_EQ(Player().GetSelectedCat().catType, CatType::EuropeanShortHair);
}

// The treasure's badge on the retry opens its popup over the level's cover, where the retry stood,
// rather than under the cover that hides the board.
TEST_F(Retry, TheTreasuresBadgeOpensItsPopupOverTheCoverOfTheBoard) {
  GiveUp(20, 3,
         {{.eventType = MVEventType::HiddenTreasure,
           .endTime = MakeDateTime(2100, 1, 1),
           .progressCaps = {50, 150, 250}}});
  session.Wait(2);
  ASSERT_TRUE(IsShown("LevelEnterPopup"));
  Tap("HiddenTreasureBadge/LevelEnterButton");
  session.Wait(2);
  const Node* popup = Level().hudController->GetNode().Find("HiddenTreasurePopup");
  ASSERT_TRUE(popup && popup->IsActiveInHierarchy());
  const Node& cover = Level().hudController->boardHider->GetNode();
  // The walk starts at the node itself, so the top node counts as being under itself.
  const auto isUnder = [](const Node& node, const Node& top) {
    for (const Node* up = &node; up; up = up->Parent()) {
      if (up == &top) return true;
    }
    return false;
  };
  // Positions in the draw order, where later means on top and -1 means not drawn. The cover keeps
  // its last position and the popup its first: cover, cover, popup gives 1 and 2 and passes, while
  // cover, popup, cover gives 2 and 1 and fails.
  int lastOfCover = -1, firstOfPopup = -1, at = 0;
  for (const PlacedRenderer& placed : DrawOrder(TheWorld())) {
    const Node& drawn = placed.renderer->GetNode();
    if (isUnder(drawn, cover)) lastOfCover = at;
    if (firstOfPopup < 0 && isUnder(drawn, *popup)) firstOfPopup = at;
    ++at;
  }
  // Without this check a cover that draws nothing would stay at -1 and let any drawn popup pass.
  ASSERT_GE(lastOfCover, 0);
  EXPECT_GT(firstOfPopup, lastOfCover) << "the treasure is drawn under the cover of the board";
}

// The retry is not offered on a booster's unlock level, so the popup is made here as it would be.
TEST_F(Retry, AFreeBoosterStaysArmedAndTheNextTryThrowsItWithoutLoweringItsCount) {
  PlayWithGems(0);
  Player().SetPlayerLevel(Player().GetBoosterDataByType(BoosterType::Disco)->unlockLevel, false);
  auto& spawn = LevelEnterPopupSpawn::Create(Popups().GetNode(), LevelEnterPopup::kLevelScene);
  spawn.InstantiateLevelEnter(LevelEnterPopup::kLevelScene);
  // The popup is made by hand, so its Play handler is set by hand too; it leaves for the level
  // scene, which starts the next try.
  spawn.OnPlayHandler.Set(Level(), [this] { LeaveLevel(Level(), kLevelScene); });
  session.Wait(1);
  // The second tap must not disarm a free booster, hence the stored flag still at 1 after both.
  for (int tap = 0; tap < 2; ++tap) Choose("DiscoBooster");
  EXPECT_EQ(Prefs().GetInt("BoosterDiscoEnabled"), 1);
  Tap("Play");
  WaitUntil([&] { return Level().isLeaving; }, 2);
  // Gives the next level time to load and throw the booster; Level() is then asked for again
  // rather than kept from before.
  session.Wait(4);
  EXPECT_THAT(Level().boosters.boosterUsageList,
              testing::Contains(static_cast<int>(CardType::BoosterDisco)))
      << "the next try throws it";
  // The throw uses up the armed flag but not the stock, which ends at 0 and not at -1.
  EXPECT_EQ(Prefs().GetInt("BoosterDiscoEnabled"), 0);
  EXPECT_EQ(Player().GetBoosterDataByType(BoosterType::Disco)->count, 0);
}

// The retry's event badges open their screens over it: the acorn tree, and then the fest's popup
// in place of the retry, which comes back half a second after the popup has closed.
TEST_F(Retry, ItsEventBadgesOpenTheirScreensOverItAndItComesBackAfterTheFeast) {
  const MVGameEvent feast{.eventType = MVEventType::VictoryOrFireworkFest,
                          .currentProgress = 20,
                          .progressCaps = {50, 150, 300}};
  const MVGameEvent streak{.eventType = MVEventType::Streak};
  GiveUp(20, 3, {feast, streak});
  session.Wait(1.5f);
  Tap("AcornBadge");
  session.Wait(1.5f);
  ASSERT_TRUE(IsShown("AcornTreePrefab"));
  Tap("AcornTreeClose");
  session.Wait(1.5f);
  EXPECT_FALSE(IsShown("AcornTreePrefab"));
  ASSERT_TRUE(IsShown("LevelEnterButton"));
  Tap("LevelEnterButton");
  session.Wait(0.8f);
  EXPECT_FALSE(IsShown("LevelEnterPopup")) << "the feast stands in the retry's place";
  ASSERT_TRUE(IsShown("CloseButton"));
  Tap("CloseButton");
  // The two waits bracket the return half a second after closing: still away at 0.3 s, back at 0.9
  // s.
  session.Wait(0.3f);
  EXPECT_FALSE(IsShown("LevelEnterPopup"));
  session.Wait(0.6f);
  EXPECT_TRUE(IsShown("LevelEnterPopup"));
  EXPECT_FALSE(Level().isLeaving);
}

}  // namespace
}  // namespace mv::BasicMatch3
