/*
 * Social identities, their logins and tokens, and the links to game accounts are rows read and
 * written through the caller's `Transaction`. `SocialLogIn` makes or picks an identity and stores
 * a token's hash with its permissions joined by commas; `SocialTokenGrant` hashes a presented
 * token, finds that row and splits the list again. Friendship is not stored: it follows from
 * `identities` rows of kind `kSocialKind`, which `AddSampleFriends` also writes for its samples.
 * Refusals are thrown as `ApiError`.
 */
#include "server/accounts/social_accounts.h"

#include <fmt/format.h>

#include <algorithm>

#include "server/accounts/account.h"
#include "server/accounts/passwords.h"
#include "server/api_error.h"
#include "server/secrets.h"
#include "server/storage/database.h"

namespace mv::server {
namespace {

constexpr int kMostAvatar = 10'000;
constexpr int kMostSamplesAtOnce = 100;

/// Printable, without control characters, and not blank at either end.
std::string CheckedName(const std::string& name) {
  // The cast keeps bytes of 128 and up, as in UTF-8 text, from counting as negative and so as
  // control characters where `char` is signed.
  const bool plain = std::ranges::none_of(
      name, [](char c) { return static_cast<unsigned char>(c) < ' ' || c == 127; });
  // The empty test comes first because `front` and `back` need at least one character.
  if (name.empty() || name.size() > api::kMostSocialNameBytes || !plain || name.front() == ' ' ||
      name.back() == ' ') {
    throw ApiError(api::ErrorCode::kInvalidArgument,
                   "name must be 1 to 40 bytes of printable text, without blanks at its ends");
  }
  return name;
}

// Refuses a name outside `kSocialPermissions` and joins the rest in the order given, repeats
// included. An empty list gives an empty string, which `SocialTokenGrant` reads back as no
// permissions.
std::string CheckedPermissions(const std::vector<std::string>& permissions) {
  std::string joined;
  for (const std::string& permission : permissions) {
    if (std::ranges::find(api::kSocialPermissions, permission) ==
        std::end(api::kSocialPermissions)) {
      throw ApiError(api::ErrorCode::kInvalidArgument, "there is no permission " + permission);
    }
    if (!joined.empty()) joined += ',';
    joined += permission;
  }
  return joined;
}

std::string MakeIdentity(Transaction& tx, const std::string& name, int ppId, bool sample,
                         std::int64_t now) {
  // Digits only, as outside social networks number their users.
  std::string id;
  // Draws again while the id is taken. Each character's code modulo 10 gives a digit, so 'a', code
  // 97, becomes '7'; the leading 1 keeps an id from starting with zero.
  do {
    id = "1";
    for (const char c : RandomHex(7)) id += static_cast<char>('0' + (c % 10));
  } while (tx.One("SELECT id FROM social_accounts WHERE id = ?1", {id}));
  tx.Run(
      "INSERT INTO social_accounts (id, name, pp_id, sample, created_ms)"
      " VALUES (?1, ?2, ?3, ?4, ?5)",
      {id, name, std::int64_t{ppId}, std::int64_t{sample ? 1 : 0}, now});
  return id;
}

}  // namespace

bool SocialGrant::Allows(std::string_view permission) const {
  return std::ranges::find(permissions, permission) != permissions.end();
}

api::SocialSession SocialLogIn(Transaction& tx, const api::SocialLogin& login,
                               PasswordLogin& password, std::int64_t now) {
  // Equal means both or neither were sent, and either is refused.
  if (login.id.has_value() == login.name.has_value()) {
    throw ApiError(api::ErrorCode::kInvalidArgument,
                   "a login names either the id of an identity or the name of a new one");
  }
  // Checked before any password work or insert, so an unknown permission is refused before an
  // identity is made.
  const std::string permissions = CheckedPermissions(login.permissions);
  api::SocialSession session;
  if (login.id) {
    // Samples are left out here, so naming one gets the same answer as an id that does not exist.
    const std::optional<Row> known =
        tx.One("SELECT name FROM social_accounts WHERE id = ?1 AND sample = 0", {*login.id});
    if (!known) throw ApiError(api::ErrorCode::kAccountNotFound, "there is no such identity");
    // The key must be built exactly as `KeepPassword` gets it below, or an identity's password
    // would not be found again.
    CheckPasswordOf(tx, password, "social:" + *login.id, now);
    session.userId = *login.id;
    session.name = known->Text(0);
  } else {
    const int ppId = login.ppId.value_or(0);
    if (ppId < 0 || ppId > kMostAvatar) {
      throw ApiError(api::ErrorCode::kInvalidArgument, "ppId must be from 0 to 10000");
    }
    session.name = CheckedName(*login.name);
    CheckNewPassword(login.password);
    // The identity comes before its password, since the password's key contains the new id.
    session.userId = MakeIdentity(tx, session.name, ppId, false, now);
    KeepPassword(tx, password, "social:" + session.userId);
  }
  session.accessToken = RandomHex(24);
  session.permissions = login.permissions;
  // 5,184,000,000 ms exceeds 32 bits, but divided by 1000 it is 5,184,000 seconds, which fits an
  // `int`.
  session.secondsValid = static_cast<int>(kSocialTokenMs / 1000);
  // The plain token leaves only in the returned session; the row holds the hash that
  // `SocialTokenGrant` looks up.
  tx.Run(
      "INSERT INTO social_tokens (token_hash, social_id, permissions, expires_ms)"
      " VALUES (?1, ?2, ?3, ?4)",
      {Sha256Hex(session.accessToken), session.userId, permissions, now + kSocialTokenMs});
  return session;
}

SocialGrant SocialTokenGrant(Transaction& tx, std::string_view token, std::int64_t now) {
  // A code of its own: the game's session is not the social login, and stays.
  if (token.empty()) {
    throw ApiError(api::ErrorCode::kSocialTokenNotLive, "this call needs a social token");
  }
  const std::optional<Row> row =
      tx.One("SELECT social_id, permissions, expires_ms FROM social_tokens WHERE token_hash = ?1",
             {Sha256Hex(token)});
  // A token is already dead in the millisecond it expires. An unknown token and an expired one get
  // the same answer.
  if (!row || row->Int(2) <= now) {
    throw ApiError(api::ErrorCode::kSocialTokenNotLive, "the social token is not a live one");
  }
  SocialGrant grant{row->Text(0), {}};
  const std::string permissions = row->Text(1);
  std::size_t start = 0;
  while (start < permissions.size()) {
    // Without a further comma `find` gives `npos`, which `min` cuts to the size. For "a,b" the
    // pieces are 0 to 1 and 2 to 3; `start` then becomes 4 and the loop ends.
    const std::size_t end = std::min(permissions.find(',', start), permissions.size());
    grant.permissions.push_back(permissions.substr(start, end - start));
    start = end + 1;
  }
  return grant;
}

std::vector<std::string> AddSampleFriends(Transaction& tx, int count, std::int64_t now) {
  if (count < 1 || count > kMostSamplesAtOnce) {
    throw ApiError(api::ErrorCode::kInvalidArgument, "from 1 to 100 samples at once");
  }
  // Counted once, before the loop adds its own: with 9 samples present, the first new one is
  // number 10 and gets avatar 0 again.
  const std::int64_t before =
      tx.One("SELECT COUNT(*) FROM social_accounts WHERE sample = 1")->Int(0);
  std::vector<std::string> made;
  for (int i = 1; i <= count; ++i) {
    const std::int64_t number = before + i;
    // The nine cats in turn, so that a list of samples shows them all.
    const std::string id = MakeIdentity(tx, fmt::format("Sample friend {}", number),
                                        static_cast<int>((number - 1) % 9), true, now);
    const std::string player = Account::Create(tx, now, "other");
    // This link makes the sample a friend of every linked account.
    tx.Run("INSERT INTO identities (kind, external_id, player_id) VALUES (?1, ?2, ?3)",
           {std::string(kSocialKind), id, player});
    made.push_back(id);
  }
  return made;
}

std::optional<std::string> LinkingAccount(Transaction& tx, const std::string& socialId) {
  const std::optional<Row> row =
      tx.One("SELECT player_id FROM identities WHERE kind = ?1 AND external_id = ?2",
             {std::string(kSocialKind), socialId});
  if (!row) return std::nullopt;
  return row->Text(0);
}

bool IsLinkedToSocial(Transaction& tx, const std::string& playerId) {
  return tx
      .One("SELECT external_id FROM identities WHERE kind = ?1 AND player_id = ?2",
           {std::string(kSocialKind), playerId})
      .has_value();
}

bool AreFriends(Transaction& tx, const std::string& playerId, const std::string& otherId) {
  // An account is not its own friend, and that test spares both queries.
  return playerId != otherId && IsLinkedToSocial(tx, playerId) && IsLinkedToSocial(tx, otherId);
}

// Tries the linked account's stored `PpId` first, then the identity's own picture. An unlinked
// identity, a missing choice or one that `stoi` cannot read falls through to the second; an
// unknown identity gives 0.
int PictureOf(Transaction& tx, const std::string& socialId) {
  if (const std::optional<std::string> player = LinkingAccount(tx, socialId)) {
    const std::optional<Row> chosen =
        tx.One("SELECT value FROM user_data WHERE player_id = ?1 AND key = 'PpId'", {*player});
    if (chosen) {
      try {
        return std::stoi(chosen->Text(0));
      } catch (const std::exception&) {
        // An unreadable choice shows the identity's own picture.
      }
    }
  }
  const std::optional<Row> own =
      tx.One("SELECT pp_id FROM social_accounts WHERE id = ?1", {socialId});
  return own ? static_cast<int>(own->Int(0)) : 0;
}

std::string AvatarKey(int ppId) { return fmt::format("avatars/avatar_{}.png", ppId); }

}  // namespace mv::server
