// The start-up's path to the own account server, run after the backend login when the
// developers' setting asks for it: it pre-registers the device, registers or recovers the
// account, signs in over the channel of commands, sends the waiting transaction log and reads the
// profile. Every failure ends in one of two outcomes, going on with the stored credentials or as
// a local guest; the game itself never waits for this path.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "foundation/records/account.h"
#include "foundation/singleton.h"

namespace mv {

class PopupHost;
struct CheckDeviceResponse;
struct CredentialData;
struct RegisterResponse;
struct WSLinkedAccountData;
struct WSLoginData;
struct WSResponseData;
struct WSSocialAccountCredentialData;

class AccountServerLogin : public Singleton<AccountServerLogin> {
 public:
  /// The preference keys. The token is kept as a secret of its own, never among them.
  static constexpr std::string_view kUserIdKey = "user_id";
  static constexpr std::string_view kUserNameKey = "user_name";
  static constexpr std::string_view kTimestampKey = "timestamp";
  static constexpr std::string_view kTokenSecret = "account_server_token";

  void TryPreRegisteringOrLogin();
  /// Forgets the credentials and starts over.
  void ResetCredentials();
  /// Below 1, gives the path 3 s before it is closed and the game goes on without it.
  void SetMaxValue(float value);
  /// Links the social network's signed-in identity to this account.
  void LinkSocialNetwork();
  /// Whether the start-up's social button is offered: the profile holds no link of the network,
  /// the channel is open and the level is above 1.
  bool OffersSocialButton() const;

  /// The start-up's social button, which this path shows and hides while it runs, and the host
  /// of the choice between this account and the one that holds the identity. Either may be gone.
  Ref<Node> socialButton;
  Ref<PopupHost> popups;

  /// How the path ended: "" while it runs, "go_on" or "local_guest".
  const std::string& Outcome() const { return outcome_; }
  /// The last profile that the server sent.
  const WSProfileData& Profile() const { return profile_; }

 private:
  void RegisterObservers();
  void TryToLoggingIn();
  void SetCredentials(const std::string& uid, const std::string& token);
  void OnPreRegisterSuccess(const CredentialData& data);
  void OnPreRegisterError(const std::string& error);
  void OnCheckDeviceSuccess(const CheckDeviceResponse& reply);
  void OnCheckDeviceError(const std::string& error);
  void OnRegisterSuccess(const RegisterResponse& reply);
  void OnRegisterError(const std::string& error);
  void OnLoginSuccess(const WSLoginData& data);
  void OnLoginError(const WSResponseData& reply);
  void OnProfileSuccess(const WSProfileData& profile);
  void OnFBInitialized();
  void OnSocialLinkError(const WSResponseData& reply);
  void OnSocialUnlinkSuccess();
  void OnFBAccountSelected(const WSLinkedAccountData& account);
  void OnSocialAccountCredentialsSuccess(const WSSocialAccountCredentialData& data);
  void GoOnOrLocalGuest();
  void GoOn();
  void ShowNoConnectionPopup();

  bool isNewDevice_ = false;
  bool observing_ = false;
  std::string outcome_;
  WSProfileData profile_;
};

}  // namespace mv
