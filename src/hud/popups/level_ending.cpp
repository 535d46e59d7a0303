/*
 * Ends a level that was not won. Lose and Quit share End, which logs the play and fades a cover
 * over the board; the rest waits for the cover's callback. ShowRetry then either leaves for the
 * main menu or opens the level entry popup, whose handlers lead to another try or to the menu.
 * CoverBoard and PutBoardAway stand outside the class, so that other endings can share them.
 */
#include "hud/popups/level_ending.h"

#include <algorithm>

#include "backend/analytics/brontel_event_manager.h"
#include "backend/transaction_log/data_balance_manager.h"
#include "board_view/board_view.h"
#include "engine/ui/canvas.h"
#include "events/model/rescue_mission_event.h"
#include "foundation/general_helper.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_hand_over.h"
#include "hud/hud_controller.h"
#include "hud/top_bar/hud_hero_panel.h"
#include "hud/top_bar/hud_top_bar.h"
#include "level_entry/level_enter_popup_spawn.h"
#include "play/board_shuffle.h"
#include "play/boosters/in_game_boosters.h"
#include "play/game_scene_controller.h"
#include "play/level_scene.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kCoverSeconds = 0.2f;
/// The level as it stays in view behind the retry: darkened, so that the retry stands out.
constexpr Color kLevelUnderRetry{0.28f, 0.28f, 0.28f, 1};

CatType Hero() { return PlayerDataManager::Instance().GetSelectedCat().catType; }

/// Then the main menu introduces that booster before the next try.
bool BoosterUnlocksHere() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  // The level must match exactly: an unlockLevel of 12 counts at level 12 and no longer at 13.
  // Boosters of other types are ignored.
  return std::ranges::any_of(player.GetPreGameBoosterItems(), [&](const BoosterItemData* item) {
    using enum BoosterType;
    return item->unlockLevel == player.GetPlayerLevel(false) &&
           (item->type == Disco || item->type == Triple || item->type == Double);
  });
}

}  // namespace

void CoverBoard(const Object& owner, GameSceneController& level, Callback onCovered) {
  CanvasGroup& cover = *level.hudController->boardHider;
  // The cover is raised and activated before the fade starts, or it would fade in unseen beneath
  // the popups.
  Lift(cover.GetNode(), kOverPopupSorting);
  cover.GetNode().SetAsLastSibling();
  cover.GetNode().SetActive(true);
  cover.Fade(owner, 1, kCoverSeconds).OnComplete(std::move(onCovered));
}

void PutBoardAway(GameSceneController& level) {
  level.boardView->GetNode().SetActive(false);
  level.background->SetActive(false);
  level.boardMask->SetActive(false);
}

void LevelEnding::Lose() {
  End("lose");
  // End returns while the cover is still fading in, so this event goes out before the one that
  // ShowRetry sends.
  BrontelEventManager::Instance().EventLevelFailed(Hero());
}

void LevelEnding::Quit() {
  End("quit");
  BrontelEventManager::Instance().EventLevelQuit(Hero(), false);
}

void LevelEnding::End(const char* result) {
  // Logged before the cover starts, so the end time is the moment the level ended and the counts
  // are read while the board is still in place.
  LogPlay(result);
  PlayerDataManager::Instance().hasWonLastGame = false;

  gsc.hudController->ShowLevelOnCover(kLevelUnderRetry);
  CoverBoard(*this, gsc, [this] {
    // Runs once the cover is opaque, about 0.2 s later, so these parts disappear behind it.
    gsc.hudController->HidePlatform();
    gsc.hudController->topBar->heroPanel->GetNode().SetActive(false);
    PutBoardAway(gsc);
    ShowRetry();
  });
}

void LevelEnding::LogPlay(const char* result) {
  const HudController& hud = *gsc.hudController;
  DataBalanceManager& record = gsc.dbm;
  record.SetGameResult(result);
  record.SetUsedBoosters(gsc.boosters.boosterUsageList);
  record.SetShuffleCount(gsc.shuffle.GetSuccessfullShuffleCount());
  record.SetRatHitCount({hud.ratDamages.begin(), hud.ratDamages.end()});
  record.SetBoardTotalHitCount(hud.boardHitList);
  record.SetGameEndedAt(GeneralHelper::GetTimeStamp());
  // Comes last, since the setters above fill in the record it logs.
  record.CreateGameLog();
}

void LevelEnding::ShowRetry() {
  BrontelEventManager::Instance().GameAnalyticsLevelFailEvent();
  // Reported before the branch below, so the event hears of the loss whether or not a retry is
  // offered.
  if (PlayerDataManager::Instance().IsGameEventActive(MVEventType::RescueMission)) {
    RescueMissionEvent::Lose();
  }
  // Without a life there is no further try to offer, so the popup is skipped.
  if (BoosterUnlocksHere() || LivesManager::Instance().GetLifeCount() == 0) {
    return LeaveForMainMenu();
  }
  auto& retry = LevelEnterPopupSpawn::Create(GetNode(), LevelEnterPopup::kLevelScene);
  retry.InstantiateLevelEnter(LevelEnterPopup::kLevelScene);
  // Closing the popup declines the retry and goes to the menu; playing loads the level scene
  // again.
  retry.OnCloseHandler.Set(*this, [this] { LeaveForMainMenu(); });
  retry.OnPlayHandler.Set(*this, [this] { LeaveLevel(gsc, kLevelScene); });
}

void LevelEnding::LeaveForMainMenu() {
  // Once the level is on its way out this does nothing, so a repeated close cannot raise the
  // counter below twice.
  if (gsc.isLeaving) return;
  SceneHandOver& handOver = TheSceneHandOver();
  // Filled in before LeaveLevel, so that the values are there when the main menu starts.
  handOver.comesFromGameScene = true;
  ++handOver.comesFromGameSceneFirstTime;
  LeaveLevel(gsc, kMainMenuScene);
}

}  // namespace mv::BasicMatch3
