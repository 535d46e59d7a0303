// The main menu's settings, in two tabs. Settings: the profile, the sound, music and notification
// toggles (which the scene's controller keeps), the account links with a word on how the progress
// is kept, the language, help and support, rate us and about. Community: the game's pages on the
// networks and its web site. The menu's popup host builds it on its first show.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mv {

class CanvasGroup;
class Image;
class MainMenuEditProfilePopup;
class MainMenuPopupController;
class MVButton;
class PopupHost;
class Text;

class MainMenuSettingsPopup : public Component {
 public:
  static MainMenuSettingsPopup& Build(Node& layer, MainMenuPopupController& controller);

  /// How the progress is kept: with the social account, on this device until it is linked, or
  /// not at all while the server cannot be reached. Follows the language.
  void ConnectDesc();
  void UpdateConnectDesc();

  void BtnSettingsClicker();
  void BtcCommunityClicked();
  /// A mail to support, with the player's id and device filled in.
  void BtnSupportClicked();
  void CommFacebookClicked();
  void CommInstagramClicked();
  void CommYoutubeClicked();
  void CommTwitterClicked();
  void CommWebsiteClicked();
  /// The player rates the game in its store, and is not asked again.
  void RateUsClicked();

  /// The settings tab is showing, rather than the community tab.
  bool IsSettingsTabShown() const;

  /// The profile draws the saved avatar into its place here.
  void OnStart() override;
  /// The account links are grey, and the game services' one takes no tap, while the server cannot
  /// be reached, and the word on the progress says so; the name is the profile's as it stands now.
  void OnEnable() override;

  Ref<Node> settingsContainer, communityContainer;
  /// Mirrored for the community tab, which brings its tab to the front.
  Ref<Node> bgContainer;
  Ref<Text> connectDesc, textSettingsTitle, textCommunityTitle;
  Ref<MVButton> socialConnect, gameServicesConnect;
  Ref<MainMenuEditProfilePopup> mmeppRef;
  Ref<Node> profileAvatar;
  Ref<Text> profileName;

 private:
  void OpenCommunityPage(int page);
};

/// As `PopupType::SettingsPopup`, with the standard show and hide.
void RegisterSettingsPopup(PopupHost& host, MainMenuPopupController& controller);

}  // namespace mv
