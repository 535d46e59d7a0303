/*
 * Looks up the level's objects through the controller at each call, because the parts are
 * constructed before those objects exist; the pointers must be set before their first use.
 */
#include "play/level_part.h"

#include "board_view/animations/board_animation_controller.h"
#include "board_view/board_view.h"
#include "hud/hud_controller.h"
#include "play/game_scene_controller.h"

namespace mv::BasicMatch3 {

GameManager& LevelPart::Rules() const { return gsc.GetGameManager(); }
GameViewModel& LevelPart::Model() const { return gsc.GetViewModel(); }
BoardView& LevelPart::Board() const { return *gsc.boardView; }
BoardAnimationController& LevelPart::Animations() const { return *gsc.animController; }
HudController& LevelPart::Hud() const { return *gsc.hudController; }

}  // namespace mv::BasicMatch3
