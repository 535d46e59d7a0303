// The settings' social-network button: grey while offline or where the network is not offered,
// green while linked and blue while not. A tap links, or unlinks by logging out; a conflict with
// another account opens the choice between the two, and a result banner tells how a link went.
#pragma once

#include "engine/scene/node.h"

namespace mv {

class LoadingPopup;
class MainMenuPopupController;
class MainMenuSettingsPopup;
class MVButton;

class MainMenuSettingsFacebookConnect : public Component {
 public:
  /// The waits of the reaction to a login, in unscaled seconds.
  static constexpr float kLinkDelay = 0.04f;
  static constexpr float kClickedResetDelay = 0.1f;
  static constexpr float kUnlinkLoadingSeconds = 3;

  void OnEnable() override;
  void OnDisable() override;

  void BtnConnectClicked();
  void LoggedIn(bool loginStands);
  void OpenFacebookLoginResultPanel(bool isSuccess);
  void ChangedButtonToConnected();
  void ChangeButtonToConnect();

  Ref<MVButton> button;
  Ref<MainMenuPopupController> mmpcRef;
  Ref<MainMenuSettingsPopup> settingsRef;
  int currentGemForAccountLinking = 0, currentLevelForAccountLinking = 0;
  int otherAccountGem = 0, otherAccountLevel = 0;

 private:
  void SetButton();
  void ShowLoading();
  void CloseLoading();
  void FacebookLinkSuccessPlayfab();
  void LinkedDeviceUpdated();
  void FacebookLinkErrorPlayfab(int code);
  void AccountChoiceEnded(int end);

  bool _fbLoginBtnClicked = false;
  Ref<LoadingPopup> loading_;
};

}  // namespace mv
