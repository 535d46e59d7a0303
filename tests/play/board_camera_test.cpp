/*
 * Checks where the camera puts the board on the screen: after the window changes shape, above an
 * inset at the bottom, and on boards too large to be seen at once. The tests read the screen
 * position of a tile and compare it with the place the HUD leaves free. On a large board the
 * camera moves from zone to zone, and both the player's input and the rats' aim have to follow it.
 */
#include "play/board_camera.h"

#include "battle/zone_position_manager.h"
#include "engine/scene/screen.h"
#include "hud/hud_controller.h"
#include "hud/hud_platform_bar.h"
#include "play/board_input.h"
#include "play/level_scene.h"
#include "play/turn_end.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

class BoardCameraTest : public LevelTest {
 protected:
  static constexpr int kColumns = 16;
  // Tile 132, which is column 4 of row 8 on a board 16 wide.
  static constexpr int kSecondZone = 8 * kColumns + 4;

  /// The first zone asks for one move.
  static LevelData TwoZones() {
    // Swapping the b with the R above the gap makes three reds, so each zone can be played with
    // one move.
    const PictureRows move = {"..R..", "RRb.."};
    return BoardPicture(move, kColumns).Draw(kSecondZone, move).Zone(0, 1).Zone(kSecondZone);
  }
  /// The window that starts at `tile` lies where the HUD leaves room for it.
  void ExpectWindowAt(int tile, float inset = 0) const {
    const Vec2 position = driver.PositionOf(tile);
    EXPECT_NEAR(position.x, TheScreen().Size().x / 2 - 434, 0.1f);
    EXPECT_NEAR(position.y, 256 + inset, 0.1f);
  }
};

TEST_F(BoardCameraTest, TheBoardKeepsItsPlaceWhenTheWindowChangesShape) {
  Play(BoardPicture::AllRandom());
  for (const int height : {1600, 2100, 1200}) {
    session.SetWindowSize(900, height);
    session.Tick();
    ExpectWindowAt(0);
  }
}

TEST_F(BoardCameraTest, BoardAndRatsRiseAboveTheBottomInsetTogether) {
  const auto ratOverBoard = [&] {
    return Level().hudController->platformBar->GetBottomPositionByZone(1).y;
  };
  Play(BoardPicture::AllRandom());
  const float plain = ratOverBoard();

  const Ref<GameSceneController> old = Level();
  // Set before the level is left, so that the new scene is laid out with it from the start.
  TheScreen().bottomInset = 60;
  LeaveLevel(*old, kLevelScene);
  // The reference turns false once the old scene is destroyed. Before that, the checks could still
  // read the old board.
  WaitUntil([&] { return !old; });
  driver.AwaitBoard();
  ExpectWindowAt(0, 60);
  EXPECT_NEAR(ratOverBoard(), plain, 0.001f);
}

TEST_F(BoardCameraTest, ALargeBoardOpensOnItsLastZoneAndIsPlayedFromItsFirst) {
  driver.Load(TwoZones());
  ExpectWindowAt(kSecondZone);
  Settle();
  ExpectWindowAt(0);
  // Done while the first zone is in view, so the aim checked below is right only if it follows the
  // camera's move.
  ZonePositionManager::Instance().Initialize();

  Swap(kColumns + 2, 2);
  WaitUntil([&] { return Level().turnEnd.willChangeBoard; });
  // Half a second into the change the camera is still on its way, and a swap must not be taken.
  session.Wait(0.5f);
  EXPECT_FALSE(Level().input.IsBoardInteractable());
  Settle();
  ExpectWindowAt(kSecondZone);
  EXPECT_EQ(Level().hudController->boardHitList.size(), 1u);
  const Vec2 aim = ZonePositionManager::Instance().GetRatHitPosition(1);
  EXPECT_LT(glm::distance(aim, Level().camera.GetPositionByZone(1)), 0.5f);

  Swap(kSecondZone + kColumns + 2, kSecondZone + 2);
  Settle();
  // Two moves of the 20 are spent, one in each zone.
  EXPECT_EQ(MovesLeft(), 18);
}

TEST_F(BoardCameraTest, ALargeBoardWithOneZoneStartsToo) {
  // The only zone does not begin at tile 0, so there is no first window to travel from.
  Play(BoardPicture::AllRandom(kColumns).Zone(kSecondZone));
  ExpectWindowAt(kSecondZone);
}

}  // namespace
}  // namespace mv::BasicMatch3
