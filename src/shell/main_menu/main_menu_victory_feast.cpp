// The fest's popup on the main menu: built on its first show of a visit, from the running fest's
// kind, and kept for the later ones.
#include "backend/analytics/brontel_event_manager.h"
#include "engine/audio/sound_manager.h"
#include "events/model/timed_events.h"
#include "events/victory_feast/victory_feast_popup.h"
#include "foundation/screens/click_block.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/buttons.h"
#include "level_entry/level_enter_popup.h"
#include "shell/main_menu/main_menu_animation_controller.h"
#include "shell/main_menu/main_menu_hide_hud.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene_controller.h"

namespace mv {
namespace {

constexpr float kGuardSeconds = 0.3f;
constexpr float kShrunk = 0.3f;
constexpr float kGrowAfter = 0.25f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kShrinkDelay = 0.1f;
constexpr float kShrinkSeconds = 0.3f;
constexpr BackdropExit kExit{.delay = 0.3f, .seconds = 0.3f};
constexpr BackdropExit kDelayedExit{.delay = 0.3f, .seconds = 0.7f};
constexpr float kLevelEnterBackAfter = 0.4f;
constexpr float kSettleBlockSeconds = 1;
/// The end window that the menu shows: every chest of the fest won.
constexpr int kEndWindowChests = VictoryFeastEvent::kStages;

}  // namespace

// Opened this way, the popup gives the menu its HUD back on closing. CloseVictoryFeastPopup and
// HideVictoryFeastPopup read the flag again, so it must keep its value while the popup is open.
void MainMenuPopupController::ShowVictryFeastPopupFromSymbol() {
  showVictoryFeastFromLevelEnter = false;
  ShowVictoryFeastPopup();
}

void MainMenuPopupController::ShowVictoryFeastPopup() {
  if (!victoryFeastCanPlayerMakeAction_) return;
  victoryFeastCanPlayerMakeAction_ = false;
  After(kGuardSeconds, [this] { victoryFeastCanPlayerMakeAction_ = true; });

  // The fest's kind and the choice between end window and normal contents are settled here, once;
  // a later show reuses the popup as it stands.
  if (!victoryFeastPopupGO) {
    VictoryFeastPopup& popup = VictoryFeastPopup::Build(
        GetNode(), TimedEvents::Instance().victoryFeast.feastOrFireworkKind);
    victoryFeastPopupGO = popup;
    popup.onEndWindowOkay.Set(*this, [this] { HideVictoryFeastPopup(false); });
    if (canShowVictoryFeastEndPopup) {
      popup.InitEndWindow(kEndWindowChests);
    } else {
      popup.Init();
    }
  }

  VictoryFeastPopup& popup = *victoryFeastPopupGO;
  Node& node = popup.GetNode();
  Sounds().Play("Popup");
  node.SetActive(false);
  LevelEnterPopup* levelEnter = mmscRef ? mmscRef->levelEnterPopup.Get() : nullptr;
  // Copied, so that the delayed step below follows the way this show was asked for even if the
  // member changes in the meantime.
  const bool fromLevelEnter = showVictoryFeastFromLevelEnter;
  if (fromLevelEnter && levelEnter) levelEnter->Hide(true);
  // The popup outlives a single show, so without Clear each show would add another handler and one
  // tap would close it several times over. Play, too, does no more here than close.
  for (MVButton* button : {popup.closeButton.Get(), popup.playButton.Get()}) {
    button->onClick.Clear();
    button->onClick.Add(*this, [this] { CloseVictoryFeastPopup(); });
  }
  node.SetLocalScale(kShrunk * HandleScale());
  After(kGrowAfter, [this, fromLevelEnter] {
    if (!victoryFeastPopupGO) return;
    Node& shown = victoryFeastPopupGO->GetNode();
    if (!fromLevelEnter) mmhhRef->Hide(false);
    BringToFront();
    shown.SetActive(true);
    // The handle is kept for HideVictoryFeastPopup to close, and going back takes the same path as
    // the two buttons.
    victoryFeastBackdrop_ =
        host->Open(shown, {.node = shown, .onBack = [this] { CloseVictoryFeastPopup(); }});
    Tween(shown).Scale(HandleScale(), kGrowSeconds).Ease(Ease::OutBack);
  });
}

// Every close tap is reported and, from the level-enter popup, brings that popup back, also one
// that the guard refuses.
void MainMenuPopupController::CloseVictoryFeastPopup() {
  if (!showVictoryFeastFromLevelEnter) return HideVictoryFeastPopup(false);
  HideVictoryFeastPopup(true);
  // The level-enter popup returns 0.4 s after the tap, while the backdrop's longer exit is still
  // running, so the two overlap.
  After(kLevelEnterBackAfter, [this] {
    if (mmscRef && mmscRef->levelEnterPopup) mmscRef->levelEnterPopup->Show();
  });
}

void MainMenuPopupController::HideVictoryFeastPopup(bool delayed) {
  BrontelEventManager::Instance().FeastAndFWEventNoParamEvents(
      TimedEvents::Instance().victoryFeast.feastOrFireworkKind != VictoryFeastEvent::kVictoryFeast
          ? "fw_festival_event_popup_closed"
          : "feast_event_popup_closed");
  if (!victoryFeastCanPlayerMakeAction_ || !victoryFeastPopupGO) return;
  victoryFeastCanPlayerMakeAction_ = false;
  After(kGuardSeconds, [this] { victoryFeastCanPlayerMakeAction_ = true; });
  Sounds().Play("Popup");
  // The exchange leaves 0 behind, so the old handle is not handed to the host a second time.
  host->Close(std::exchange(victoryFeastBackdrop_, 0), delayed ? kDelayedExit : kExit);
  // The controller goes to the back once the backdrop's exit is over, and stays in front if
  // another popup has opened by then.
  After((delayed ? kDelayedExit : kExit).Seconds(), [this] {
    if (!host->HasOpenPopups()) SendToBack();
  });
  // Mirrors the show, which hides the HUD just for a popup not opened from level enter.
  if (!showVictoryFeastFromLevelEnter) mmhhRef->Show();
  Node& node = victoryFeastPopupGO->GetNode();
  Tween(node)
      .Scale(kShrunk * HandleScale(), kShrinkSeconds)
      .Delay(kShrinkDelay)
      .Ease(Ease::InBack)
      .OnComplete([this] {
        // Runs 0.4 s after the close, delay and shrink together. The popup is switched off and
        // kept, and then the menu's next animation may start.
        if (victoryFeastPopupGO) victoryFeastPopupGO->GetNode().SetActive(false);
        MainMenuAnimationController::DecideNextAnim();
      });
  host->BlockClicks(kSettleBlockSeconds, ClickBlockReason::PopupSettling);
}

}  // namespace mv
