// The screen between the player and a level: the level's number, the pre-game boosters, the hero,
// the running events, the free-booster video and Play. It does not start the level: Play, once
// its checks pass, runs `OnPlayHandler`, which the opener supplies, and closing runs
// `OnLevelEnterHide`.
//
//   LevelEnterPopup& popup = spawn.InstantiateLevelEnter(LevelEnterPopup::kMainMenu);
//   popup.OnPlayHandler.Set(*this, [this] { PlayDelegateMethod(); });
//   popup.OnLevelEnterHide.Set(*this, [this] { OnLevelEnterHide(); });
//   popup.Show();
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace mv {

// TODO(level_entry): the popup itself; until then Show hands straight on to Play.
class LevelEnterPopup : public Component {
 public:
  /// Values of `levelEnterPopupType`.
  static constexpr int kMainMenu = 1;
  static constexpr int kLevelScene = 2;

  int levelEnterPopupType = kMainMenu;

  /// Play passed its checks: the opener starts the level.
  Delegate<> OnPlayHandler;
  /// The popup closed without Play.
  Delegate<> OnLevelEnterHide;
  /// The player has no life left: the main menu opens its lives popup over this one.
  Delegate<> OnNoLives;
  /// The opening has ended: the main menu's booster lesson may begin.
  Delegate<> OnOpened;

  void Show();
  /// `isPlayPressed`: the level follows, so the menu's HUD stays away.
  void Hide(bool isPlayPressed);
  bool IsShown() const { return shown_; }

 private:
  bool shown_ = false;
};

}  // namespace mv
