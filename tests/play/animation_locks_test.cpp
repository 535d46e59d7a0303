/*
 * Checks what makes the game wait before it gives control back to the player: named reasons
 * counted in separate lists, timed holds, locked tiles, moving drops and holds on the board's
 * updating. Each test loads a small level, puts one of these in place through the level's locks or
 * its model, and asks whether everything counts as stopped. Reasons and holds are counted, so each
 * must be removed as often as it was added.
 */
#include "play/animation_locks.h"

#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "hud/tutorial/tutorial_controller.h"
#include "play/board_input.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

class AnimationLocksTest : public LevelTest {
 protected:
  AnimationLocks& Locks() const { return Level().locks; }
};

TEST_F(AnimationLocksTest, ReasonsAreCountedInTheirOwnList) {
  Play(BoardPicture::AllRandom());
  Locks().IncreaseAnimationCounter("x", LockList::Popups);
  // The same reason twice counts as two, so one removal will not be enough.
  Locks().IncreaseAnimationCounter("x", LockList::Popups);
  EXPECT_TRUE(Locks().AllAnimationsStopped());
  EXPECT_TRUE(Locks().AllAnimationsStoppedForCatControl());

  // Neither this nor the next call names the list that holds the reason, so both leave its count
  // at 2. The third takes it to 1 and the last to 0.
  Locks().DecreaseAnimationCounter("x", LockList::CatControl);
  Locks().DecreaseAnimationCounter("x");
  Locks().DecreaseAnimationCounter("x", LockList::Popups);
  EXPECT_FALSE(Locks().AllAnimationsStoppedForPopups());
  Locks().DecreaseAnimationCounter("x", LockList::Popups);
  EXPECT_TRUE(Locks().AllAnimationsStoppedForPopups());
}

TEST_F(AnimationLocksTest, AReasonThatOutlastsTheTutorialCanStillBeRemoved) {
  LevelData level = BoardPicture::AllRandom();
  level.tutorialSteps.resize(1);
  level.tutorialSteps[0].actionType = TutorialActionType::ClickToContinue;
  level.tutorialSteps[0].showAfter = TutorialShowAfterType::Default;
  driver.Load(level);
  // While the tutorial has steps, a reason meant for popups counts in the general list instead, as
  // the two checks below show.
  Locks().IncreaseAnimationCounter("x", LockList::Popups);
  EXPECT_TRUE(Locks().AllAnimationsStoppedForPopups());
  EXPECT_FALSE(Locks().AllAnimationsStopped());

  Level().tutorialController->RemoveSteps();
  // The tutorial is gone but the count is still in the general list. The removal names the popups'
  // list as the caller always did, and must find it all the same.
  Locks().DecreaseAnimationCounter("x", LockList::Popups);
  EXPECT_TRUE(Locks().AllAnimationsStopped());
}

TEST_F(AnimationLocksTest, AReasonTakesControlAwayUntilItIsRemoved) {
  Play(BoardPicture::AllRandom());
  Locks().HoldFor(1, "x");
  // Control comes back a little after the second is over: not yet at 1.1, but by 1.2.
  session.Wait(1.1f);
  EXPECT_FALSE(Level().input.IsBoardInteractable());
  session.Wait(0.1f);
  EXPECT_TRUE(Level().input.IsBoardInteractable());
}

TEST_F(AnimationLocksTest, LockedTilesAndMovingDropsCountUnlessHidden) {
  Play(BoardPicture::AllRandom().Snow(0, 1));
  Model().tiles[0].lockLevel = 1;
  EXPECT_TRUE(Locks().AllAnimationsStopped()) << "under snow";
  Model().tiles[20].lockLevel = 1;
  EXPECT_FALSE(Locks().AllAnimationsStopped());
  Model().tiles[20].lockLevel = 0;

  DropView& drop = *Level().boardView->GetDropViewByTileIndex(20);
  drop.isMoving = true;
  EXPECT_FALSE(Locks().AllAnimationsStopped());
  // A hidden drop still has its moving flag set, yet is no longer waited for.
  drop.GetNode().SetActive(false);
  EXPECT_TRUE(Locks().AllAnimationsStopped());
}

TEST_F(AnimationLocksTest, ASpawnerWithNothingLeftToGiveIsNotWaitedFor) {
  LevelData level = BoardPicture({"..R...1.", "RRb....."});
  level.spawnerChances = {{{DropType::Red}, 1}};
  level.dropLimits = {{.dropData = {DropType::Red}, .levelLimit = 1}};
  Play(level);
  // Swaps the b of the second row with the R of the first, which makes three reds in a row. The
  // spawner may give just one drop for the three that go.
  Swap(10, 2);
  WaitUntil([&] { return MovesLeft() == 19 && Level().input.IsBoardInteractable(); });
  // This tile stays empty for good, and waiting for it would keep control from the player forever.
  EXPECT_EQ(Model().StoredDropType(56), DropType::None);
}

TEST_F(AnimationLocksTest, EveryHoldOnTheBoardNeedsItsOwnRelease) {
  Play(BoardPicture::AllRandom());
  // Nothing is held yet, so this must leave the count at zero and not below it.
  Locks().EnableUpdating();
  Locks().DisableUpdating();
  Locks().DisableUpdating();
  Locks().EnableUpdating();
  EXPECT_FALSE(Locks().CanUpdate()) << "a spare release is not saved up";
  Locks().EnableUpdating();
  EXPECT_TRUE(Locks().CanUpdate());
}

}  // namespace
}  // namespace mv::BasicMatch3
