// Counts what a level does for the timed events. The acorn streak and the kitty bank are stored as
// they change; the fest and the hidden treasure advance in working copies, which a won level
// commits, with the rescue mission's step and the event chest, as the win is credited.
#pragma once

#include <array>
#include <memory>

#include "board/detection/swap_data.h"
#include "engine/scene/component.h"
#include "events/model/rescue_mission_event.h"
#include "events/model/victory_feast_event.h"
#include "foundation/records/game_event.h"

namespace mv {
class ChestRewardM3Scene;
class HiddenTreasurePlatformGemAnim;
}  // namespace mv

namespace mv::BasicMatch3 {

class GameSceneController;
class VictoryFeastMatch3CatBubbleInfo;

class Match3SceneGameEventController : public Component {
 public:
  static constexpr int kVictoryFeast = VictoryFeastEvent::kVictoryFeast;
  static constexpr int kFireworkFest = VictoryFeastEvent::kFireworkFest;

  /// As the level starts: reads the events that are running.
  void InitEvents();

  // The acorn streak: wins in a row.
  void InitAcornEvent();
  /// Throws the streak's rewards after `delay`. From now on the streak is lost unless the level is
  /// won.
  void HandleAfterAcornThrowed(float delay);
  void ProggressAcornStreak();

  // The kitty bank: gems for each win.
  void InitKittyBankEvent();
  void ProggressKittyBank();

  // The fest: fish for merges, or fireworks for blasts.
  void InitVictoryFeastOrFirework();
  void CheckVictoryFeastGameEventForMerge(DropType dropType, Vec2 pos);
  void CheckFireworkFestGameEventForBlast(PowerUpType powerUp, Vec2 pos);
  void CheckFireworkFestGameEventForCombo(ComboType combo, Vec2 pos);
  /// Cuts the progress to the goal, and if that is reached moves on to the next event level, once.
  void VictoryFeastTrimExtraProggress();
  void HandleVictoryFeastAfterWinLevel();

  // The hidden treasure: gems for defeated rats.
  void InitHiddenTreasure();
  void ProgressHiddenTreasure(RatType ratType, Vec2 pos, int ratZone);
  void HiddenTreasureTrimExtraProggress();
  void HandleHiddenTreasureWinLevel();
  /// Clears the gems off the rats' platform.
  void LevelSuccess();

  /// Stores what the won level did for the fest, the treasure and the rescue mission, and draws
  /// and grants the one event chest that they give, once. In the commit that credits the win, so
  /// that a save holds the win, the stages and their chest together or none of them.
  void CommitWin();

  Ref<GameSceneController> gsc;
  Ref<VictoryFeastMatch3CatBubbleInfo> festMatch3CatBubbleInfo;
  /// The show after the win has begun, whose fireworks do not count for the fest.
  bool isGameFinished = false;
  /// This level completed an event level, and the one that it reached. The fest and the treasure
  /// never run together, so they share these.
  bool canGiveChestReward = false;
  int chestLevel = 1;
  /// The event chest that the won level gave, drawn and granted; null when it gave none.
  std::shared_ptr<ChestRewardM3Scene> eventChest;
  /// What the won level did for the rescue mission, if that runs.
  RescueMissionEvent::WinStep rescueStep;

  /// The streak's rewards are still to be thrown.
  bool isAcornEnabled = false;
  int startAcornStreak = 0;
  /// The streak that is at stake since the throw; after a win, the new one.
  int tempAcornStreak = 0;
  /// After a win: the streak that the level was played with.
  int previousAcornStreak = 0;

  bool isKittyBankEnabled = false;
  int startKittyBankGemCount = 0;
  int kittyBankGemDiff = 0;

  bool isFestEnabled = false;
  int festKind = kVictoryFeast;
  int festLevel = 0;
  /// 0 without a fest, so that nothing counts.
  int festCurrentCap = 0;
  /// As the level found it, and as it stands now.
  MVGameEvent initFestEvent, tempFestEvent;

  bool isHiddenTreasureEnabled = false;
  int hiddenTreasureLevel = 0;
  int hiddenTreasureCurrentCap = 0;
  MVGameEvent initHiddenTreasureEvent, tempHiddenTreasureEvent;
  int collectedHiddenTreasureGemCountThisLevel = 0;
  /// By zone.
  std::array<Ref<HiddenTreasurePlatformGemAnim>, kRatCount> gemAnims;

 private:
  bool IsCounting(int kind) const { return festKind == kind && !isGameFinished; }
  void ProgressFest(int points, Vec2 pos);
  /// Only the first announcement of a level is made.
  void Announce(int kind, int level, bool isAllCollected);
  void ShowGems(int gems, Vec2 pos, int ratZone);

  int collectedFishOrFireworkCountThisLevel_ = 0;
  /// Also those past the limits.
  int festPointsForAnalytics_ = 0;
  bool festCatAnimated_ = false;
  bool hiddenTreasureLevelUp_ = false;
  bool festLevelUp_ = false;
  bool isWinCommitted_ = false;
};

}  // namespace mv::BasicMatch3
