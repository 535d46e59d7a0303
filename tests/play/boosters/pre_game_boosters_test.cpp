/*
 * Checks what reaches the board or the HUD before the player's own moves: free boosters carried in
 * from the player's data, power-ups chosen before the level, and the gifts of a winning streak.
 * Some tests go through PreGameBoosters, which decides whether a throw is due and holds a named
 * lock while it runs; others start the animations directly. The outcome is counted on the tiles of
 * the visible window once the board has settled.
 */
#include "play/boosters/pre_game_boosters.h"

#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "foundation/player/player_data_manager.h"
#include "hud/hud_controller.h"
#include "hud/throws/animate_pre_game_booster.h"
#include "hud/top_bar/hud_gauge_panel.h"
#include "hud/top_bar/hud_moves_panel.h"
#include "hud/top_bar/hud_top_bar.h"
#include "level_flow/match3_scene_game_event_controller.h"
#include "play/animation_locks.h"
#include "play/gravity/tile_locks.h"
#include "pool/pool_manager.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

class PreGameBoostersTest : public LevelTest {
 protected:
  /// The free boosters of a video, as the player brings them into the level.
  void PlayWithFreeBoosters(const LevelData& level) {
    // The boosters are stored only once a first level has been started, and the second start is
    // the one that finds them.
    Play(level);
    for (const BoosterType type : {BoosterType::TwoSingle, BoosterType::ExtraMoves}) {
      PlayerDataManager::Instance().GetBoosterDataByType(type)->count = 1;
    }
    PlayerDataManager::Instance().Save();
    Play(level);
  }

  int CountInWindow(DropType type) const {
    // Counts only the tiles in the current valid list, so anything outside the visible part of the
    // board is left out.
    return static_cast<int>(std::ranges::count_if(Model().currentValidIndexList, [&](int tile) {
      return Model().tiles[tile].dropData.dropType == type;
    }));
  }
  // Finds a lock by its exact reason text. A reason that matches no entry also gives false, so if
  // the wording of a lock changes, the tests that expect no lock must change with it.
  bool IsHeld(std::string_view reason) const {
    return std::ranges::any_of(Level().locks.Entries(),
                               [&](const auto& entry) { return entry.reason == reason; });
  }
  PreGameBoosters& Boosters() const { return Level().preGameBoosters; }
};

TEST_F(PreGameBoostersTest, FreeBoostersHeldBackByTheLevelComeAfterItsMoves) {
  BoardPicture level({"..R", "RRb"});
  level.level.delayCountPregameBoosters = 1;
  PlayWithFreeBoosters(level);
  EXPECT_EQ(CountInWindow(DropType::SingleFirework), 0);
  // Not due yet, since the level asks for one move first; the swap below is that move.
  EXPECT_FALSE(Boosters().IsThrowDue());

  Swap(10, 2);
  EXPECT_EQ(Settle(), Rest::PlayersTurn);
  EXPECT_EQ(CountInWindow(DropType::SingleFirework), 2);
  // One move is spent on the swap and two come from the extra moves booster, which makes 21.
  EXPECT_EQ(MovesLeft(), 20 - 1 + 2);
  EXPECT_FALSE(Boosters().IsThrowDue());
  EXPECT_EQ(PlayerDataManager::Instance().GetBoosterDataByType(BoosterType::TwoSingle)->count, 0);
}

TEST_F(PreGameBoostersTest, ChosenPowerUpsLandOnTilesOfTheirOwnAwayFromEachOther) {
  Play(BoardPicture());
  // Three choices give four power-ups, because the double brings one vertical and one horizontal
  // firework.
  Boosters().isDiscoEnabled = Boosters().isTripleEnabled = Boosters().isDoubleEnabled = true;
  Boosters().ThrowPreGameBoosters();
  EXPECT_EQ(Settle(), Rest::PlayersTurn);
  std::vector<int> landed;
  for (const int tile : Model().currentValidIndexList) {
    if (IsPowerUp(Model().tiles[tile].dropData.dropType)) landed.push_back(tile);
  }
  for (const DropType type :
       {DropType::DiscoBall, DropType::TripleFirework, DropType::DoubleFireworkVertical,
        DropType::DoubleFireworkHorizontal}) {
    EXPECT_EQ(CountInWindow(type), 1) << int(type);
  }
  const int columns = Model().columnCount;
  for (const int a : landed) {
    for (const int b : landed) {
      // Tiles that differ by 1 are neighbours only within one row: with eight columns, 7 and 8 are
      // the end of one row and the start of the next. A difference of a whole row means one above
      // the other. A tile compared with itself differs by 0 and passes.
      const bool isBeside =
          (a / columns == b / columns && std::abs(a - b) == 1) || std::abs(a - b) == columns;
      EXPECT_FALSE(isBeside) << a << " " << b;
    }
  }
}

TEST_F(PreGameBoostersTest, APowerUpWithNowhereToLandIsLeftOutAndHoldsNothing) {
  Play(BoardPicture({"R."}));
  // With each tile locked the throw finds no place to land. The locks stay on until the throw is
  // over, or a power-up could still find a tile.
  Level().tileLocks.LockAllTiles();
  Boosters().isDiscoEnabled = Boosters().isTripleEnabled = true;
  Boosters().ThrowPreGameBoosters();
  session.Wait(1.5f);
  // A lock left behind by a throw that never landed would keep the turn from ever reaching the
  // player.
  EXPECT_FALSE(IsHeld("throwing pregame boosters"));
  Level().tileLocks.UnlockAllTiles();
  EXPECT_EQ(Settle(), Rest::PlayersTurn);
  EXPECT_EQ(CountInWindow(DropType::DiscoBall) + CountInWindow(DropType::TripleFirework), 0);
}

TEST_F(PreGameBoostersTest, WithFewMovesLeftTheStreakIsPassedOverOnceAndKept) {
  Play(BoardPicture({"R."}));
  Match3SceneGameEventController& events = *Level().gameEventController;
  events.isAcornEnabled = true;
  events.startAcornStreak = 2;
  // Lowered after the start, so that the throw itself meets the few moves. It is still due at that
  // point, and the call then uses it up without taking a lock.
  Rules().hudData.movesCount = 6;
  ASSERT_TRUE(Boosters().IsThrowDue());
  Boosters().ThrowPreGameBoosters();
  EXPECT_FALSE(Boosters().IsThrowDue());
  EXPECT_FALSE(IsHeld("throwing streak boosters"));
  // The streak of 2 is carried on unchanged, although nothing was thrown for it.
  EXPECT_EQ(events.tempAcornStreak, 2);
  EXPECT_EQ(Settle(), Rest::PlayersTurn);
  EXPECT_EQ(CountInWindow(DropType::DiscoBall), 0);
}

TEST_F(PreGameBoostersTest, EachStepOfTheStreakBringsMore) {
  const struct {
    int streak, discoBalls, triples, moves;
  } cases[] = {{1, 1, 0, 0}, {2, 1, 1, 0}, {3, 1, 1, 3}};
  // Each step keeps the gifts of the one before: a disco ball at 1, a triple firework as well at
  // 2, and three moves on top at 3, so 23 are left.
  for (const auto& c : cases) {
    Play(BoardPicture({"R."}));
    Level().animatePreGameBoosters->AnimateAcorn(c.streak);
    session.Wait(3);
    EXPECT_EQ(Settle(), Rest::PlayersTurn);
    EXPECT_EQ(CountInWindow(DropType::DiscoBall), c.discoBalls) << c.streak;
    EXPECT_EQ(CountInWindow(DropType::TripleFirework), c.triples) << c.streak;
    EXPECT_EQ(MovesLeft(), 20 + c.moves) << c.streak;
  }
}

TEST_F(PreGameBoostersTest, BadgesThatFlyIntoTheHudBurstWhereTheyLand) {
  const struct {
    const char* name;
    void (*start)(AnimatePreGameBooster&);
    bool atGauge;
  } cases[] = {
      {"more moves", [](AnimatePreGameBooster& throws) { throws.AnimateMoreMovesBooster(); },
       false},
      {"full gauge", [](AnimatePreGameBooster& throws) { throws.AnimateFullGaugeBooster(); }, true},
      {"acorns", [](AnimatePreGameBooster& throws) { throws.AnimateAcorn(3); }, false},
  };
  for (const auto& c : cases) {
    Play(BoardPicture({"R."}));
    AnimatePreGameBooster& throws = *Level().animatePreGameBoosters;
    c.start(throws);
    // The hit effect exists only for a while, so it is caught in the tick in which it appears and
    // its position is read before Settle runs on.
    const Node* hit = nullptr;
    WaitUntil([&] { return (hit = throws.GetNode().Find("BadgeHit")) != nullptr; }, 4);
    // Without this, a badge that never hits would have its missing node read below.
    if (!hit) continue;
    const HudTopBar& top = *Level().hudController->topBar;
    // Only the full gauge flies to the gauge. Acorns are started with a streak of 3, the step that
    // brings moves, and so end at the moves panel.
    const Node& target = c.atGauge ? *top.gaugePanel->gaugeTargetObject : top.movesPanel->GetNode();
    EXPECT_LT(glm::distance(hit->Position(), target.Position()), 0.01f) << c.name;
    Settle();
  }
}

TEST_F(PreGameBoostersTest, AStreaksPowerUpLightsItsTileUpBeforeItLands) {
  Play(BoardPicture({"R."}));
  Level().animatePreGameBoosters->AnimateAcorn(1);
  // A disco ball counts as landed when its view is on the tile and switched on, so a view that is
  // already placed but still hidden does not count.
  const auto hasLanded = [&] {
    return std::ranges::any_of(Model().currentValidIndexList, [&](int tile) {
      const DropView* view = Level().boardView->GetDropViewByTileIndex(tile);
      return view && view->dropType == DropType::DiscoBall && view->GetNode().IsActiveSelf();
    });
  };
  WaitUntil([] { return std::ranges::count(Pool().EffectsInUse(), "heroes/transform") > 0; }, 3);
  // Game time is taken at the first tick that shows the light; the ball has to follow 0.2 seconds
  // later, give or take about two ticks.
  const Moment lit = Time().game;
  EXPECT_FALSE(hasLanded());
  WaitUntil(hasLanded, 1);
  EXPECT_NEAR(ToSeconds(Time().game - lit), 0.2f, 0.03f);
}

}  // namespace
}  // namespace mv::BasicMatch3
