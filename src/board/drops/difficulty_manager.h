// Bends the spawners' odds to how the fight is going. A few times in a level it compares the damage
// done with an even pace: a player who is far behind gets less of the rarest colour, and so more
// matches; one who is ahead gets all colours alike.
#pragma once

#include <deque>
#include <vector>

#include "board/match3_manager.h"
#include "board/records/tile_data.h"

namespace mv::BasicMatch3 {

class GameManager;

enum class DynamicDifficultyType { Normal = 0, Easy = 1, Hard = 2 };

class DifficultyManager : public Match3Manager<DifficultyManager> {
 public:
  /// Starts over for this level. The first forty levels and the tutorials are left alone.
  void Initialize(GameManager& gameManager, bool hasTutorial);
  /// After each move is counted, and after bought moves are added.
  void CheckDifficulty();

  DynamicDifficultyType ActiveDifficultyType() const { return activeDifficultyType_; }
  // These rewrite the level's live tables. They do nothing in a level that is left alone.
  void SetNormalMode() { SetMode(DynamicDifficultyType::Normal, normal_); }
  void SetEasyMode() { SetMode(DynamicDifficultyType::Easy, easy_); }
  void SetHardMode() { SetMode(DynamicDifficultyType::Hard, hard_); }

  /// Below this share of the expected damage the level turns easy. It rises from check to check.
  float minEasyModeMultiplier = 0.5f;
  float maxEasyModeMultiplier = 0.8f;
  /// Above this share it turns hard.
  float hardModeMultiplier = 1;

 private:
  struct SpawnerSettings {
    ChanceTable general;
    std::vector<SpecificSpawnerChanceData> specific;

    SpawnerSettings Changed(void (*change)(ChanceTable&)) const;
  };

  void ScheduleChecks();
  bool IsCheckDue(int movesLeft) const;
  float TakeEasyModeMultiplier();
  void SetMode(DynamicDifficultyType type, const SpawnerSettings& settings);

  /// Null while no level is being adjusted.
  Ref<GameManager> gameManager_;
  SpawnerSettings normal_, easy_, hard_;
  DynamicDifficultyType activeDifficultyType_ = DynamicDifficultyType::Normal;
  std::deque<float> easyModeMultipliers_;
  int initialMoveCount_ = 0;
  int moveCheckInterval_ = 1;
  int initialRatHealth_ = 0;
};

}  // namespace mv::BasicMatch3
