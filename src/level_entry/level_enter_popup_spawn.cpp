#include "level_entry/level_enter_popup_spawn.h"

namespace mv {

LevelEnterPopupSpawn& LevelEnterPopupSpawn::Create(Node& parent, int scene) {
  auto& spawn = parent.AddChild("LevelEnterPopupSpawn").Add<LevelEnterPopupSpawn>();
  spawn.scene_ = scene;
  return spawn;
}

LevelEnterPopup& LevelEnterPopupSpawn::InstantiateLevelEnter(int scene) {
  if (!levelEnterPopupRef) {
    auto& popup = GetNode().AddChild("LevelEnterPopup").Add<LevelEnterPopup>();
    popup.levelEnterPopupType = scene;
    levelEnterPopupRef = popup;
  }
  return *levelEnterPopupRef;
}

}  // namespace mv
