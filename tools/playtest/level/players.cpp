/*
 * Chooses what an automatic player does next and carries it out through the session's input. A
 * move is found by having the rules evaluate each swap, giving it a worth, and then taking the
 * best or a random one. The monkey adds boosters, stray taps, drags and buttons between moves. All
 * its choices draw from the player's own generator, so adding or reordering a draw changes what a
 * given seed does from there on.
 */
#include "playtest/level/players.h"

#include "board/rules/game_manager.h"
#include "engine/ui/button.h"
#include "hud/hud_controller.h"
#include "play/game_scene_controller.h"
#include "play/level_scene.h"
#include "playtest/inspect.h"

namespace mv::playtest {
namespace {

using namespace BasicMatch3;

struct Move {
  int from;
  /// `kNoTile` for a double tap.
  int to;
  int worth;
};

// Plain matches hurt no rat, so what counts is making power-ups and wearing obstacles down.
constexpr int kDropWorth = 1;
constexpr int kObstacleWorth = 6;
constexpr int kFiringWorth = 8;
// More than the dearest merge in the table below, 55, so that a combo starts ahead of any single
// merge.
constexpr int kComboWorth = 70;
/// By `MergeType`.
constexpr int kMergeWorth[] = {0, 24, 30, 30, 42, 55};

bool IsInTheWay(GameViewModel& model, int tile) {
  return model.HasObstacle(tile) || model.IsDropObstacle(tile) ||
         model.GetBlockObstacleType(tile) != ObstacleType::None;
}

// Three plain tiles are worth 3; with an obstacle beside one of them, 3 + 6 = 9. An obstacle
// beside two of the tiles counts twice. `hitsNeighbours` is false for a power-up's blast, where
// only the tiles it covers count.
int WorthOfClearing(GameViewModel& model, std::span<const int> tiles, bool hitsNeighbours) {
  int worth = 0;
  for (const int tile : tiles) {
    if (tile == kNoTile) continue;
    worth += kDropWorth;
    if (IsInTheWay(model, tile) || model.GetGrassByTileIndex(tile)) worth += kObstacleWorth;
    if (!hitsNeighbours) continue;
    for (const int near : model.GetNearObstacles(tile)) {
      if (IsInTheWay(model, near)) worth += kObstacleWorth;
    }
  }
  return worth;
}

/// 0 for a swap that would bounce.
int WorthOf(GameViewModel& model, const SwapData& swap) {
  // Blasted tiles and merges add up. A merge of four plain tiles with the table's 24 adds 28.
  int worth = WorthOfClearing(model, swap.blastedTiles, true);
  for (const MergedData& merge : swap.merges) {
    if (merge.typeOfMerge == MergeType::None) continue;
    worth += kMergeWorth[int(merge.typeOfMerge)] + WorthOfClearing(model, merge.mergedTiles, true);
  }
  if (swap.ContainsBlastedPowerUp()) {
    // A blast counts for half, rounded down: nine plain tiles give 8 + 4 = 12.
    worth += kFiringWorth + WorthOfClearing(model, swap.blastedPowerUp.blastedTiles, false) / 2;
  }
  return swap.ContainsCombo() ? worth + kComboWorth : worth;
}

// Weighs each swap in the zone in play, and each power-up that can fire by itself. Swaps worth 0
// are dropped, as they would bounce.
std::vector<Move> LegalMoves(GameManager& rules) {
  GameViewModel& model = rules.GetViewModel();
  std::vector<Move> moves;
  for (const int tile : model.currentValidIndexList) {
    if (!model.IsTileSuitableToSwap(tile)) continue;
    for (const int other : model.GetNearObstacles(tile)) {
      // The neighbour with the lower number is skipped, so a pair is weighed once: 12 with 13 from
      // tile 12, and not again from 13.
      if (other < tile || !model.IsTileSuitableToSwap(other)) continue;
      const int worth = WorthOf(model, rules.swaps.Evaluate(tile, other));
      if (worth > 0) moves.push_back({tile, other, worth});
    }
    if (model.DoesTileHaveAnyPowerUp(tile) &&
        !model.DoesTileHavePowerUp(tile, DropType::DiscoBall)) {
      // A flat worth, whatever the blast would hit, so most swaps that make a power-up come before
      // it.
      moves.push_back({tile, kNoTile, kFiringWorth});
    }
  }
  return moves;
}

}  // namespace

void Player::MakeMove(bool anyWillDo) {
  if (driver_.FollowTutorial()) return;
  // Trying a disco ball out may draw numbers, and thinking must not change the game.
  const Random untouched = RulesRandom();
  std::vector<Move> moves = LegalMoves(driver_.Level().GetGameManager());
  // Put back before the chosen move is made, so that the move meets the numbers it would have met
  // without the search.
  RulesRandom() = untouched;
  if (moves.empty()) throw std::runtime_error("the player has control but finds no move");

  // Shuffling serves both choices: the front is then a random move, and `max_element`, which
  // returns the first of equals, breaks ties at random.
  random_.Shuffle(moves);
  const Move move = anyWillDo ? moves.front() : *std::ranges::max_element(moves, {}, &Move::worth);
  move.to == kNoTile ? driver_.DoubleTap(move.from) : driver_.Swap(move.from, move.to);
}

// A quarter of the turns go to a booster, about 60 in 100 to a move, and the rest to antics alone.
void MonkeyPlayer::TakeTurn() {
  if (random_.Value() < 0.25f) {
    UseBooster();
  } else if (random_.Value() < 0.8f) {
    MakeMove(/*anyWillDo=*/random_.Value() < 0.5f);
  }
  const Ref<GameSceneController> level = driver_.Level();
  // Any of the antics may leave the level, so the reference and `isLeaving` are tested before each
  // one.
  for (int antics = random_.Range(0, 12); antics > 0 && level && !level->isLeaving; --antics) {
    Meddle();
    session_.Tick(random_.Range(0, 25));
  }
}

// Returns true whatever it did, so a monkey does not give up at a popup.
bool MonkeyPlayer::AnswerPopup() {
  session_.Tick(random_.Range(0, 60));
  // Now and then the back key, as a player does who finds no way out of a screen.
  const float choice = random_.Value();
  if (choice < 0.05f) {
    session_.PressKey(std::string(kBackKey));
  } else {
    choice < 0.7f ? PressAnyButton() : Meddle();
  }
  return true;
}

void MonkeyPlayer::UseBooster() {
  constexpr std::string_view kButtons[] = {"HammerLevel1Button", "HammerLevel2Button",
                                           "HammerLevel3Button", "PawButton"};
  const std::string_view name = random_.Pick(kButtons);
  const Ref<GameSceneController> level = driver_.Level();
  const Node* button = level->hudController->GetNode().Find(name);
  if (!button) return;
  session_.Tap(ScreenRectOf(*button).Center());
  session_.Tick(random_.Range(1, 30));
  // The ticks above may have ended the level, and its view model is read next.
  if (!level || level->isLeaving) return;
  // Mostly on the board, now and then anywhere, and sometimes the button again.
  const std::span<const int> window = level->GetViewModel().currentValidIndexList;
  const Vec2 tile = driver_.PositionOf(random_.Pick(window));
  const float choice = random_.Value();
  if (choice < 0.45f) {
    session_.Tap(tile);
  } else if (choice < 0.85f) {
    // Quarter turns keep the drag along a row or a column.
    session_.Drag(tile, tile + Direction(random_.Range(0, 4) * 90.f) * 130.f);
  } else if (choice < 0.95f) {
    session_.Tap(AnyPlace());
  } else {
    session_.Tap(ScreenRectOf(*button).Center());
  }
}

// Of 100 calls, about 55 drag, 41 tap one place up to a few times, 3 press a button and 1 presses
// the back key.
void MonkeyPlayer::Meddle() {
  const float choice = random_.Value();
  const Vec2 place = AnyPlace();
  if (choice < 0.55f) {
    session_.Drag(place, place + Direction(random_.Range(0.f, 360.f)) * random_.Range(10.f, 250.f));
  } else if (choice < 0.96f) {
    for (int taps = random_.Range(1, 4); taps > 0; --taps) session_.Tap(place);
  } else if (choice < 0.99f) {
    PressAnyButton();
  } else {
    session_.PressKey(std::string(kBackKey));
  }
}

void MonkeyPlayer::PressAnyButton() {
  // Collects the running buttons under all roots, popups or not. "Quit" is dropped in four calls
  // of five, and with no button left nothing is tapped.
  std::vector<Button*> buttons;
  for (const auto& root : TheWorld().Roots()) {
    std::ranges::copy_if(root->GetAllInChildren<Button>(), std::back_inserter(buttons),
                         &Button::IsRunning);
  }
  // Mostly it plays on, or few runs would get far.
  if (random_.Value() < 0.8f) {
    std::erase_if(buttons, [](const Button* button) { return button->GetNode().name == "Quit"; });
  }
  if (!buttons.empty()) session_.Tap(ScreenRectOf(random_.Pick(buttons)->GetNode()).Center());
}

Vec2 MonkeyPlayer::AnyPlace() {
  const float x = random_.Value(), y = random_.Value();
  return Vec2{x, y} * TheScreen().Size();
}

}  // namespace mv::playtest
