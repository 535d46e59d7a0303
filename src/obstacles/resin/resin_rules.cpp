/*
 * Takes the resin off a drop at once, in the model and in the view, but keeps the drop pinned for
 * 0.3 s before it is released.
 */
#include "obstacles/resin/resin_rules.h"

#include "board/model/game_view_model.h"
#include "board_view/drop_view.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "play/game_scene_controller.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kHitSeconds = 0.3f;
constexpr float kEffectSeconds = 0.7f;

}  // namespace

void ResinRules::CheckResin(DropView* drop) {
  // A locked drop, or one under snow, keeps its resin.
  if (!drop || drop->isLocked || Model().HasSnow(drop->tileIndex)) return;
  const int tile = drop->tileIndex;
  drop->hasResin = Model().tiles[tile].dropData.hasResin = false;
  drop->resin->SetActive(false);
  Pin(tile, drop);
  PlayEffect(Pool().GetResinBlast(), drop->GetNode().Position(), kEffectSeconds, "resin_crack");
  gsc.questManager->ClearResin(1);
  After(kHitSeconds, [this, tile, view = Ref(drop)] { Release(tile, view.Get()); });
}

}  // namespace mv::BasicMatch3
