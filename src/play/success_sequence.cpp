/*
 * Runs the show after a won level. The story's callbacks drive it: once the first star is full,
 * moves left over become fireworks, these go off one by one and send little stars to the story,
 * and the board refills until it is quiet. The show then ends in EndShow or, if the player skips,
 * in SkipSuccess; `hasEnded` lets only the first of them through. Either way the summary opens
 * once, guarded by `isSummaryShown_`. Delayed steps look at `levelSuccessSkipped` or `hasEnded`
 * again, since a skip can come while they wait.
 */
#include "play/success_sequence.h"

#include <algorithm>

#include "backend/analytics/brontel_event_manager.h"
#include "backend/transaction_log/data_balance_manager.h"
#include "board/detection/pattern_finder.h"
#include "board/rules/game_manager.h"
#include "board_view/animations/board_animation_controller.h"
#include "board_view/animations/level_end_animations.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "board_view/tile_view.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "foundation/general_helper.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_names.h"
#include "hud/hud_controller.h"
#include "hud/popups/level_ending.h"
#include "hud/top_bar/hud_hero_panel.h"
#include "hud/top_bar/hud_top_bar.h"
#include "level_flow/level_success_story.h"
#include "level_flow/level_summary.h"
#include "level_flow/match3_scene_game_event_controller.h"
#include "obstacles/collectors/drop_collection.h"
#include "platform/platform.h"
#include "play/animation_locks.h"
#include "play/board_shuffle.h"
#include "play/boosters/in_game_boosters.h"
#include "play/game_scene_controller.h"
#include "play/gravity/tile_locks.h"
#include "play/level_start.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kStoryDelay = 1;
constexpr int kFirstStarCapacity = 14;
constexpr float kAfterTransform = 0.2f;
constexpr float kHudOutDelay = 0.1f;
constexpr float kFireInterval = 0.12f;
constexpr float kRefillDelay = 0.04f;
/// The board must stay quiet this long before the show ends.
constexpr float kEndConfirmDelay = 0.1f;
/// A power-up that is left on the board when the player skips is worth this many little stars.
constexpr int kStarsPerPowerUpLeft = 2;

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
BrontelEventManager& Analytics() { return BrontelEventManager::Instance(); }

/// The power-ups that moves turn into: never a disco ball.
DropType RandomFirework() {
  // Depends on the fireworks standing together in DropType, from SingleFirework to TripleFirework:
  // a value put between them could be drawn as well.
  return static_cast<DropType>(RulesRandom().Range(static_cast<int>(DropType::SingleFirework),
                                                   static_cast<int>(DropType::TripleFirework) + 1));
}

}  // namespace

// Works out the stars as if those left on the board had been poured in, the second star first and
// then the third. With one star filled, 10 on the board and capacities 8 and 20, the second star
// takes 8 and the third gets 2 / 20 = 0.1 of its fill, with a scale of 0.4 + 0.6 * 0.1 = 0.46.
// Whatever was filled before, the result is at least one star.
StarResult SkippedStars(int filledStars, int starsOnBoard, int star2Capacity, int star3Capacity,
                        bool topsUp) {
  const float a = static_cast<float>(starsOnBoard);
  // A capacity of 0 counts as 1, because both are divisors below.
  const float c2 = static_cast<float>(std::max(1, star2Capacity));
  const float c3 = static_cast<float>(std::max(1, star3Capacity));
  const StarResult three{3};
  if (topsUp || filledStars >= 3) return three;
  if (filledStars == 2) {
    if (a >= c3) return three;
    // With two stars filled, everything on the board goes to the third, so c2 plays no part here.
    return {2, {1, 1, a / c3}, {1, 1, 0.4f + 0.6f * a / c3}};
  }
  if (a >= c2 + c3) return three;
  if (a >= c2) return {2, {1, 1, (a - c2) / c3}, {1, 1, 0.4f + 0.6f * (a - c2) / c3}};
  return {1, {1, a / c2, 0}, {1, a / c2, 0}};
}

void SuccessSequence::ShowLevelSuccessStory() {
  gsc.gameEventController->isGameFinished = true;
  gsc.collectors.StopCollecting();
  Hud().ResetGauge(false);
  story->questManagerRef = gsc.questManager;
  // The callbacks are set before the story is shown, so none of its events can come too early.
  story->OnStar0Filled.Set(*this, [this] { OnStar0Filled(); });
  story->ShowWellDone.Set(*this, [this] { ShowWellDone(); });
  story->SkipLevelSuccess.Set(*this, [this] { SkipSuccess(); });
  story->OnWinCredited.Set(*this, [this] { CreditWin(); });
  CloseThePlayRecord();
  Analytics().remainingMoves = Rules().hudData.movesCount;
  Analytics().EventLevelCompleted(Player().GetSelectedCat().catType, gsc.dbm.GetTryCount(),
                                  Model().CheckObstacleExistence(ObstacleType::CoconutTree));

  After(kStoryDelay, [this] {
    Hud().HidePlatform();
    if (Player().isRandomLevelActive) {
      // Stops IsBoardSettled from ever being true, so on a random level the show cannot end
      // through EndShow; the board is put away at once.
      canCheckGameEnd_ = false;
      gsc.locks.DisableUpdating();
      HideBoard(/*withHud=*/true);
      Hud().HideHud();
    }
    Hud().HideBottomHud();
    story->starCeiling = Hud().topBar->LowestEdge();
    // The first star's capacity is fixed at 14; the other two come from the rules.
    story->Show({kFirstStarCapacity, Rules().GetStarCapacity(2), Rules().GetStarCapacity(3)});
    Hud().topBar->heroPanel->GetNode().SetActive(false);
  });
}

void SuccessSequence::ReturnToEditor() {
  gsc.gameEventController->ProggressAcornStreak();
  gsc.gameEventController->ProggressKittyBank();
  gsc.isLeaving = true;
  // Updates and tweens are stopped before the pool is released, because both could still touch
  // pooled objects. Loading the next scene comes last.
  gsc.locks.DisableUpdating();
  KillAllTweens();
  Pool().ReleaseAllObjects(true);
  TheWorld().LoadScene(scenes::kLevelEditor);
}

// In the tick in which the story credits the level, so that no save holds one without the other.
void SuccessSequence::CreditWin() {
  gsc.gameEventController->ProggressAcornStreak();
  gsc.gameEventController->ProggressKittyBank();
  // A missing value reads as -1, so the first win stores 0.
  Prefs().SetInt(kRescueCountKey, Prefs().GetInt(kRescueCountKey, -1) + 1);
  // Committed after both streaks have been advanced.
  gsc.gameEventController->CommitWin();
}

void SuccessSequence::CloseThePlayRecord() {
  const HudController& hud = Hud();
  DataBalanceManager& record = gsc.dbm;
  record.SetGameResult("win");
  record.SetUsedBoosters(gsc.boosters.boosterUsageList);
  record.SetShuffleCount(gsc.shuffle.GetSuccessfullShuffleCount());
  record.SetRatHitCount({hud.ratDamages.begin(), hud.ratDamages.end()});
  // A copy, so that adding the total as its last entry does not change the HUD's own list.
  std::vector<int> hits = hud.boardHitList;
  hits.push_back(hud.boardTotalHits);
  record.SetBoardTotalHitCount(hits);
  record.SetGameEndedAt(GeneralHelper::GetTimeStamp());
}

void SuccessSequence::OnStar0Filled() {
  // A skip may have ended the show before the first star was full.
  if (hasEnded) return;
  ConvertMovesIntoPowerUps();
}

void SuccessSequence::ConvertMovesIntoPowerUps() {
  const std::vector<int> eligible = Rules().GetEligibleTilesForTransformingIntoPowerUps();
  const int moves = Rules().hudData.movesCount;
  // One move makes one power-up: 12 moves and 9 eligible tiles make 9. With a count of 0 the lists
  // stay empty, but the steps below still run, so power-ups already on the board go off all the
  // same.
  const int count = std::min<int>(std::ssize(eligible), moves);
  if (count > 0) Hud().StartRemainingMovesCountAnimation(count, moves);

  DropViews powerUps, oldDrops;
  TileViews tiles;
  BoardView& board = Board();
  for (int i = 0; i < count; ++i) {
    const int tile = eligible[i];
    const DropType type = RandomFirework();
    // The model changes along with the view registry, in the same pass, so both agree on the tile
    // before any animation runs.
    Rules().SetDropAs(tile, type);
    DropView* old = board.GetDropViewByTileIndex(tile);
    board.UnregisterDropViewReferenceForTileIndex(tile);
    DropView* powerUp = board.CreateDropViewByDropType(type, tile, true, -1);
    powerUp->ShowIdleState();
    board.RegisterDropViewForTileIndex(tile, powerUp);
    // Starts at nothing, because the old drop is still in view until the transformation plays.
    powerUp->GetNode().SetLocalScale(0);
    powerUps.emplace_back(*powerUp);
    // The two lists stay in step, cell by cell.
    oldDrops.emplace_back(old ? Ref<DropView>(*old) : Ref<DropView>());
    tiles.emplace_back(*board.GetTileViewByTileIndex(tile));
  }
  const float seconds =
      Animations().levelEnd.PlayTransformingIntoPowerUps(powerUps, oldDrops, tiles);
  After(seconds + kAfterTransform, [this] {
    // The HUD goes even after a skip; only the explosions in the second callback are called off.
    After(kHudOutDelay, [this] { Hud().HideHud(); });
    After(kHudOutDelay, [this] {
      if (levelSuccessSkipped) return;
      // Holds every tile while the fireworks go off. The last step of TriggerConvertedPowerUps
      // lifts it again.
      gsc.tileLocks.LockAllTiles();
      TriggerConvertedPowerUps(GetOrderedTileIndexListForExplosion());
    });
  });
}

// Lists all tiles in play, with or without a power-up, in random order. The caller looks at each
// one only when its turn comes, as the board may change meanwhile.
std::vector<int> SuccessSequence::GetOrderedTileIndexListForExplosion() const {
  std::vector<int> tiles;
  for (const int tile : Model().currentValidIndexList) {
    if (Model().IsOnBoard(tile)) tiles.push_back(tile);
  }
  RulesRandom().Shuffle(tiles);
  return tiles;
}

// Fires one power-up for each call and passes the rest on 0.12 s later; other tiles are dropped
// without a wait. With tiles {4, 9, 7} and power-ups on 9 and 7, tile 4 is passed over, 9 fires at
// once and 7 after 0.12 s.
void SuccessSequence::TriggerConvertedPowerUps(std::vector<int> tiles) {
  while (!tiles.empty()) {
    DropView* drop = Board().GetDropViewByTileIndex(tiles.front());
    const bool fires = drop && drop->IsPowerUp();
    if (fires) PlayLevelSuccessFireworkForPowerUp(drop);
    tiles.erase(tiles.begin());
    if (fires && !tiles.empty()) {
      After(kFireInterval, [this, rest = std::move(tiles)] { TriggerConvertedPowerUps(rest); });
      return;
    }
  }
  After(kRefillDelay, [this] {
    // After a skip the tiles stay locked, as SkipSuccess wants them.
    if (levelSuccessSkipped) return;
    normalizedSpawnerChances = true;
    // Opens CheckGameEnd, which does nothing until all converted power-ups have had their turn.
    canExplodeItselfAfterFallingFinished = true;
    gsc.tileLocks.UnlockAllTiles();
  });
}

void SuccessSequence::PlayLevelSuccessFireworkForPowerUp(DropView* drop) {
  if (levelSuccessSkipped || hasEnded || !drop || !drop->IsInUse()) return;
  // Type, tile and position are copied before the explosion takes over the view.
  const int tile = drop->tileIndex;
  const DropType type = drop->dropType;
  const Vec2 from = drop->GetNode().Position();
  Animations().levelEnd.PlayLevelSuccessFireworkExplosion(*drop);
  Board().UnregisterDropViewReferenceForTileIndex(tile);
  Rules().SetDropAs(tile, DropType::None);

  int stars = GameManager::GetStarCountForPowerUp(type);
  collectedLittleStarCount += stars;
  gsc.dbm.SetLittleStarsTotal(collectedLittleStarCount);
  Analytics().littleStars += stars;

  LevelSuccessStory& shown = *story;
  // A reference, so the step to the next star is kept for the power-ups that follow.
  int& index = currentStarIndex_;
  if (index == 2) {
    // The last star takes no more than it has room for: with 3 missing and 5 earned, 3 fly. The
    // totals above have already counted all 5.
    stars = std::min(stars, shown.GetCapacityByIndex(2) - shown.GetCollectedCountByIndex(2));
  }
  struct Landing {
    int star, count;
  };
  std::vector<Landing> landings;
  for (int i = 0; i < stars; ++i) {
    // Stars are counted at launch and shown on landing, so power-ups that fire close together
    // never aim at the same place. With 12 of 14 in the first star, 5 new ones become 13 and 14
    // there, then 1, 2 and 3 in the second.
    shown.IncreaseCollectedStarByIndex(index);
    const int count = shown.GetCollectedCountByIndex(index);
    landings.push_back({index, count});
    if (count >= shown.GetCapacityByIndex(index) && index <= 1) ++index;
  }
  for (int k = 0; k < std::ssize(landings); ++k) {
    const Landing landing = landings[k];
    // The index is passed along so that the animation can tell the stars of one power-up apart.
    const float seconds =
        Animations().levelEnd.MoveLevelSuccessStar(from, shown.StarPosition(landing.star), k);
    ++starsInFlight_;
    After(seconds, [this, landing] {
      Sounds().Play("little_star_in");
      story->FillStar(landing.star, landing.count);
    });
    // A star counts as in flight until its filling is over too, because ShowWellDone reads the
    // fill that is shown.
    After(seconds + LevelSuccessStory::kFillSeconds, [this] { --starsInFlight_; });
  }
}

// The stars are read as the show ends, so none may still be on its way.
bool SuccessSequence::IsBoardSettled() const {
  if (!canCheckGameEnd_ || hasEnded || starsInFlight_ > 0 || !gsc.locks.AllAnimationsStopped()) {
    return false;
  }
  MatchMergeData found = Model().GetPatternFinder().FindMatch();
  // A match that is still waiting to be blasted keeps the show going, even if nothing moves.
  return !found.ContainsMerges(&Model()) && !found.ContainsBlastedTiles(&Model());
}

void SuccessSequence::CheckGameEnd() {
  // Can be called again and again: `isEndPending_` allows a single timer at a time. The board must
  // be settled now and again 0.1 s later, or the check starts over with the next call.
  if (!canExplodeItselfAfterFallingFinished || isEndPending_ || !IsBoardSettled()) return;
  isEndPending_ = true;
  After(kEndConfirmDelay, [this] {
    isEndPending_ = false;
    if (IsBoardSettled()) EndShow();
  });
}

void SuccessSequence::EndShow() {
  if (std::exchange(hasEnded, true)) return;
  // From here on the stars are settled: a skip now would count them a second time.
  story->DisableSkip();
  gsc.locks.DisableUpdating();
  // Closes IsBoardSettled for good, so a timer that is still running cannot end the show again.
  canCheckGameEnd_ = false;
  isMergingAfterDiscoDropBlast = true;
  HideBoard(/*withHud=*/false);
  const float delay = story->HideStars(LevelNumber());
  // The summary waits until the stars have left, unlike after a skip.
  After(delay, [this] { ShowWellDone(); });
}

void SuccessSequence::SkipSuccess() {
  if (std::exchange(hasEnded, true)) return;
  // Locks are taken before the board is hidden, so that nothing falls or refills under the cover.
  gsc.tileLocks.LockAllTiles();
  levelSuccessSkipped = true;
  canCheckGameEnd_ = false;
  isMergingAfterDiscoDropBlast = true;
  gsc.locks.DisableUpdating();
  HideBoard(/*withHud=*/true);
  story->HideStars(LevelNumber());

  int powerUpsLeft = 0;
  for (const int tile : Model().currentValidIndexList) {
    // Read from the model and not the views, so 3 power-ups left there give 3 * 2 = 6 little
    // stars.
    if (Model().IsOnBoard(tile) && IsPowerUp(Rules().GetTileDropType(tile))) ++powerUpsLeft;
  }
  const int starsLeft = kStarsPerPowerUpLeft * powerUpsLeft;
  Analytics().littleStars += starsLeft;
  // The story's capacities, which recent results may have tuned: a skip earns what watching would.
  const StarResult stars =
      SkippedStars(story->GetFilledStarCount(), starsLeft, story->GetCapacityByIndex(1),
                   story->GetCapacityByIndex(2), TopsUp());
  // Set before the summary opens, so a ShowWellDone that the story may still call returns at once.
  isSummaryShown_ = true;
  summary->Open(gsc, stars);
  Hud().HidePlatform();
  story->GetNode().SetActive(false);
}

void SuccessSequence::ShowWellDone() {
  if (std::exchange(isSummaryShown_, true)) return;
  // Also closes the way for EndShow and a late skip when the story gets here by itself.
  hasEnded = true;
  StarResult stars{0};
  // A random level opens the summary with no stars, whatever the story shows.
  if (!Player().isRandomLevelActive) {
    stars.count = story->GetFilledStarCount();
    for (int i = 0; i < LevelSuccessStory::kStarCount; ++i) {
      stars.fill[i] = story->StarFill(i);
      stars.scale[i] = story->StarScale(i);
    }
  }
  summary->Open(gsc, stars);
  Hud().HidePlatform();
  story->GetNode().SetActive(false);
}

void SuccessSequence::HideBoard(bool withHud) {
  CoverBoard(*this, gsc, [this, withHud] {
    // EndShow passes false because the HUD has gone already, after the moves were converted. The
    // board is put away in the callback of the cover, not at once.
    if (withHud) Hud().HideHud();
    PutBoardAway(gsc);
  });
}

int SuccessSequence::LevelNumber() const { return Rules().currentLevel; }

// Grants all three stars to a skip on levels up to 10, or when the story asks for it, but not on a
// random level.
bool SuccessSequence::TopsUp() const {
  return !Player().isRandomLevelActive && (LevelNumber() <= 10 || story->fillWith3Stars);
}

}  // namespace mv::BasicMatch3
