/*
 * Carries a tap on the settings' button either to the unlink, when the player is already marked as
 * linked, or through sign-in, a short wait, a server auth code and the link. The steps are
 * asynchronous: each starts from the callback or timer of the one before, with the loading popup
 * up meanwhile. A link refused because another account holds the identity goes on to a second
 * code, a note of this device's gems and level, and the choice between the two accounts. `AuthId`
 * carries the latest code from step to step, and the linked flags decide what the next tap does.
 */
#include "shell/game_services/google_play_auth.h"

#include <nlohmann/json.hpp>

#include "backend/backend_services.h"
#include "backend/client/backend_client.h"
#include "backend/game_services/achievement_manager.h"
#include "backend/game_services/game_services_sdk.h"
#include "backend/mv_playfab_api.h"
#include "backend/transaction_log/log_records.h"
#include "engine/core/log.h"
#include "foundation/player/player_data_manager.h"
#include "menu_pages/settings/gc_gp_connect_button.h"
#include "shell/loading/loading_popup.h"
#include "shell/popups/account_select_popup.h"
#include "shell/popups/social_link_result.h"

namespace mv {
namespace {

/// The server's name for the error that the game knows as 1012.
constexpr std::string_view kLinkedToOtherAccount = "LinkedToOtherAccount";

}  // namespace

SocialAuth::ConnectionType SocialAuth::CurrentSocialConnection = ConnectionType::Facebook;

void SocialAuth::SocialAuthenticate(std::function<void(bool)> done) {
  LogInfo("Trying to authenticate.");
  GameServicesSdk::Instance().Authenticate(std::move(done));
}

void SocialAuth::ActivateLoadingPopup() {
  // Without a canvas the flow still runs, only with no popup to show for it.
  if (!canvas) return;
  LoadingPopup& shown = LoadingPopup::Show(*canvas);
  loadingPopup_ = shown;
  // Whatever the flow is doing, the player has the screen back after a while.
  After(kPopupLifetime, [this] { CloseLoadingPopup(); }).RealTime();
}

// Several paths may close the same popup: the lifetime timer, a delayed close, a reply. The
// reference is tested because the popup can also remove itself, and clearing it makes a second
// close do nothing.
void SocialAuth::CloseLoadingPopup() {
  if (loadingPopup_) loadingPopup_->KillObj();
  loadingPopup_ = {};
}

void SocialAuth::CloseLoadingPopupLater() {
  After(kCloseDelay, [this] { CloseLoadingPopup(); }).RealTime();
}

void SocialAuth::RefreshButton() {
  if (button) button->SetButton();
}

// The flags are set and the button redrawn before the server hears of the platform, so the link
// shows at once. If that call fails the flags stay set: the failure is logged, and only the
// achievement is missed.
void SocialAuth::AccountLinkSuccess() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  player.isGcLinked = true;
  player.isGpLinked = true;
  LogInfo("Linking successful.");
  RefreshButton();
  BackendClient::Instance().CallFunction(
      "UpdateLinkedDevice", std::nullopt, nlohmann::json{{"platform", LoggedPlatform()}}.dump(),
      *this,
      [this](const std::string&) {
        CloseLoadingPopupLater();
        AchievementManager::UnlockAchievement(GPGSCount::achievement_welcome_to_mist_vale);
      },
      [this](const BackendError& error) {
        CloseLoadingPopupLater();
        LogError("UpdateLinkedDevice failed: {}", error.Report());
      });
}

void GooglePlayAuth::GooglePlayInit() {
  // The services hand out a server auth code and an identity of the "profile" scope; they are
  // the only ones this game signs in to, for the link and for achievements alike.
  LogDebug("game services: configured for the profile scope, server auth codes and id tokens");
}

void GooglePlayAuth::ButtonClicked() {
  LogInfo("Google play button clicked.");
  ActivateLoadingPopup();
  LogInfo("Loading panel activated.");
  CurrentSocialConnection = ConnectionType::GooglePlay;
  // The flag alone picks the direction: a linked player goes straight to the unlink, with no
  // sign-in first.
  if (PlayerDataManager::Instance().isGpLinked) {
    UnlinkSocialAccount();
    return;
  }
  // `SocialAuthenticate` takes a callback but no owner, so this component may be gone by the time
  // the answer comes. The reference is tested for that, where a bare `this` would dangle.
  const Ref<GooglePlayAuth> self = *this;
  SocialAuthenticate([self](bool success) {
    if (self) self->LinkSocialAccount(success);
  });
}

void GooglePlayAuth::LinkSocialAccount(bool success) {
  LogInfo("Authentication {}", success ? "successful" : "failed");
  if (!success) {
    CloseLoadingPopupLater();
    return;
  }
  LogInfo("Waiting 1 second before login.");
  After(kLinkDelay, [this] { LinkDelayed(); }).RealTime();
}

void GooglePlayAuth::LinkDelayed() {
  LogInfo("Trying to login.");
  GameServicesSdk::Instance().RequestServerAuthCode(*this, [this](std::optional<std::string> code) {
    // No code ends the attempt quietly: the flags are untouched, so the next tap starts again from
    // the sign-in.
    if (!code) {
      CloseLoadingPopupLater();
      return;
    }
    AuthId = *code;
    GameServicesSdk::Instance().LinkAccount(
        AuthId, *this, [this] { AccountLinkSuccess(); },
        [this](const BackendError& error) { AccountLinkFail(error); });
  });
}

void GooglePlayAuth::AccountLinkFail(const BackendError& error) {
  LogInfo("PF-GP: Link fail, {} occured.", error.Report());
  // Only a conflict with both sessions still signed in goes on to the account choice. Any other
  // error, or a session lost meanwhile, ends here with the popup closed at once and a log line.
  if (error.code != kLinkedToOtherAccount || !BackendClient::Instance().IsSignedIn() ||
      !GameServicesSdk::Instance().IsAuthenticated()) {
    CloseLoadingPopup();
    LogError("game services: the link failed: {}", error.Report());
    return;
  }
  // The code the refused link used is spent; the other account is reached by a fresh one.
  GameServicesSdk::Instance().RequestServerAuthCode(*this, [this](std::optional<std::string> code) {
    if (!code) {
      CloseLoadingPopup();
      LogError("game services: no auth code for the other account");
      if (host) SocialLinkResult::Open(*host, false);
      return;
    }
    LoginUsingGoogle(*code);
  });
}

// Notes this device's gems and level before the other account is read, so that the choice can set
// the two side by side.
void GooglePlayAuth::LoginUsingGoogle(const std::string& auth) {
  AuthId = auth;
  PlayerDataManager& player = PlayerDataManager::Instance();
  LocalGemAmount = player.GetGemCount();
  LocalLevel = player.GetPlayerLevel(false);
  OpenAccountChoice();
}

void SocialAuth::OpenAccountChoice() {
  if (!host) {
    CloseLoadingPopup();
    LogError("game services: there is nowhere to offer the account choice");
    return;
  }
  MVPlayfabAPI& api = MVPlayfabAPI::Instance();
  api.ReadGooglePlayLinkConflict(
      AuthId, *this,
      [this](const MVPlayfabAPI::LinkConflict& conflict) {
        _remoteGemAmount = conflict.otherGems;
        // An account that reports no level is offered as level 0.
        _remoteLevel = conflict.otherLevel.value_or(0);
        // The loading popup lies over everything else, so it has to go before the choice can be
        // seen. The result tells the caller whether the choice was put up: false when the host has
        // gone meanwhile.
        CloseLoadingPopup();
        return host &&
               AccountSelectPopup::Show(*host, *this, LocalGemAmount, LocalLevel, _remoteGemAmount,
                                        _remoteLevel, [this](bool) { ActivateLoadingPopup(); });
      },
      [this](MVPlayfabAPI::ConflictEnd end) {
        CloseLoadingPopup();
        RefreshButton();
        // Every end closes the popup and redraws the button; only a failed one also opens the
        // failure panel.
        if (end == MVPlayfabAPI::ConflictEnd::Failed) {
          LogError("game services: the account choice failed; this device's account plays on");
          if (host) SocialLinkResult::Open(*host, false);
        }
      });
}

void GooglePlayAuth::UnlinkSocialAccount() {
  LogInfo("Unlinking social account.");
  GameServicesSdk::Instance().UnlinkAccount(
      *this,
      [this] {
        CloseLoadingPopupLater();
        // Cleared only once the unlink has succeeded. After a failure the flag stands, so the next
        // tap tries the unlink again.
        PlayerDataManager::Instance().isGpLinked = false;
        RefreshButton();
      },
      [this](const BackendError& error) {
        CloseLoadingPopupLater();
        LogError("game services: the unlink failed: {}", error.Report());
      });
}

}  // namespace mv
