// The menu's friends popup: the friends not asked for a life today, each ticked, and a button
// that asks the ticked ones through one trade and remembers them for the rest of the day. Each
// showing lists them afresh, and so does a friends list that arrives while it is up; with nobody
// to list, a note says why.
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

  void OnEnable() override;
  void AskButtonPressed();
  void Save() const { asked_.Save(); }

  Ref<Node> friendListContainer;
  /// Shown when nobody is listed: every friend was asked today, or no friend is known yet.
  Ref<Text> allAskedNote;
  std::vector<Ref<Node>> friendsListObject;
  const FacebookFriends24Hours& askedFriends() const { return asked_.askedFriends; }

 private:
  void FillRows();

  FriendsAskedToday asked_;
};

/// Registers it with `host`: no sound, and no click blocker as it goes.
void RegisterFacebookFriendsPopup(PopupHost& host);

}  // namespace mv
