// The login to the game server, and the calls that every screen makes through it: functions,
// currencies, the server's clock and the links to content files.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend/client/backend_error.h"
#include "engine/core/signal.h"
#include "foundation/singleton.h"
#include "foundation/time/date_time.h"

namespace mv {

namespace api {
struct LoginReply;
}

/// Compares dotted versions of two to four whole numbers part by part, so "1.9" < "1.10", and a
/// version with fewer parts is lower than the same with more: "1.2" < "1.2.0". Nothing when
/// either is not such a version.
std::optional<int> CompareVersions(std::string_view a, std::string_view b);

class MVPlayfabAPI : public Singleton<MVPlayfabAPI> {
 public:
  enum class SocialConnectionType { Fb = 0, Gc = 1, Gp = 2 };

  static constexpr std::string_view kLinkedDeviceIdKey = "Playfab_Linked_Device_ID";
  static constexpr std::string_view kLinkedDevicePlatformKey = "Playfab_Linked_Device_Platform";
  static constexpr std::string_view kUserIdKey = "playfab_user_id";
  /// The start-up login's timer, in unscaled seconds.
  static constexpr float kPlayfabLoginTimeout = 11;

  /// Joined to the device id to make the custom id of a desktop.
  std::string gg;
  /// The server's time of the previous login, from the latest silent one.
  std::optional<DateTime> lastLogin;
  /// Shows that this version is too old to play online; the start-up step sets it.
  Delegate<> updateRequiredPopup;

  bool IsClientLoggedIn() const;
  /// The timed login of the start-up scene, or of a flush that found no login.
  void StartLogin(bool isLoginScene);
  /// A silent login, unless the client is signed in already; then nothing is posted.
  void JustLogin(bool createAccountBool);
  /// The same, for a caller that waits for the outcome: one already signed in hears true at once,
  /// on a later tick, and nothing is posted for it.
  void JustLogin(bool createAccountBool, const Referable& owner,
                 std::function<void(bool signedIn)> onOutcome);
  bool IsLoggedIn(SocialConnectionType connectionType) const;
  void CheckPlayfabContentData();
  void SpawnUpdateRequiredPopup() { updateRequiredPopup(); }
  void GetPlayfabAccountInfo();

  /// Runs the latest revision of a function on the server. The outcome is only logged.
  void ExecuteCloudScript(std::string_view function, std::string_view jsonParameters);
  void AddUserVirtualCurrency(std::string_view currency, int amount);
  /// Calls back with UTC, if an answer comes while `owner` lives.
  void GetTime(const Referable& owner, std::function<void(DateTime)> onTime);
  /// A short-lived link to a file of the content storage, by its key. One of the two calls back,
  /// on a later tick, while `owner` lives.
  void GetContentDownloadUrl(const std::string& key, std::optional<bool> throughCdn,
                             const Referable& owner,
                             std::function<void(const std::string& url)> onSuccess,
                             std::function<void(const BackendError&)> onError);

  void OnCreate() override;

 private:
  struct LoginAttempt {
    bool timeoutOrResponse = false;
    bool isLoginScene = false;
  };
  using LoginReplyCallback = std::function<void(const api::LoginReply&)>;

  /// By the stored linked account or this device, and its platform.
  void SendLogin(bool createAccount, LoginReplyCallback onSuccess,
                 std::function<void(const BackendError&)> onError);
  void StartLoginFailed(LoginAttempt& attempt, const BackendError& error);
  void StartLoginSucceeded(LoginAttempt& attempt, const api::LoginReply& reply);
  void JustLoginSucceeded(const api::LoginReply& reply);
  /// What every login does once the server has let the player in.
  void SignedIn(const api::LoginReply& reply);
  /// The server lost the session: sign in again without telling anyone.
  void LoginAgain();
};

}  // namespace mv
