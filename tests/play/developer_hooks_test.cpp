#include "play/developer_hooks.h"

#include "hud/hud_controller.h"
#include "hud/popups/hud_popup_controller.h"
#include "play/turn_end.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using DeveloperHooks = LevelTest;

TEST(FrameRate, ShowsFramesThenMilliseconds) {
  EXPECT_EQ(FrameRateText(0.01667f), "60/16.7");
  EXPECT_EQ(FrameRateText(0.05f), "20/50.0");
}

TEST_F(DeveloperHooks, WinningAtOnceWinsOnceTheBoardIsQuiet) {
  Play(BoardPicture({"..R..", "RRbRR"}));
  FinishGameForCheat(Level());
  EXPECT_EQ(Settle(), Rest::Won);
}

TEST_F(DeveloperHooks, LosingAtOnceOffersMoreMovesAtOnce) {
  Play(BoardPicture({"..R..", "RRbRR"}));
  session.Wait(1.1f);
  LoseGameForCheat(Level());
  EXPECT_EQ(MovesLeft(), 0);
  session.Wait(0.1f);
  EXPECT_TRUE(Level().hudController->popupController->isAnyPopupActive);
}

}  // namespace
}  // namespace mv::BasicMatch3
