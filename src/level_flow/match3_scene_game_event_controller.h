// Counts what a level does for the timed events.
#pragma once

#include "board/detection/swap_data.h"
#include "engine/scene/component.h"
#include "foundation/records/game_event.h"

namespace mv::BasicMatch3 {

class GameSceneController;

// TODO(level_flow): no event makes progress.
class Match3SceneGameEventController : public Component {
 public:
  void LevelSuccess() {}
  void ProgressHiddenTreasure(RatType, Vec2 /*position*/, int /*zone*/) {}
  void CheckVictoryFeastGameEventForMerge(DropType, Vec2 /*position*/) {}
  void CheckFireworkFestGameEventForBlast(PowerUpType, Vec2 /*position*/) {}
  void CheckFireworkFestGameEventForCombo(ComboType, Vec2 /*position*/) {}

  Ref<GameSceneController> gsc;
  /// The acorn streak gives rewards in this level.
  bool isAcornEnabled = false;
  int startAcornStreak = 0;
  /// The streak that this level was entered with.
  int tempAcornStreak = 0;
  bool isFestEnabled = false;
  /// 0 is the victory feast, 1 the firework fest.
  int festKind = 0;
  /// As the level found it, and as it stands now.
  MVGameEvent initFestEvent, tempFestEvent;
  int collectedHiddenTreasureGemCountThisLevel = 0;
  bool isGameFinished = false;
};

}  // namespace mv::BasicMatch3
