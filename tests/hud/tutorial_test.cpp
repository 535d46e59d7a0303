/*
 * Checks what a shown tutorial step lets the player do, when it ends and when it is dropped.
 * PlayWithStep writes a single step into the level record, starts the level and requires the step
 * to be showing; the tests then swap, tap or use boosters as a player would. MovesLeft tells
 * whether a swap reached the board, since these levels start at 20 moves and a swap that counts
 * costs one. CurrentStep is null once no step is left to show.
 */
#include "board_view/board_view.h"
#include "foundation/player/player_data_manager.h"
#include "hud/boosters/hud_bottom_bar.h"
#include "hud/hud_controller.h"
#include "hud/tutorial/tutorial_controller.h"
#include "play/moves/blasts.h"
#include "playtest/inspect.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using Action = TutorialActionType;

// Tiles are counted from the bottom left, eight to a row in TwoMoves, so tile 10 lies right above
// tile 2, and 22 and 23 are the last two of the third row.
class TutorialTest : public LevelTest {
 protected:
  /// Two moves: red across the bottom row by swapping 10 and 2, blue up the right edge by
  /// swapping 22 and 23.
  static BoardPicture TwoMoves() { return BoardPicture({"......B.", "..R....B", "RRbRR..B"}); }

  // The action tiles serve as the highlighted ones too. The board is taken by value, so writing
  // the step into it leaves the caller's copy as it was. A failed ASSERT in here ends this helper
  // but not the test that called it.
  void PlayWithStep(BoardPicture level, Action action, std::vector<int> actionTiles,
                    std::vector<TutorialHighlightedObjectType> objects = {}) {
    level.level.tutorialSteps = {{.actionType = action,
                                  .highlightedTiles = actionTiles,
                                  .actionTiles = actionTiles,
                                  .highlightedObjects = std::move(objects),
                                  .briefText = "Tutorial_Swap",
                                  .showAfter = TutorialShowAfterType::Default}};
    Play(level.level);
    ASSERT_NE(Step(), nullptr);
  }
  const TutorialStepData* Step() const { return Tutorial().CurrentStep(); }
  TutorialController& Tutorial() const { return *Level().tutorialController; }
  // Booster types count from 1 and the buttons from 0, so type 1 is button 0. The tap goes to the
  // middle of the button on the screen.
  void Choose(BoosterType type) {
    const HudBoosterButton& button =
        *Level().hudController->bottomBar->GetBoosterButtonByIndex(int(type) - 1);
    session.Tap(playtest::ScreenRectOf(button.GetNode()).Center());
    session.Wait(0.4f);
  }
};

TEST_F(TutorialTest, ASwapStepTakesOnlyTheSwapItShows) {
  PlayWithStep(TwoMoves(), Action::Swap, {10, 2});
  // This swap would match three blues, so it is the step alone that turns it down and keeps the
  // moves at 20.
  Swap(22, 23);
  session.Wait(1);
  EXPECT_EQ(MovesLeft(), 20);
  EXPECT_NE(Step(), nullptr);

  Swap(10, 2);
  Settle();
  EXPECT_EQ(MovesLeft(), 19);
  EXPECT_EQ(Step(), nullptr);
  EXPECT_FALSE(Tutorial().HasTutorial());
}

TEST_F(TutorialTest, AStepThatTheBoardCannotGiveIsLeftOutForTheNext) {
  const TutorialStepData next{.actionType = Action::Swap,
                              .highlightedTiles = {10, 2},
                              .actionTiles = {10, 2},
                              .showAfter = TutorialShowAfterType::Default};
  TutorialStepData redForRed = next, doubleTap = next, hammer = next;
  // Both tiles are red in TwoMoves, so swapping them changes nothing on the board.
  redForRed.highlightedTiles = redForRed.actionTiles = {0, 1};
  doubleTap.actionType = Action::DoubleClick;
  hammer.actionType = Action::UseBooster;
  hammer.highlightedObjects = {TutorialHighlightedObjectType::Hammer};
  // Red for red sets nothing off, tile 2 holds no power-up, and the hammer comes at a later level.
  for (const TutorialStepData& step : {redForRed, doubleTap, hammer}) {
    BoardPicture level = TwoMoves();
    // The impossible step goes first and `next` second, so a level that passes over the first
    // still has one to show.
    level.level.tutorialSteps = {step, next};
    Play(level.level);
    ASSERT_NE(Step(), nullptr) << int(step.actionType);
    EXPECT_EQ(Step()->actionTiles, next.actionTiles) << int(step.actionType);
  }
}

TEST_F(TutorialTest, AStepThatTheBoardLosesWhileItShowsIsLeftOut) {
  PlayWithStep(TwoMoves(), Action::Swap, {10, 2});
  // As when empty cells fill up under the step and what falls in matches.
  Level().blasts.SendToPool(Level().boardView->GetDropViewByTileIndex(10));
  Level().blasts.ClearCell(10);
  Settle();
  EXPECT_EQ(Step(), nullptr);
  EXPECT_FALSE(Tutorial().HasTutorial());
  // With the step gone the board takes a swap that the step did not name, and it costs a move.
  Swap(22, 23);
  Settle();
  EXPECT_EQ(MovesLeft(), 19);
}

TEST_F(TutorialTest, AStepToReadEndsAtATapAfterASecondAndTheTapMovesNothing) {
  PlayWithStep(TwoMoves(), Action::ClickToContinue, {});
  session.Wait(0.5f);
  // The step has shown for 0.5 s, less than the second it needs before a tap can end it, so this
  // gesture neither ends it nor moves a drop.
  Swap(10, 2);
  session.Wait(0.2f);
  EXPECT_NE(Step(), nullptr);
  EXPECT_EQ(MovesLeft(), 20);

  session.Wait(1);
  ASSERT_TRUE(Tutorial().AwaitsTap());
  // Now the gesture ends the step. The swap itself would match, yet it is used up as the tap and
  // the moves stay at 20.
  Swap(10, 2);
  session.Wait(1);
  EXPECT_EQ(Step(), nullptr);
  EXPECT_EQ(MovesLeft(), 20);

  // The next swap is the player's own again.
  Swap(10, 2);
  Settle();
  EXPECT_EQ(MovesLeft(), 19);
}

TEST_F(TutorialTest, AStepTakesTilesOnlyFromOneOrTwoActionTiles) {
  const struct {
    std::vector<int> actionTiles;
    bool takesTile2;
  } cases[] = {{{}, false}, {{2}, true}, {{10, 2}, true}, {{10, 2, 3}, false}};
  for (const auto& c : cases) {
    // A step that asks for a tile must name one or two, so only a step to be read can show this.
    PlayWithStep(TwoMoves(), Action::ClickToContinue, c.actionTiles);
    // Being listed is not enough: tile 2 is in three of the four lists, but the list of three
    // tiles does not open it. Tile 22 is in none of them and stays closed throughout.
    EXPECT_EQ(Tutorial().IsValidIndex(2), c.takesTile2) << c.actionTiles.size();
    EXPECT_FALSE(Tutorial().IsValidIndex(22)) << c.actionTiles.size();
  }
}

TEST_F(TutorialTest, ADoubleTapStepFiresOnlyItsFirework) {
  // Fireworks lie on tiles 0 and 7. Either could be fired by a double tap, but the step names just
  // tile 0.
  PlayWithStep(BoardPicture({"1......1"}), Action::DoubleClick, {0});
  DoubleTap(7);
  session.Wait(1);
  EXPECT_NE(Step(), nullptr);
  EXPECT_EQ(Model().tiles[7].dropData.dropType, DropType::SingleFirework);

  DoubleTap(0);
  Settle();
  EXPECT_EQ(Step(), nullptr);
  EXPECT_EQ(MovesLeft(), 19);
}

TEST_F(TutorialTest, ABoosterStepTakesOnlyItsBoosterOnItsTile) {
  Play(TwoMoves());
  // Both boosters get one item and no level lock, so a refused paw is the step's doing and not a
  // lack of stock. The hammer would otherwise come at a later level, and its step would be left
  // out. This has to be done before PlayWithStep starts the level that is tested.
  for (const BoosterType type : {BoosterType::HammerLevel1, BoosterType::Paw}) {
    BoosterItemData& item = *PlayerDataManager::Instance().GetBoosterDataByType(type);
    item.count = 1;
    item.unlockLevel = 0;
  }
  PlayerDataManager::Instance().Save();
  PlayWithStep(TwoMoves(), Action::UseBooster, {2}, {TutorialHighlightedObjectType::Hammer});

  Choose(BoosterType::Paw);
  EXPECT_EQ(Level().hudController->activeBoosterType, BoosterType::None);
  Choose(BoosterType::HammerLevel1);
  ASSERT_EQ(Level().hudController->activeBoosterType, BoosterType::HammerLevel1);
  // The hammer is armed but tile 3 is not the step's tile, so its red drop must survive and the
  // hammer must not be spent.
  TapTile(3);
  session.Wait(1);
  EXPECT_NE(Step(), nullptr);
  EXPECT_EQ(Model().tiles[3].dropData.dropType, DropType::Red);

  // The right tile uses up the one hammer and ends the step. A booster costs no move, so 20 are
  // left.
  TapTile(2);
  Settle();
  EXPECT_EQ(Step(), nullptr);
  EXPECT_EQ(PlayerDataManager::Instance().GetBoosterDataByType(BoosterType::HammerLevel1)->count,
            0);
  EXPECT_EQ(MovesLeft(), 20);
}

TEST_F(TutorialTest, PortalsOpenTheirWaysOutFirstAndThenTheirWaysIn) {
  BoardPicture level = TwoMoves();
  level.level.portals = {{.inIndex = 5, .outIndex = 45}, {.inIndex = 6, .outIndex = 46}};
  PlayWithStep(level, Action::ClickToContinue, {}, {TutorialHighlightedObjectType::Portal});
  // Two holes a tile, in world units over its middle: higher over a way out, lower over a way in.
  const std::pair<int, float> expected[] = {{45, 0.93f}, {45, 0.62f}, {46, 0.93f}, {46, 0.62f},
                                            {5, 0.31f},  {5, -0.62f}, {6, 0.31f},  {6, -0.62f}};
  std::vector<Vec2> holes;
  // Children are read in their order under the shade and compared by index. Inactive holes are
  // skipped because they show nothing.
  for (const auto& child : Tutorial().GetNode().Find("Shade")->Children()) {
    if (child->name == "Hole" && child->IsActiveSelf()) holes.push_back(child->Position());
  }
  // An ASSERT, because the loop below reads expected[i] for each hole and would run past the end
  // if there were too many.
  ASSERT_EQ(holes.size(), std::size(expected));
  for (std::size_t i = 0; i < holes.size(); ++i) {
    const auto [tile, rise] = expected[i];
    const Vec2 place = Level().boardView->GetDropPositionByTileIndex(tile) + Vec2{0, rise};
    EXPECT_LT(glm::distance(holes[i], place), 0.01f) << i;
  }
}

}  // namespace
}  // namespace mv::BasicMatch3
