/*
 * Plays the part of a social network's SDK on top of the game's own server. A login sends the
 * dialog's choice to the server and keeps the returned user id and token both in memory and in a
 * secret file, which `Init` reads so that the login outlasts a restart. `Graph` turns a picture
 * path into a plain HTTP download that `Update` completes, and sends other paths to the server
 * together with the token. `ForgetLogin` clears memory and file together, after a logout or when
 * the server no longer accepts the token.
 */
#include "backend/social/social_network_sdk.h"

#include <nlohmann/json.hpp>

#include "backend/client/backend_client.h"
#include "backend/social/identity_dialog.h"
#include "engine/core/log.h"
#include "platform/network.h"
#include "platform/platform.h"
#include "platform/secrets.h"
#include "server/api/errors.h"
#include "server/api/social.h"

namespace mv {
namespace {

/// "me/picture?..." asks for the picture of the token's identity.
bool IsPicturePath(std::string_view path) {
  while (path.starts_with('/')) path.remove_prefix(1);
  // Leading slashes are gone by now, so "/me/picture?type=square" matches just as
  // "me/picture?type=square" does, while "me/?fields=id" does not.
  return path.starts_with("me/picture");
}

}  // namespace

void SocialNetworkSdk::Init(std::function<void()> onInitComplete,
                            std::function<void(bool)> /*onHideGame*/) {
  // The dialog is drawn by the game itself, and stops the game's clock on its own, so the
  // hide-game step has nothing to do.
  if (!initialized_) ReadKeptLogin();
  // The flag is set at once although the callback runs on a later tick. A repeated `Init` skips
  // reading the kept login but still calls back.
  initialized_ = true;
  // An outside network answers on a later tick; so does this one.
  After(0, [onInitComplete = std::move(onInitComplete)] {
    if (onInitComplete) onInitComplete();
  });
}

void SocialNetworkSdk::ActivateApp() { LogDebug("social network: app activated"); }

void SocialNetworkSdk::LogInWithReadPermissions(std::vector<std::string> permissions,
                                                LoginResult onResult) {
  // A function set in `identityDialog` takes the place of the game's own dialog.
  const IdentityDialog dialog = identityDialog ? identityDialog : IdentityDialog([](auto choose) {
    IdentityDialogLayer::Show(IdentityKind::SocialNetwork, std::move(choose));
  });
  // This callback can run several times in one login, once for each try after a refused password.
  // The permissions and `onResult` are therefore copied into each request and not moved out.
  dialog([this, permissions = std::move(permissions), onResult = std::move(onResult)](
             const IdentityChoice& choice, const IdentityAnswer& answer) {
    // An empty choice means that the dialog was closed. It has already gone, so no answer is given
    // and just the login's caller is told.
    if (!choice.pickId && !choice.newName) {
      onResult(false);
      return;
    }
    api::SocialLogin login{.id = choice.pickId,
                           .name = choice.newName,
                           .permissions = permissions,
                           .password = choice.password};
    login.ppId = ThePlatform().preferences.GetInt("editProfileAvatarIndex", 0);
    BackendClient::Instance().Send(
        api::kSocialLogin, login, *this,
        [this, onResult, answer](const api::SocialSession& session) {
          // The order matters: the token is stored first because the caller checks `IsLoggedIn()`
          // in `onResult`, and the dialog is answered next, so it has closed and the clock runs
          // again before the caller goes on.
          LoggedIn(session.userId, session.accessToken);
          answer("");
          onResult(true);
        },
        [onResult, answer](const BackendError& error) {
          LogWarning("social network: login failed: {}", error.Report());
          // A refused password leaves the dialog open for another try; the login is not over.
          if (const std::string_view refusal = PasswordRefusal(error); !refusal.empty()) {
            return answer(refusal);
          }
          answer("");
          onResult(false);
        });
  });
}

// Turns two server errors into label keys for the dialog. Other errors give an empty text, which
// the login takes as final: the dialog closes and the caller hears `false`.
std::string_view SocialNetworkSdk::PasswordRefusal(const BackendError& error) {
  if (error.code == api::KindOf(api::ErrorCode::kWrongPassword).name) {
    return "socialLoginWrongPassword";
  }
  if (error.code == api::KindOf(api::ErrorCode::kTryAgainSoon).name) {
    return "socialLoginTryAgainSoon";
  }
  return {};
}

void SocialNetworkSdk::LogOut() {
  // The request is built while the token is still there. The login is then forgotten without
  // waiting for the reply, so the player is logged out locally even if the server is not reached.
  if (!accessToken_.empty()) {
    BackendClient::Instance().Send(api::kSocialLogout, api::SocialToken{accessToken_}, *this,
                                   [](const api::Empty&) {});
  }
  ForgetLogin();
}

void SocialNetworkSdk::ForgetLogin() {
  userId_.clear();
  accessToken_.clear();
  DeleteSecret(kKeptLoginFile);
}

void SocialNetworkSdk::Graph(std::string path, const Referable& owner,
                             std::function<void(const GraphResult&)> done) {
  const Handle caller = owner.GetHandle();
  if (!IsLoggedIn()) {
    // The failure is reported on a later tick, so `done` does not run inside the call to `Graph`.
    // The caller may be gone by then, hence the check of its handle.
    After(0, [caller, done = std::move(done)] {
      if (caller.IsAlive()) done({.error = "not logged in to the social network"});
    });
    return;
  }
  if (IsPicturePath(path)) {
    // The requested path is not passed on: the address is put together from the logged-in user's
    // id and the server's own picture path.
    const std::string url = ThePlatform().settings.serverUrl + std::string(api::kSocialPictures) +
                            userId_ + std::string(api::kPicturePath);
    DownloadPicture(url, owner, [done = std::move(done)](const HttpResponse& response) {
      if (!response.IsSuccess()) {
        // When the response carries no error text of its own, its body serves as the reason.
        done({.error = response.error.empty() ? response.body : response.error});
        return;
      }
      done({.isSuccess = true, .picture = response.body});
    });
    return;
  }
  BackendClient::Instance().Send(
      api::kSocialGraph, api::GraphQuery{accessToken_, std::move(path)}, owner,
      [done](const api::GraphReply& reply) { done({.isSuccess = true, .json = reply.data.text}); },
      [this, token = accessToken_, done](const BackendError& error) {
        // A kept login that lapsed, or ended elsewhere, is no login: the player logs in anew.
        if (error.code == api::KindOf(api::ErrorCode::kSocialTokenNotLive).name &&
            token == accessToken_) {
          // `token` is the one this query was sent with. If the player has logged in anew since
          // then, it differs from `accessToken_`, and a late error about the old token must not
          // wipe out the new login.
          ForgetLogin();
        }
        done({.error = error.Report()});
      });
}

void SocialNetworkSdk::DownloadPicture(const std::string& url, const Referable& owner,
                                       std::function<void(const HttpResponse&)> done) {
  // The request starts here and then waits in `downloads_` until `Update` finds it done. Just the
  // owner's handle is kept, so a download does not hold on to its caller.
  downloads_.push_back({ThePlatform().network->Send({.method = "GET", .url = url}),
                        owner.GetHandle(), std::move(done)});
}

void SocialNetworkSdk::Update() {
  // Finished ones are taken out first: a callback may start another download.
  std::vector<Download> finished;
  std::erase_if(downloads_, [&](Download& download) {
    if (!download.call->IsDone()) return false;
    finished.push_back(std::move(download));
    return true;
  });
  for (const Download& download : finished) {
    // An owner can vanish while its download runs, or through an earlier callback in this same
    // loop, so it is checked right before its own call.
    if (download.owner.IsAlive()) download.done(download.call->Response());
  }
}

void SocialNetworkSdk::LoggedIn(std::string userId, std::string accessToken) {
  userId_ = std::move(userId);
  accessToken_ = std::move(accessToken);
  WriteKeptLogin();
}

void SocialNetworkSdk::ReadKeptLogin() {
  const std::string text = ReadSecret(kKeptLoginFile);
  // An empty text is taken to mean that no login was kept, which is the ordinary case and deserves
  // no warning.
  if (text.empty()) return;
  const nlohmann::json kept = nlohmann::json::parse(text, nullptr, false);
  // Parsing does not throw, so broken text shows up here as something that is not an object. Both
  // values must be strings before either is stored, so the id and the token are set together or
  // not at all.
  if (!kept.is_object() || !kept.value("userId", nlohmann::json()).is_string() ||
      !kept.value("accessToken", nlohmann::json()).is_string()) {
    LogWarning("social network: the kept login does not read; logged out");
    return;
  }
  userId_ = kept["userId"].get<std::string>();
  accessToken_ = kept["accessToken"].get<std::string>();
}

void SocialNetworkSdk::WriteKeptLogin() const {
  const std::string text =
      nlohmann::json{{"userId", userId_}, {"accessToken", accessToken_}}.dump();
  // A failed write does not undo the login: the token stays in memory and works for the rest of
  // this run.
  if (!WriteSecret(kKeptLoginFile, text)) LogWarning("social network: the login could not be kept");
}

}  // namespace mv
