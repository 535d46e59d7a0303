/*
 * Plays a level whose single move is used up and checks how the turn comes to rest: as a win, as
 * an offer of more moves, or as the player's turn again. The tests hold an entry in the Popups
 * lock list, under which neither outcome may show, and then take it off to let the waiting one
 * through. The win must come in place of the offer when both are due.
 */
#include "play/turn_end.h"

#include "battle/health_manager.h"
#include "foundation/player/player_data_manager.h"
#include "hud/hud_controller.h"
#include "hud/popups/hud_popup_controller.h"
#include "play/animation_locks.h"
#include "play/board_input.h"
#include "play/level_start.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

class TurnEndTest : public LevelTest {
 protected:
  /// One move is left, and tile 2 holds a firework.
  static LevelData LastMove() {
    LevelData level = BoardPicture({"..1.."});
    level.movesCount = 1;
    return level;
  }
  // The flag reads the other way round: the offer counts as made once canShowOutOfMovesPopup has
  // turned false.
  bool HasOfferedMoves() const {
    return !Level().hudController->popupController->canShowOutOfMovesPopup;
  }
};

TEST_F(TurnEndTest, TheWinWaitsForTheLastFlightAndBeatsTheEndOfTheMoves) {
  Play(LastMove());
  DoubleTap(2);
  // Zones count from 1, so the loop runs up to and including kRatCount.
  for (int zone = 1; zone <= kRatCount; ++zone)
    Level().hm.DamageZone(99, zone, RatDamageType::DiscoBall);
  Level().locks.IncreaseAnimationCounter("flight", LockList::Popups);
  session.Wait(15);
  EXPECT_FALSE(Level().turnEnd.successScreenFirstTime);
  EXPECT_FALSE(Level().input.IsBoardInteractable());

  Level().locks.DecreaseAnimationCounter("flight", LockList::Popups);
  session.Wait(0.3f);
  EXPECT_TRUE(Level().turnEnd.successScreenFirstTime);
  EXPECT_FALSE(HasOfferedMoves());
  EXPECT_TRUE(PlayerDataManager::Instance().hasWonLastGame);
  // The level number is waited for, but the rescue count is read straight after it with no tick
  // between, so both must change together.
  WaitUntil([] { return PlayerDataManager::Instance().GetPlayerLevel(false) == 2; });
  // Credited with the level, in the same tick.
  EXPECT_EQ(Prefs().GetInt(kRescueCountKey), 1);
}

TEST_F(TurnEndTest, MoreMovesAreOfferedOnceTheLastFlightHasLanded) {
  Play(LastMove());
  DoubleTap(2);
  Level().locks.IncreaseAnimationCounter("flight", LockList::Popups);
  session.Wait(15);
  EXPECT_FALSE(HasOfferedMoves());
  EXPECT_FALSE(Level().input.IsBoardInteractable());

  Level().locks.DecreaseAnimationCounter("flight", LockList::Popups);
  session.Wait(0.3f);
  EXPECT_TRUE(HasOfferedMoves());
  EXPECT_FALSE(Level().turnEnd.successScreenFirstTime);
}

TEST_F(TurnEndTest, PlayingOnAddsAMoveAndHoldsTheBoardForTheRest) {
  Play(LastMove());
  Level().turnEnd.OnPlayOn();
  EXPECT_EQ(MovesLeft(), 2);
  EXPECT_FALSE(Level().locks.CanUpdate());
}

TEST_F(TurnEndTest, AFullGaugeEndsInThePlayersTurn) {
  Play(BoardPicture({"..R..", "RRb.."}));
  // Rows are eight tiles apart, so tile 10 is the b right under the R of tile 2. Swapping them
  // puts three R side by side in the second row.
  Swap(10, 2);
  Level().hudController->FillGaugeForPregame(Rules().hudData.gaugeCapacity);
  EXPECT_EQ(Settle(), Rest::PlayersTurn);
}

}  // namespace
}  // namespace mv::BasicMatch3
