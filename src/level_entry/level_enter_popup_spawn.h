// Makes the level-enter popup, its backdrop and its click blocker in the screen it lives in: one
// in the main menu, one in the level scene for a retry after a lost level.
//
//   LevelEnterPopupSpawn& spawn = LevelEnterPopupSpawn::Create(canvas, LevelEnterPopup::kMainMenu);
//   LevelEnterPopup& popup = spawn.InstantiateLevelEnter(LevelEnterPopup::kMainMenu);
#pragma once

#include "engine/scene/node.h"
#include "level_entry/level_enter_popup.h"

namespace mv {

// TODO(level_entry): the backdrop, the click blocker and the event screens.
class LevelEnterPopupSpawn : public Component {
 public:
  /// On a node of its own under `parent`, which the popup and its backdrop go into.
  static LevelEnterPopupSpawn& Create(Node& parent, int scene);

  /// Makes the popup, once; a second call hands back the same one.
  LevelEnterPopup& InstantiateLevelEnter(int scene);

  Ref<LevelEnterPopup> levelEnterPopupRef;

 private:
  int scene_ = LevelEnterPopup::kMainMenu;
};

}  // namespace mv
