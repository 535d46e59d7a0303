/*
 * Turns the running level into text and JSON for reports. The board becomes rows of letters, and
 * whatever may hold up the turn becomes a list of reasons. Both the full state and the short stuck
 * message are put together from these two pieces, so they describe a level in the same terms. The
 * code only reads the game.
 */
#include "playtest/level/level_state.h"

#include <nlohmann/json.hpp>

#include "board/rules/game_manager.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "foundation/player/player_data_manager.h"
#include "hud/hud_controller.h"
#include "hud/tutorial/tutorial_controller.h"
#include "play/animation_locks.h"
#include "play/board_input.h"
#include "play/game_scene_controller.h"
#include "play/level_scene.h"
#include "play/turn_end.h"

namespace mv::playtest {
namespace {

using namespace BasicMatch3;

/// By `DropType`.
constexpr std::string_view kDropLetters = "_RYPBTG?=1-|3@fFceWw";

// Cells are counted from the bottom row, and the rows are returned from the top. If `kWindowSize`
// were 9, cell 10 would be the second letter of rows[7]. A tile that is not normal shows as '#',
// and its drop type is not looked up. The letters are indexed by `DropType`, so a change in that
// order has to be made in `kDropLetters` too.
std::vector<std::string> BoardRows(const GameViewModel& model) {
  std::vector<std::string> rows(kWindowSize);
  for (int cell = 0; cell < kWindowTileCount; ++cell) {
    const int tile = model.currentValidIndexList[cell];
    rows[kWindowSize - 1 - cell / kWindowSize] +=
        model.IsNormalTile(tile) ? kDropLetters[int(model.StoredDropType(tile))] : '#';
  }
  return rows;
}

// Names each hold by its reason, from the animation locks down to single tiles and drops.
std::vector<std::string> Locks(const GameSceneController& gsc) {
  std::vector<std::string> locks;
  for (const AnimationLocks::Entry& entry : gsc.locks.Entries()) locks.push_back(entry.reason);
  if (!gsc.locks.CanUpdate()) locks.push_back("board frozen");
  if (!gsc.input.IsBoardInteractable()) locks.push_back("no input");
  if (!gsc.GetGameManager().CanMakeMove()) locks.push_back("no moves");
  if (gsc.hudController->IsAnyPopupActive()) locks.push_back("popup");
  if (gsc.tutorialController->IsTutorialActive()) locks.push_back("tutorial step");
  if (!gsc.input.IsBoardInteractable()) locks.push_back("no input");
  if (!gsc.GetGameManager().CanMakeMove()) locks.push_back("no moves");
  if (gsc.hudController->IsAnyPopupActive()) locks.push_back("popup");
  const GameViewModel& model = gsc.GetViewModel();
  for (int tile = 0; tile < model.TileCount(); ++tile) {
    if (model.tiles[tile].lockLevel > 0) locks.push_back(fmt::format("tile {}", tile));
  }
  // Empty entries and views that are not in use are passed over, so a leftover moving flag on one
  // of them does not count as a hold.
  for (const Ref<DropView>& drop : gsc.boardView->createdDropViews) {
    if (drop && drop->IsInUse() && drop->isMoving) {
      locks.push_back(fmt::format("drop {}", drop->tileIndex));
    }
  }
  return locks;
}

/// The hero that plays, and its level: "NorwegianForest 2".
std::string Hero() {
  const CatData& hero = PlayerDataManager::Instance().GetSelectedCat();
  return fmt::format("{} {}", ToString(hero.catType), hero.catLevel);
}

}  // namespace

float GaugeFill(const GameSceneController& gsc) { return gsc.hudController->GetGaugeValue(); }

Json LevelState() {
  const GameSceneController* gsc = CurrentLevel();
  // Tested before anything else is read, since the rest needs a loaded level.
  if (!gsc || !gsc->IsLevelLoaded()) return Json::object();
  const GameManager& rules = gsc->GetGameManager();
  Json rats = Json::array();
  for (const RatData& rat : rules.hudData.rats) {
    rats.push_back({{"health", rat.health}, {"armor", rat.armor}});
  }
  return {{"level", rules.currentLevel},
          {"board", BoardRows(rules.GetViewModel())},
          {"moves", rules.hudData.movesCount},
          {"gauge", GaugeFill(*gsc)},
          {"rats", rats},
          {"locks", Locks(*gsc)},
          {"control", gsc->input.IsBoardInteractable()},
          {"won", gsc->turnEnd.successScreenFirstTime},
          {"hero", Hero()}};
}

// Gives, for example, "held by [popup, tile 12] on " and then the board's rows, parted by slashes.
std::string WhatHoldsTheTurn(const GameSceneController& gsc) {
  return fmt::format("held by [{}] on {}", fmt::join(Locks(gsc), ", "),
                     fmt::join(BoardRows(gsc.GetViewModel()), "/"));
}

}  // namespace mv::playtest
