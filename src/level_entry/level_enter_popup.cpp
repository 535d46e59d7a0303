#include "level_entry/level_enter_popup.h"

namespace mv {

void LevelEnterPopup::Show() {
  shown_ = true;
  Later([this] {
    shown_ = false;
    OnPlayHandler();
  });
}

void LevelEnterPopup::Hide(bool isPlayPressed) {
  shown_ = false;
  if (!isPlayPressed) OnLevelEnterHide();
}

}  // namespace mv
