/*
 * Signs players in to identities kept in the server's own tables and hands out expiring proofs of
 * that sign-in. GameServicesSignIn stores a token's hash, GameServicesTokenOwner turns the token
 * back into the identity's id, and NewAuthCode issues a code that UseAuthCode exchanges once for
 * the id it was made for. Achievements are rows under a player id, read against the game's own
 * table of them. All lasting state goes through the caller's Transaction, and refusals leave as
 * ApiError.
 */
#include "server/accounts/game_services_accounts.h"

#include <algorithm>

#include "server/accounts/passwords.h"
#include "server/api_error.h"
#include "server/secrets.h"
#include "server/storage/database.h"

namespace mv::server {
namespace {

constexpr std::size_t kMostNameBytes = 40;

std::string CheckedName(const std::string& name) {
  // The cast keeps bytes of 128 and up from reading as negative where char is signed, so UTF-8
  // letters pass while control characters and DEL (127) do not.
  const bool plain = std::ranges::none_of(
      name, [](char c) { return static_cast<unsigned char>(c) < ' ' || c == 127; });
  // The limit counts bytes, not letters: 20 two-byte letters fill it. Testing for empty first is
  // what makes front() and back() valid here.
  if (name.empty() || name.size() > kMostNameBytes || !plain || name.front() == ' ' ||
      name.back() == ' ') {
    throw ApiError(api::ErrorCode::kInvalidArgument,
                   "name must be 1 to 40 bytes of printable text, without blanks at its ends");
  }
  return name;
}

bool IsAchievement(std::string_view id) {
  return std::ranges::any_of(api::kAchievements,
                             [id](const api::AchievementTarget& entry) { return entry.id == id; });
}

}  // namespace

api::GameServicesSession GameServicesSignIn(Transaction& tx, const api::GameServicesSignIn& in,
                                            PasswordLogin& password, std::int64_t now) {
  // Equal flags mean that both fields or neither were given. Past this point exactly one is set,
  // so the else branch may dereference the name.
  if (in.id.has_value() == in.name.has_value()) {
    throw ApiError(api::ErrorCode::kInvalidArgument,
                   "a sign-in names either the id of an identity or the name of a new one");
  }
  api::GameServicesSession session;
  if (in.id) {
    const std::optional<Row> known =
        tx.One("SELECT name FROM game_services_players WHERE id = ?1", {*in.id});
    if (!known) throw ApiError(api::ErrorCode::kAccountNotFound, "there is no such identity");
    // In a login's first write this throws PasswordClaimed, so no token is made yet; the second
    // write, after a match, comes through here again and goes on.
    CheckPasswordOf(tx, password, "games:" + *in.id, now);
    session.playerId = *in.id;
    session.name = known->Text(0);
  } else {
    session.name = CheckedName(*in.name);
    // Must come before KeepPassword, which answers a login without a prepared hash with a
    // logic_error instead of an ApiError.
    CheckNewPassword(in.password);
    // The shape of the Android kind's player ids.
    do {
      session.playerId = "g" + RandomHex(10);
    } while (tx.One("SELECT id FROM game_services_players WHERE id = ?1", {session.playerId}));
    tx.Run("INSERT INTO game_services_players (id, name, created_ms) VALUES (?1, ?2, ?3)",
           {session.playerId, session.name, now});
    KeepPassword(tx, password, "games:" + session.playerId);
  }
  session.signInToken = RandomHex(24);
  // The reply gives a duration in seconds, 5,184,000 for 60 days, while the row below keeps an
  // absolute instant in milliseconds.
  session.secondsValid = static_cast<int>(kGameServicesTokenMs / 1000);
  tx.Run("INSERT INTO game_services_tokens (token_hash, player_id, expires_ms) VALUES (?1, ?2, ?3)",
         {Sha256Hex(session.signInToken), session.playerId, now + kGameServicesTokenMs});
  return session;
}

std::string GameServicesTokenOwner(Transaction& tx, std::string_view token, std::int64_t now) {
  if (token.empty()) {
    throw ApiError(api::ErrorCode::kGameServicesSignInNotLive,
                   "this call needs a game-services sign-in");
  }
  const std::string hash = Sha256Hex(token);
  const std::optional<Row> row = tx.One(
      "SELECT player_id, expires_ms FROM game_services_tokens WHERE token_hash = ?1", {hash});
  // A token is dead from the very millisecond of expires_ms, and an unknown one gets the same
  // answer as an expired one.
  if (!row || row->Int(1) <= now) {
    throw ApiError(api::ErrorCode::kGameServicesSignInNotLive,
                   "the sign-in token is not a live one");
  }
  // Only a player who stays away for the whole time is asked to sign in again.
  tx.Run("UPDATE game_services_tokens SET expires_ms = ?2 WHERE token_hash = ?1",
         {hash, now + kGameServicesTokenMs});
  return row->Text(0);
}

api::ServerAuthCode NewAuthCode(Transaction& tx, const std::string& playerId, std::int64_t now) {
  api::ServerAuthCode code{"4/" + RandomHex(24), static_cast<int>(kAuthCodeMs / 1000)};
  tx.Run("INSERT INTO game_services_codes (code_hash, player_id, expires_ms) VALUES (?1, ?2, ?3)",
         {Sha256Hex(code.serverAuthCode), playerId, now + kAuthCodeMs});
  return code;
}

std::string UseAuthCode(Transaction& tx, std::string_view code, std::int64_t now) {
  // Reading the code and spending it are one statement: of logins that send it together, only
  // the one whose delete takes the row gets its player.
  const std::optional<Row> spent =
      code.empty() ? std::nullopt
                   : tx.One(
                         "DELETE FROM game_services_codes WHERE code_hash = ?1 AND expires_ms > ?2"
                         " RETURNING player_id",
                         {Sha256Hex(code), now});
  // Unknown, expired, already spent and empty codes all end here alike. An expired row fails the
  // delete's condition, so this call leaves it in the table.
  if (!spent) {
    throw ApiError(api::ErrorCode::kAuthCodeNotLive, "the server auth code is not a live one");
  }
  return spent->Text(0);
}

api::Achievements AchievementsOf(Transaction& tx, const std::string& playerId) {
  std::vector<std::string> unlocked;
  for (const Row& row :
       tx.Rows("SELECT achievement_id FROM game_services_achievements WHERE player_id = ?1",
               {playerId})) {
    unlocked.push_back(row.Text(0));
  }
  api::Achievements reply;
  // Walking the game's table rather than the stored rows gives locked achievements an entry too,
  // keeps the table's order and drops stored ids that the table lacks.
  for (const api::AchievementTarget& entry : api::kAchievements) {
    reply.achievements.push_back(
        {std::string(entry.id), std::ranges::find(unlocked, entry.id) != unlocked.end()});
  }
  return reply;
}

api::AchievementUnlocked Unlock(Transaction& tx, const std::string& playerId, const std::string& id,
                                std::int64_t now) {
  if (!IsAchievement(id)) {
    throw ApiError(api::ErrorCode::kInvalidArgument, "there is no achievement " + id);
  }
  // A repeated unlock answers false and leaves the first unlocked_ms as it was.
  if (tx.One("SELECT achievement_id FROM game_services_achievements"
             " WHERE player_id = ?1 AND achievement_id = ?2",
             {playerId, id})) {
    return {false};
  }
  tx.Run(
      "INSERT INTO game_services_achievements (player_id, achievement_id, unlocked_ms)"
      " VALUES (?1, ?2, ?3)",
      {playerId, id, now});
  return {true};
}

bool IsGameServicesLinked(Transaction& tx, const std::string& account) {
  return tx
      .One("SELECT external_id FROM identities WHERE kind = ?1 AND player_id = ?2",
           {std::string(kGameServicesKind), account})
      .has_value();
}

}  // namespace mv::server
