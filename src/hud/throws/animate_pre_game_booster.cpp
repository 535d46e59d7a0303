#include "hud/throws/animate_pre_game_booster.h"

#include "board/rules/game_manager.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "play/turn_end.h"

namespace mv::BasicMatch3 {

void AnimatePreGameBooster::AnimateOutOfMoves(Vec2, std::optional<Vec2>, std::optional<Vec2>) {
  constexpr float kFlightSeconds = 1.4f;
  constexpr int kMoves = 4;
  After(kFlightSeconds, [this] {
    for (int i = 0; i < kMoves; ++i) gsc.GetGameManager().IncreaseMoveCount();
    gsc.turnEnd.UpdateHUD();
    gsc.locks.EnableUpdating();
  });
}

}  // namespace mv::BasicMatch3
