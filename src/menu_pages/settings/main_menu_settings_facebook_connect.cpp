/*
 * Carries the Facebook link from the tap to the result. A tap starts a login or a logout, whose
 * outcome comes back as a notification, heard only while this component is enabled; `LoggedIn`
 * then links or unlinks the account at the backend. A link refused because of another account
 * leads to the choice between the two and ends in `AccountChoiceEnded`. `_fbLoginBtnClicked` tells
 * a login begun here from others, and `loading_` holds the one loading popup that these steps
 * share.
 */
#include "menu_pages/settings/main_menu_settings_facebook_connect.h"

#include "backend/analytics/brontel_event_manager.h"
#include "backend/client/backend_error.h"
#include "backend/mv_playfab_api.h"
#include "backend/social/facebook_gift_manager.h"
#include "backend/social/facebook_manager.h"
#include "backend/social/friends_list.h"
#include "engine/core/log.h"
#include "foundation/backend_link.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_tmp_component.h"
#include "foundation/notification_center.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/kit.h"
#include "menu_pages/settings/main_menu_settings_popup.h"
#include "shell/game_services/google_play_auth.h"
#include "shell/loading/loading_popup.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/popups/account_select_popup.h"
#include "shell/popups/social_link_result.h"

namespace mv {
namespace {

constexpr std::string_view kConnectKey = "life_Popup_FB_Connect";
constexpr std::string_view kConnectedKey = "Button_Connected";

void Report(std::string_view event) { BrontelEventManager::Instance().SettingsClickEvent(event); }

}  // namespace

void MainMenuSettingsFacebookConnect::OnEnable() {
  SetButton();
  NotificationCenter::Instance().AddObserver(
      *this, NotificationType::FacebookLoggedIn, [this](const Notification& notification) {
        // The pointer form of the cast gives null, not an exception, when the data is no bool;
        // that counts as a login that does not stand.
        const bool* stands = std::any_cast<bool>(&notification.data);
        LoggedIn(stands && *stands);
      });
}

void MainMenuSettingsFacebookConnect::OnDisable() {
  // With no center left there is nothing to leave, and asking for the instance outright is avoided
  // during teardown.
  if (auto* center = NotificationCenter::TryInstance()) {
    center->RemoveObserver(*this, NotificationType::FacebookLoggedIn);
  }
}

void MainMenuSettingsFacebookConnect::SetButton() {
  // The settings set `button` only after they have added this component, so a call before that
  // finds none.
  if (!button) return;
  const bool loggedIn = Backend().IsClientLoggedIn();
  const bool usable = loggedIn && FacebookManager::FbAvailable();
  const bool linked = PlayerDataManager::Instance().isFBLinked;
  MvButtonSetup& setup = button->GetNode().Require<MvButtonSetup>();
  // Grey wins over the link: a linked account without a backend login shows grey, not green.
  setup.ChangeColor(!usable ? ButtonColor::Grey : linked ? ButtonColor::Green : ButtonColor::Blue);
  // Offline, a tap still says why nothing can be linked.
  button->interactable = FacebookManager::FbAvailable();
  // Without a login the label keeps the word it had.
  if (loggedIn) linked ? ChangedButtonToConnected() : ChangeButtonToConnect();
}

void MainMenuSettingsFacebookConnect::ChangedButtonToConnected() {
  if (Text* label = button ? button->GetNode().GetInChildren<Text>() : nullptr) {
    BindText(*label, kConnectedKey);
  }
}

void MainMenuSettingsFacebookConnect::ChangeButtonToConnect() {
  if (Text* label = button ? button->GetNode().GetInChildren<Text>() : nullptr) {
    BindText(*label, kConnectKey);
  }
}

void MainMenuSettingsFacebookConnect::BtnConnectClicked() {
  if (!Backend().IsClientLoggedIn()) {
    if (mmpcRef) mmpcRef->ShowNoWifiPopup(false);
    return;
  }
  // A logout leaves `_fbLoginBtnClicked` unset, so the notification that follows takes the
  // unlinking branch of `LoggedIn`.
  if (PlayerDataManager::Instance().isFBLinked) {
    FacebookManager::Instance().LogoutClicked();
    Report("mm_settings_fb_disconnect_clicked");
    return;
  }
  // A conflict of this login is answered as the social network's, whatever was linked before.
  SocialAuth::CurrentSocialConnection = SocialAuth::ConnectionType::Facebook;
  // Raised before the login starts, so that even an answer that comes at once is taken as this
  // button's.
  _fbLoginBtnClicked = true;
  FacebookManager::Instance().LogInClicked();
  Report("mm_settings_fb_connect_clicked");
}

// Links only if the login was begun here and stands; the other three combinations unlink. The
// loading popup covers both ways.
void MainMenuSettingsFacebookConnect::LoggedIn(bool loginStands) {
  ShowLoading();
  if (_fbLoginBtnClicked && loginStands) {
    After(kLinkDelay, [this] {
      MVPlayfabAPI::Instance().LinkFacebook(
          *this, [this] { FacebookLinkSuccessPlayfab(); },
          [this](const BackendError& error) {
            LogWarning("PF : the social link failed: {}", error.Report());
            FacebookLinkErrorPlayfab(error.Number());
          },
          [this] { LinkedDeviceUpdated(); });
    }).RealTime();
  } else {
    // A logout, a failed login, or one that another screen started: the account holds no link.
    After(kUnlinkLoadingSeconds, [this] { CloseLoading(); }).RealTime();
    // The loading popup closes on its own timer, not on this answer, which only brings the button
    // and the description up to date.
    MVPlayfabAPI::Instance().UnlinkFacebook(*this, [this] {
      // Set directly, because `SetButton` leaves the word alone when the backend login is gone.
      ChangeButtonToConnect();
      SetButton();
      Report("mm_settings_fb_disconnected");
      if (settingsRef) settingsRef->UpdateConnectDesc();
    });
  }
  // The flag outlives the notification by 0.1 s, so a second one within that time is still judged
  // as this button's. The link request, sent after 0.04 s, does not read the flag.
  After(kClickedResetDelay, [this] { _fbLoginBtnClicked = false; }).RealTime();
}

void MainMenuSettingsFacebookConnect::FacebookLinkSuccessPlayfab() {
  // Only the banner: the button is left to `LinkedDeviceUpdated`.
  OpenFacebookLoginResultPanel(true);
}

void MainMenuSettingsFacebookConnect::LinkedDeviceUpdated() {
  // `isFBLinked` is set now, and the button and the friends follow it.
  Report("mm_settings_fb_connected");
  SetButton();
  FacebookFriendsList::Instance().PopulateAllFriendsList();
  FacebookGiftManager::Instance().PopulateLists(false);
  if (settingsRef) settingsRef->UpdateConnectDesc();
}

void MainMenuSettingsFacebookConnect::FacebookLinkErrorPlayfab(int code) {
  if (code != BackendError::kLinkedToOtherAccount) return OpenFacebookLoginResultPanel(false);
  // The choice needs both logins. If either has gone since the link was tried, it ends as a plain
  // failure.
  if (!MVPlayfabAPI::Instance().IsClientLoggedIn() || !FacebookManager::Instance().loginBool) {
    return OpenFacebookLoginResultPanel(false);
  }
  MVPlayfabAPI& api = MVPlayfabAPI::Instance();
  // The first callback shows the choice and returns whether it came up, which is false without a
  // controller or a host. The second gets the way the conflict ended.
  api.ReadFacebookLinkConflict(
      *this,
      [this](const MVPlayfabAPI::LinkConflict& conflict) {
        // The loading popup gives way to the choice and comes back once the player has picked,
        // whichever account it is.
        CloseLoading();
        currentGemForAccountLinking = conflict.localGems;
        currentLevelForAccountLinking = conflict.localLevel;
        otherAccountGem = conflict.otherGems;
        // The other account may come without a level, and is then shown with 0.
        otherAccountLevel = conflict.otherLevel.value_or(0);
        return mmpcRef && mmpcRef->host &&
               AccountSelectPopup::Show(*mmpcRef->host, *this, currentGemForAccountLinking,
                                        currentLevelForAccountLinking, otherAccountGem,
                                        otherAccountLevel, [this](bool) { ShowLoading(); });
      },
      [this](MVPlayfabAPI::ConflictEnd end) { AccountChoiceEnded(static_cast<int>(end)); });
}

void MainMenuSettingsFacebookConnect::AccountChoiceEnded(int end) {
  using End = MVPlayfabAPI::ConflictEnd;
  switch (static_cast<End>(end)) {
    case End::Stayed:
      // Keeping the present account counts as a success, so the banner is the same as after a
      // plain link.
      OpenFacebookLoginResultPanel(true);
      SetButton();
      FacebookFriendsList::Instance().PopulateAllFriendsList();
      if (settingsRef) settingsRef->UpdateConnectDesc();
      break;
    case End::Failed:
      OpenFacebookLoginResultPanel(false);
      SetButton();
      break;
    case End::Moved:
      // The start-up comes next, as the other account.
      break;
  }
}

void MainMenuSettingsFacebookConnect::OpenFacebookLoginResultPanel(bool isSuccess) {
  // The loading popup goes first, as the link is over whether or not a banner can be shown.
  CloseLoading();
  if (mmpcRef && mmpcRef->host) SocialLinkResult::Open(*mmpcRef->host, isSuccess);
}

void MainMenuSettingsFacebookConnect::ShowLoading() {
  // An earlier popup is closed before its ref is overwritten; otherwise nothing here could close
  // it any more.
  CloseLoading();
  if (mmpcRef && mmpcRef->host && mmpcRef->host->Layer()) {
    loading_ = LoadingPopup::Show(*mmpcRef->host->Layer());
  }
}

void MainMenuSettingsFacebookConnect::CloseLoading() {
  if (loading_) loading_->KillObj();
  // Emptied so that a later close does not kill the same popup again.
  loading_ = {};
}

}  // namespace mv
