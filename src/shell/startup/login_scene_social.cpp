// The start-up's social-network button beside Play: the login, the link of that login to this
// account, the choice when another account holds it, and the small panel with the result.

#include "backend/client/backend_error.h"
#include "backend/mv_playfab_api.h"
#include "backend/social/facebook_manager.h"
#include "engine/core/log.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/popup_host.h"
#include "platform/platform.h"
#include "shell/game_services/google_play_auth.h"
#include "shell/loading/loading_popup.h"
#include "shell/popups/account_select_popup.h"
#include "shell/popups/social_link_result.h"
#include "shell/startup/account_server_login.h"
#include "shell/startup/login_scene_controller.h"

namespace mv {
namespace {

/// Unscaled seconds from the login to the link.
constexpr float kLinkDelay = 0.04f;

}  // namespace

// Nothing is remembered between calls, so the answer follows the present login and link state.
// FacebookLinkFailed relies on this when it asks again before bringing the button back.
bool LoginSceneController::IsFbButtonOffered() {
  // The developers' path to the account server links there instead, by its own rule.
  if (ThePlatform().settings.accountServerLogin) {
    return FacebookManager::FbAvailable() && AccountServerLogin::Instance().OffersSocialButton();
  }
  return MVPlayfabAPI::Instance().IsClientLoggedIn() && !PlayerDataManager::Instance().isFBLinked &&
         FacebookManager::FbAvailable();
}

void LoginSceneController::ConnectToFB() {
  // Further presses are dropped until OnResumed sets the flag again.
  if (!canClickFbLogin_) return;
  SocialAuth::CurrentSocialConnection = SocialAuth::ConnectionType::Facebook;
  // Set before LogInClicked, so that an answer arriving during that call already passes the check
  // in OnFacebookLoggedIn.
  fbButtonClicked_ = true;
  canClickFbLogin_ = false;
  FacebookManager::Instance().LogInClicked();
}

void LoginSceneController::OnFacebookLoggedIn(bool loggedIn) {
  // A login that this button did not start must not link anything.
  if (!fbButtonClicked_) return;
  CloseFbLoading();
  if (ThePlatform().settings.accountServerLogin) {
    if (loggedIn) AccountServerLogin::Instance().LinkSocialNetwork();
    return;
  }
  // Stays up through the delay and the link request. OpenFacebookLoginResultPanel takes it down,
  // also right away when the login failed.
  if (canvas) fbLoading_ = LoadingPopup::Show(*canvas);
  if (!loggedIn) return OpenFacebookLoginResultPanel(false);
  // Runs on real time, so a changed or stopped game clock does not hold the link back.
  After(kLinkDelay, [this] {
    // Hidden while the link is under way; the failure paths show it again if it is still offered.
    if (fbButton) fbButton->SetActive(false);
    MVPlayfabAPI::Instance().LinkFacebook(
        *this, [this] { FacebookLinked(); },
        [this](const BackendError& error) {
          LogWarning("PF : the social link failed: {}", error.Report());
          FacebookLinkFailed(error.Number());
        });
  }).RealTime();
}

void LoginSceneController::FacebookLinked() {
  // The link stands; `isFBLinked` follows once the server has recorded this device's platform.
  OpenFacebookLoginResultPanel(true);
}

void LoginSceneController::FacebookLinkFailed(int code) {
  // Only the conflict code leads on to the choice of account, and only while both logins still
  // hold. Any other case ends here as a plain failure.
  if (code != BackendError::kLinkedToOtherAccount || !MVPlayfabAPI::Instance().IsClientLoggedIn() ||
      !FacebookManager::Instance().IsLoggedIn()) {
    if (fbButton && IsFbButtonOffered()) fbButton->SetActive(true);
    return OpenFacebookLoginResultPanel(false);
  }
  // The first callback puts the choice to the player, the second receives how the conflict ended.
  MVPlayfabAPI::Instance().ReadFacebookLinkConflict(
      *this,
      [this](const MVPlayfabAPI::LinkConflict& conflict) {
        CloseFbLoading();
        currentGemForAccountLinking = conflict.localGems;
        currentLevelForAccountLinking = conflict.localLevel;
        otherAccountGem = conflict.otherGems;
        // An other account without a recorded level counts as level 1; a recorded 7 stays 7.
        otherAccountLevel = conflict.otherLevel.value_or(1);
        // Yields false without a popup host, and then no choice is shown.
        return popups && AccountSelectPopup::Show(*popups, *this, currentGemForAccountLinking,
                                                  currentLevelForAccountLinking, otherAccountGem,
                                                  otherAccountLevel, [this](bool) {
                                                    // Either value of the bool brings the loading popup
                                                    // back, as the conflict is still being settled.
                                                    if (canvas)
                                                      fbLoading_ = LoadingPopup::Show(*canvas);
                                                  });
      },
      [this](MVPlayfabAPI::ConflictEnd end) {
        switch (end) {
          // Keeping this account is shown as a success, and the button stays hidden.
          case MVPlayfabAPI::ConflictEnd::Stayed:
            OpenFacebookLoginResultPanel(true);
            break;
          case MVPlayfabAPI::ConflictEnd::Failed:
            if (fbButton && IsFbButtonOffered()) fbButton->SetActive(true);
            OpenFacebookLoginResultPanel(false);
            break;
          case MVPlayfabAPI::ConflictEnd::Moved:
            // The start-up begins again, as the other account.
            break;
        }
      });
}

void LoginSceneController::OpenFacebookLoginResultPanel(bool isSuccess) {
  // Closing here means that callers need not do it before they show a result.
  CloseFbLoading();
  if (popups) SocialLinkResult::Open(*popups, isSuccess);
}

void LoginSceneController::CloseFacebookLoginResultPanel() {
  if (popups) SocialLinkResult::Close(*popups);
}

void LoginSceneController::CloseFbLoading() {
  if (fbLoading_) fbLoading_->KillObj();
  // Clearing the reference makes a repeated call harmless and frees the field for the next popup.
  fbLoading_ = {};
}

}  // namespace mv
