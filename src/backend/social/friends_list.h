// The player's friends who play, as the game server lists them: every entry becomes a friend
// record with its social id and its backend player id, in `PlayfabProfile::fbFriends` and keyed
// by backend player id here. A reply that comes after the scene changed is dropped, since the
// panels it would fill are gone.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "foundation/records/account.h"
#include "foundation/singleton.h"

namespace mv {

class FacebookFriendsList : public Singleton<FacebookFriendsList> {
 public:
  /// The graph host of the pictures, followed by "/ID/picture...".
  static std::string GraphHost();

  /// Every friend of the last loaded list, keyed by backend player id, in the list's order.
  std::vector<std::string> friendOrder;
  std::map<std::string, FacebookFriendMV> _allFriends;
  std::string FriendLoadStartScene;

  void PopulateAllFriendsList();

  /// The list was loaded, even as empty, and the pictures are on their way: the gift panel
  /// chooses its bottom part and is built again.
  Signal<> friendsLoaded;
  /// The request ended without a reply: the gift panel shows its no-internet part.
  Signal<> noReply;

 private:
  void GetFriends(const std::vector<FacebookFriendMV>& friends);

  Handle startScene_;
};

}  // namespace mv
