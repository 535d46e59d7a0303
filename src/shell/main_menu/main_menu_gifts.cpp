// The menu's gift popups: the boosters given at the level after their unlock, and the
// unlimited-lives gift.

#include "backend/analytics/brontel_event_manager.h"
#include "engine/audio/sound_manager.h"
#include "engine/scene/world.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/popup_host.h"
#include "shell/main_menu/main_menu_animation_controller.h"
#include "shell/main_menu/main_menu_hide_hud.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "shell/main_menu/top_hud/top_hud_lives.h"
#include "shell/popups/free_booster_popup.h"
#include "shell/popups/inf_life_gift_popup.h"

namespace mv {
namespace {

/// The claim takes no second tap while the popup shrinks.
constexpr float kCloseClickSeconds = 0.6f;

/// The in-level boosters first, then those chosen before a level.
std::vector<BoosterItemData*> GiftsDueAt(int level) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  std::vector<BoosterItemData*> due;
  for (auto section : {player.GetInGameBoosterItems(), player.GetPreGameBoosterItems()}) {
    for (BoosterItemData* item : section) {
      if (item->canGiveFree && item->unlockLevel + 1 == level) due.push_back(item);
    }
  }
  return due;
}

int PlayerLevel() { return PlayerDataManager::Instance().GetPlayerLevel(false); }

}  // namespace

// The free boosters.

bool MainMenuSceneController::CanGiveFreeBooster() const {
  return !GiftsDueAt(PlayerLevel()).empty();
}

void MainMenuSceneController::GiveFreeBoosters() {
  const std::vector<BoosterItemData*> due = GiftsDueAt(PlayerLevel());
  if (due.empty()) {
    MainMenuAnimationController::DecideNextAnim();
    return;
  }
  Node* built = mmpcRef->host->Popup(PopupType::FreeBoosterPopup);
  for (BoosterItemData* item : due) {
    const BoosterType type = item->type;
    PlayerDataManager::Instance().GiveFreeBoosters(type);
    // A second gift at the same level takes the first one's place on the popup.
    if (built) built->Require<FreeBoosterPopup>().ShowPanelOf(type);
    BrontelEventManager::Instance().EarnedFreeBooster(type);
  }
  // Shown whatever stands in front of the menu's popups: the queue waits for its close.
  if (!mmpcRef->ShowFreeBoosterPopup()) {
    MainMenuAnimationController::DecideNextAnim();
    return;
  }
  Sounds().Play("ChestCompleted");
}

void MainMenuSceneController::CloseFreeBoosterRewardPopup() {
  if (std::exchange(_isFreeBoosterPopupCloseClicked, true)) return;
  mmpcRef->HideFreeBoosterPopup();
  After(kCloseClickSeconds, [this] { _isFreeBoosterPopupCloseClicked = false; });
}

bool MainMenuPopupController::ShowFreeBoosterPopup() {
  return host->Show(PopupType::FreeBoosterPopup, *this, {},
                    {.onBack = [this] { mmscRef->CloseFreeBoosterRewardPopup(); },
                     .onGone =
                         [this] {
                           // The lives popup hands the queue on itself as it closes.
                           const Node* lives =
                               livesPopupRef ? livesPopupRef->livesPopup.Get() : nullptr;
                           if (lives && lives->IsActiveInHierarchy()) return;
                           MainMenuAnimationController::DecideNextAnim();
                         }}) != nullptr;
}

void MainMenuPopupController::HideFreeBoosterPopup() { host->Hide(PopupType::FreeBoosterPopup); }

// The unlimited-lives gift.

void MainMenuPopupController::ShowInfLivePopup() {
  Node* shown =
      host->Show(PopupType::InfLifePopup, *this, {}, {.onBack = [this] { HideInfLivePopup(); }});
  if (shown) shown->Require<InfLifePopupMainMenu>().Open(purchaseGiftInfLives);
}

void MainMenuPopupController::HideInfLivePopup() {
  Node* built = host->Popup(PopupType::InfLifePopup);
  if (!built || !host->IsShown(PopupType::InfLifePopup)) return;
  InfLifePopupMainMenu& popup = built->Require<InfLifePopupMainMenu>();
  if (std::exchange(popup.infLifeClicked2, true)) return;
  mmhhRef->Show();
  host->Hide(PopupType::InfLifePopup);
  After(BackdropExit{}.Seconds(), [this, shown = Ref<InfLifePopupMainMenu>(popup)] {
    // The purchase stored these minutes with its credit: here they are only told of.
    BrontelEventManager::Instance().UnlimitedLifeWithIAP(
        std::to_string(purchaseGiftInfLivesMinutes) + "m");
    purchaseGiftInfLivesMinutes = 0;
    if (shown) shown->infLifeClicked2 = false;
  });
}

}  // namespace mv
