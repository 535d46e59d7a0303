/*
 * Walks the account server's sign-in as a chain of replies: HTTP calls obtain credentials, then
 * the socket channel logs in, sends waiting logs and reads the profile. RegisterObservers ties the
 * channel's notifications to the handlers, and TryPreRegisteringOrLogin starts or restarts the
 * chain. Credentials live both in the device's store and in the HTTP client, and SetCredentials,
 * ResetCredentials and ShowNoConnectionPopup keep the two in step. An empty outcome_ means that
 * the path still runs; once GoOn has filled it, late failures and the watchdog leave it alone. The
 * social handlers can later move the device to another account and run the chain again.
 */
#include "shell/startup/account_server_login.h"

#include <fmt/format.h>

#include <algorithm>

#include "backend/account_server/mv_http_api.h"
#include "backend/account_server/mv_ws_api.h"
#include "backend/social/social_network_sdk.h"
#include "backend/transaction_log/data_balance_manager.h"
#include "engine/content/json.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "foundation/general_helper.h"
#include "foundation/notification_center.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/popup_host.h"
#include "platform/platform.h"
#include "platform/secrets.h"
#include "shell/popups/account_select_popup.h"

namespace mv {
namespace {

// Names the one running watchdog, so that SetMaxValue can replace it and GoOn can stop it.
constexpr char kWatchdogId[] = "progressTweenId";
constexpr float kWatchdogSeconds = 3;
constexpr float kSocialStepSeconds = 0.1f;
constexpr char kSocialPlatform[] = "fb";

}  // namespace

void AccountServerLogin::RegisterObservers() {
  // ResetCredentials and an account switch come through here again; a second set of observers
  // would run the handlers twice for one notification.
  if (std::exchange(observing_, true)) return;
  NotificationCenter& center = NotificationCenter::Instance();
  using enum NotificationType;
  MVWSAPI& channel = MVWSAPI::Instance();
  // The second half of TryToLoggingIn, which merely opens the socket when there is no connection
  // yet.
  center.AddObserver(*this, SocketConnected, [&channel](auto&) { channel.Login(); });
  center.AddObserver(*this, LoginSuccess,
                     [this](const Notification& n) { OnLoginSuccess(n.Data<WSLoginData>()); });
  center.AddObserver(*this, LoginError,
                     [this](const Notification& n) { OnLoginError(n.Data<WSResponseData>()); });
  // Takes up the chain where OnLoginSuccess left it to SyncLogs.
  center.AddObserver(*this, AllLogsSent, [&channel](auto&) { channel.GetProfile(); });
  center.AddObserver(*this, ProfileSuccess,
                     [this](const Notification& n) { OnProfileSuccess(n.Data<WSProfileData>()); });
  center.AddObserver(*this, SocialLinkSuccess, [this](const Notification& n) {
    profile_.social_logins = n.Data<WSSocialAccounts>().social_logins;
    if (socialButton) socialButton->SetActive(false);
  });
  center.AddObserver(*this, FBInitialized, [this](auto&) { OnFBInitialized(); });
  center.AddObserver(*this, SocialLinkError, [this](const Notification& n) {
    OnSocialLinkError(n.Data<WSResponseData>());
  });
  center.AddObserver(*this, SocialUnlinkSuccess, [this](auto&) { OnSocialUnlinkSuccess(); });
  center.AddObserver(*this, FBAccountSelected, [this](const Notification& n) {
    OnFBAccountSelected(n.Data<WSLinkedAccountData>());
  });
  center.AddObserver(*this, SocialAccountCredentialsSuccess, [this](const Notification& n) {
    OnSocialAccountCredentialsSuccess(n.Data<WSSocialAccountCredentialData>());
  });
  // The channel can also fail or close long after the path has ended, and then the recorded
  // outcome must stand.
  for (const NotificationType failure : {ProfileError, SocketConnectionError, SocketClosed}) {
    center.AddObserver(*this, failure, [this](auto&) {
      if (outcome_.empty()) GoOnOrLocalGuest();
    });
  }
}

// Loads the stored identity into the client and picks the way in: with a user id straight to the
// login, without one through pre-registration, whose replies lead to the login later.
void AccountServerLogin::TryPreRegisteringOrLogin() {
  RegisterObservers();
  // Reopens the path: the handlers that check for an empty outcome act again from here on.
  outcome_.clear();
  MVHTTPAPI& client = MVHTTPAPI::Instance();
  // Without a stored id the client keeps the one it has, which is why ResetCredentials clears the
  // client as well as the store.
  if (Prefs().HasKey(kUserIdKey)) client.uid = Prefs().GetString(kUserIdKey);
  client.token = ReadSecret(kTokenSecret);
  if (!Prefs().HasKey(kUserNameKey)) {
    // Stored at once, so that later starts keep the name. A time stamp of 1700000000 gives
    // "Guest1700000000".
    Prefs().SetString(kUserNameKey, fmt::format("Guest{}", GeneralHelper::GetTimeStamp()));
  }
  client.userName = Prefs().GetString(kUserNameKey);
  // The id alone decides; a missing token still counts as having credentials and is left for the
  // server to judge.
  client.hasCredentials = !client.uid.empty();
  if (client.hasCredentials) return TryToLoggingIn();
  client.PreRegister([this](const CredentialData& data) { OnPreRegisterSuccess(data); },
                     [this](const std::string& error) { OnPreRegisterError(error); });
}

void AccountServerLogin::TryToLoggingIn() {
  MVWSAPI& channel = MVWSAPI::Instance();
  if (channel.IsConnected()) return channel.Login();
  channel.ConnectToSocket();
}

// Writes the id and token to the store and to the client together, so that this run and the next
// start use the same account.
void AccountServerLogin::SetCredentials(const std::string& uid, const std::string& token) {
  Prefs().SetString(kUserIdKey, uid);
  // A failed write is not fatal: the client below still gets the token for this run.
  if (!WriteSecret(kTokenSecret, token)) {
    LogWarning("The account server's token could not be kept; the next start registers anew");
  }
  MVHTTPAPI& client = MVHTTPAPI::Instance();
  client.uid = uid;
  client.token = token;
  client.hasCredentials = !uid.empty();
}

// Passed up to twice for a new device. At first isNewDevice_ is false and the device is checked;
// the reply "new_device" sets the flag and pre-registers again, and that second pass registers the
// account.
void AccountServerLogin::OnPreRegisterSuccess(const CredentialData& data) {
  SetCredentials(data.uid, data.token);
  MVHTTPAPI& client = MVHTTPAPI::Instance();
  if (isNewDevice_) {
    client.Register([this](const RegisterResponse& reply) { OnRegisterSuccess(reply); },
                    [this](const std::string& error) { OnRegisterError(error); },
                    /*resetTry=*/true);
  } else {
    client.CheckDevice([this](const CheckDeviceResponse& reply) { OnCheckDeviceSuccess(reply); },
                       [this](const std::string& error) { OnCheckDeviceError(error); });
  }
}

void AccountServerLogin::OnPreRegisterError(const std::string& error) {
  const MVHTTPAPI& client = MVHTTPAPI::Instance();
  // A first install without a connection ends as a local guest even if an id is at hand; after
  // other errors an id is enough to go on.
  if (error != MVHTTPAPI::NO_CONNECTION_AT_FIRST_INSTALL_ERROR && client.hasCredentials) {
    return GoOn();
  }
  ShowNoConnectionPopup();
}

void AccountServerLogin::OnCheckDeviceSuccess(const CheckDeviceResponse& reply) {
  if (reply.status == "new_device") {
    isNewDevice_ = true;
    MVHTTPAPI& client = MVHTTPAPI::Instance();
    client.ResetTry();
    client.PreRegister([this](const CredentialData& data) { OnPreRegisterSuccess(data); },
                       [this](const std::string& error) { OnPreRegisterError(error); });
  } else if (reply.status == "existing_device") {
    // The server knows this device: its account's credentials replace those that pre-registration
    // has just stored.
    SetCredentials(reply.data.uid, reply.data.token);
    TryToLoggingIn();
  }
}

void AccountServerLogin::OnCheckDeviceError(const std::string& error) {
  if (error == MVHTTPAPI::NO_CONNECTION_AT_FIRST_INSTALL_ERROR) return ShowNoConnectionPopup();
  // Refused credentials are worthless, so the path wipes them and starts over instead of going on
  // with them.
  if (error == "bad_credentials") return ResetCredentials();
  GoOnOrLocalGuest();
}

void AccountServerLogin::OnRegisterSuccess(const RegisterResponse& reply) {
  // An account that exists already is as good as a new one here, since its credentials are taken
  // from the same reply.
  if (!reply.error.empty() && reply.error != "already_have_acoount") return;
  SetCredentials(reply.data.uid, reply.data.token);
  TryToLoggingIn();
}

void AccountServerLogin::OnRegisterError(const std::string& error) { OnPreRegisterError(error); }

void AccountServerLogin::OnLoginSuccess(const WSLoginData& data) {
  MVHTTPAPI& client = MVHTTPAPI::Instance();
  client.sk = data.sk;
  client.timestamp = data.timestamp;
  // Kept on the device as well, because LoginSceneController puts it back into the client when
  // Play is pressed.
  Prefs().SetInt(kTimestampKey, static_cast<int>(data.timestamp));
  MVWSAPI& channel = MVWSAPI::Instance();
  // The server learns the player's level and gems from us: the backend holds them.
  channel.UpdateProfile();
  // With logs waiting, the profile is asked for only after AllLogsSent, so it is read after the
  // server has received them.
  if (Prefs().HasKey(DataBalanceManager::kLogTypeHistory)) return channel.SyncLogs();
  channel.GetProfile();
}

void AccountServerLogin::OnLoginError(const WSResponseData& reply) {
  if (reply.e == "not_found" || reply.e == "bad_credentials") return ResetCredentials();
  GoOnOrLocalGuest();
}

void AccountServerLogin::OnProfileSuccess(const WSProfileData& profile) {
  // The backend's record is the player's: taken in, this profile would replace its gems, level
  // and player id with the account server's. It is kept beside it instead.
  profile_ = profile;
  // A profile that arrives after the path has ended still refreshes profile_ but does not change
  // the outcome.
  if (outcome_.empty()) GoOn();
}

// Before a profile has arrived the list of links is empty, which counts as not linked.
bool AccountServerLogin::OffersSocialButton() const {
  const bool linked = std::ranges::any_of(
      profile_.social_logins, [](const auto& login) { return login.platform == kSocialPlatform; });
  return !linked && MVWSAPI::Instance().IsConnected() &&
         PlayerDataManager::Instance().GetPlayerLevel(false) > 1;
}

void AccountServerLogin::OnFBInitialized() {
  if (socialButton) socialButton->SetActive(OffersSocialButton());
}

// Does nothing unless the network is signed in. The answer comes back as SocialLinkSuccess or
// SocialLinkError.
void AccountServerLogin::LinkSocialNetwork() {
  const SocialNetworkSdk& network = SocialNetworkSdk::Instance();
  if (!network.IsLoggedIn()) return;
  MVWSAPI::Instance().LinkSocialAccount(kSocialPlatform, network.UserId(), network.AccessToken());
}

// Sorts out two conflicts. If this account has another identity, that one is unlinked and
// OnSocialUnlinkSuccess links again; if the identity belongs to another account, the player
// chooses between the two accounts.
void AccountServerLogin::OnSocialLinkError(const WSResponseData& reply) {
  if (reply.e == "already_linked") {
    // This account holds another identity of the network: it gives that one up for this one.
    After(kSocialStepSeconds, [] { MVWSAPI::Instance().UnlinkSocialAccount(kSocialPlatform); });
  } else if (reply.e == "id_already_linked") {
    WSLinkedAccounts holders;
    // The reply's content comes from the server and may not parse; then both accounts stay as they
    // are.
    try {
      holders = reply.ToModel<WSLinkedAccounts>();
    } catch (const JsonError&) {
      LogWarning("account server: the accounts that hold the identity could not be read");
      return;
    }
    if (holders.accounts.empty() || !popups) return;
    // Copied, because the player's choice can come after `reply` has gone. Only the first holder
    // is offered.
    const WSLinkedAccountData holder = holders.accounts.front();
    PlayerDataManager& player = PlayerDataManager::Instance();
    AccountSelectPopup::Show(*popups, *popups, player.GetGemCount(), player.GetPlayerLevel(false),
                             holder.gem, holder.level, [holder](bool localSelected) {
                               // Staying with the local account needs no step. The other choice
                               // goes through a notification, which OnFBAccountSelected takes up.
                               if (localSelected) return;
                               NotificationCenter::Instance().PostNotification(
                                   {}, NotificationType::FBAccountSelected, holder);
                             });
  }
}

void AccountServerLogin::OnSocialUnlinkSuccess() {
  // The server has dropped the link, so the local copy must too, or OffersSocialButton would still
  // count this account as linked.
  std::erase_if(profile_.social_logins,
                [](const WSSocialAccountData& login) { return login.platform == kSocialPlatform; });
  After(kSocialStepSeconds, [this] { LinkSocialNetwork(); });
}

void AccountServerLogin::OnFBAccountSelected(const WSLinkedAccountData& account) {
  // Captures the id by value, since the delayed call runs after `account` may be gone.
  After(kSocialStepSeconds, [uid = account.uid] {
    const SocialNetworkSdk& network = SocialNetworkSdk::Instance();
    MVWSAPI::Instance().GetSocialAccountCredentials(kSocialPlatform, network.UserId(),
                                                    network.AccessToken(), uid);
  });
}

// Moves the device to the chosen account: it leaves the old channel, stores the received
// credentials and runs the whole path again with them.
void AccountServerLogin::OnSocialAccountCredentialsSuccess(
    const WSSocialAccountCredentialData& data) {
  if (socialButton) socialButton->SetActive(false);
  MVWSAPI& channel = MVWSAPI::Instance();
  channel.canHandleAppPause = true;
  // Closed before the restart, because TryToLoggingIn would otherwise log in over the connection
  // of the old account.
  channel.CloseWS(true);
  SetCredentials(data.uid, data.token);
  TryPreRegisteringOrLogin();
}

void AccountServerLogin::ResetCredentials() {
  MVHTTPAPI& client = MVHTTPAPI::Instance();
  client.ResetTry();
  // The next pre-registration has to ask again whether the server knows this device.
  isNewDevice_ = false;
  Prefs().DeleteKey(kUserIdKey);
  Prefs().DeleteKey(kUserNameKey);
  DeleteSecret(kTokenSecret);
  // The store is already empty; the client's copies go too, or the restart would find the old id
  // and log in with it.
  client.uid.clear();
  client.token.clear();
  client.userName.clear();
  client.hasCredentials = false;
  TryPreRegisteringOrLogin();
}

void AccountServerLogin::GoOnOrLocalGuest() {
  if (MVHTTPAPI::Instance().hasCredentials) return GoOn();
  ShowNoConnectionPopup();
}

// Ends the path without loading anything. It stops the watchdog, and the filled outcome makes
// later failures pass unheeded.
void AccountServerLogin::GoOn() {
  KillTweens(kWatchdogId);
  outcome_ = "go_on";
  // The social network's SDK, which going on starts, was started by the backend login that this
  // path follows; a second start would announce it twice.
}

// Shows nothing itself: it makes the player a local guest. Just the missing parts are filled in,
// so a stored id, token or name survives. The made-up id stays in the store, and the next start
// therefore tries to log in with it instead of pre-registering.
void AccountServerLogin::ShowNoConnectionPopup() {
  // Read once, so that a new guest's id, token and name carry the same number.
  const std::string now = std::to_string(GeneralHelper::GetTimeStamp());
  if (!Prefs().HasKey(kUserIdKey)) Prefs().SetString(kUserIdKey, now);
  if (ReadSecret(kTokenSecret).empty()) WriteSecret(kTokenSecret, now);
  if (!Prefs().HasKey(kUserNameKey)) Prefs().SetString(kUserNameKey, "Guest" + now);
  MVHTTPAPI& client = MVHTTPAPI::Instance();
  // Read back instead of using `now`, as the stored values may be older ones.
  client.uid = Prefs().GetString(kUserIdKey);
  client.token = ReadSecret(kTokenSecret);
  client.userName = Prefs().GetString(kUserNameKey);
  PlayerDataManager& player = PlayerDataManager::Instance();
  // The backend's account is the player's own: only a player without one takes the guest's.
  if (player.GetPlayerId().empty()) player.SetPlayerId(client.uid);
  client.hasCredentials = !client.uid.empty();
  GoOn();
  // Must follow GoOn, which has just written "go_on".
  outcome_ = "local_guest";
}

void AccountServerLogin::SetMaxValue(float value) {
  // Each call replaces the running watchdog. SetMaxValue(0.3) gives another 3 s, and
  // SetMaxValue(1) merely stops it.
  KillTweens(kWatchdogId);
  if (value >= 1) return;
  After(kWatchdogSeconds, [this] {
    KillTweens(kWatchdogId);
    MVWSAPI& channel = MVWSAPI::Instance();
    if (channel.IsConnected()) {
      channel.isActive = false;
      channel.CloseWS(true);
    }
    // Both clients stay switched off after this until LoginSceneController::TryAgain turns them on
    // again.
    MVHTTPAPI::Instance().isActive = false;
    // Closing the channel may already have ended the path through the SocketClosed observer.
    if (outcome_.empty()) GoOnOrLocalGuest();
  }).Id(kWatchdogId);
}

}  // namespace mv
