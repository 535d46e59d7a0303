/*
 * Plays small boards through the level fixture and judges each gesture by how many of the 20 moves
 * are left once Settle has let the board come to rest. Tiles are numbered from the bottom left,
 * eight to a row, so tile 10 lies right above tile 2.
 */
#include "play/board_input.h"

#include "engine/input/input.h"
#include "hud/hud_controller.h"
#include "hud/popups/hud_popup_controller.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using BoardInputTest = LevelTest;

TEST_F(BoardInputTest, ADoubleTapFiresOnlyAFirework) {
  const struct {
    const char* row;
    int movesSpent;
  } cases[] = {{"..1..", 1}, {"..-..", 1}, {"..@..", 0}, {"..R.1", 0}};
  for (const auto& c : cases) {
    Play(BoardPicture({c.row}));
    DoubleTap(2);
    Settle();
    EXPECT_EQ(MovesLeft(), 20 - c.movesSpent) << c.row;
  }
}

TEST_F(BoardInputTest, NoSwapStartsUnderAPopupOrWhileTheCheatsAreOpen) {
  Play(BoardPicture({"..R..", "RRb.."}));
  for (bool* isOpen :
       {&Level().hudController->popupController->isAnyPopupActive, &Level().isCheatActive}) {
    *isOpen = true;
    session.Tick();
    Swap(10, 2);
    session.Wait(1);
    *isOpen = false;
    Settle();
    EXPECT_EQ(MovesLeft(), 20);
  }
  // With both flags cleared the same swap costs a move, so the 20 above was the flags' doing and
  // not that of a swap without a match.
  Swap(10, 2);
  Settle();
  EXPECT_EQ(MovesLeft(), 19);
}

TEST_F(BoardInputTest, TheTouchThatClosesABubbleStartsNoSwap) {
  Play(BoardPicture({"..R..", "RRb.."}));
  Level().input.CancelTutorialClickToContinueSwapping();
  // The first swap is swallowed and leaves 20; the second, the very same, goes through.
  for (const int movesLeft : {20, 19}) {
    Swap(10, 2);
    Settle();
    EXPECT_EQ(MovesLeft(), movesLeft);
  }
}

TEST_F(BoardInputTest, ATouchThatEndsWhileTheBoardTakesNoInputSwallowsNoLaterSwap) {
  Play(BoardPicture({"..R..", "RRb.."}));
  using enum InputEvent::Kind;
  Input& input = session.Running().input;
  input.Push({PointerDown, driver.PositionOf(3)});
  session.Tick();
  // Control is taken between press and release, so the release arrives while the board is not
  // listening.
  Level().input.TakeControl();
  input.Push({PointerUp, driver.PositionOf(3)});
  session.Tick();
  // As a tutorial step hands the board back while the turn keeps control.
  Level().input.GetTouchHelper().Enable();
  session.Wait(1);
  Swap(10, 2);
  Settle();
  EXPECT_EQ(MovesLeft(), 19);
}

}  // namespace
}  // namespace mv::BasicMatch3
