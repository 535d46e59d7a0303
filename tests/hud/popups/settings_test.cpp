/*
 * Plays the settings popup through taps and the back key, and checks the sound switches, the
 * question before leaving a level and the backdrops that hold the board. The tests begin with
 * PlayWithGems; calling it again starts another level while the sound settings carry over.
 * Popups().isAnyPopupActive tells whether the board is held.
 */
#include "engine/audio/sound_manager.h"
#include "hud/hud_platform_bar.h"
#include "popup_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using Settings = PopupTest;

TEST_F(Settings, TheTogglesActAtOnceAndOutlastTheGame) {
  PlayWithGems(0);
  Choose("Settings");
  Choose("Sound");
  EXPECT_FALSE(Sounds().IsSoundOn());
  EXPECT_TRUE(Sounds().IsMusicOn());
  Choose("Music");

  PlayWithGems(0);
  EXPECT_FALSE(Sounds().IsSoundOn());
  EXPECT_EQ(Sounds().PlaylistVolume(), 0);
  Choose("Settings");
  Choose("Music");
  EXPECT_GT(Sounds().PlaylistVolume(), 0);
  EXPECT_EQ(TextOf("Music/Label"), "Music on");
}

TEST_F(Settings, TheBackKeyOpensAndClosesThemEvenAfterAPressThatCameTooSoon) {
  PlayWithGems(0);
  // Pressed with no wait after the level starts. The 0.8 s that follow separate it from the back
  // press that has to open the settings.
  session.PressKey(std::string(kBackKey));
  session.Wait(0.8f);
  PressBack();
  EXPECT_TRUE(IsShown("Sound"));
  PressBack();
  EXPECT_EQ(Settle(), Rest::PlayersTurn);
  EXPECT_FALSE(IsShown("SettingsPopup"));
}

TEST_F(Settings, QuittingAsksFirstAndContinuingRulesItOut) {
  PlayWithGems(0);
  const Vec2 ratAtHome = Level().hudController->platformBar->GetBottomPositionByZone(1);
  Choose("Settings");
  Choose("Leave");
  Tap("Continue");
  // Continue has been tapped already, so this Quit comes too late and must log nothing.
  Choose("Quit");
  WaitUntil([&] { return !IsShown("imgFade"); });
  EXPECT_EQ(Settle(), Rest::PlayersTurn);
  EXPECT_FALSE(IsLogged("quit"));
  EXPECT_NEAR(Level().hudController->platformBar->GetBottomPositionByZone(1).y, ratAtHome.y,
              0.001f);

  PutAcornsAtStake();
  session.Wait(1);
  Choose("Settings");
  Choose("Leave");
  // With acorns at stake the first Quit only brings up a second question; the Quit tapped there
  // ends the level.
  Choose("Quit");
  EXPECT_TRUE(IsShown("Acorn"));
  Tap("Quit");
  WaitUntil([&] { return HasEnded(); }, 1);
  EXPECT_TRUE(IsLogged("quit"));
}

TEST_F(Settings, PlainBackdropsHoldTheBoardUntilTheLastHasGone) {
  PlayWithGems(0);
  Popups().ShowPopupBg({});
  Popups().ShowPopupBg({});
  // Two backdrops were shown, so one hide leaves the board held and the second lets it go.
  for (const bool stillHeld : {true, false}) {
    Popups().HidePopup({}, 0.2f, 0);
    session.Wait(0.5f);
    EXPECT_EQ(Popups().isAnyPopupActive, stillHeld);
  }
}

TEST_F(Settings, ABackdropGivenUpOverThemLeavesTheBoardHeld) {
  PlayWithGems(0);
  Choose("Settings");
  Popups().ShowPopupBg({});
  Popups().HidePopup({}, 0.2f, 0);
  session.Wait(0.5f);
  EXPECT_TRUE(Popups().isAnyPopupActive);
  EXPECT_TRUE(IsShown("Sound"));
}

}  // namespace
}  // namespace mv::BasicMatch3
