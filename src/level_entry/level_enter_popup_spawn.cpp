#include "level_entry/level_enter_popup_spawn.h"

#include "backend/analytics/brontel_event_manager.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "events/model/timed_events.h"
#include "events/victory_feast/victory_feast_popup.h"
#include "foundation/screens/popup_host.h"
#include "foundation/sorting_layers.h"
#include "foundation/widgets/animations.h"
#include "foundation/widgets/buttons.h"
#include "level_entry/level_enter_event.h"

namespace mv {
namespace {

/// The retry stands over the cover that the level draws over its board as it ends, and over the
/// level's own popups.
constexpr Sorting kRetrySorting{Layer::HUD, 12};
/// The event badges take taps only once the popup has settled.
constexpr float kFeastBadgeDelay = 1;

/// The fest's popup over the retry, and its motion.
constexpr Sorting kFeastPopupSorting{Layer::HUD, 21};
constexpr float kFeastGuardSeconds = 0.3f;
constexpr float kFeastShrunk = 0.3f;
constexpr float kFeastGrowAfter = 0.1f;
constexpr float kFeastMoveSeconds = 0.3f;
constexpr float kFeastShrinkDelay = 0.1f;
constexpr float kRetryBackAfter = 0.5f;

}  // namespace

LevelEnterPopupSpawn& LevelEnterPopupSpawn::Create(Node& parent, int scene) {
  auto& spawn = parent.AddChild("LevelEnterPopupSpawn").Add<LevelEnterPopupSpawn>();
  spawn.scene_ = scene;
  return spawn;
}

LevelEnterPopup& LevelEnterPopupSpawn::InstantiateLevelEnter(int scene) {
  if (levelEnterPopupRef) return *levelEnterPopupRef;
  BrontelEventManager::Instance().ResetEventParamsM3();
  scene_ = scene;

  Node* layer = PopupHost::Of(GetNode()).Layer();
  Node& parent = layer ? *layer : GetNode();
  disableClick = AddBlocker(parent, "LevelEnterDisableClick").GetNode();
  LevelEnterPopup& popup = LevelEnterPopup::Build(parent, scene, *disableClick);
  popup.levelEnterPopupSpawn = *this;
  levelEnterPopupRef = popup;
  popup.OnAcornClicked.Set(*this, [this] { AcornDelegateMethod(); });
  After(kFeastBadgeDelay, [this] {
    levelEnterPopupRef->OnVictoryFeastClicked.Set(*this, [this] {
      showVictoryFeastFromLevelEnter = true;
      ShowVictoryFeastPopup();
    });
  });

  if (scene == LevelEnterPopup::kLevelScene) {
    popup.GetNode().Add<Canvas>(kRetrySorting);
    popup.OnLevelEnterHide.Set(*this, [this] { OnCloseHandler(); });
    popup.OnPlayHandler.Set(*this, [this] { OnPlayHandler(); });
    popup.InitMatch3();
    After(kRetryShowDelay, [this] { levelEnterPopupRef->Show(); });
  } else {
    popup.InitMainMenu();
  }
  popup.leeRef->Init();
  return popup;
}

void LevelEnterPopupSpawn::ShowVictoryFeastPopup() {
  if (scene_ == LevelEnterPopup::kMainMenu) return OnMainMenuVictoryFeast();
  if (!canPlayerMakeAction_) return;
  canPlayerMakeAction_ = false;
  After(kFeastGuardSeconds, [this] { canPlayerMakeAction_ = true; });
  LogInfo("Show victory feast popup scene : {}", scene_);
  if (!victoryFeastPopupGO) {
    VictoryFeastPopup& popup = VictoryFeastPopup::Build(
        GetNode(), TimedEvents::Instance().victoryFeast.feastOrFireworkKind);
    popup.GetNode().Add<Canvas>(kFeastPopupSorting);
    victoryFeastPopupGO = popup;
    popup.Init();
  }
  Sounds().Play("Popup");
  if (showVictoryFeastFromLevelEnter && levelEnterPopupRef) levelEnterPopupRef->Hide(true);
  VictoryFeastPopup& popup = *victoryFeastPopupGO;
  popup.closeButton->onClick.Clear();
  popup.closeButton->onClick.Add(*this, [this] { CloseVictoryFeastPopup(false); });
  popup.playButton->onClick.Clear();
  popup.playButton->onClick.Add(*this, [this] { CloseVictoryFeastPopup(true); });
  Node& node = popup.GetNode();
  node.SetLocalScale(kFeastShrunk);
  After(kFeastGrowAfter, [this] {
    if (!victoryFeastPopupGO) return;
    Node& shown = victoryFeastPopupGO->GetNode();
    shown.SetActive(true);
    Tween(shown).Scale(1, kFeastMoveSeconds).Ease(Ease::OutBack);
  });
}

void LevelEnterPopupSpawn::CloseVictoryFeastPopup(bool fromPlay) {
  if (!canPlayerMakeAction_) return;
  if (fromPlay) showVictoryFeastFromLevelEnter = true;
  HideVictoryFeastPopup(false);
  if (!showVictoryFeastFromLevelEnter) return;
  After(kRetryBackAfter, [this] {
    if (levelEnterPopupRef && showVictoryFeastFromLevelEnter) levelEnterPopupRef->Show();
  });
}

void LevelEnterPopupSpawn::HideVictoryFeastPopup(bool /*delayed*/) {
  if (!canPlayerMakeAction_ || !victoryFeastPopupGO) return;
  canPlayerMakeAction_ = false;
  After(kFeastGuardSeconds, [this] { canPlayerMakeAction_ = true; });
  LogInfo("Hide victory feast popup scene : {}", scene_);
  Sounds().Play("Popup");
  Node& node = victoryFeastPopupGO->GetNode();
  Tween(node)
      .Scale(kFeastShrunk, kFeastMoveSeconds)
      .Delay(kFeastShrinkDelay)
      .Ease(Ease::InBack)
      .OnComplete([this] {
        if (victoryFeastPopupGO) victoryFeastPopupGO->GetNode().SetActive(false);
      });
}

}  // namespace mv
