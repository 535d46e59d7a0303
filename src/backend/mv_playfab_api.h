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

  // Linking this account to the social network and the game services, and the choice between
  // two accounts when the identity already belongs to another. The other account is read, and
  // unlinked from, only through a session of its own: until a move, the game's session stays on
  // this device's account, and nothing of this device reaches the other.

  /// Both accounts as the choice shows them. The other's level is what its data says, if a whole
  /// number: each screen reads an unreadable one its own way.
  struct LinkConflict {
    int localGems = 0;
    int localLevel = 0;
    int otherGems = 0;
    std::optional<int> otherLevel;
  };
  /// How a choice ended. Every failure ends signed in as this device's account.
  enum class ConflictEnd { Stayed, Moved, Failed };
  using LoginReplyCallback = std::function<void(const api::LoginReply&)>;
  using ErrorCallback = std::function<void(const BackendError&)>;
  /// Sends the login to the other account: by the social token, or by a game-services auth code.
  using OtherAccountLogin = std::function<void(LoginReplyCallback, ErrorCallback)>;

  /// Links the social login to the signed-in account. Once the server has taken the link, its
  /// achievement is unlocked and `onLinked` hears of it; `UpdateLinkedDevice` goes out then, and
  /// its answer sets `isFBLinked` before `onDeviceUpdated` hears of it. A refused update leaves
  /// the flag as it was, and only logs. The error 1012 is a conflict.
  void LinkFacebook(const Referable& owner, std::function<void()> onLinked, ErrorCallback onError,
                    std::function<void()> onDeviceUpdated = {});
  /// Clears `isFBLinked` once the server has taken the identity off the account.
  void UnlinkFacebook(const Referable& owner, std::function<void()> onUnlinked);
  /// Offers the choice between both accounts, and says whether it could.
  using ConflictRead = std::function<bool(const LinkConflict&)>;
  /// The one entry of every conflict: signs in to the other account through `login` apart from
  /// the game's session, reads its gems, level and platform, and hands both accounts to `onRead`
  /// for the choice. The choice then goes to the calls below by `connection`; `onEnded` hears how
  /// it ended, also when the read fails or the choice cannot be offered.
  void ReadLinkConflict(SocialConnectionType connection, OtherAccountLogin login,
                        const Referable& owner, ConflictRead onRead,
                        std::function<void(ConflictEnd)> onEnded);
  /// The same for the social network, whose login is by its current access token.
  void ReadFacebookLinkConflict(const Referable& owner, ConflictRead onRead,
                                std::function<void(ConflictEnd)> onEnded);
  /// The same for the game services, whose login is by a fresh server auth code.
  void ReadGooglePlayLinkConflict(const std::string& authCode, const Referable& owner,
                                  ConflictRead onRead, std::function<void(ConflictEnd)> onEnded);
  /// The connection of the open conflict, which the choice popup answers.
  std::optional<SocialConnectionType> PendingConflict() const;
  void AskLocalOrFacebookLocalSelected();
  void AskLocalOrFacebookFacebookSelected();
  void GooglePlayChangeLinkedAccount(bool localSelected);
  void GameCenterChangeLinkedAccount(bool localSelected);
  /// Empties the level's pools as a move leaves for the start-up; the pool fills it in as it is
  /// made.
  Delegate<> releaseAllPools;

  void OnCreate() override;

 private:
  struct LoginAttempt {
    bool timeoutOrResponse = false;
    bool isLoginScene = false;
  };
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

  struct OpenConflict {
    SocialConnectionType connection = SocialConnectionType::Fb;
    /// The other account's session, used only to read it and to unlink from it.
    std::string ticket;
    /// What the other account's data names; stored only by a move.
    std::string platform;
    Handle owner;
    std::function<void(ConflictEnd)> onEnded;
    /// Tells this conflict's replies from those of conflicts that ended before it.
    int serial = 0;
  };
  /// Tells the screen that started the conflict, once.
  void EndConflict(ConflictEnd end);
  /// The conflict of `serial` is the one still open.
  bool IsConflictOpen(int serial) const;
  /// A conflict of that kind waits for its choice; a choice for another kind is none.
  bool IsConflictOf(bool socialNetwork) const;
  void UpdateLinkedDevice(bool socialLink, std::function<void()> onDone, ErrorCallback onError);
  /// Signs in again by this device's own identity rule, making the account if needed.
  void LoginBackToLocal(LoginReplyCallback callback);
  void StartLoginAfterLocalSelected();
  void FacebookLinkSuccessPlayfab();
  /// Staying after a game-services conflict: back to this device's account, then the link again
  /// by a fresh auth code.
  void RelinkGooglePlay();
  void GPRelog();
  void GooglePlaySuccessPlayfab();
  /// Makes this device play as the other account from the next start-up on.
  void MoveToRemote();

  std::optional<OpenConflict> conflict_;
  int lastConflictSerial_ = 0;
};

}  // namespace mv
