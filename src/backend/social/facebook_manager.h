// The social network as the game uses it: whether it is offered, its start, the login with read
// permissions, the logout, and the player's own profile and picture. Other screens read
// `loginBool` as the login state and hear `FacebookLoggedIn` and `FBInitialized`.
#pragma once

#include <string>
#include <vector>

#include "foundation/records/account.h"
#include "foundation/singleton.h"

namespace mv {

struct GraphResult;

class FacebookManager : public Singleton<FacebookManager> {
 public:
  static constexpr std::string_view kKeptLoginQuery = "me/?fields=email,id,name,friends{id,name}";
  static constexpr std::string_view kProfileQuery =
      "me/?fields=email,id,name,friends{id,name,picture}";
  static constexpr std::string_view kPictureQuery = "me/picture?type=square&height=128&width=128";
  static constexpr std::string_view kFriendPicturePath =
      "/picture?type=square&height=128&width=128";

  std::vector<std::string> perms{"public_profile", "email", "user_friends"};
  std::string user_id;
  std::string user_mail;
  std::string user_name;
  /// The player's own picture, as PNG bytes.
  std::string user_sprite;
  std::vector<std::string> nameList, idList, photoUrlList;
  std::vector<FacebookFriendMV> fbFriends;
  /// True once a login is confirmed and the player's picture has arrived.
  bool loginBool = false;
  bool dataRetrieved = false;

  /// Android before API level 24 is not offered the network; everything else is.
  static bool FbAvailable();
  void Init();
  bool IsLoggedIn() const { return loginBool; }
  void LogInClicked();
  void LogoutClicked();
  void InitCallback();
  /// The game stands still while the network's own screens cover it.
  void OnHideUnity(bool isGameShown);
  void AuthCallback(bool loggedIn);

  void OnCreate() override;

 private:
  /// The profile reply, and the picture query beside the friends.
  void ReadProfile(const GraphResult& reply, bool interactive);
  void Resumed();
};

}  // namespace mv
