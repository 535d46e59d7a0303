// Takes a level from an empty scene to the player's first move.
#pragma once

#include <string_view>

#include "events/model/rescue_mission_event.h"
#include "play/level_part.h"

namespace mv::BasicMatch3 {

/// Falls by one with each start of a level, and rises by one with each win.
inline constexpr const char* kRescueCountKey = RescueMissionEvent::kRescueCountKey;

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
  void GiveUp(std::string_view problem);
  void BindRules();
  void BuildBoard();
  void BindHud();
  void RecordLevelStart();
  void CountTry();
  void BeginPlay();

  bool hasSpentLife_ = false;
};

}  // namespace mv::BasicMatch3
