// Makes the level-enter popup and its click blocker in the screen it lives in: one in the main
// menu, one in the level scene for a retry after a lost level. The popup goes on the layer of the
// scene's popup host, whose backdrop it shares.
//
//   LevelEnterPopupSpawn& spawn = LevelEnterPopupSpawn::Create(canvas, LevelEnterPopup::kMainMenu);
//   LevelEnterPopup& popup = spawn.InstantiateLevelEnter(LevelEnterPopup::kMainMenu);
//
// In the level scene, the retry shows itself a moment after it is made, and hands Play and its
// close to `OnPlayHandler` and `OnCloseHandler`:
//
//   auto& retry = LevelEnterPopupSpawn::Create(hud, LevelEnterPopup::kLevelScene);
//   retry.InstantiateLevelEnter(LevelEnterPopup::kLevelScene);
//   retry.OnCloseHandler.Set(*this, [this] { LeaveForMainMenu(); });
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "level_entry/level_enter_popup.h"

namespace mv {

class VictoryFeastPopup;

class LevelEnterPopupSpawn : public Component {
 public:
  /// The retry waits this long for the level's cover before it shows.
  static constexpr float kRetryShowDelay = 0.42f;

  /// On a node of its own under `parent`.
  static LevelEnterPopupSpawn& Create(Node& parent, int scene);

  /// Makes the popup, once; a second call hands back the same one. In the main menu it waits,
  /// switched off, for the menu to show it.
  LevelEnterPopup& InstantiateLevelEnter(int scene);

  // TODO(events): the acorn streak's tree, which its badge opens over the popup.
  void AcornDelegateMethod() {}
  /// The fest's badge: in the main menu, its popup controller shows the fest's popup through
  /// `OnMainMenuVictoryFeast`; in the level, this shows it over the retry and brings the retry
  /// back as it closes.
  void ShowVictoryFeastPopup();
  void HideVictoryFeastPopup(bool delayed);
  Delegate<> OnMainMenuVictoryFeast;
  bool showVictoryFeastFromLevelEnter = false;
  Ref<VictoryFeastPopup> victoryFeastPopupGO;

  Ref<LevelEnterPopup> levelEnterPopupRef;
  /// The level scene's close and Play.
  Delegate<> OnCloseHandler, OnPlayHandler;
  Ref<Node> disableClick;

 private:
  void CloseVictoryFeastPopup(bool fromPlay);

  int scene_ = LevelEnterPopup::kMainMenu;
  bool canPlayerMakeAction_ = true;
};

}  // namespace mv
