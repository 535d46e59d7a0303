// The social network of the server's own, and the game backend's view of it. An identity is
// picked or made at login, which hands out an access token for the permissions asked; the graph
// answers what the token may see. Every identity on the server is a friend of every other, and
// the friends list names those that a game account has linked. Pictures are served as files,
// without a token, at the graph host followed by "/ID/picture".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/api/records.h"
#include "server/api/routes.h"

namespace mv::api {

/// The read permissions that a login may ask for; a login grants what it asks.
inline constexpr std::string_view kSocialPermissions[] = {"public_profile", "email",
                                                          "user_friends"};

/// The longest name of an identity, in bytes of UTF-8.
inline constexpr std::size_t kMostSocialNameBytes = 40;
/// An identity's password, in characters, and at most in bytes of UTF-8.
inline constexpr std::size_t kFewestPasswordCharacters = 8;
inline constexpr std::size_t kMostPasswordBytes = 128;
/// The most friends the friends list names. Every list of friends that the game sends back, to
/// ask or send lives or to open a trade, may be as long.
inline constexpr std::size_t kMostFriends = 500;

struct SocialIdentity {
  std::string id;
  std::string name;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("id", self.id);
    visit("name", self.name);
  }
};

/// The identities a login may pick, by name, the first 500 of them. Samples are not among them:
/// they never act.
struct SocialIdentities {
  std::vector<SocialIdentity> identities;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("identities", self.identities);
  }
};

/// Picks the identity `id` by its password, or makes one named `name` with `password` whose
/// picture is the avatar `ppId` until a linked game account chooses its own. A wrong password
/// makes that identity refuse every try for a moment, the right one too.
struct SocialLogin {
  std::optional<std::string> id;
  std::optional<std::string> name;
  std::optional<int> ppId;
  std::vector<std::string> permissions;
  /// Never logged, and kept by the server only as a salted slow hash.
  std::string password;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("id", self.id);
    visit("name", self.name);
    visit("ppId", self.ppId);
    visit("permissions", self.permissions);
    visit("password", self.password);
  }
};

struct SocialSession {
  std::string userId;
  std::string name;
  /// Random, and kept by the server only as its hash.
  std::string accessToken;
  std::vector<std::string> permissions;
  int secondsValid = 0;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("userId", self.userId);
    visit("name", self.name);
    visit("accessToken", self.accessToken);
    visit("permissions", self.permissions);
    visit("secondsValid", self.secondsValid);
  }
};

struct SocialToken {
  std::string accessToken;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("accessToken", self.accessToken);
  }
};

/// A graph path such as "me/?fields=id,name,friends{id,name,picture}".
struct GraphQuery {
  std::string accessToken;
  std::string path;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("accessToken", self.accessToken);
    visit("path", self.path);
  }
};

/// The fields asked for that the token may see, as a JSON object.
struct GraphReply {
  JsonText data;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("data", self.data);
  }
};

struct FriendsListRequest {
  std::optional<bool> includeSocialFriends;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("includeSocialFriends", self.includeSocialFriends);
  }
};

struct FriendEntry {
  std::string friendPlayerId;
  std::string socialId;
  std::string socialName;
  std::string pictureUrl;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("friendPlayerId", self.friendPlayerId);
    visit("socialId", self.socialId);
    visit("socialName", self.socialName);
    visit("pictureUrl", self.pictureUrl);
  }
};

/// By name, then by social id.
struct FriendsList {
  std::vector<FriendEntry> friends;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("friends", self.friends);
  }
};

inline constexpr Route<Empty, SocialIdentities> kSocialIdentities{"/v1/social/identities",
                                                                  Access::kOpen};
inline constexpr Route<SocialLogin, SocialSession> kSocialLogin{"/v1/social/login", Access::kOpen};
/// Ends the token; an unknown one is no error.
inline constexpr Route<SocialToken, Empty> kSocialLogout{"/v1/social/logout", Access::kOpen};
inline constexpr Route<GraphQuery, GraphReply> kSocialGraph{"/v1/social/graph", Access::kOpen};
/// The host of the graph's pictures: "/v1/social/ID/picture" by GET, 128 x 128 PNG.
inline constexpr std::string_view kSocialPictures = "/v1/social/";
inline constexpr std::string_view kPicturePath = "/picture?type=square&height=128&width=128";

/// Links the token's identity to the session's account, in place of any it had.
inline constexpr Route<SocialToken, Empty> kLinkSocialAccount{"/v1/link/social", Access::kWrites};
/// Takes the social identity off the session's account; one without a link is no error.
inline constexpr Route<Empty, Empty> kUnlinkSocialAccount{"/v1/unlink/social", Access::kWrites};
/// Signs in to the account that links the token's identity. It never makes one: an identity that
/// no account links is refused with `AccountNotFound`.
inline constexpr Route<SocialToken, LoginReply> kLoginWithSocial{"/v1/login/social", Access::kOpen};
/// The other social accounts that game accounts have linked; empty unless this one has.
inline constexpr Route<FriendsListRequest, FriendsList> kFriendsList{"/v1/friends"};

}  // namespace mv::api
