// A level with its popups at hand.
#pragma once

#include "backend/transaction_log/data_balance_manager.h"
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "foundation/player/player_data_manager.h"
#include "hud/hud_controller.h"
#include "hud/popups/hud_popup_controller.h"
#include "level_flow/match3_scene_game_event_controller.h"
#include "platform/platform.h"
#include "play/level_scene.h"
#include "playtest/inspect.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {

class PopupTest : public LevelTest {
 protected:
  void PlayWithGems(int gems) {
    Play(BoardPicture({"..R..", "RRbRR"}));
    Player().SetGemCountForCheats(gems);
  }

  static PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
  HudPopupController& Popups() const { return *Level().hudController->popupController; }

  bool IsShown(std::string_view name) const {
    const Node* node = Popups().GetNode().Find(name);
    return node && node->IsActiveInHierarchy();
  }
  static std::string TextOf(std::string_view name) {
    return playtest::VisibleNode(name).Require<Text>().GetText();
  }
  static bool IsLogged(std::string_view words) {
    return Prefs().GetString(DataBalanceManager::kLogTypeHistory).find(words) != std::string::npos;
  }

  /// Taps, and lets whatever that sets off come to rest.
  void Choose(std::string_view button) {
    Tap(button);
    session.Wait(1.5f);
  }
  void PressBack() {
    session.PressKey(std::string(kBackKey));
    session.Wait(1.5f);
  }
  void RunOutOfMoves() {
    Rules().hudData.movesCount = 0;
    WaitUntil([&] { return IsShown("PlayOn"); });
    session.Wait(1.1f);
  }
  /// Until the popup has gone and the moves bought have all been counted in.
  void WaitForPlayOn() {
    WaitUntil([&] { return !Popups().isAnyPopupActive; });
    WaitUntil([&] { return MovesLeft() == 5; }, 4);
  }
  /// The level is over: it leaves, or offers another try.
  bool HasEnded() const { return Level().isLeaving || IsShown("LevelEnterPopup"); }
  void PutAcornsAtStake() const { Level().gameEventController->tempAcornStreak = 2; }
};

}  // namespace mv::BasicMatch3
