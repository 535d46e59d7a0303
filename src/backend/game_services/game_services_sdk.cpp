#include "backend/game_services/game_services_sdk.h"

#include "backend/client/backend_client.h"
#include "backend/social/identity_dialog.h"
#include "engine/core/log.h"
#include "platform/secrets.h"
#include "server/api/errors.h"
#include "server/api/game_services.h"

namespace mv {

void GameServicesSdk::Authenticate(SignInResult onResult) {
  if (token_.empty()) token_ = ReadSecret(kKeptSignInSecret);
  if (IsAuthenticated()) {
    After(0, [onResult = std::move(onResult)] { onResult(true); });
    return;
  }
  const SocialNetworkSdk::IdentityDialog dialog =
      identityDialog ? identityDialog : SocialNetworkSdk::IdentityDialog([](auto choose) {
        IdentityDialogLayer::Show(IdentityKind::GameServices, std::move(choose));
      });
  dialog([this, onResult = std::move(onResult)](const IdentityChoice& choice,
                                                const SocialNetworkSdk::IdentityAnswer& answer) {
    if (!choice.pickId && !choice.newName) {
      onResult(false);
      return;
    }
    BackendClient::Instance().Send(
        api::kGameServicesSignIn,
        api::GameServicesSignIn{choice.pickId, choice.newName, choice.password}, *this,
        [this, onResult, answer](const api::GameServicesSession& session) {
          token_ = session.signInToken;
          if (!WriteSecret(kKeptSignInSecret, token_)) {
            LogWarning("game services: the sign-in could not be kept");
          }
          answer("");
          onResult(true);
        },
        [onResult, answer](const BackendError& error) {
          LogWarning("game services: sign-in failed: {}", error.Report());
          // A refused password leaves the dialog open for another try.
          if (const std::string_view refusal = SocialNetworkSdk::PasswordRefusal(error);
              !refusal.empty()) {
            return answer(refusal);
          }
          answer("");
          onResult(false);
        });
  });
}

void GameServicesSdk::SignOut() {
  token_.clear();
  DeleteSecret(kKeptSignInSecret);
}

void GameServicesSdk::RequestServerAuthCode(
    std::function<void(std::optional<std::string> code)> done) {
  if (!IsAuthenticated()) {
    After(0, [done = std::move(done)] { done(std::nullopt); });
    return;
  }
  BackendClient::Instance().Send(
      api::kGameServicesAuthCode, api::GameServicesToken{token_}, *this,
      [done](const api::ServerAuthCode& reply) { done(reply.serverAuthCode); },
      [this, done](const BackendError& error) {
        LogWarning("game services: no auth code: {}", error.Report());
        // A token the server no longer knows is no sign-in: the next one asks again.
        if (error.code == api::KindOf(api::ErrorCode::kGameServicesSignInNotLive).name) SignOut();
        done(std::nullopt);
      });
}

void GameServicesSdk::LoadAchievements(
    std::function<void(std::optional<std::map<std::string, bool>> achievements)> done) {
  if (!IsAuthenticated()) {
    After(0, [done = std::move(done)] { done(std::nullopt); });
    return;
  }
  BackendClient::Instance().Send(
      api::kGameServicesAchievements, api::GameServicesToken{token_}, *this,
      [done](const api::Achievements& reply) {
        std::map<std::string, bool> states;
        for (const api::AchievementState& state : reply.achievements) {
          states[state.id] = state.completed;
        }
        done(std::move(states));
      },
      [done](const BackendError& error) {
        LogWarning("game services: achievements not read: {}", error.Report());
        done(std::nullopt);
      });
}

void GameServicesSdk::ReportProgress(const std::string& id, double progress) {
  if (!IsAuthenticated() || progress < 100) return;
  BackendClient::Instance().Send(
      api::kGameServicesUnlock, api::AchievementUnlock{token_, id}, *this,
      [](const api::AchievementUnlocked&) {},
      [id](const BackendError& error) {
        LogWarning("game services: {} not reported: {}", id, error.Report());
      });
}

void GameServicesSdk::LinkAccount(const std::string& code, const Referable& owner,
                                  std::function<void()> onLinked,
                                  std::function<void(const BackendError&)> onError) {
  BackendClient::Instance().Send(
      api::kLinkGameServices, api::AuthCodeUse{code}, owner,
      [onLinked = std::move(onLinked)](const api::Empty&) { onLinked(); }, std::move(onError));
}

void GameServicesSdk::UnlinkAccount(const Referable& owner, std::function<void()> onUnlinked,
                                    std::function<void(const BackendError&)> onError) {
  BackendClient::Instance().Send(
      api::kUnlinkGameServices, api::Empty{}, owner,
      [onUnlinked = std::move(onUnlinked)](const api::Empty&) { onUnlinked(); },
      std::move(onError));
}

}  // namespace mv
