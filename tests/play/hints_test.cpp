/*
 * Follows the hint timer from an idle board to the glowing drops and back, and then the shuffle
 * that takes over when no move is left. Hints are read from the live list of hinted drops, and
 * shuffles from the text, the input state and the colours on the board. The last test closes off
 * the spawners, so that a shuffle has nothing to work with.
 */
#include "play/hints.h"

#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/render/sprite.h"
#include "foundation/records/booster.h"
#include "hud/hud_controller.h"
#include "play/board_input.h"
#include "play/board_shuffle.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

class HintsTest : public LevelTest {
 protected:
  std::vector<int> HintedTiles() const {
    std::vector<int> tiles;
    for (const Ref<DropView>& drop : Level().hints.HintDrops()) tiles.push_back(drop->tileIndex);
    return tiles;
  }
};

TEST_F(HintsTest, AnIdlePlayerIsShownTheMoveAndAPressPutsItBack) {
  Play(BoardPicture({"..R..", "RRb.."}));
  const DropView& drop = *Level().boardView->GetDropViewByTileIndex(10);
  const Vec2 home = drop.GetNode().Position();
  Level().hints.ScheduleShowingHint();
  // Together with the wait below this brackets the delay: nothing after 0.9 seconds, and a hint
  // after 1.3.
  session.Wait(0.9f);
  EXPECT_TRUE(HintedTiles().empty());

  session.Wait(0.4f);
  // The drop to be moved comes first, then the two it would match with. It leans 0.1 down, towards
  // tile 2.
  EXPECT_EQ(HintedTiles(), (std::vector{10, 0, 1}));
  EXPECT_NEAR(drop.GetNode().Position().y, home.y - 0.1f, 0.01f);
  EXPECT_EQ(drop.swapObjectSpriteRenderer->material->kind, Material::Kind::Glow);

  // Tile 40 is far from the hinted drops, so it is the press itself that ends the hint.
  TapTile(40);
  EXPECT_TRUE(HintedTiles().empty());
  EXPECT_EQ(drop.GetNode().Position(), home);
  EXPECT_EQ(drop.swapObjectSpriteRenderer->material->kind, Material::Kind::Normal);
  EXPECT_TRUE(drop.idleObject->IsActiveSelf());
}

TEST_F(HintsTest, NoneShowsWhileABoosterIsAimedButTheTimerGoesOn) {
  Play(BoardPicture({"..R..", "RRb.."}));
  // Set directly, without a tap on a button, so that no press starts the timer again.
  Level().hudController->activeBoosterType = BoosterType::HammerLevel1;
  session.Wait(5);
  EXPECT_TRUE(HintedTiles().empty());
  Level().hudController->activeBoosterType = BoosterType::None;
  session.Wait(2.5f);
  EXPECT_FALSE(HintedTiles().empty());
}

using BoardShuffleTest = LevelTest;

TEST_F(BoardShuffleTest, ADeadBoardIsShuffledBeforeThePlayerGetsControl) {
  // Loaded without Play, so that the test can step in while the shuffle is still running.
  driver.Load(BoardPicture());
  WaitUntil([&] { return Level().shuffle.IsShuffling(); });
  session.Wait(2.9f);
  EXPECT_TRUE(Level().shuffleText->IsActiveSelf());
  EXPECT_FALSE(Level().input.IsBoardInteractable());

  EXPECT_EQ(Settle(), Rest::PlayersTurn);
  EXPECT_FALSE(Level().shuffleText->IsActiveSelf());
  EXPECT_TRUE(Level().hints.HasAnyHint());
  EXPECT_EQ(Level().shuffle.GetSuccessfullShuffleCount(), 1);
  EXPECT_EQ(MovesLeft(), 20);
}

TEST_F(BoardShuffleTest, ABoardWithAMoveKeepsItsColours) {
  Play(BoardPicture({"..R..", "RRb.."}));
  const PictureRows before = PictureOf(Model().levelData);
  Level().shuffle.ShuffleBoard();
  session.Wait(3.1f);
  Settle();
  // The board already has a move, so the shuffle must leave each colour in its place and play only
  // its one sound.
  EXPECT_EQ(PictureOf(Model().levelData), before);
  EXPECT_EQ(sounds, std::vector<std::string>{"shuffle_disapointment"});
}

// Cheese on the spawners and holes below: no drop can come in, and no colour is left to shuffle.
struct ChokedBoard {
  const char* name;
  PictureRows topRows;
  Rest rest;
  int firework;
};

// Rows are written from the top. The second row is row 6 from below, so its fifth cell is 6 * 8 +
// 4 = 52, and its first is 48.
const ChokedBoard kChokedBoards[] = {
    {"AnEmptyCellTakesTheFirework", {"cc######", "####_###"}, Rest::PlayersTurn, 52},
    {"ADropUnderIvyCannotBeTapped", {"cc######", "R###_###"}, Rest::PlayersTurn, 52},
    // Moves bought to play on would go the same way, so none are offered.
    {"WithNowhereToPutItTheLevelIsLost", {"cc######", "R#######"}, Rest::Lost, kNoTile},
};

TEST_F(BoardShuffleTest, ABoardThatNoShuffleCanOpenGetsAFireworkOrEnds) {
  constexpr int kIvy = 48;
  for (const ChokedBoard& board : kChokedBoards) {
    SCOPED_TRACE(board.name);
    PictureRows rows = board.topRows;
    rows.resize(kWindowSize, "########");
    BoardPicture picture(rows);
    // Only boards with a colour at tile 48 get the ivy; in the first board that tile is a hole.
    if (IsColor(picture.level.tiles[kIvy].dropData.dropType)) picture.Ivy(kIvy);
    driver.Load(picture);
    EXPECT_EQ(Settle(), board.rest);
    if (board.firework != kNoTile) {
      EXPECT_EQ(Model().StoredDropType(board.firework), DropType::TripleFirework);
      EXPECT_EQ(MovesLeft(), 20);
    } else {
      EXPECT_EQ(MovesLeft(), 0);
    }
    // The drop under the ivy must not be turned into the firework, since the player could not tap
    // it there.
    EXPECT_NE(Model().StoredDropType(kIvy), DropType::TripleFirework);
  }
}

}  // namespace
}  // namespace mv::BasicMatch3
