#include "level_entry/level_enter_popup_spawn.h"

#include "backend/analytics/brontel_event_manager.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "foundation/screens/popup_host.h"
#include "foundation/sorting_layers.h"
#include "level_entry/level_enter_event.h"

namespace mv {
namespace {

/// The retry stands over the cover that the level draws over its board as it ends, and over the
/// level's own popups.
constexpr Sorting kRetrySorting{Layer::HUD, 12};
/// The event badges take taps only once the popup has settled.
constexpr float kFeastBadgeDelay = 1;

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
    levelEnterPopupRef->OnVictoryFeastClicked.Set(*this, [this] { ShowVictoryFeastPopup(); });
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

}  // namespace mv
