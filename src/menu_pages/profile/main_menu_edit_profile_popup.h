// The player's profile: a name and a picture, which the server hears of as they change. The
// edit-profile popup opens over the settings; it shows the name, with a pencil that opens the
// enter-your-name popup over it, and a picture for each hero cat the player owns, of which the
// chosen one is kept once saved. The settings popup shows the saved picture (`SetSettings`).
//
// A name equal to the installation's cheat word switches developer mode on, and any other name
// switches it off.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace mv {

class CheatsMainMenu;
class MainMenuEditProfileProfilePicPrefab;
class MainMenuPopupController;
class PopupHost;
class Text;
class TextField;

/// The longest name, in characters as the player sees them.
inline constexpr int kProfileNameLimit = 14;
/// What an empty name becomes.
inline constexpr std::string_view kDefaultProfileName = "Hero";
/// Where the settings popup wants the saved picture, unless it says so itself.
inline constexpr std::string_view kSettingsAvatarNode = "ProfileAvatar";

class MainMenuEditProfilePopup : public Component {
 public:
  /// As the last child of `layer`, switched off.
  static MainMenuEditProfilePopup& Build(Node& layer, MainMenuPopupController& controller);
  /// The enter-your-name popup, as the last child of `layer`, bound to `profile`.
  static Node& BuildEnterYourName(Node& layer, MainMenuEditProfilePopup& profile);

  /// Draws the saved picture in the settings popup: under `settingsAvatar` if given, and it is
  /// kept for the next time; else under the node kept, or the scene's "ProfileAvatar".
  void SetSettings(Node* settingsAvatar = nullptr);
  void InitAvatars(int picID);
  void InitName();
  void OnAvatarSelected(int index);
  /// The pencil: the name goes into the field, and the enter-your-name popup opens.
  void ChangeProfileNameClicked();
  /// As the field's editing ends. An empty name changes nothing.
  void OnProfileNameChange(std::string typed);
  void SaveProfilePic();

  void OnEnable() override;

  Ref<TextField> nameIF;
  Ref<Text> textUserName;
  /// The name in the enter-your-name popup: the field's own text.
  Ref<Text> textUserNameEditName;
  Ref<MainMenuPopupController> mmpcRef;
  Ref<CheatsMainMenu> cmmRef;
  std::vector<Ref<MainMenuEditProfileProfilePicPrefab>> avatars;
  Ref<Node> selectedAvatarTransform;
  Ref<Node> settingsPopupAvatarTransform;
  /// The name in the settings popup, which stays open under this one while the name changes.
  Ref<Text> settingsPopupName;

 private:
  /// Puts the picture of `index` under `holder`, in place of what was there, without its ring.
  static void PlaceCopy(Node& holder, int index);

  int picID_ = 0;
  int tempID_ = 0;
};

/// Registers both popups with the menu's host, as popups that open over the settings.
void RegisterEditProfilePopup(PopupHost& host, MainMenuPopupController& controller);
void RegisterEnterYourNamePopup(PopupHost& host, MainMenuPopupController& controller);

}  // namespace mv
