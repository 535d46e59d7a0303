// The identities of the server's own social network, their access tokens and the game accounts
// that link them. A token is random and kept only as its hash.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/api/social.h"

namespace mv::server {

class PasswordLogin;
class Transaction;

/// Long enough that a kept login outlasts any break from the game.
inline constexpr std::int64_t kSocialTokenMs = 60LL * 24 * 3600 * 1000;
/// The identity kind under which a game account links a social identity.
inline constexpr std::string_view kSocialKind = "social";

struct SocialGrant {
  std::string socialId;
  std::vector<std::string> permissions;

  bool Allows(std::string_view permission) const;
};

/// Makes an identity with its password, or picks one that can log in by its password, and hands
/// out a token for `permissions`; `password` is the request's `PasswordLogin`.
api::SocialSession SocialLogIn(Transaction& tx, const api::SocialLogin& login,
                               PasswordLogin& password, std::int64_t now);

/// The identity and permissions of a live token, or an `ApiError` of `kSocialTokenNotLive`.
SocialGrant SocialTokenGrant(Transaction& tx, std::string_view token, std::int64_t now);

/// Makes `count` sample identities, each with a game account that links it, named "Sample
/// friend N" after those made before. Returns their social ids.
std::vector<std::string> AddSampleFriends(Transaction& tx, int count, std::int64_t now);

/// The game account that links `socialId`, if one does.
std::optional<std::string> LinkingAccount(Transaction& tx, const std::string& socialId);

/// The game account links an identity of the social network, where every such account is a
/// friend of every other.
bool IsLinkedToSocial(Transaction& tx, const std::string& playerId);
/// Two accounts that are friends on the social network: both link an identity, and they differ.
bool AreFriends(Transaction& tx, const std::string& playerId, const std::string& otherId);

/// The avatar that the identity's pictures show: its linked account's choice, else its own.
int PictureOf(Transaction& tx, const std::string& socialId);

/// The storage key of the picture of avatar `ppId`, as the bake writes it.
std::string AvatarKey(int ppId);

}  // namespace mv::server
