// The game's side of the server's own game services, of the Android kind: a sign-in that asks the
// player to pick or make an identity once, in the same dialog as the social network's, and is
// silent after (the sign-in token is kept as a secret of the data folder); server auth codes for
// the backend's link and login, a fresh one for each use; and the identity's achievements.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/social/social_network_sdk.h"
#include "foundation/singleton.h"

namespace mv {

struct BackendError;

class GameServicesSdk : public Singleton<GameServicesSdk> {
 public:
  /// The secret under which the sign-in is kept.
  static constexpr std::string_view kKeptSignInSecret = "game_services_sign_in";

  using SignInResult = std::function<void(bool signedIn)>;

  /// Signed in during this run; a kept sign-in counts once the server has confirmed it.
  bool IsAuthenticated() const { return !token_.empty(); }
  /// Silent when the server confirms the kept sign-in; else, or once it has lapsed, the player
  /// chooses an identity. A kept sign-in that cannot be confirmed for want of the server answers
  /// false and stays kept. Answers on a later tick.
  void Authenticate(SignInResult onResult);
  /// Forgets the kept sign-in, so that the next one asks again. A lapsed sign-in answered by any
  /// call below does the same.
  void SignOut();
  /// A fresh single-use code; nothing when signed out or refused. Answers on a later tick, and
  /// only while `owner` lives.
  void RequestServerAuthCode(const Referable& owner,
                             std::function<void(std::optional<std::string> code)> done);
  /// Which achievements the identity holds, by id; nothing when signed out or refused.
  void LoadAchievements(
      std::function<void(std::optional<std::map<std::string, bool>> achievements)> done);
  /// Reports the achievement done; the server keeps it once.
  void ReportProgress(const std::string& id, double progress);

  /// Links the code's identity to the signed-in backend account; the error "LinkedToOtherAccount"
  /// (the game's 1012) says that another account holds it.
  void LinkAccount(const std::string& code, const Referable& owner, std::function<void()> onLinked,
                   std::function<void(const BackendError&)> onError);
  void UnlinkAccount(const Referable& owner, std::function<void()> onUnlinked,
                     std::function<void(const BackendError&)> onError);

  /// The dialog that asks for an identity: the game's own unless a test answers in its place.
  SocialNetworkSdk::IdentityDialog identityDialog;
  /// How often this run has reported each achievement, for the tools that watch the game.
  std::map<std::string, int> reported;

 private:
  void ConfirmKeptSignIn(const std::string& kept);
  void AskForIdentity();
  void FinishSignIn(bool signedIn);
  void ForgetLapsedSignIn(const BackendError& error, const std::string& sent);

  std::string token_;
  /// The callers of the sign-in on its way.
  std::vector<SignInResult> waiting_;
};

}  // namespace mv
