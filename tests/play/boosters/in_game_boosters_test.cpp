/*
 * Drives the in-game boosters as a player does: a tap on a bottom bar button aims the booster, and
 * a tap or swap on the board uses it. The fixture first writes stock and unlock level into the
 * player's data and then starts the level, so buttons and board work from the same saved numbers.
 * Tests read the result from the level's usage list, the stock, the aimed booster and the moves
 * left, mostly after Settle, because a blow plays out over many ticks.
 */
#include "play/boosters/in_game_boosters.h"

#include <optional>

#include "backend/transaction_log/data_balance_manager.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "foundation/player/player_data_manager.h"
#include "hud/boosters/hud_bottom_bar.h"
#include "hud/hud_controller.h"
#include "hud/popups/hud_popup_controller.h"
#include "obstacles/ivy/ivy_prefab.h"
#include "platform/platform.h"
#include "playtest/inspect.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

constexpr BoosterType kInGame[] = {BoosterType::HammerLevel1, BoosterType::HammerLevel2,
                                   BoosterType::HammerLevel3, BoosterType::Paw};
/// Below the player's first level, so that the boosters are open and not free.
constexpr int kOpen = 0;

class BoosterTest : public LevelTest {
 protected:
  /// Every in-game booster has `count` and opens at `unlockLevel`; the player is at level 1.
  void PlayWithBoosters(const LevelData& level, int count, int unlockLevel = kOpen) {
    // The level is played twice: the first run brings up the player's data so that it can be
    // changed and saved, and the second starts afresh with the changed counts.
    Play(level);
    for (const BoosterType type : kInGame) {
      BoosterItemData& item = *Player().GetBoosterDataByType(type);
      item.count = count;
      item.unlockLevel = unlockLevel;
    }
    Player().Save();
    Play(level);
  }

  static PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
  static int Stock(BoosterType type) { return Player().GetBoosterDataByType(type)->count; }
  // The buttons stand in the order of the enum, whose value less one is the index; a booster added
  // between the others has to move in both places.
  HudBoosterButton& Button(BoosterType type) const {
    return *Level().hudController->bottomBar->GetBoosterButtonByIndex(int(type) - 1);
  }
  void Choose(BoosterType type) {
    // The tap goes to the middle of the button on the screen, so it takes the same way through
    // input as a finger would.
    session.Tap(playtest::ScreenRectOf(Button(type).GetNode()).Center());
    session.Wait(0.4f);
  }
  BoosterType Aimed() const { return Level().hudController->activeBoosterType; }
  DropType DropAt(int tile) const { return Model().tiles.at(tile).dropData.dropType; }
};

TEST_F(BoosterTest, EachHammerHitsWhatItReachesAndCostsNoMove) {
  // The cross reaches the firework at the far end of the row, the heavy hammer the one two tiles
  // away on the slant, and the basic one neither. (A firework that goes off may set off the other.)
  const struct {
    BoosterType hammer;
    int cardType;
    int firedTile;
  } cases[] = {
      {BoosterType::HammerLevel1, 16, kNoTile},
      {BoosterType::HammerLevel2, 17, 7},
      {BoosterType::HammerLevel3, 18, 10},
  };
  for (const auto& c : cases) {
    // Eight tiles to a row put the fireworks at 10, one row up and two across from the tapped tile
    // 0, and at 7, the end of the tapped row.
    PlayWithBoosters(BoardPicture({"R.1.....", "R......1"}), 2);
    Choose(c.hammer);
    ASSERT_EQ(Aimed(), c.hammer);
    TapTile(0);
    Settle();
    EXPECT_EQ(MovesLeft(), 20) << int(c.hammer);
    EXPECT_EQ(Stock(c.hammer), 1) << int(c.hammer);
    EXPECT_EQ(Aimed(), BoosterType::None);
    EXPECT_EQ(Level().boosters.boosterUsageList, std::vector{c.cardType});
    for (const int tile : {7, 10}) {
      // The basic hammer has to leave both fireworks standing, so both are checked. For the other
      // two only the firework within reach is checked, since the second may or may not be set off
      // by the first.
      if (c.firedTile == kNoTile || c.firedTile == tile) {
        EXPECT_EQ(DropAt(tile) != DropType::SingleFirework, c.firedTile == tile)
            << int(c.hammer) << " " << tile;
      }
    }
  }
}

TEST_F(BoosterTest, AHammerOnNothingToHitSaysSoAndSpendsNothing) {
  // Held in by holes, the cell stays empty; a branch beside it is nothing a hammer breaks.
  const struct {
    const char* name;
    std::optional<ObstacleType> obstacle;
  } cases[] = {{"bare", std::nullopt}, {"branch", ObstacleType::BranchSingleAtLeft}};
  for (const auto& c : cases) {
    // The bottom row gives the cell tile 1, with holes on both sides and above, so no drop can
    // fall or slide in before the tap.
    BoardPicture level({"###", "#_#"});
    if (c.obstacle) level.Obstacle(1, *c.obstacle);
    PlayWithBoosters(level, 2);
    Choose(BoosterType::HammerLevel1);
    TapTile(1);
    session.Wait(0.3f);
    EXPECT_TRUE(Level().boosters.effects.IsIllegalTextShowing()) << c.name;
    // The hammer stays aimed after a miss, so the player can tap another tile without choosing it
    // again.
    EXPECT_EQ(Aimed(), BoosterType::HammerLevel1) << c.name;
    EXPECT_EQ(Stock(BoosterType::HammerLevel1), 2) << c.name;
    EXPECT_TRUE(Level().boosters.boosterUsageList.empty()) << c.name;
  }
}

TEST_F(BoosterTest, AnOwlEggThatAHammerCannotTakeComesToRest) {
  PlayWithBoosters(BoardPicture({"e."}).Grass(0), 1);
  Choose(BoosterType::HammerLevel1);
  TapTile(0);
  // The egg survives the blow, yet the turn has to come back to the player: an egg left marked as
  // moving would show here or in the last check.
  EXPECT_EQ(Settle(), Rest::PlayersTurn);
  EXPECT_EQ(Stock(BoosterType::HammerLevel1), 0);
  const DropView* egg = Level().boardView->GetDropViewByTileIndex(0);
  ASSERT_NE(egg, nullptr);
  EXPECT_EQ(egg->dropType, DropType::OwlEgg);
  EXPECT_FALSE(egg->isMoving);
}

TEST_F(BoosterTest, IvyTakesOneBlowPerHammerAndShieldsThePowerUpUnderIt) {
  // Two-level ivy over a firework on tile 2 and over a red drop on tile 3.
  const struct {
    BoosterType hammer;
    int tapped;
  } cases[] = {{BoosterType::HammerLevel1, 2}, {BoosterType::HammerLevel2, 0}};
  for (const auto& c : cases) {
    // Two levels are needed: after one blow the ivy is still there, and its level can be read. The
    // basic hammer taps tile 2 itself, while the cross taps tile 0 and reaches 2 and 3 along the
    // row.
    PlayWithBoosters(BoardPicture({"R.1R"}).Ivy(2, 2).Ivy(3, 2), 1);
    const Ref<IvyPrefab> overFirework = Level().boardView->ivyPrefabs.At(2);
    const Ref<IvyPrefab> overDrop = Level().boardView->ivyPrefabs.At(3);
    Choose(c.hammer);
    TapTile(c.tapped);
    Settle();
    // The reference turns false if the ivy is destroyed, so this has to be asserted before the
    // level is read.
    ASSERT_TRUE(overFirework) << int(c.hammer);
    EXPECT_EQ(overFirework->level, 1) << int(c.hammer);
    EXPECT_EQ(DropAt(2), DropType::SingleFirework) << int(c.hammer);
    // Only the cross reaches tile 3, so the second ivy says nothing about the basic hammer.
    if (c.hammer == BoosterType::HammerLevel2) {
      ASSERT_TRUE(overDrop);
      EXPECT_EQ(overDrop->level, 1);
    }
  }
}

TEST_F(BoosterTest, ALockedButtonTellsItsLevelAndOnItsLevelTheBoosterIsFree) {
  PlayWithBoosters(BoardPicture({"R."}), 0, /*unlockLevel=*/5);
  Choose(BoosterType::HammerLevel2);
  EXPECT_TRUE(Level().boosters.effects.IsUnlockTextShowing());
  EXPECT_EQ(Aimed(), BoosterType::None);

  // The player is at level 1, so an unlock level of 1 makes the booster free, while 0 means open
  // but paid from stock and 5 means locked.
  PlayWithBoosters(BoardPicture({"R."}), 0, /*unlockLevel=*/1);
  EXPECT_EQ(Button(BoosterType::HammerLevel2).ShownCount(), "");
  // Two uses with a stock of 0 show that the first did not use up the gift.
  for (int use = 0; use < 2; ++use) {
    Choose(BoosterType::HammerLevel2);
    ASSERT_EQ(Aimed(), BoosterType::HammerLevel2);
    TapTile(0);
    Settle();
  }
  EXPECT_EQ(Stock(BoosterType::HammerLevel2), 0);
  EXPECT_FALSE(Level().hudController->popupController->isAnyPopupActive);
  // Each free use is logged as bought for nothing.
  const std::string log = Prefs().GetString(DataBalanceManager::kLogTypeHistory);
  EXPECT_NE(log.find(R"("cmdName":"buy_booster","level":1,"cost":0,)"), std::string::npos) << log;
}

TEST_F(BoosterTest, AnEmptyButtonOffersMore) {
  PlayWithBoosters(BoardPicture({"R."}), 0);
  Choose(BoosterType::Paw);
  EXPECT_EQ(Aimed(), BoosterType::None);
  EXPECT_TRUE(Level().hudController->popupController->isAnyPopupActive);
}

TEST_F(BoosterTest, ThePawSwapsWithoutAMoveAndWithoutAMatch) {
  const struct {
    const char* name;
    PictureRows rows;
    int from, to;
    bool matches;
  } cases[] = {
      {"no match", {"B.", "R."}, 0, 8, false},
      {"a match", {"..R..", "RRbRR"}, 10, 2, true},
  };
  for (const auto& c : cases) {
    PlayWithBoosters(BoardPicture(c.rows), 1);
    Choose(BoosterType::Paw);
    // Read before the swap, because after it the two tiles hold each other's drops.
    const std::pair before{DropAt(c.from), DropAt(c.to)};
    Swap(c.from, c.to);
    Settle();
    EXPECT_EQ(MovesLeft(), 20) << c.name;
    EXPECT_EQ(Stock(BoosterType::Paw), 0) << c.name;
    if (!c.matches) {
      // The tiles are read in reverse order here, so equality means that the drops stayed swapped.
      // With a match the tiles have been cleared and refilled, which leaves nothing to compare.
      EXPECT_EQ(std::pair(DropAt(c.to), DropAt(c.from)), before) << c.name;
    }
    EXPECT_EQ(Level().boosters.boosterUsageList, std::vector{19}) << c.name;
  }
}

TEST_F(BoosterTest, ACountUpShowsTheStockWithoutWritingIt) {
  PlayWithBoosters(BoardPicture({"R."}), 3);
  HudBoosterButton& button = Button(BoosterType::HammerLevel1);
  // The button starts counting up from 3 before the two boosters are given; after a second both
  // the stock and the label have to stand at 3 + 2 = 5.
  button.RenderStateForBuy();
  Player().GiveBoosterMultiple(BoosterType::HammerLevel1, 2);
  session.Wait(1);
  EXPECT_EQ(Stock(BoosterType::HammerLevel1), 5);
  EXPECT_EQ(button.ShownCount(), "5");
}

}  // namespace
}  // namespace mv::BasicMatch3
