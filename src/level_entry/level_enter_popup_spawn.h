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

class AcornTreePrefab;
class CanvasGroup;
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

  /// The acorn badge's tap: the streak's tree comes over the whole screen behind a quick black
  /// cover, built on the first tap and kept for the later ones.
  void AcornDelegateMethod();
  /// The tree's Play and cross: the cover comes and goes again, and the level-enter popup, which
  /// stayed open under the tree, is back.
  void CloseAcornTree();
  /// The share of their own size that the event screens take on this screen.
  float HandleScale() const;
  Ref<AcornTreePrefab> atpRef;
  Ref<CanvasGroup> imgTransition;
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
  Node& EventLayer();
  CanvasGroup& Transition();
  void OnAcornInitialized(AcornTreePrefab& tree);
  void OpenAcornTree();
  void ClearTransition(float delay);

  int scene_ = LevelEnterPopup::kMainMenu;
  bool canPlayerMakeAction_ = true;
  /// The tree's back key and its place over the backdrop, while it is up.
  int acornTreeBackdrop_ = 0;
};

}  // namespace mv
