// The game's side of the server's own social network, shaped as the calls the game makes of a
// social network: initialise, log in with read permissions, log out, the current access token,
// and graph queries whose replies are a dictionary, or a picture for picture paths. A login asks
// the player to pick an identity and type its password, or to make one; the kept login outlives
// the run as one of the player's secrets, never in the preference store.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/singleton.h"

namespace mv {

class HttpCall;
struct BackendError;
struct HttpResponse;

/// What the player chose in the identity dialog: an identity of the server's, or a new one by
/// name, with the password typed for it. Neither means the player closed the dialog.
struct IdentityChoice {
  std::optional<std::string> pickId;
  std::optional<std::string> newName;
  /// Never logged, kept or shown.
  std::string password;
};

/// A graph reply: the dictionary as JSON text, or for a picture path the picture's bytes.
struct GraphResult {
  bool isSuccess = false;
  std::string error;
  std::string json;
  std::string picture;
};

class SocialNetworkSdk : public Singleton<SocialNetworkSdk> {
 public:
  /// The name of the kept login among the player's secrets.
  static constexpr std::string_view kKeptLoginFile = "social_login.json";

  using LoginResult = std::function<void(bool loggedIn)>;
  /// Tells the dialog how its choice went: an empty key closes it, a text's key is a refusal
  /// that it shows while it stays for another try.
  using IdentityAnswer = std::function<void(std::string_view refusalKey)>;
  /// The text key that tells the player why a typed password was refused, or empty when `error`
  /// refused something else.
  static std::string_view PasswordRefusal(const BackendError& error);
  /// Shows the identity dialog; `choose` hears each choice, and a close once, which needs no
  /// answer.
  using IdentityDialog = std::function<void(
      std::function<void(const IdentityChoice&, const IdentityAnswer& answer)> choose)>;

  /// Completes on a later tick, as an outside network's would; reads the kept login.
  void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame);
  bool IsInitialized() const { return initialized_; }
  void ActivateApp();
  void LogInWithReadPermissions(std::vector<std::string> permissions, LoginResult onResult);
  bool IsLoggedIn() const { return !accessToken_.empty(); }
  void LogOut();
  /// Empty while logged out. Never logged, and sent only to the server that issued it.
  const std::string& AccessToken() const { return accessToken_; }
  const std::string& UserId() const { return userId_; }
  /// A path such as "me/?fields=id,name" or "me/picture?type=square&height=128&width=128".
  void Graph(std::string path, const Referable& owner,
             std::function<void(const GraphResult&)> done);

  /// Fetches a picture of the network's by its link; pictures need no token.
  void DownloadPicture(const std::string& url, const Referable& owner,
                       std::function<void(const HttpResponse&)> done);

  /// The dialog that asks for an identity: the game's own unless a test answers in its place.
  IdentityDialog identityDialog;

  void Update() override;

 private:
  struct Download {
    std::shared_ptr<HttpCall> call;
    Handle owner;
    std::function<void(const HttpResponse&)> done;
  };

  void LoggedIn(std::string userId, std::string accessToken);
  /// Here and in the kept file, without a word to the server.
  void ForgetLogin();
  void ReadKeptLogin();
  void WriteKeptLogin() const;

  bool initialized_ = false;
  std::string userId_;
  std::string accessToken_;
  std::vector<Download> downloads_;
};

}  // namespace mv
