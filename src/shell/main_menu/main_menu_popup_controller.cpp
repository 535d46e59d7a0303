/*
 * Opens and closes the main menu's popups through one PopupHost, which OnCreate must set before
 * anything else here is called. Full-screen panels go through HideMainMenu and ShowMainMenu, which
 * also move the bars and keep the host's id for each open panel in `openIds_`. Other popups are
 * shown by their PopupType, and what must follow a close mostly sits in the result callback given
 * to Show. Flows that belong to the start-up queue end in DecideNextAnim, which has to be called
 * once for each turn.
 */
#include "shell/main_menu/main_menu_popup_controller.h"

#include "backend/analytics/brontel_event_manager.h"
#include "backend/bundles/bundle_manager.h"
#include "engine/audio/sound_manager.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "foundation/general_helper.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/notification_center.h"
#include "foundation/screens/page_host.h"
#include "foundation/screens/popup_host.h"
#include "foundation/screens/scene_names.h"
#include "foundation/widgets/animations.h"
#include "foundation/widgets/buttons.h"
#include "foundation/widgets/safe_area.h"
#include "level_entry/level_enter_popup.h"
#include "menu_pages/bank/shop_no_connection_popup.h"
#include "menu_pages/heroes/cat_info_popup.h"
#include "menu_pages/profile/main_menu_edit_profile_popup.h"
#include "menu_pages/quests/daily_quest_popup.h"
#include "menu_pages/settings/about_popup_main_menu.h"
#include "shell/loading/loading_popup.h"
#include "shell/main_menu/main_menu_animation_controller.h"
#include "shell/main_menu/main_menu_hide_hud.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "shell/main_menu/popup_spawner.h"
#include "shell/main_menu/top_hud/top_hud_lives.h"
#include "shell/main_menu/tutorial/main_menu_tutorial_controller.h"
#include "shell/popups/bundle_error_popup.h"

namespace mv {
namespace {

constexpr float kSettleBlockSeconds = 1;
/// A full-screen panel's backdrop leaves sooner than a popup's.
constexpr BackdropExit kPanelExit{.delay = 0.1f};

/// Play lets the backdrop fade more slowly, since the level-enter popup follows it.
constexpr BackdropExit kPlayingExit{.seconds = 0.5f};
constexpr float kPlayAgainAfter = 0.25f;
/// A question is over once the backdrop of its last popup has gone.
constexpr float kBackdropGoneSeconds = BackdropExit{}.Seconds();

/// The answer of the first rate-us popup whose yes leads on to the second.
constexpr bool kWentOn = true;

}  // namespace

float MainMenuPopupController::HandleScale() {
  // The fit applies only while the main menu is the active scene; with another scene, or none, the
  // scale stays 1.
  const Node* active = TheWorld().ActiveScene();
  if (!active || active->name != scenes::kMainMenu) return 1;
  return ScreenFitScale();
}

void MainMenuPopupController::OnCreate() {
  Node& layer = GetNode();
  host = PopupHost::Of(layer);
  host->SetLayer(layer);
  host->fitScale = [] { return HandleScale(); };
  host->SetSceneBackAction(*this, [this] { BackKeyWithNothingOpen(); });
  // The spawner comes last because it registers its popups with the host, which must exist and
  // have its layer by then.
  spawner = layer.Add<MVPopup::PopupSpawner>();
  spawner->Register(*host, *this);
}

void MainMenuPopupController::OnStart() {
  NotificationCenter::Instance().AddObserver(
      *this, NotificationType::BundleStatusUpdated, [this](const Notification& n) {
        // The notification must carry a shared pointer that is not null, as both are dereferenced
        // unchecked.
        OnBundleStatusUpdated(*n.Data<std::shared_ptr<BundleStatusInfo>>());
      });
}

void MainMenuPopupController::BringToFront() { GetNode().SetAsLastSibling(); }
void MainMenuPopupController::SendToBack() { GetNode().SetAsFirstSibling(); }

// Full-screen panels.

void MainMenuPopupController::HideMainMenu(Node& panel, Callback onBack) {
  mmhhRef->Hide(false);
  panel.SetParent(GetNode(), Keep::LocalPose);
  BringToFront();
  // The id is kept under the panel's instance id, so that ShowMainMenu can close the panel knowing
  // only its node.
  openIds_[panel.InstanceId()] = host->Open(panel, {.node = panel, .onBack = std::move(onBack)});
}

void MainMenuPopupController::ShowMainMenu(Node& panel) {
  mmhhRef->Show();
  // A panel that was never opened through HideMainMenu has no id here; the bars still come back
  // and the clicks are still blocked.
  if (const auto open = openIds_.find(panel.InstanceId()); open != openIds_.end()) {
    host->Close(open->second, kPanelExit);
    openIds_.erase(open);
  }
  // The layer stays in front until the backdrop has gone. If another popup has opened in the
  // meantime, it stays there for that one.
  After(kPanelExit.Seconds(), [this] {
    if (!host->HasOpenPopups()) SendToBack();
  });
  host->BlockClicks(kSettleBlockSeconds, ClickBlockReason::PopupSettling);
}

void MainMenuPopupController::HideAllPopups() {
  host->ClearBackButtonStack();
  // The ids are closed while the map still holds them, and the map is emptied afterwards. Unlike
  // ShowMainMenu, this sends the layer to the back at once, without waiting for a backdrop or
  // looking for open popups.
  for (const auto& [node, id] : openIds_) host->Close(id);
  openIds_.clear();
  host->ReleaseShown();
  mmhhRef->Show();
  SendToBack();
  host->BlockClicks(kSettleBlockSeconds, ClickBlockReason::PopupSettling);
}

// The back key, once no popup and no button wants it.

void MainMenuPopupController::BackKeyWithNothingOpen() {
  // A full-screen moment, such as a chest or a story, has put the bars away or raised the fade.
  if (mmhhRef->IsFadeRaised() || mmhhRef->IsHidden()) return;
  // A popup or tutorial that is not there counts as not showing.
  if (mmscRef->levelEnterPopup && mmscRef->levelEnterPopup->IsShown()) return;
  // A lesson dims the menu over the popups, and would hide the question's buttons.
  if (mmscRef->tutorial && mmscRef->tutorial->IsShowing()) return;
  ShowQuitPopup();
}

void MainMenuPopupController::ShowQuitPopup() { host->Show(PopupType::QuitPopup); }

void MainMenuPopupController::HideQuitPopup() { host->Hide(PopupType::QuitPopup); }

// Coming soon: past the last level, before the replay levels.

void MainMenuPopupController::ShowComingSoonPopup() {
  host->Show(PopupType::ComingSoonPopup, *this, [this](const PopupResult& answer) {
    // The pointer form of `any_cast` gives null for an empty answer or one of another type, so a
    // close that brings no answer counts as not playing. `comingSoonPopupShowed` is cleared only
    // when the player does not go on to play.
    if (const bool* playing = std::any_cast<bool>(&answer); playing && *playing) {
      After(kPlayAgainAfter, [this] { mmscRef->HandlePlay(); });
    } else {
      mmscRef->comingSoonPopupShowed = false;
    }
  });
}

// `delayed` doubles as the answer: true tells the callback of ShowComingSoonPopup to start
// playing, and takes the slower backdrop with it.
void MainMenuPopupController::HideComingSoonPopup(bool delayed) {
  if (delayed) {
    host->Hide(PopupType::ComingSoonPopup, /*playing=*/true, kPlayingExit);
  } else {
    host->Hide(PopupType::ComingSoonPopup, false);
  }
}

// Rate us: yes leads to the second question, and either way the queue goes on once.

void MainMenuPopupController::ShowRateUsPopup() {
  if (!spawner->SpawnPopup(PopupType::RateUsPopup)) return;
  // Set before the show, since EndRateUsFlow does nothing while this is false.
  rateUsFlowOpen_ = true;
  host->Show(PopupType::RateUsPopup, *this, [this](const PopupResult& answer) {
    // Only an answer of kWentOn keeps the flow open for the second popup. A no, or a close without
    // an answer, ends it here.
    const bool* wentOn = std::any_cast<bool>(&answer);
    if (!wentOn || !*wentOn) EndRateUsFlow();
  });
}

void MainMenuPopupController::HideRateUsPopup() { host->Hide(PopupType::RateUsPopup); }

void MainMenuPopupController::ShowRateUs2Popup() {
  if (!spawner->SpawnPopup(PopupType::RateUs2Popup)) return;
  // Shown first, so that the first one's hide leaves the backdrop dark for it.
  host->Show(PopupType::RateUs2Popup, *this, [this](const PopupResult&) { EndRateUsFlow(); });
  // The answer tells the first popup's callback that the flow goes on, so the queue waits for the
  // second popup to close.
  host->Hide(PopupType::RateUsPopup, kWentOn);
}

void MainMenuPopupController::HideRateUs2Popup(ShopNoConnectionPopup* notice) {
  // Stored before the hides, because their callbacks lead to EndRateUsFlow, which picks the notice
  // up later. Should both callbacks get there, the second finds the flow already ended.
  rateUsNotice_ = notice;
  host->Hide(PopupType::RateUs2Popup);
  host->Hide(PopupType::RateUsPopup);
}

void MainMenuPopupController::EndRateUsFlow() {
  // The exchange lets only the first caller through, so the queue moves on once however many
  // popups of the flow close.
  if (!std::exchange(rateUsFlowOpen_, false)) return;
  After(kBackdropGoneSeconds, [this] {
    ShopNoConnectionPopup* notice = std::exchange(rateUsNotice_, nullptr).Get();
    // Without a notice the queue goes on as soon as the backdrop has gone; with one, it waits
    // until the player has closed the notice.
    if (!notice) return MainMenuAnimationController::DecideNextAnim();
    notice->OnClosed.Set(*this, [] { MainMenuAnimationController::DecideNextAnim(); });
  });
}

// Downloads.

void MainMenuPopupController::OnBundleStatusUpdated(const BundleStatusInfo& status) {
  // Kept for the queued turn in ShowBundleRequiredPopup, which may come long after the status that
  // queued it.
  lastBundleState_ = status.State;
  switch (status.State) {
    case BundleManagerState::DeterminingMainDownloader:
      // The status may be reported more than once, and only the first report opens a loading
      // popup. The flag goes up even when there is no active canvas to show it on, and comes down
      // again at Ready or Error.
      if (std::exchange(isBundleLoadingPopupOpened_, true)) break;
      if (Node* canvas = GeneralHelper::Instance().GetActiveCanvas()) {
        bundleLoadingPopup_ = LoadingPopup::Show(*canvas);
        bundleLoadingPopup_->loadingText->SetText(Localized("MAINMENU_updating"));
      }
      break;
    case BundleManagerState::UpdatingAssets:
      // There is no popup to write on if no canvas was active when the download began.
      if (bundleLoadingPopup_) {
        bundleLoadingPopup_->loadingText->SetText(
            UpdatingCaption(FilesDone(status.CurrentProgress, status.InitDownloadFileCount),
                            status.InitDownloadFileCount));
      }
      break;
    case BundleManagerState::Ready:
    case BundleManagerState::Error:
      if (bundleLoadingPopup_) bundleLoadingPopup_->KillObj();
      // The loading popup is taken down first, and the offer to fetch again then waits for its
      // turn in the queue.
      if (status.State == BundleManagerState::Error) ShowBundleRequiredPopup(true);
      isBundleLoadingPopupOpened_ = false;
      break;
    default:
      break;
  }
}

void MainMenuPopupController::ShowBundleRequiredPopup(bool calledFromStart) {
  // If the player cannot act now, the popup is dropped altogether: neither shown nor queued for
  // later.
  if (!host->CanPlayerMakeAction()) return;
  // Shared by the direct call and the queued one. Closing the popup clears the scene's flag and,
  // once the backdrop has gone, moves the queue on.
  const auto show = [this] {
    host->Show(PopupType::BundleRequiredPopup, *this, [this](const PopupResult&) {
      mmscRef->bundleRequiredPopupShowed = false;
      After(kBackdropGoneSeconds, [] { MainMenuAnimationController::DecideNextAnim(); });
    });
  };
  if (calledFromStart) {
    host->Enqueue(*this, [this, show] {
      // A fetch started since the failure has the last word, and queues its own failure: its
      // turn offers no fetch while that one runs, after it has succeeded, or over its own offer.
      if (lastBundleState_ != BundleManagerState::Error ||
          host->IsShown(PopupType::BundleRequiredPopup)) {
        // A turn that shows nothing must still hand on, or the queue would stop here. When the
        // popup does show, its result callback does this instead.
        return MainMenuAnimationController::DecideNextAnim();
      }
      show();
    });
  } else {
    show();
  }
}

void MainMenuPopupController::HideBundleRequiredPopup() {
  host->Hide(PopupType::BundleRequiredPopup);
}

void MainMenuPopupController::ShowBundleErrorPopup() {
  // The `mv::` is needed: inside the class the bare name finds this method, which takes no
  // arguments, and not the free function.
  mv::ShowBundleErrorPopup(*host, *this, [this] { mmscRef->bundleErrorPopupShowed = false; });
}

void MainMenuPopupController::ShowLivesPopup() { livesPopupRef->ShowLivesPopup(0.2f); }
void MainMenuPopupController::HideLivesPopup() { livesPopupRef->HideLivesPopup(); }

// The hero info popup.

void MainMenuPopupController::ShowCatInfoPopup(int index) {
  // Set before the show, so the index is kept even if the host gives back no popup. Init runs on
  // each successful show, which lets one popup serve any hero.
  _catInfoClickedCatIndex = index;
  if (Node* popup = host->Show(PopupType::CatInfoPopup)) popup->Require<CatInfoPopup>().Init(index);
}

void MainMenuPopupController::HideCatInfoPopup() { host->Hide(PopupType::CatInfoPopup); }

// The settings, and the popups over them.

namespace {

/// The settings wait for the tap's press to show before they come.
constexpr float kSettingsAfterTap = 0.2f;
constexpr std::string_view kSettingsTab = "8";

void ReportSettings(std::string_view name) {
  BrontelEventManager::Instance().SettingsClickEvent(name);
}

}  // namespace

void MainMenuPopupController::ShowSettingsPopup() {
  // A tap that comes while a button's click animation is still running is ignored.
  if (IsTweening(TweenId(Animations::kButtonClickedId))) return;
  After(kSettingsAfterTap, [this] {
    // Two calls within the 0.2 seconds both get this far. The second finds the settings shown and
    // stops, so the opening is reported once.
    if (host->IsShown(PopupType::SettingsPopup)) return;
    // Swiping goes off here and comes back in the result callback, so the pair holds whichever way
    // the settings close.
    hssRef->SetSwipeable(false);
    BrontelEventManager::Instance().NavigationTabEvent(kSettingsTab);
    ReportSettings("mm_settings_settings_opened");
    // However it closes, the back key too.
    host->Show(PopupType::SettingsPopup, *this, [this](const PopupResult&) {
      hssRef->SetSwipeable(true);
      ReportSettings("mm_settings_settings_closed");
    });
  });
}

void MainMenuPopupController::HideSettingsPopup() { host->Hide(PopupType::SettingsPopup); }

void MainMenuPopupController::ShowSupportPopup() {
  // The opening is reported before the show and whatever comes of it, the closing from the result
  // callback. The language and about popups follow the same order.
  ReportSettings("mm_settings_help_and_support_opened");
  host->Show(PopupType::SupportPopup, *this,
             [](const PopupResult&) { ReportSettings("mm_settings_help_and_support_closed"); });
}

void MainMenuPopupController::HideSupportPopup() { host->Hide(PopupType::SupportPopup); }

void MainMenuPopupController::ShowLanguagePopup() {
  ReportSettings("mm_settings_lang_opened");
  host->Show(PopupType::LanguagePopup, *this,
             [](const PopupResult&) { ReportSettings("mm_settings_lang_closed"); });
}

void MainMenuPopupController::HideLanguagePopup() { host->Hide(PopupType::LanguagePopup); }

void MainMenuPopupController::ShowFacebookFriendsPopup() {
  host->Show(PopupType::FacebookFriendsPopup);
}

void MainMenuPopupController::HideFacebookFriendsPopup() {
  host->Hide(PopupType::FacebookFriendsPopup);
}

void MainMenuPopupController::ShowAboutPopup() {
  ReportSettings("mm_settings_info_opened");
  if (Node* about = host->Show(PopupType::AboutPopup, *this, [](const PopupResult&) {
        ReportSettings("mm_settings_info_closed");
      })) {
    // The player may have reached the server since it was built.
    about->Require<AboutPopupMainMenu>().Refresh();
  }
}

void MainMenuPopupController::HideAboutPopup() { host->Hide(PopupType::AboutPopup); }

void MainMenuPopupController::ShowNoWifiPopup(bool /*isPurchase*/) {
  // The same notice appears with or without a purchase; the argument changes nothing.
  host->Show(PopupType::ConnectionErrorRef);
}

void MainMenuPopupController::HideNoWifiPopup() { host->Hide(PopupType::ConnectionErrorRef); }
// The profile.

void MainMenuPopupController::ShowEditProfilePopup() {
  // The back key is sent through HideEditProfilePopup, so that it reports the close just as the
  // popup's own buttons do when they call it. The opening is reported only if the host really
  // showed the popup.
  if (!host->Show(PopupType::EditProfilePopupRef, *this, {},
                  {.onBack = [this] { HideEditProfilePopup(); }})) {
    return;
  }
  BrontelEventManager::Instance().SettingsClickEvent("mm_settings_edit_profile_opened");
}

void MainMenuPopupController::HideEditProfilePopup() {
  // A second call, with the popup already closed, stops here and does not report another close.
  if (!host->IsShown(PopupType::EditProfilePopupRef)) return;
  host->Hide(PopupType::EditProfilePopupRef);
  BrontelEventManager::Instance().SettingsClickEvent("mm_settings_edit_profile_closed");
}

void MainMenuPopupController::ShowEnterYourNamePopup() {
  // Paired like the profile popup: the back key goes through the hide method, and a failed show
  // reports nothing.
  if (!host->Show(PopupType::EnterYourNamePopupRef, *this, {},
                  {.onBack = [this] { HideEnterYourNamePopup(); }})) {
    return;
  }
  BrontelEventManager::Instance().SettingsClickEvent("mm_settings_edit_profile_change_name_opened");
}

void MainMenuPopupController::HideEnterYourNamePopup() {
  // Keeps the closing report to one for each time the popup was shown.
  if (!host->IsShown(PopupType::EnterYourNamePopupRef)) return;
  host->Hide(PopupType::EnterYourNamePopupRef);
  BrontelEventManager::Instance().SettingsClickEvent("mm_settings_edit_profile_change_name_closed");
}

MainMenuEditProfilePopup& MainMenuPopupController::EditProfilePopup() {
  // Fetches the popup without showing it. The result is dereferenced unchecked, so the type must
  // be registered with the host and its node must carry a MainMenuEditProfilePopup.
  return host->Popup(PopupType::EditProfilePopupRef)->Require<MainMenuEditProfilePopup>();
}
// The daily quests.

void MainMenuPopupController::ShowDailyQuestPopup() { mv::ShowDailyQuestPopup(*host, *this); }
// Only forwards the host and this controller to the free function of the same name, which the
// `mv::` selects.
void MainMenuPopupController::HideDailyQuestPopup() { mv::HideDailyQuestPopup(*host, *this); }

}  // namespace mv
