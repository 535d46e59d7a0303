/*
 * Builds the level-enter popup once and connects its event badges to two popups laid over it, the
 * acorn tree and the victory feast. The scene decides the wiring: in the level scene this class
 * supplies the Play and close handlers, shows the popup itself and gives the layers canvases of
 * their own, while in the main menu the opener does the showing. The tree and the feast popup are
 * built on first use, then switched off and reused. Their steps run on timers, so two gates turn
 * away overlapping taps: the active cover for the tree, `canPlayerMakeAction_` for the feast.
 */
#include "level_entry/level_enter_popup_spawn.h"

#include "backend/analytics/brontel_event_manager.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "events/acorn_streak/acorn_tree_prefab.h"
#include "events/model/timed_events.h"
#include "events/victory_feast/victory_feast_popup.h"
#include "foundation/player/player_data_manager.h"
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

/// The acorn tree over the retry, and its cover over the tree.
constexpr Sorting kTreeSorting{Layer::HUD, 13};
constexpr Sorting kCoverSorting{Layer::HUD, 14};
// The acorn tree comes and goes behind a black cover.
constexpr float kCoverSeconds = 0.2f;
constexpr float kTreeBuildsAfter = 0.12f;
// Counted from the tree's building, not from the tap: the cover is full at 0.2 s, starts to lift
// at 0.12 + 0.2 = 0.32 s and is gone at 0.52 s.
constexpr float kCoverLiftsAfter = 0.2f;

/// The fest's popup over the retry, and its motion.
constexpr Sorting kFeastPopupSorting{Layer::HUD, 21};
constexpr float kFeastGuardSeconds = 0.3f;
constexpr float kFeastShrunk = 0.3f;
constexpr float kFeastGrowAfter = 0.1f;
constexpr float kFeastMoveSeconds = 0.3f;
constexpr float kFeastShrinkDelay = 0.1f;
// Counted from the close. The shrink ends at 0.1 + 0.3 = 0.4 s, so the retry returns 0.1 s after
// the feast popup has gone.
constexpr float kRetryBackAfter = 0.5f;

}  // namespace

LevelEnterPopupSpawn& LevelEnterPopupSpawn::Create(Node& parent, int scene) {
  auto& spawn = parent.AddChild("LevelEnterPopupSpawn").Add<LevelEnterPopupSpawn>();
  spawn.scene_ = scene;
  return spawn;
}

LevelEnterPopup& LevelEnterPopupSpawn::InstantiateLevelEnter(int scene) {
  // A repeated call returns the popup as it stands: `scene` is then ignored, and no handler is
  // bound or event parameter reset again.
  if (levelEnterPopupRef) return *levelEnterPopupRef;
  BrontelEventManager::Instance().ResetEventParamsM3();
  scene_ = scene;

  Node* layer = PopupHost::Of(GetNode()).Layer();
  Node& parent = layer ? *layer : GetNode();
  // Made before the popup, which takes it as a child of its own root and shares it with its
  // panels.
  disableClick = AddBlocker(parent, "LevelEnterDisableClick").GetNode();
  LevelEnterPopup& popup = LevelEnterPopup::Build(parent, scene, *disableClick);
  popup.levelEnterPopupSpawn = *this;
  levelEnterPopupRef = popup;
  popup.OnAcornClicked.Set(*this, [this] { AcornDelegateMethod(); });
  // The delay runs from the building of the popup, not from its showing. The acorn badge's handler
  // above is bound at once.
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
    // Only the retry shows itself; in the main menu the popup stays off until the opener calls
    // `Show`.
    After(kRetryShowDelay, [this] { levelEnterPopupRef->Show(); });
  } else {
    popup.InitMainMenu();
  }
  popup.leeRef->Init();
  return popup;
}

Node& LevelEnterPopupSpawn::EventLayer() {
  Node* layer = PopupHost::Of(GetNode()).Layer();
  return layer ? *layer : GetNode();
}

float LevelEnterPopupSpawn::HandleScale() const {
  const PopupHost* host = PopupHost::ExistingOf(GetNode());
  return host ? host->fitScale() : 1.f;
}

// The acorn tree.

CanvasGroup& LevelEnterPopupSpawn::Transition() {
  // Made at the first opening and kept. In the level scene its canvas puts it at 14, over the tree
  // at 13 and the retry at 12; in the main menu sibling order alone does this.
  if (!imgTransition) {
    Image& cover = AddFill(EventLayer(), "AcornTransition", kBlack);
    if (scene_ == LevelEnterPopup::kLevelScene) {
      cover.GetNode().Add<Canvas>(kCoverSorting);
    }
    imgTransition = cover.GetNode().Add<CanvasGroup>(0.f);
    cover.GetNode().SetActive(false);
  }
  return *imgTransition;
}

void LevelEnterPopupSpawn::AcornDelegateMethod() {
  // A call while the cover comes would build a second tree.
  if (imgTransition && imgTransition->GetNode().IsActiveSelf()) return;
  LogInfo("Show acorn popup scene : {}", scene_);
  CanvasGroup& cover = Transition();
  KillTweensOf(cover);
  cover.GetNode().SetActive(true);
  cover.GetNode().SetAsLastSibling();
  if (!atpRef) {
    cover.alpha = 0;
    cover.Fade(*this, 1, kCoverSeconds);
    After(kTreeBuildsAfter, [this] { OnAcornInitialized(AcornTreePrefab::Build(EventLayer())); });
    return;
  }
  cover.Fade(*this, 1, kCoverSeconds);
  // A tree that exists already appears only once the cover is fully black, and the cover lifts
  // straight away.
  After(kCoverSeconds, [this] {
    OpenAcornTree();
    ClearTransition(0);
  });
}

void LevelEnterPopupSpawn::OnAcornInitialized(AcornTreePrefab& tree) {
  atpRef = tree;
  if (scene_ == LevelEnterPopup::kLevelScene) {
    tree.GetNode().Add<Canvas>(kTreeSorting);
  }
  tree.playButton->onClick.Add(*this, [this] { CloseAcornTree(); });
  tree.closeButton->onClick.Add(*this, [this] { CloseAcornTree(); });
  PlayerDataManager& player = PlayerDataManager::Instance();
  // The event is looked up only while it is active; otherwise the tree starts from a progress of
  // 0.
  tree.Init(player.IsGameEventActive(MVEventType::Streak)
                ? player.GetGameEventByType(MVEventType::Streak).currentProgress
                : 0);
  OpenAcornTree();
  ClearTransition(kCoverLiftsAfter);
}

void LevelEnterPopupSpawn::OpenAcornTree() {
  Node& tree = atpRef->GetNode();
  tree.SetActive(true);
  tree.SetAsLastSibling();
  // The tree has just become the last sibling, so the cover must follow it to stay on top.
  imgTransition->GetNode().SetAsLastSibling();
  // Zero means that no backdrop is open, so a second opening cannot take another. With alpha 0 it
  // adds no darkening but still routes the back action to the close.
  if (acornTreeBackdrop_ == 0) {
    acornTreeBackdrop_ = PopupHost::Of(GetNode()).Open(
        *this, {.node = tree, .onBack = [this] { CloseAcornTree(); }, .alpha = 0});
  }
}

void LevelEnterPopupSpawn::ClearTransition(float delay) {
  // Switching the cover off ends the transition: opening and closing the tree are both refused
  // while it is active.
  After(delay, [this] {
    imgTransition->Fade(*this, 0, kCoverSeconds).OnComplete([this] {
      imgTransition->GetNode().SetActive(false);
    });
  });
}

void LevelEnterPopupSpawn::CloseAcornTree() {
  // The tree is tested first: once it exists, so does the cover, which is made before it.
  if (!atpRef || !atpRef->GetNode().IsActiveSelf() || imgTransition->GetNode().IsActiveSelf()) {
    return;
  }
  LogInfo("Hide Acorn popup scene : {}", scene_);
  BrontelEventManager::Instance().AcornScreenClosedEvent();
  CanvasGroup& cover = *imgTransition;
  cover.GetNode().SetActive(true);
  cover.GetNode().SetAsLastSibling();
  cover.Fade(*this, 1, kCoverSeconds);
  After(kCoverSeconds, [this] {
    atpRef->GetNode().SetActive(false);
    if (PopupHost* host = PopupHost::ExistingOf(GetNode())) {
      // The handle is zeroed as it is handed over, so that the next opening takes a new backdrop.
      host->Close(std::exchange(acornTreeBackdrop_, 0));
    }
    ClearTransition(0);
  });
}

// The fest's popup, in the level scene; the menu opens its own.

void LevelEnterPopupSpawn::ShowVictoryFeastPopup() {
  // The menu's path leaves before the guard, which therefore covers only the level scene.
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
  // `true` marks a handover to another popup, so the retry goes without running `OnCloseHandler`.
  if (showVictoryFeastFromLevelEnter && levelEnterPopupRef) levelEnterPopupRef->Hide(true);
  VictoryFeastPopup& popup = *victoryFeastPopupGO;
  // The popup is reused, so without clearing, each showing would add one more close handler to the
  // buttons.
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
  // `HideVictoryFeastPopup` makes the same test, but a refused tap must also not set the flag or
  // schedule the retry's return.
  if (!canPlayerMakeAction_) return;
  // Play leads back to the retry even when the feast was not opened from it.
  if (fromPlay) showVictoryFeastFromLevelEnter = true;
  HideVictoryFeastPopup(false);
  if (!showVictoryFeastFromLevelEnter) return;
  After(kRetryBackAfter, [this] {
    // Tested again, since either may have changed during the half second.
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
