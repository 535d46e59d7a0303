/*
 * Plays the disco ball with every kind of partner on a real level and compares what is left with a
 * result worked out independently. A round deals a fixed board, notes gauge and rat health, makes
 * the move and freezes falling, so the gaps can be read before the board refills. Afterwards no
 * lock, effect or tile hold may remain, and the level must settle back to the player's turn. The
 * later tests take up the order of the fireworks, shared locks, targets that change midway and
 * views that are reused.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "board/model/game_view_model.h"
#include "board_view/animations/board_animation_controller.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/render/sprite.h"
#include "hud/hud_controller.h"
#include "play/animation_locks.h"
#include "play/gravity/tile_locks.h"
#include "play/moves/blasts.h"
#include "play/moves/power_ups.h"
#include "pool/pool_manager.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using enum DropType;
using Tiles = std::set<int>;

constexpr int kTileCount = kWindowSize * kWindowSize;
// Far more than two rounds can use up, so that no rat dies, the gauge never fills and the
// differences can be read off directly.
constexpr int kRatHealth = 5000;
constexpr int kGaugeCapacity = 5000;
/// Longer than the longest combo, with its flights and the last of its sparks.
constexpr float kAftermathSeconds = 9;

/// Red is the most common colour, and keeps to one part so that its fireworks spare another.
const PictureRows kBoard = {"RYRBRGYP",  //
                            "BRGRPBTG",  //
                            "RPRTRYPB",  //
                            "TRYRBTGY",  //
                            "RBRGRPBT",  //
                            "GYPBTGYP",  //
                            "BTGYPBTG",  //
                            "YPBTGYPB"};

class Disco : public LevelTest {
 protected:
  void Start(BoardPicture picture) {
    // The picture is taken by value, so these changes do not reach the caller's board.
    for (RatData& rat : picture.level.rats) rat.health = kRatHealth;
    std::ranges::fill(picture.level.catGaugeCapacities, kGaugeCapacity);
    Play(picture);
  }

  BoardView& Board() const { return *Level().boardView; }
  DropType DropAt(int tile) const { return Model().tiles[tile].dropData.dropType; }

  static Tiles Where(const std::function<bool(int tile)>& fits) {
    Tiles tiles;
    for (int tile = 0; tile < kTileCount; ++tile) {
      if (fits(tile)) tiles.insert(tile);
    }
    return tiles;
  }
  Tiles Holding(DropType type) const {
    return Where([&](int tile) { return DropAt(tile) == type; });
  }

  void Put(int tile, DropType type) {
    // The old view goes back first and may be handed out again by the very next line.
    Level().blasts.SendToPool(Board().GetDropViewByTileIndex(tile));
    DropView& drop = *Board().CreateDropViewByDropType(type, tile, true, kNoDropLevel);
    drop.ShowIdleState();
    // Puts the new drop into the cell, so that model and view agree before the next move is made.
    Level().blasts.FillCell(tile, drop);
  }

  void Wait(float seconds) {
    // Runs by the engine's clock and not by a number of ticks, since the rounds play at different
    // time scales.
    const float end = Time().Seconds() + seconds;
    WaitUntil([&] { return Time().Seconds() >= end; }, 60);
  }

  // The HUD holds a fraction of the capacity, so it is scaled back to points and rounded to shed
  // the float error.
  int Gauge() const { return std::lround(Level().hudController->GetGaugeValue() * kGaugeCapacity); }
  int Damage() const {
    int damage = 0;
    for (const RatData& rat : Rules().hudData.rats) damage += kRatHealth - rat.health;
    return damage;
  }

  void ExpectNothingIsHeld() const {
    // Reports the holders by name, which tells more than a count when an animation forgets to let
    // go.
    for (const auto& entry : Level().locks.Entries()) ADD_FAILURE() << "held: " << entry.reason;
    EXPECT_EQ(Pool().EffectsInUse(), std::vector<std::string>{});
    EXPECT_EQ(Where([&](int tile) { return Level().tileLocks.IsLocked(tile); }), Tiles{});
  }
};

struct Pairing {
  const char* name;
  DropType partner;
  /// Or else it is dragged onto the ball.
  bool isPartnerTapped = false;
};

constexpr Pairing kPairings[] = {
    {"Colour", Red},
    {"SetOffByABlast", SingleFirework, true},
    {"Single", SingleFirework},
    {"Horizontal", DoubleFireworkHorizontal},
    {"Vertical", DoubleFireworkVertical},
    {"Triple", TripleFirework},
    {"Disco", DiscoBall},
};

// The expected result of a move. Tiles form a set because blasts overlap, while gauge and damage
// add up for each firework.
struct Outcome {
  void AddFirework(int tile, DropType type) {
    for (int other = 0; other < kTileCount; ++other) {
      const int x = std::abs(other % kWindowSize - tile % kWindowSize);
      const int y = std::abs(other / kWindowSize - tile / kWindowSize);
      // A single clears a plus, a triple a 3 by 3 block, a double its whole row or column, all cut
      // off at the edges. A single on corner tile 56 clears 48, 56 and 57, and a triple there 49
      // as well.
      if ((type == SingleFirework && x + y <= 1) || (type == TripleFirework && x <= 1 && y <= 1) ||
          (type == DoubleFireworkHorizontal && y == 0) ||
          (type == DoubleFireworkVertical && x == 0)) {
        cleared.insert(other);
      }
    }
    // Points for the gauge here and hits on rats below. The horizontal one does no damage, as its
    // rockets fly sideways.
    gauge += type == SingleFirework ? 10 : type == TripleFirework ? 20 : 15;
    damage += type == TripleFirework ? 3 : type == DoubleFireworkHorizontal ? 0 : 1;
  }

  Tiles cleared;
  int gauge = 0;
  int damage = 0;
};

class DiscoReach : public Disco, public testing::WithParamInterface<Pairing> {
 protected:
  void Deal(int ball, int partner) {
    const LevelData board = BoardPicture(kBoard);
    // Refills every cell, because the round before left the board with gaps and fallen drops.
    for (int tile = 0; tile < kTileCount; ++tile) Put(tile, board.tiles[tile].dropData.dropType);
    Put(ball, DiscoBall);
    Put(partner, GetParam().partner);
  }

  /// Returns what must come of it.
  Outcome SetOff(int ball, int partner, bool isBallDragged) {
    const auto [name, partnerType, isPartnerTapped] = GetParam();
    // Taken before the move, which turns the reds into something else. Red is also what the ball
    // picks when a blast sets it off and no partner names a colour.
    const Tiles reds = Holding(Red);
    Outcome outcome{.cleared = reds};
    outcome.cleared.insert({ball, partner});
    if (isPartnerTapped) {
      DoubleTap(partner);
    } else if (isBallDragged) {
      Swap(ball, partner);
    } else {
      Swap(partner, ball);
    }

    // Two balls clear the whole board for a fixed reward, whatever colours lie on it.
    if (partnerType == DiscoBall) return {Where([](int) { return true; }), 90, 2 * kRatCount};
    // A colour drop or a blast makes the ball clear plain reds for a flat 30. The tapped firework
    // adds its own plus and 10 points, 40 in all.
    if (partnerType == Red || isPartnerTapped) {
      outcome.gauge = 30;
      if (isPartnerTapped) outcome.AddFirework(partner, partnerType);
      return outcome;
    }
    const auto isDouble = [](DropType type) {
      return type == DoubleFireworkHorizontal || type == DoubleFireworkVertical;
    };
    // With a firework as partner the reds have already become fireworks in the model, though none
    // has gone off yet. Thirteen singles make 130 points and 13 hits, and nothing extra is paid
    // for the ball or its partner.
    for (const int tile : reds) {
      // A double may turn up in either direction on each red, so the type is read from the board
      // and not taken from the partner.
      EXPECT_TRUE(isDouble(partnerType) ? isDouble(DropAt(tile)) : DropAt(tile) == partnerType);
      outcome.AddFirework(tile, DropAt(tile));
    }
    return outcome;
  }

  void PlayRound(int ball, int partner, bool isBallDragged, float timeScale) {
    Deal(ball, partner);
    // Read after the deal and before the move, so the second round in a level is measured on its
    // own.
    const int gaugeBefore = Gauge();
    const int damageBefore = Damage();
    const Outcome expected = SetOff(ball, partner, isBallDragged);
    // With nothing falling, the gaps stay as they were left and no cascade adds to the score.
    Level().locks.DisableUpdating();
    Time().scale = timeScale;
    Wait(kAftermathSeconds);

    // Checked in the model and then in the views, as a cell cleared in just one of them would go
    // wrong once drops fall again.
    EXPECT_EQ(Holding(None), expected.cleared);
    EXPECT_EQ(Where([&](int tile) { return !Board().GetDropViewByTileIndex(tile); }),
              expected.cleared);
    EXPECT_EQ(Gauge() - gaugeBefore, expected.gauge);
    EXPECT_EQ(Damage() - damageBefore, expected.damage);
    ExpectNothingIsHeld();

    // Both have to be undone before Settle, which needs falling drops to bring the board to rest.
    Time().scale = 1;
    Level().locks.EnableUpdating();
    EXPECT_EQ(Settle(), Rest::PlayersTurn);
  }
};

TEST_P(DiscoReach, ClearsExactlyItsTargetsAndPaysItsRewardTwiceInALevel) {
  // One pair inside the board and two in opposite corners, where blasts are cut off. None of the
  // six tiles is red in the dealt board, so the thirteen reds stay complete.
  for (const auto& [ball, partner] : {std::pair{21, 13}, {0, 1}, {63, 55}}) {
    for (const float timeScale : {0.5f, 1.f, 10.f}) {
      SCOPED_TRACE(fmt::format("on tile {} at time scale {}", ball, timeScale));
      Start(BoardPicture(kBoard).Draw(ball, {"@"}));
      PlayRound(ball, partner, /*isBallDragged=*/false, timeScale);
      // The same level again, dragged the other way, so anything the first round left behind would
      // show.
      PlayRound(ball, partner, /*isBallDragged=*/true, timeScale);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, DiscoReach, testing::ValuesIn(kPairings),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Disco, NewFireworksGoOffOneByOneInReadingOrder) {
  Start(BoardPicture(kBoard).Draw(0, {"@3"}));
  Swap(0, 1);
  std::vector<int> order;
  std::vector<float> moments;
  Tiles waiting = Holding(TripleFirework);
  WaitUntil([&] {
    // Loops over a copy, since erasing from the set would invalidate the iterator of a loop over
    // the set itself.
    for (const int tile : Tiles(waiting)) {
      if (DropAt(tile) == TripleFirework) continue;
      waiting.erase(tile);
      order.push_back(tile);
      moments.push_back(Time().Seconds());
    }
    return waiting.empty();
  });
  // From the top row down and left to right. Tile 49 lies inside the block that 56 blasts, yet it
  // waits for its own turn as the fourth.
  EXPECT_EQ(order, (std::vector{56, 58, 60, 49, 51, 40, 42, 44, 33, 35, 24, 26, 28}));
  // Thirteen fireworks have twelve gaps of 0.12 seconds, 1.44 in all, with a tick of slack at
  // either end.
  EXPECT_NEAR(moments.back() - moments.front(), 12 * 0.12f, 2 * kTickSeconds);
  EXPECT_EQ(Settle(), Rest::PlayersTurn);
}

TEST_F(Disco, AFireworkComboGivesBackOnlyTheHoldsItTook) {
  constexpr char kReason[] = "firework disco combo";
  constexpr int kCoveredRed = 28;
  constexpr int kRed = 42;
  constexpr int kSwapped = 1;
  Start(BoardPicture(kBoard).Draw(0, {"@1"}).Resin(kCoveredRed));
  Swap(0, kSwapped);
  const auto reasons = [&] {
    // Compares as string_view so that the text counts and not the address of the array.
    return std::ranges::count(Level().locks.Entries(), std::string_view(kReason),
                              &AnimationLocks::Entry::reason);
  };
  // The combo must have taken its own hold before the test adds another, or the counts below would
  // prove nothing.
  WaitUntil([&] { return reasons() == 1; });
  Level().locks.DisableUpdating();
  // As another animation of the same board would, and another combo of this kind.
  for (const int tile : {kCoveredRed, kRed, kSwapped}) Level().tileLocks.LockTile(tile);
  Level().locks.IncreaseAnimationCounter(kReason);
  Wait(kAftermathSeconds);

  for (const int tile : {kCoveredRed, kRed, kSwapped}) {
    // One is the test's own lock. Zero would mean that the combo cleared locks it did not take,
    // and two that it kept one.
    EXPECT_EQ(Model().tiles[tile].lockLevel, 1) << "tile " << tile;
    Level().tileLocks.UnlockTile(tile);
  }
  EXPECT_EQ(reasons(), 1);
  Level().locks.DecreaseAnimationCounter(kReason);
  ExpectNothingIsHeld();
  Level().locks.EnableUpdating();
  EXPECT_EQ(Settle(), Rest::PlayersTurn);
}

TEST_F(Disco, ABallWithNoColourLeftToTakeFizzlesAndLetsGo) {
  Start(BoardPicture({"@"}));
  // Marks all colours as taken by other balls, so this one finds none.
  Level().powerUps.catchedDropsByDisco.assign(std::begin(kColors), std::end(kColors));
  EXPECT_GT(Level().powerUps.TriggerPowerUp(0), 0);
  // The ball itself is gone at once and no other cell is touched. The turning sound must not start
  // either, as checked at the end.
  EXPECT_EQ(Holding(None), Tiles{0});
  EXPECT_EQ(Settle(), Rest::PlayersTurn);
  EXPECT_EQ(std::ranges::count(sounds, "disco_ball_turning"), 0);
}

TEST_F(Disco, ATargetThatLosesItsResinBeforeItsTurnComesToRestOrStaysGone) {
  constexpr int kLastRed = 28;
  for (const bool isDestroyed : {false, true}) {
    SCOPED_TRACE(isDestroyed);
    Start(BoardPicture(kBoard).Draw(0, {"@1"}).Resin(kLastRed));
    // Views are pooled and not destroyed, so this reference can still be read after the drop is
    // sent back.
    DropView& drop = *Board().GetDropViewByTileIndex(kLastRed);
    Swap(0, 1);
    Level().locks.DisableUpdating();
    // 56 is the first red in turn and 28 the last, so 28 has been marked but not reached.
    WaitUntil([&] { return DropAt(56) == None; });
    ASSERT_TRUE(drop.glowForDiscoFirework);

    // As the fireworks before it might.
    drop.hasResin = Model().tiles[kLastRed].dropData.hasResin = false;
    if (isDestroyed) {
      Level().blasts.ClearCell(kLastRed);
      Level().blasts.SendToPool(&drop);
      // The glow must leave with the blast, or it would show on the next drop that gets this view.
      EXPECT_FALSE(drop.GetNode().Find("disco/glow:red"));
    }
    Wait(kAftermathSeconds);
    // Without its resin the drop stays a plain red. The single fireworks on the other reds clear a
    // plus, and none of those reds is directly beside 28.
    EXPECT_EQ(DropAt(kLastRed), isDestroyed ? None : Red);
    EXPECT_FALSE(drop.isMoving);
    ExpectNothingIsHeld();
    Level().locks.EnableUpdating();
    EXPECT_EQ(Settle(), Rest::PlayersTurn);
  }
}

TEST_F(Disco, TheOverlayStartsClearAndAReusedBallLooksAtRest) {
  Start(BoardPicture({"@@"}));
  // Kept across the whole test, to look at the same view again once it has been used and returned.
  const DropView& ball = *Board().GetDropViewByTileIndex(0);
  Swap(0, 1);
  ASSERT_EQ(Settle(), Rest::PlayersTurn);
  const Node& overlay = *Level().animController->GetNode().Find("DiscoDiscoComboBlackFade");
  EXPECT_FALSE(overlay.IsActiveSelf());
  // As a curve that does not come back to 0 would leave it.
  overlay.Require<Sprite>().color = kBlack;

  Put(0, DiscoBall);
  Put(1, DiscoBall);
  // Makes sure that the pool did hand out the old ball again, since the loop below would otherwise
  // look at an unused view.
  ASSERT_TRUE(ball.IsInUse());
  for (const auto& look : ball.GetNode().Children()) {
    EXPECT_EQ(look->IsActiveSelf(), look.get() == ball.idleObject.Get()) << look->name;
  }
  Swap(0, 1);
  WaitUntil([&] { return overlay.IsActiveSelf(); });
  // Had the colour been left at opaque black, the alpha would be 1 on the first frame shown and
  // the board would flash dark.
  EXPECT_LT(overlay.Require<Sprite>().color->a, 0.3f);
}

}  // namespace
}  // namespace mv::BasicMatch3
