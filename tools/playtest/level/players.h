// Automatic players. They see what a person would, and act only through the pointer and the keys.
#pragma once

#include <memory>

#include "engine/core/random.h"
#include "playtest/level/level_driver.h"

namespace mv::playtest {

class Player {
 public:
  Player(Session& session, LevelDriver& driver, std::uint64_t seed)
      : session_(session), driver_(driver), random_(seed) {}
  virtual ~Player() = default;

  /// Does one thing on the player's turn.
  virtual void TakeTurn() = 0;
  /// Does one thing about an open popup. False to give the level up instead.
  virtual bool AnswerPopup() = 0;

 protected:
  /// Makes the best-looking legal move, or with `anyWillDo` one at random. A tutorial step that is
  /// on show comes first.
  void MakeMove(bool anyWillDo);

  Session& session_;
  LevelDriver& driver_;
  Random random_;
};

/// Takes the best-looking legal move, sees no future drops and buys nothing.
class GreedyPlayer : public Player {
 public:
  using Player::Player;

  void TakeTurn() override { MakeMove(/*anyWillDo=*/false); }
  bool AnswerPopup() override { return false; }
};

/// Also taps and drags anywhere at any tick, presses every button that it finds, and aims the
/// boosters at the board.
class MonkeyPlayer : public Player {
 public:
  using Player::Player;

  void TakeTurn() override;
  bool AnswerPopup() override;

 private:
  void UseBooster();
  void Meddle();
  void PressAnyButton();
  Vec2 AnyPlace();
};

}  // namespace mv::playtest
