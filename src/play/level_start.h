// Takes a level from an empty scene to the player's first move.
#pragma once

#include <string>

#include "play/level_part.h"

namespace mv::BasicMatch3 {

class LevelStart : public LevelPart {
 public:
  using LevelPart::LevelPart;

  /// Builds the level, frozen, and starts the hero's entry.
  Routine Start();
  /// The hero's entry has ended: shows a large board's zones, and then lets the level run.
  void OnLevelStartsAnimationEnded();

 private:
  void PrepareAttempt();
  void ChargeForAttempt();
  Routine LoadRules();
  void GiveUp();
  void BindRules();
  void BuildBoard();
  void BindHud();
  void RecordLevelStart();
  void BeginPlay();

  std::string loadError_;
  bool hasSpentLife_ = false;
};

}  // namespace mv::BasicMatch3
