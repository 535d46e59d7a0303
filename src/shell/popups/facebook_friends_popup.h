// The menu's friends popup: the friends not asked for a life today, each ticked, and a button
// that asks the ticked ones through one trade and remembers them for the rest of the day.
#pragma once

#include <string>
#include <vector>

#include "backend/social/friends_asked_today.h"
#include "engine/scene/node.h"

namespace mv {

class Image;
class PopupHost;
class Text;
class Toggle;

/// One friend of the popup.
class FacebookFriendListOneFriendPrefab : public Component {
 public:
  Ref<Image> profPic;
  Ref<Text> userName;
  Ref<Toggle> toggle;
  std::string userID;
  bool isChecked = true;

  void ToggleClicked();
};

class FacebookFriendsPopup : public Component {
 public:
  /// As the last child of `layer`; `close` hides it.
  static FacebookFriendsPopup& Build(Node& layer, std::function<void()> close);

  void OnStart() override;
  void AskButtonPressed();
  void Save() const { asked_.Save(); }

  Ref<Node> friendListContainer;
  Ref<Text> allAskedNote;
  std::vector<Ref<Node>> friendsListObject;
  const FacebookFriends24Hours& askedFriends() const { return asked_.askedFriends; }

 private:
  FriendsAskedToday asked_;
};

/// Registers it with `host`: no sound, and no click blocker as it goes.
void RegisterFacebookFriendsPopup(PopupHost& host);

}  // namespace mv
