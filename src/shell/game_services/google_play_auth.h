// The link of the backend account to the game services, started by the settings' button: sign in,
// link by a fresh server auth code, unlink, and the conflict when another account holds the
// identity. A component of the scene controller; the button it refreshes is the one it was given.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace mv {

class GcGpConnectButton;
class LoadingPopup;
class PopupHost;
struct BackendError;

class SocialAuth : public Component {
 public:
  enum class ConnectionType { Facebook = 0, GameCenter = 1, GooglePlay = 2 };

  /// Which link's conflict the account choice answers; kept for the run.
  static ConnectionType CurrentSocialConnection;

  /// Unscaled seconds: the wait before the link, before the popup closes, and its own closing.
  static constexpr float kLinkDelay = 1;
  static constexpr float kCloseDelay = 2;
  static constexpr float kPopupLifetime = 5;

  int LocalGemAmount = 0;
  int LocalLevel = 0;
  /// The last server auth code asked for. Never logged.
  std::string AuthId;
  /// Refreshed whenever a link state changes; may be gone.
  Ref<GcGpConnectButton> button;
  /// Where the loading popup shows, over everything else in it.
  Ref<Node> canvas;
  /// Where the account choice and the failure panel of a conflict show.
  Ref<PopupHost> host;

  void SocialAuthenticate(std::function<void(bool)> done);
  void ActivateLoadingPopup();
  void AccountLinkSuccess();

 protected:
  void CloseLoadingPopup();
  void CloseLoadingPopupLater();
  void RefreshButton();

  /// Reads the other account that holds the identity and offers the choice between the two.
  void OpenAccountChoice();

  int _remoteGemAmount = 0;
  int _remoteLevel = 0;
  Ref<LoadingPopup> loadingPopup_;
};

/// The one sign-in component, on every platform: the game services have identities of the Android
/// kind only, so there is no iOS kind to sign in to, and what the game keeps of that kind
/// (`ConnectionType::GameCenter`, `isGcLinked`) is served by this one too.
class GooglePlayAuth : public SocialAuth {
 public:
  void OnCreate() override { GooglePlayInit(); }

  void GooglePlayInit();
  void ButtonClicked();
  void LinkSocialAccount(bool success);
  void LinkDelayed();
  void AccountLinkFail(const BackendError& error);
  void UnlinkSocialAccount();
  void LoginUsingGoogle(const std::string& auth);
};

}  // namespace mv
