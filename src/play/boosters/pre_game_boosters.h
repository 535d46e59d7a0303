// The boosters that the player chose before the level, the free ones earned by a video, and the
// acorn streak's rewards. They are read and spent as the level starts, and thrown then or once the
// level's record lets them, after so many moves.
#pragma once

#include <array>
#include <vector>

#include "foundation/records/booster.h"
#include "play/level_part.h"

namespace mv::BasicMatch3 {

class PreGameBoosters : public LevelPart {
 public:
  using LevelPart::LevelPart;

  /// Reads and spends the choices, and sets up the level's timed events.
  void HandlePreGameBoosters();
  /// Something is left to throw, and the moves that the level holds it back for have been made.
  bool IsThrowDue() const;
  /// Throws all that is left, once.
  void ThrowPreGameBoosters();

  /// A colour drop's tile of the window for a thrown power-up, away from the power-ups already
  /// there if it can be; `kNoTile` if none will do. Playing on prefers tiles next to them.
  int GetRandomDropTileIndexForBoosters(bool fromOutOfMoves) const;
  /// The tiles of the window that hold a power-up.
  std::vector<int> GetBoosterList() const;
  /// The full gauge's badge has reached the gauge.
  void PregameBoosterFullGauge();

  bool isDiscoEnabled = false;
  bool isTripleEnabled = false;
  bool isDoubleEnabled = false;
  bool isFullEnergyEnabled = false;
  bool isExtraMovesEnabled = false;
  bool isTwoSingleEnabled = false;

 private:
  bool HasAnyChoice() const;
  void SpendChosen(bool isChosen, BoosterType type, CardType card);
  bool IsTarget(int tile) const;
  /// Disco ball, triple and double, in that order.
  void ThrowPowerUps(std::array<bool, 3> chosen, bool fromOutOfMoves);
};

}  // namespace mv::BasicMatch3
