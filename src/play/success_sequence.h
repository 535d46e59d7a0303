// The show after a win, in which the moves that are left turn into fireworks and stars.
#pragma once

#include "play/level_part.h"

namespace mv::BasicMatch3 {

class DropView;

// TODO(play): there is no show; the level is credited and left.
class SuccessSequence : public LevelPart {
 public:
  using LevelPart::LevelPart;

  void ShowLevelSuccessStory();
  /// After each search for matches: ends the show if nothing is left to fire.
  void CheckGameEnd() {}
  void PlayLevelSuccessFireworkForPowerUp(DropView* /*drop*/) {}

  /// From now on a power-up fires as soon as it is made or lands.
  bool canExplodeItselfAfterFallingFinished = false;
  /// The spawners draw all colours alike.
  bool normalizedSpawnerChances = false;
  bool levelSuccessSkipped = false;
  /// Stops the board for good.
  bool isMergingAfterDiscoDropBlast = false;
};

}  // namespace mv::BasicMatch3
