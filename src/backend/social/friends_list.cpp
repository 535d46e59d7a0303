/*
 * Asks the server for the player's friends and publishes them in the shared profile and in the map
 * and order kept here. `PopulateAllFriendsList` marks the scene it began in, and the reply is
 * compared with that mark before `GetFriends` takes over the records. `GetFriends` fills both
 * places before it emits `friendsLoaded`, so a listener finds the new list complete.
 */
#include "backend/social/friends_list.h"

#include "backend/client/backend_client.h"
#include "backend/playfab_profile.h"
#include "backend/social/facebook_manager.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "platform/platform.h"
#include "server/api/social.h"

namespace mv {

std::string FacebookFriendsList::GraphHost() {
  std::string host = ThePlatform().settings.serverUrl + std::string(api::kSocialPictures);
  host.pop_back();  // the path after it starts with "/"
  return host;
}

void FacebookFriendsList::PopulateAllFriendsList() {
  const Node* scene = TheWorld().ActiveScene();
  // The mark lives in members, not in the request, so a second call moves it for a reply that is
  // still under way. The handle tells apart two visits to scenes of the same name.
  FriendLoadStartScene = scene ? scene->name : "";
  startScene_ = scene ? scene->GetHandle() : Handle{};
  BackendClient::Instance().Send(
      api::kFriendsList, api::FriendsListRequest{.includeSocialFriends = true}, *this,
      [this](const api::FriendsList& reply) {
        const Node* now = TheWorld().ActiveScene();
        if (!now || now->GetHandle() != startScene_ || now->name != FriendLoadStartScene) {
          LogDebug("FB : a friends list for a scene left meanwhile is dropped");
          return;
        }
        std::vector<FacebookFriendMV> friends;
        for (const api::FriendEntry& entry : reply.friends) {
          friends.push_back({.name = entry.socialName,
                             .fbID = entry.socialId,
                             .photoUrl = GraphHost() + "/" + entry.socialId +
                                         std::string(FacebookManager::kFriendPicturePath),
                             .playfabID = entry.friendPlayerId});
        }
        GetFriends(friends);
      },
      [this](const BackendError& error) {
        // Just a request without an answer emits `noReply`. An error the server did answer is
        // logged, neither signal fires, and the list loaded before stays.
        if (!error.IsAnswered()) {
          noReply.Emit();
          return;
        }
        LogWarning("FB : the friends list failed: {}", error.Report());
      });
}

void FacebookFriendsList::GetFriends(const std::vector<FacebookFriendMV>& friends) {
  PlayfabProfile& profile = PlayfabProfile::Instance();
  _allFriends.clear();
  friendOrder.clear();
  profile.fbFriends = friends;
  profile.DownloadFriendPics();
  profile.isFacebookFriendsLoaded = true;
  for (const FacebookFriendMV& record : profile.fbFriends) {
    // `emplace` refuses a key that is already there, so the first record of a player id wins and
    // the id enters the order once. Ids A, B, A give the order A, B, while the profile's list
    // keeps all three records.
    if (_allFriends.emplace(record.playfabID, record).second)
      friendOrder.push_back(record.playfabID);
  }
  friendsLoaded.Emit();
}

}  // namespace mv
