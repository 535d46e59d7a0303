/*
 * Reads the running events into per-level state, feeds that state from what happens on the board,
 * and writes the result back. InitEvents comes first, because the flags, start values and caps it
 * fills decide whether later calls count. Merges, blasts and combos go through ProgressFest,
 * defeated rats through ProgressHiddenTreasure; both then trim at the goal, which raises the
 * working copy's stage and sets chestLevel and canGiveChestReward. CommitWin runs the two win
 * handlers before the rescue mission's step and then grants at most one chest. Announce serves
 * both events through a single flag.
 */
#include "level_flow/match3_scene_game_event_controller.h"

#include <algorithm>

#include "backend/analytics/brontel_event_manager.h"
#include "battle/health_manager.h"
#include "board/rules/game_manager.h"
#include "board_view/animations/board_animation_controller.h"
#include "board_view/animations/level_end_animations.h"
#include "engine/core/random.h"
#include "events/hidden_treasure/hidden_treasure_platform_gem_anim.h"
#include "events/model/kitty_bank_event.h"
#include "events/model/timed_events.h"
#include "foundation/player/player_data_manager.h"
#include "hud/hud_controller.h"
#include "hud/throws/animate_pre_game_booster.h"
#include "level_flow/victory_feast_match3_cat_bubble_info.h"
#include "platform/platform.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "rewards/model/chest_rewards.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kAcornThrowSeconds = 2.4f;

constexpr int kKittyBankCapacity = KittyBankEvent::kCapacity;

/// Of the fest and of the hidden treasure.
constexpr int kEventLevels = VictoryFeastEvent::kStages;
// Unfinished and the win handlers use kEventLevels for both events, so the two stage counts have
// to agree.
static_assert(HiddenTreasureEvent::kStages == kEventLevels);
// A limit for the whole level, not for one blast: ProgressFest stops here even when the stage's
// goal is still far off.
constexpr int kMostFestPointsInALevel = 40;
constexpr float kAnnouncementDelay = 1.4f;
constexpr float kGemsLingerSeconds = 1;

/// Singles, doubles and triples: each level of the firework fest asks for one of them.
using Fireworks = std::array<int, kEventLevels>;

/// A combo with a disco ball counts nothing.
constexpr std::pair<ComboType, Fireworks> kComboFireworks[] = {
    {ComboType::SingleFirework_SingleFirework, {2, 0, 0}},
    {ComboType::SingleFirework_DoubleHorizontalFirework, {1, 1, 0}},
    {ComboType::SingleFirework_DoubleVerticalFirework, {1, 1, 0}},
    {ComboType::SingleFirework_TripleFirework, {1, 0, 1}},
    {ComboType::DoubleFireworkHorizontal_DoubleFireworkHorizontal, {0, 2, 0}},
    {ComboType::DoubleFireworkHorizontal_DoubleFireworkVertical, {0, 2, 0}},
    {ComboType::DoubleFireworkHorizontal_TripleFirework, {0, 1, 1}},
    {ComboType::DoubleFireworkVertical_DoubleFireworkVertical, {0, 2, 0}},
    {ComboType::DoubleFireworkVertical_TripleFirework, {0, 1, 1}},
    {ComboType::TripleFirework_TripleFirework, {0, 0, 2}},
};

// For power-ups that go off singly. On fest level 2 a triple counts 1 and a single counts 0.
constexpr std::pair<PowerUpType, Fireworks> kBlastFireworks[] = {
    {PowerUpType::SingleFirework, {1, 0, 0}},
    {PowerUpType::DoubleFireworkHorizontal, {0, 1, 0}},
    {PowerUpType::DoubleFireworkVertical, {0, 1, 0}},
    {PowerUpType::TripleFirework, {0, 0, 1}},
};

// Picks the column of the current fest level. On level 1, which asks for doubles, a single
// combined with a horizontal double has {1, 1, 0} and gives 1. A key without a row gives 0, which
// ProgressFest ignores.
template <class Table, class Key>
int FireworksIn(const Table& table, Key key, int festLevel) {
  for (const auto& [rowKey, fireworks] : table) {
    if (rowKey == key) return fireworks[festLevel];
  }
  return 0;
}

// Fish for a merge, by the power-up it made. Anything not listed, a single firework included, is
// worth one.
int FishFor(DropType powerUp) {
  switch (powerUp) {
    case DropType::DoubleFireworkHorizontal:
    case DropType::DoubleFireworkVertical:
      return 2;
    case DropType::TripleFirework:
      return 3;
    case DropType::DiscoBall:
      return 4;
    default:
      return 1;
  }
}

int RollTreasureGems(RatType type) {
  // The comparison leans on the order of the enumerators: a type placed before Type4 counts as
  // grey and draws from the lower range.
  const bool isGrey = type <= RatType::Type4 || type == RatType::Type5;
  return isGrey ? RulesRandom().Range(1, 6) : RulesRandom().Range(6, 11);
}

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }

TimedEvents& Events() { return TimedEvents::Instance(); }

int KittyBankGemsForWin() {
  return KittyBankEvent::GemsForWin(Player().GetLevelType(), Player().isRandomLevelActive);
}

/// Null unless it is running.
MVGameEvent* Running(MVEventType type) {
  return Player().IsGameEventActive(type) ? &Player().GetGameEventByType(type) : nullptr;
}

/// Null unless it is running and has a goal left to reach.
const MVGameEvent* Unfinished(MVEventType type) {
  const MVGameEvent* event = Running(type);
  if (!event) return nullptr;
  const int levels = std::min<int>(kEventLevels, event->progressCaps.size());
  // Keeps later indexing in bounds: currentLevel is used for progressCaps and, on the firework
  // fest, for the columns of the firework tables. A finished event, whose currentLevel has reached
  // the number of stages, gives null here.
  return event->currentLevel >= 0 && event->currentLevel < levels ? event : nullptr;
}

/// Into the running record and into the stored state, which the next week's schedule reads.
void StoreStreak(int streak) {
  MVGameEvent* event = Running(MVEventType::Streak);
  if (!event) return;
  event->currentProgress = streak;
  // The running record is always updated, but a save is made only when the stored streak differs.
  if (MVGameEventLocalDatas::Load().acornStreak != streak) Player().SaveAcornStreakEvent(streak);
}

}  // namespace

void Match3SceneGameEventController::InitEvents() {
  startAcornStreak = 0;
  // With no current event the enable flags keep their false defaults and the caps stay 0, so the
  // counting methods do nothing.
  if (Player().currentEvent.empty()) return;
  InitAcornEvent();
  InitVictoryFeastOrFirework();
  InitKittyBankEvent();
  InitHiddenTreasure();
}

void Match3SceneGameEventController::InitAcornEvent() {
  const MVGameEvent* streak = Running(MVEventType::Streak);
  startAcornStreak = streak ? streak->currentProgress : 0;
  if (startAcornStreak < 1) return;
  isAcornEnabled = true;
  BrontelEventManager::Instance().acornStreakCount = startAcornStreak;
}

void Match3SceneGameEventController::HandleAfterAcornThrowed(float delay) {
  // The streak moves from startAcornStreak to tempAcornStreak, where the delayed throw and, on a
  // win, ProggressAcornStreak find it.
  tempAcornStreak = std::exchange(startAcornStreak, 0);
  isAcornEnabled = false;
  After(delay, [this] {
    if (tempAcornStreak < 1) return;
    gsc->animatePreGameBoosters->AnimateAcorn(tempAcornStreak);
    After(kAcornThrowSeconds,
          [this] { gsc->locks.DecreaseAnimationCounter("throwing streak boosters"); });
  });
  // Runs at once, not after the delay, so leaving the level during the throw already costs the
  // streak.
  StoreStreak(0);
}

// Needs HandleAfterAcornThrowed to have run, as that fills tempAcornStreak. With a streak of 2 at
// stake, a win leaves previousAcornStreak at 2 and stores 3; at kLongestStreak the value stays
// where it is.
void Match3SceneGameEventController::ProggressAcornStreak() {
  if (!Running(MVEventType::Streak)) return;
  previousAcornStreak = tempAcornStreak;
  tempAcornStreak = std::min(tempAcornStreak + 1, AcornStreakEvent::kLongestStreak);
  StoreStreak(tempAcornStreak);
}

void Match3SceneGameEventController::InitKittyBankEvent() {
  MVGameEvent* bank = Running(MVEventType::KittyBank);
  if (!bank) return;
  startKittyBankGemCount = bank->currentProgress;
  // A bank that has been bought holds less than nothing.
  isKittyBankEnabled = startKittyBankGemCount >= 0 && startKittyBankGemCount < kKittyBankCapacity;
  // Only the running record is cut to the capacity. startKittyBankGemCount keeps the value as
  // read, and a bank that was already full is left disabled, so a win adds nothing to it.
  bank->currentProgress = std::min(bank->currentProgress, kKittyBankCapacity);
}

void Match3SceneGameEventController::ProggressKittyBank() {
  MVGameEvent* bank = Running(MVEventType::KittyBank);
  if (!bank || !isKittyBankEnabled) return;
  // A bank bought while this level played is taken: its gems went to the player, none come back.
  if (bank->currentProgress == KittyBankEvent::kTaken) return;
  // Counted from the level's starting amount, not from the live record. If the bank is 3 short of
  // its capacity and the win is worth 5, the bank is stored full and kittyBankGemDiff is 3.
  const int gems = std::min(startKittyBankGemCount + KittyBankGemsForWin(), kKittyBankCapacity);
  kittyBankGemDiff = gems - startKittyBankGemCount;
  if (KittyBankEvent::PassesMilestone(startKittyBankGemCount, gems)) {
    Events().kittyBank.canShowKittyBank = true;
  }
  bank->currentProgress = gems;
  Player().SaveKittyBankEvent(gems);
}

void Match3SceneGameEventController::InitVictoryFeastOrFirework() {
  const MVGameEvent* fest = Unfinished(MVEventType::VictoryOrFireworkFest);
  if (!fest) return;
  isFestEnabled = true;
  festKind = Events().victoryFeast.feastOrFireworkKind != 0 ? kFireworkFest : kVictoryFeast;
  // Two copies: the first stays as the base that ProgressFest adds to, the second advances.
  // festLevel is also fixed here, so the tables and animations keep to the stage the level began
  // with, even after the trim raises currentLevel.
  initFestEvent = tempFestEvent = *fest;
  festLevel = fest->currentLevel;
  festCurrentCap = fest->progressCaps[festLevel];
}

void Match3SceneGameEventController::CheckVictoryFeastGameEventForMerge(DropType dropType,
                                                                        Vec2 pos) {
  if (IsCounting(kVictoryFeast)) ProgressFest(FishFor(dropType), pos);
}

void Match3SceneGameEventController::CheckFireworkFestGameEventForBlast(PowerUpType powerUp,
                                                                        Vec2 pos) {
  if (IsCounting(kFireworkFest))
    ProgressFest(FireworksIn(kBlastFireworks, powerUp, festLevel), pos);
}

void Match3SceneGameEventController::CheckFireworkFestGameEventForCombo(ComboType combo, Vec2 pos) {
  if (IsCounting(kFireworkFest)) ProgressFest(FireworksIn(kComboFireworks, combo, festLevel), pos);
}

void Match3SceneGameEventController::ProgressFest(int points, Vec2 pos) {
  int& collected = collectedFishOrFireworkCountThisLevel_;
  int& progress = tempFestEvent.currentProgress;
  // Added before the limits are checked, so analytics also gets the points that no longer move the
  // fest.
  festPointsForAnalytics_ += points;
  if (points == 0 || progress >= festCurrentCap || collected >= kMostFestPointsInALevel) return;

  collected = std::min(collected + points, kMostFestPointsInALevel);
  // Recomputed from the starting progress, so the limit on collected also bounds progress. With 15
  // stored, a cap of 50 and 34 collected, 4 more make 38 and a progress of 53, which the trim
  // below cuts to 50.
  progress = initFestEvent.currentProgress + collected;
  // The goal is announced before the level limit: when one blast reaches both, Announce takes the
  // first call and drops the second.
  if (progress >= festCurrentCap) Announce(festKind, festLevel, /*isAllCollected=*/false);
  if (collected == kMostFestPointsInALevel) Announce(festKind, festLevel, /*isAllCollected=*/true);
  gsc->animController->levelEnd.PlayFestAnimation(festLevel, points, pos, festKind);
  VictoryFeastTrimExtraProggress();
}

void Match3SceneGameEventController::VictoryFeastTrimExtraProggress() {
  // Does nothing until the goal is reached. After that, progress equals the cap, and ProgressFest
  // returns before it gets here again.
  if (!isFestEnabled || tempFestEvent.currentProgress < festCurrentCap) return;
  tempFestEvent.currentProgress = festCurrentCap;
  // The level's one event chest may already be the treasure's; the fest's stage is won all the
  // same, or it would stand at its cap for good.
  if (!std::exchange(festLevelUp_, true)) chestLevel = ++tempFestEvent.currentLevel;
  canGiveChestReward = true;
}

// The working copy stays as the level left it, for the summary's badge to show.
void Match3SceneGameEventController::HandleVictoryFeastAfterWinLevel() {
  if (!isFestEnabled) return;
  BrontelEventManager::Instance().FeastEventCookieCollectedEvent(
      collectedFishOrFireworkCountThisLevel_, festPointsForAnalytics_, festKind);
  MVGameEvent fest = tempFestEvent;
  // The stage was already raised by the trim, so only the progress starts over. Reaching a cap of
  // 50 on stage 0 stores stage 1 with progress 0; points beyond the cap are not carried over.
  if (festLevelUp_) fest.currentProgress = 0;
  Player().SetGameEvent(fest);
  Player().SaveVictoryFeastEvent(fest.currentProgress, fest.currentLevel);
}

void Match3SceneGameEventController::InitHiddenTreasure() {
  const MVGameEvent* treasure = Unfinished(MVEventType::HiddenTreasure);
  isHiddenTreasureEnabled = treasure != nullptr;
  if (!treasure) return;
  initHiddenTreasureEvent = tempHiddenTreasureEvent = *treasure;
  hiddenTreasureLevel = treasure->currentLevel;
  hiddenTreasureCurrentCap = treasure->progressCaps[hiddenTreasureLevel];
}

void Match3SceneGameEventController::ProgressHiddenTreasure(RatType ratType, Vec2 pos,
                                                            int ratZone) {
  int& progress = tempHiddenTreasureEvent.currentProgress;
  if (!isHiddenTreasureEnabled || progress >= hiddenTreasureCurrentCap) return;

  const int gems = RollTreasureGems(ratType);
  // Takes the full roll, also the part past the cap. With a cap of 30 and 27 gems so far, a roll
  // of 5 adds 5 here, while progress goes to 32 and is trimmed to 30.
  collectedHiddenTreasureGemCountThisLevel += gems;
  progress += gems;
  if (progress >= hiddenTreasureCurrentCap) {
    // Announce sends every kind but kVictoryFeast to the firework bubble, and the treasure's goal
    // is shown there too.
    Announce(kFireworkFest, hiddenTreasureLevel, /*isAllCollected=*/false);
  }
  ShowGems(gems, pos, ratZone);
  HiddenTreasureTrimExtraProggress();
}

void Match3SceneGameEventController::ShowGems(int gems, Vec2 pos, int ratZone) {
  // Zones count from 1, the array from 0. A zone outside 1 to kRatCount makes at() throw.
  Ref<HiddenTreasurePlatformGemAnim>& pile = gemAnims.at(ratZone - 1);
  // One pile for each zone: a later call for the same zone leaves the first pile as it is. The
  // gems themselves were counted before this call.
  if (pile) return;
  pile = HiddenTreasurePlatformGemAnim::Create(gsc->hudController->GetNode());
  pile->GetNode().SetPosition(pos);
  pile->Init(gems, hiddenTreasureLevel);
}

void Match3SceneGameEventController::HiddenTreasureTrimExtraProggress() {
  MVGameEvent& treasure = tempHiddenTreasureEvent;
  if (!isHiddenTreasureEnabled || treasure.currentProgress < hiddenTreasureCurrentCap) return;
  treasure.currentProgress = hiddenTreasureCurrentCap;
  // The stage rises once in a level, and the chest takes the number of the stage reached: from
  // stage 1 to 2, chestLevel becomes 2. Setting canGiveChestReward grants nothing yet; only
  // CommitWin acts on it, so a lost level gives no chest.
  if (!std::exchange(hiddenTreasureLevelUp_, true)) chestLevel = ++treasure.currentLevel;
  canGiveChestReward = true;
}

void Match3SceneGameEventController::HandleHiddenTreasureWinLevel() {
  if (!isHiddenTreasureEnabled) return;
  MVGameEvent treasure = tempHiddenTreasureEvent;
  if (hiddenTreasureLevelUp_) treasure.currentProgress = 0;
  Player().SetGameEvent(treasure);
  Player().SaveHiddenTreasureEvent(treasure.currentProgress, treasure.currentLevel);
  // The last stage has just been completed, because InitHiddenTreasure enables the treasure only
  // while a stage is left.
  if (treasure.currentLevel == kEventLevels) Events().hiddenTreasure.canShowHiddenTreasure = true;
}

void Match3SceneGameEventController::LevelSuccess() {
  After(kGemsLingerSeconds, [this] {
    for (const Ref<HiddenTreasurePlatformGemAnim>& pile : gemAnims) {
      // The piles are hidden, not destroyed, and zones where no gems were shown hold a null
      // reference.
      if (pile) pile->GetNode().SetActive(false);
    }
  });
}

// The fest's and the treasure's stages before the rescue mission's step: a level opens one event
// chest, of the level written last.
void Match3SceneGameEventController::CommitWin() {
  // A second call must not store the stages, count the rescue win or grant the chest again.
  if (std::exchange(isWinCommitted_, true)) return;
  // Lives until the function returns, by either path below, so it spans the stage writes and the
  // chest's grant alike.
  const CommitHold whole(Prefs());
  if (!Player().currentEvent.empty()) {
    HandleVictoryFeastAfterWinLevel();
    HandleHiddenTreasureWinLevel();
  }
  if (Player().IsGameEventActive(RescueMissionEvent::kType)) {
    rescueStep = RescueMissionEvent::CountWin();
    // The mission's chest replaces one earned by the fest or the treasure: if the fest reached
    // stage 2 and this step gives 1, the level opens chest 1.
    if (rescueStep.chestLevel > 0) {
      canGiveChestReward = true;
      chestLevel = rescueStep.chestLevel;
    }
  } else {
    Prefs().SetInt(RescueMissionEvent::kRescueCountKey, 1);
  }
  const auto kind = static_cast<ChestType>(chestLevel);
  // chestLevel is 1 by default, so canGiveChestReward is what tells an earned chest from none. A
  // number outside the three chests grants nothing, and eventChest stays null.
  if (!canGiveChestReward || kind < ChestType::Chest1 || kind > ChestType::Chest3) return;
  eventChest = std::make_shared<ChestRewardM3Scene>();
  eventChest->Init();
  eventChest->GetChestRewards(kind, /*giveHearth=*/true);
}

void Match3SceneGameEventController::Announce(int kind, int level, bool isAllCollected) {
  // The flag is set when the announcement is asked for, not when it shows. If the check after the
  // delay drops it, no later one takes its place.
  if (std::exchange(festCatAnimated_, true)) return;
  After(kAnnouncementDelay, [this, kind, level, isAllCollected] {
    // The level may have been decided during the delay, and then the bubble is left out.
    if (gsc->hm.allRatsDead || gsc->GetGameManager().HasMovesFinished()) return;
    if (kind == kVictoryFeast) {
      festMatch3CatBubbleInfo->InitVictoryFeast(level, isAllCollected);
    } else {
      festMatch3CatBubbleInfo->InitFireworkFest(level, isAllCollected);
    }
  });
}

}  // namespace mv::BasicMatch3
