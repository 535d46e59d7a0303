/*
 * Keeps the player's sign-in as `token_` for the run and as a secret between runs, and makes the
 * game-service calls that need it. `Authenticate` queues its callers in `waiting_`, tries the kept
 * secret against the server and falls back to the identity dialog; both routes end in
 * `FinishSignIn`, which answers the queue. The calls that send the token check `IsAuthenticated`
 * first and pass their errors to `ForgetLapsedSignIn`, so a sign-in the server no longer accepts
 * is dropped. Linking and unlinking stand apart: they use an auth code or nothing, not the token.
 */
#include "backend/game_services/game_services_sdk.h"

#include "backend/client/backend_client.h"
#include "backend/social/identity_dialog.h"
#include "engine/core/log.h"
#include "platform/secrets.h"
#include "server/api/errors.h"
#include "server/api/game_services.h"

namespace mv {
namespace {

bool IsSignInLapsed(const BackendError& error) {
  return error.code == api::KindOf(api::ErrorCode::kGameServicesSignInNotLive).name;
}

}  // namespace

void GameServicesSdk::Authenticate(SignInResult onResult) {
  if (IsAuthenticated()) {
    // Deferred even though the answer is known, so that a caller's callback does not run inside
    // its own call.
    Later([onResult = std::move(onResult)] { onResult(true); });
    return;
  }
  // Queued before the size check: a size of 1 means that this caller starts the sign-in, while a
  // second caller makes it 2 and only waits.
  waiting_.push_back(std::move(onResult));
  // A sign-in on its way answers every caller at once.
  if (waiting_.size() > 1) return;
  const std::string kept = ReadSecret(kKeptSignInSecret);
  if (kept.empty()) return AskForIdentity();
  ConfirmKeptSignIn(kept);
}

// Uses the achievements call as a probe and ignores what it returns. `token_` is set in the
// success handler, so `IsAuthenticated` stays false while the answer is out.
void GameServicesSdk::ConfirmKeptSignIn(const std::string& kept) {
  BackendClient::Instance().Send(
      api::kGameServicesAchievements, api::GameServicesToken{kept}, *this,
      [this, kept](const api::Achievements&) {
        token_ = kept;
        FinishSignIn(true);
      },
      [this](const BackendError& error) {
        if (IsSignInLapsed(error)) {
          LogInfo("game services: the kept sign-in has lapsed; asking again");
          // The dead secret goes before the dialog opens; the callers stay in `waiting_` and get
          // their answer from the dialog's outcome.
          SignOut();
          return AskForIdentity();
        }
        // Kept for a later try: the server could not be asked, which says nothing of the sign-in.
        LogWarning("game services: the kept sign-in could not be confirmed: {}", error.Report());
        FinishSignIn(false);
      });
}

void GameServicesSdk::AskForIdentity() {
  const SocialNetworkSdk::IdentityDialog dialog =
      identityDialog ? identityDialog : SocialNetworkSdk::IdentityDialog([](auto choose) {
        IdentityDialogLayer::Show(IdentityKind::GameServices, std::move(choose));
      });
  dialog([this](const IdentityChoice& choice, const SocialNetworkSdk::IdentityAnswer& answer) {
    // Neither an existing identity nor a new name counts as no choice: the sign-in ends as refused
    // and nothing is sent.
    if (!choice.pickId && !choice.newName) {
      FinishSignIn(false);
      return;
    }
    BackendClient::Instance().Send(
        api::kGameServicesSignIn,
        api::GameServicesSignIn{choice.pickId, choice.newName, choice.password}, *this,
        [this, answer](const api::GameServicesSession& session) {
          // Set before `FinishSignIn`, since the callers it answers may go straight on to calls
          // that check `IsAuthenticated`. If the secret cannot be written, the sign-in still holds
          // for this run.
          token_ = session.signInToken;
          if (!WriteSecret(kKeptSignInSecret, token_)) {
            LogWarning("game services: the sign-in could not be kept");
          }
          answer("");
          FinishSignIn(true);
        },
        [this, answer](const BackendError& error) {
          LogWarning("game services: sign-in failed: {}", error.Report());
          // A refused password leaves the dialog open for another try.
          if (const std::string_view refusal = SocialNetworkSdk::PasswordRefusal(error);
              !refusal.empty()) {
            // Returns without `FinishSignIn`, so `waiting_` stays filled and further
            // `Authenticate` calls join it until the dialog brings an outcome.
            return answer(refusal);
          }
          answer("");
          FinishSignIn(false);
        });
  });
}

void GameServicesSdk::FinishSignIn(bool signedIn) {
  // The queue is emptied before the callbacks run, so one that calls `Authenticate` again adds to
  // a fresh list instead of changing the one being looped over.
  for (const SignInResult& answer : std::exchange(waiting_, {})) answer(signedIn);
}

void GameServicesSdk::ForgetLapsedSignIn(const BackendError& error, const std::string& sent) {
  // A sign-in made since the call left is not the one that lapsed.
  if (!IsSignInLapsed(error) || token_.empty() || token_ != sent) return;
  LogInfo("game services: the sign-in has lapsed; the next one asks again");
  SignOut();
}

// Both copies must go: with the secret left behind, the next `Authenticate` would try the same
// token again.
void GameServicesSdk::SignOut() {
  token_.clear();
  DeleteSecret(kKeptSignInSecret);
}

void GameServicesSdk::RequestServerAuthCode(
    const Referable& owner, std::function<void(std::optional<std::string> code)> done) {
  // The reply is the services' own business too (a lapsed sign-in), so it is theirs to take;
  // the caller hears of it only while it lives.
  auto answer = [caller = owner.GetHandle(),
                 done = std::move(done)](std::optional<std::string> code) {
    if (caller.IsAlive()) done(std::move(code));
  };
  if (!IsAuthenticated()) {
    Later([answer] { answer(std::nullopt); });
    return;
  }
  BackendClient::Instance().Send(
      api::kGameServicesAuthCode, api::GameServicesToken{token_}, *this,
      [answer](const api::ServerAuthCode& reply) { answer(reply.serverAuthCode); },
      [this, answer, sent = token_](const BackendError& error) {
        LogWarning("game services: no auth code: {}", error.Report());
        // Before the answer, so that a caller who reacts by signing in again is not told it still
        // is.
        ForgetLapsedSignIn(error, sent);
        answer(std::nullopt);
      });
}

// Takes no owner, unlike `RequestServerAuthCode`, so whatever `done` captures has to stay valid
// until the reply. An empty map means that no achievements were listed; nothing at all means
// signed out or failed.
void GameServicesSdk::LoadAchievements(
    std::function<void(std::optional<std::map<std::string, bool>> achievements)> done) {
  if (!IsAuthenticated()) {
    Later([done = std::move(done)] { done(std::nullopt); });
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
      [this, done, sent = token_](const BackendError& error) {
        LogWarning("game services: achievements not read: {}", error.Report());
        ForgetLapsedSignIn(error, sent);
        done(std::nullopt);
      });
}

void GameServicesSdk::ReportProgress(const std::string& id, double progress) {
  // Partial progress is dropped: 99.5 sends nothing, 100 sends the unlock.
  if (!IsAuthenticated() || progress < 100) return;
  // Counted before the send, so failed reports are included.
  ++reported[id];
  BackendClient::Instance().Send(
      api::kGameServicesUnlock, api::AchievementUnlock{token_, id}, *this,
      [](const api::AchievementUnlocked&) {},
      [this, id, sent = token_](const BackendError& error) {
        LogWarning("game services: {} not reported: {}", id, error.Report());
        ForgetLapsedSignIn(error, sent);
      });
}

// Needs no game-services sign-in here, as the code stands for the identity. The call is bound to
// `owner`, not to this object.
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
