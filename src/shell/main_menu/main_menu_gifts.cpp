// The menu's gift popups and the hooks of the rewarded videos: the boosters given at the level
// after their unlock, the video-try popup, the fortune tower's video and the unlimited-lives gift.

#include <charconv>
#include <ranges>
#include <set>
#include <string>

#include "backend/admost_manager.h"
#include "backend/analytics/brontel_event_manager.h"
#include "engine/audio/sound_manager.h"
#include "engine/scene/world.h"
#include "foundation/connection_manager.h"
#include "foundation/general_helper.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/popup_host.h"
#include "platform/platform.h"
#include "shell/loading/loading_popup.h"
#include "shell/main_menu/main_menu_animation_controller.h"
#include "shell/main_menu/main_menu_hide_hud.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "shell/main_menu/top_hud/top_hud_lives.h"
#include "shell/popups/free_booster_popup.h"
#include "shell/popups/inf_life_gift_popup.h"
#include "shell/popups/video_try_popup.h"

namespace mv {
namespace {

/// The claim takes no second tap while the popup shrinks.
constexpr float kCloseClickSeconds = 0.6f;

constexpr float kTowerSpinnerSeconds = 2;
constexpr float kTowerSpinnerDarkness = 0.4f;

enum VideoReward { kLife = 1, kLevelEnterBooster = 2, kBooster = 3, kTower = 4 };

/// The boosters whose gift a visit found due and has not given yet, as "1,8". A visit that never
/// comes to the gift, its queue held up by an earlier popup, leaves it due for the next ones,
/// also past its level and after a restart.
constexpr std::string_view kGiftsDueKey = "freeBoosterGiftsDue";

std::set<int> StoredDue() {
  std::set<int> due;
  const std::string text = Prefs().GetString(kGiftsDueKey);
  for (const auto part : std::views::split(text, ',')) {
    const std::string_view digits(part.begin(), part.end());
    int type = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), type).ec == std::errc{})
      due.insert(type);
  }
  return due;
}

void StoreDue(const std::vector<BoosterItemData*>& due) {
  std::string text;
  for (const BoosterItemData* item : due) {
    if (!text.empty()) text += ',';
    text += std::to_string(static_cast<int>(item->type));
  }
  if (text == Prefs().GetString(kGiftsDueKey)) return;
  if (text.empty()) return Prefs().DeleteKey(kGiftsDueKey);
  Prefs().SetString(kGiftsDueKey, text);
}

/// The in-level boosters first, then those chosen before a level: those unlocked at the level
/// before `level`, and those found due at an earlier visit and not given since. What is due now
/// is remembered until it is given.
std::vector<BoosterItemData*> GiftsDueAt(int level) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  const std::set<int> stored = StoredDue();
  std::vector<BoosterItemData*> due;
  for (auto section : {player.GetInGameBoosterItems(), player.GetPreGameBoosterItems()}) {
    for (BoosterItemData* item : section) {
      const bool wasDue = stored.contains(static_cast<int>(item->type));
      if (item->canGiveFree && (item->unlockLevel + 1 == level || wasDue)) due.push_back(item);
    }
  }
  StoreDue(due);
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
  {
    // The gifts and the end of their being due reach the disk together.
    const CommitHold whole(Prefs());
    for (BoosterItemData* item : due) PlayerDataManager::Instance().GiveFreeBoosters(item->type);
    StoreDue({});
  }
  for (BoosterItemData* item : due) {
    const BoosterType type = item->type;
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

// The video-try popup.

void MainMenuSceneController::SetLayoutVideoTryPopup() {
  Node* built = mmpcRef->host->Popup(PopupType::VideoTryPopup);
  if (!built) return;
  VideoTryPopup& popup = built->Require<VideoTryPopup>();
  switch (_videoRewardType) {
    case kLife:
      popup.videoTryLifeContent->SetActive(true);
      popup.videoTryBoosterContent->SetActive(false);
      break;
    case kLevelEnterBooster:
    case kBooster:
      popup.videoTryLifeContent->SetActive(false);
      popup.videoTryBoosterContent->SetActive(true);
      break;
    default:
      break;
  }
}

void MainMenuSceneController::CloseFailPopup() {
  mmpcRef->HideVideoTryPopup();
  if (_videoRewardType == kLevelEnterBooster) OpenLevelEnter();
}

void MainMenuPopupController::ShowVideoTryPopup() {
  mmscRef->SetLayoutVideoTryPopup();
  host->Show(PopupType::VideoTryPopup, *this, {},
             {.onBack = [this] { mmscRef->CloseFailPopup(); }});
}

void MainMenuPopupController::HideVideoTryPopup() { host->Hide(PopupType::VideoTryPopup); }

// The fortune tower's video.

void MainMenuSceneController::ShowVideoForFortuneTower(int rewardType, Callback watched,
                                                       Callback skipped, Callback unavailable) {
  _videoRewardType = rewardType;
  if (Node* canvas = GeneralHelper::Instance().GetActiveCanvas()) {
    LoadingPopup& spinner = LoadingPopup::Show(*canvas);
    spinner.SetBGDarkness(kTowerSpinnerDarkness, false);
    After(kTowerSpinnerSeconds, [shown = Ref<LoadingPopup>(spinner)] {
      if (shown) shown->KillObj();
    });
  }
  AdmostManager& videos = AdmostManager::Instance();
  if ((rewardType != kBooster && rewardType != kTower) || !_canShowVideo) return;
  if (ConnectionManager::Instance().GetNetworkState() == NetworkReachability::NotReachable ||
      !videos.IsRewardedReady()) {
    // On a later tick, as the video's own outcomes come.
    if (unavailable) Later(std::move(unavailable));
    return;
  }
  _canShowVideo = false;
  // The video mutes the music while it plays, and brings it back however it ends.
  videos.ShowRewardedVideo(*this, std::move(watched), std::move(skipped));
}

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
