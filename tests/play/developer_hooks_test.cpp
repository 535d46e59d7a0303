/*
 * Covers the frame rate label, which depends on a stored key and follows the length of the frames,
 * and the cheats that end a level at once.
 */
#include "play/developer_hooks.h"

#include "engine/engine.h"
#include "engine/text/text.h"
#include "hud/hud_controller.h"
#include "hud/popups/hud_popup_controller.h"
#include "platform/platform.h"
#include "play/turn_end.h"
#include "playtest/inspect.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using DeveloperHooks = LevelTest;

TEST(FrameRate, ShowsFramesThenMilliseconds) {
  // One divided by 0.01667 rounds to 60 frames, and the same time is 16.7 milliseconds.
  EXPECT_EQ(FrameRateText(0.01667f), "60/16.7");
  EXPECT_EQ(FrameRateText(0.05f), "20/50.0");
}

TEST_F(DeveloperHooks, TheFrameRateShowsWhileItsKeyIsStoredAndFollowsTheFrames) {
  Play(BoardPicture({"R."}));
  EXPECT_ANY_THROW(playtest::VisibleNode("FrameRateText"));

  Prefs().SetInt(kFrameRateKey, 1);
  // The level is started again because the label was absent from the one begun before the key was
  // stored.
  Play(BoardPicture({"R."}));
  session.Wait(1);
  Text& label = playtest::VisibleNode("FrameRateText").Require<Text>();
  EXPECT_EQ(label.PlainText(), "60/16.7");
  EXPECT_EQ(label.format->fontSize, TheScreen().Size().y / 40);

  // A display that draws every third tick.
  session.Running().frameSeconds = 0.05f;
  session.Wait(2);
  EXPECT_EQ(label.PlainText(), "20/50.0");
}

TEST_F(DeveloperHooks, WinningAtOnceWinsOnceTheBoardIsQuiet) {
  Play(BoardPicture({"..R..", "RRbRR"}));
  FinishGameForCheat(Level());
  // The board still has its match unplayed, so the win comes from the cheat alone.
  EXPECT_EQ(Settle(), Rest::Won);
}

TEST_F(DeveloperHooks, LosingAtOnceOffersMoreMovesAtOnce) {
  Play(BoardPicture({"..R..", "RRbRR"}));
  session.Wait(1.1f);
  LoseGameForCheat(Level());
  EXPECT_EQ(MovesLeft(), 0);
  // No Settle here: the offer has to be up within a tenth of a second.
  session.Wait(0.1f);
  EXPECT_TRUE(Level().hudController->popupController->isAnyPopupActive);
}

}  // namespace
}  // namespace mv::BasicMatch3
