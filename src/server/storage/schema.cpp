#include "server/storage/schema.h"

#include <array>
#include <string>
#include <string_view>

#include "server/storage/database.h"

namespace mv::server {
namespace {

// Whole numbers are BIGINT and everything else TEXT, which both databases read alike. Times are
// UTC milliseconds.
constexpr std::array<std::string_view, 38> kSchema{
    "CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, created_ms BIGINT NOT NULL,"
    " last_login_ms BIGINT NOT NULL, avatar_url TEXT NOT NULL DEFAULT '')",
    // How an account is reached: by kind ("custom", "ios", "android", ...) and an outside id.
    "CREATE TABLE IF NOT EXISTS identities (kind TEXT NOT NULL, external_id TEXT NOT NULL,"
    " player_id TEXT NOT NULL, PRIMARY KEY (kind, external_id))",
    // Only the hash of a ticket is kept.
    "CREATE TABLE IF NOT EXISTS sessions (ticket_hash TEXT PRIMARY KEY,"
    " player_id TEXT NOT NULL, expires_ms BIGINT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS sessions_by_expiry ON sessions (expires_ms)",
    // An account's sessions, newest first, of which it keeps a number: the hash tells apart those
    // of one moment, and with it here the count reads only the index.
    "CREATE INDEX IF NOT EXISTS sessions_by_player"
    " ON sessions (player_id, expires_ms, ticket_hash)",
    // The login that each session came from, "kind:id", so that a device that moves to another
    // account can end the sessions it leaves behind.
    "CREATE TABLE IF NOT EXISTS session_logins (ticket_hash TEXT PRIMARY KEY,"
    " player_id TEXT NOT NULL, login TEXT NOT NULL, expires_ms BIGINT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS session_logins_by_login ON session_logins (player_id, login)",
    "CREATE INDEX IF NOT EXISTS session_logins_by_expiry ON session_logins (expires_ms)",
    // `tick_ms` is when the balance last refilled, for currencies that refill.
    "CREATE TABLE IF NOT EXISTS currencies (player_id TEXT NOT NULL, code TEXT NOT NULL,"
    " balance BIGINT NOT NULL, tick_ms BIGINT NOT NULL, PRIMARY KEY (player_id, code))",
    "CREATE TABLE IF NOT EXISTS items (player_id TEXT NOT NULL, item_id TEXT NOT NULL,"
    " item_class TEXT NOT NULL, uses BIGINT NOT NULL, PRIMARY KEY (player_id, item_id))",
    // `permission` is "read-only" for what only the server writes, else "private" or "public".
    "CREATE TABLE IF NOT EXISTS user_data (player_id TEXT NOT NULL, key TEXT NOT NULL,"
    " value TEXT NOT NULL, permission TEXT NOT NULL, PRIMARY KEY (player_id, key))",
    "CREATE TABLE IF NOT EXISTS statistics (player_id TEXT NOT NULL, name TEXT NOT NULL,"
    " value BIGINT NOT NULL, PRIMARY KEY (player_id, name))",
    // Instants that a player's functions keep, such as the last daily-gift claim.
    "CREATE TABLE IF NOT EXISTS marks (player_id TEXT NOT NULL, name TEXT NOT NULL,"
    " ms BIGINT NOT NULL, PRIMARY KEY (player_id, name))",
    // The first answer to each request id, given again to a repeat.
    "CREATE TABLE IF NOT EXISTS requests (player_id TEXT NOT NULL, request_id TEXT NOT NULL,"
    " reply TEXT NOT NULL, created_ms BIGINT NOT NULL, PRIMARY KEY (player_id, request_id))",
    "CREATE INDEX IF NOT EXISTS requests_by_age ON requests (created_ms)",
    "CREATE TABLE IF NOT EXISTS player_events (event_id TEXT PRIMARY KEY,"
    " player_id TEXT NOT NULL, name TEXT NOT NULL, body TEXT NOT NULL, time_ms BIGINT NOT NULL)",
    // The stand-in store's receipts, each for one account and product, with the grant that paid
    // it out once it has been.
    "CREATE TABLE IF NOT EXISTS receipts (receipt TEXT PRIMARY KEY, player_id TEXT NOT NULL,"
    " product TEXT NOT NULL, created_ms BIGINT NOT NULL, grant_reply TEXT, granted_ms BIGINT)",
    "CREATE TABLE IF NOT EXISTS title_data (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS links (token_hash TEXT PRIMARY KEY, storage_key TEXT NOT NULL,"
    " player_id TEXT NOT NULL, expires_ms BIGINT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS links_by_expiry ON links (expires_ms)",
    // The own account server's users. `registered` is 1 once the register form named them;
    // times of the profile are in seconds, as its clients count them.
    "CREATE TABLE IF NOT EXISTS account_users (uid TEXT PRIMARY KEY, token_hash TEXT NOT NULL,"
    " name TEXT NOT NULL, registered BIGINT NOT NULL DEFAULT 0, device_id TEXT NOT NULL DEFAULT"
    " '', idfa TEXT NOT NULL DEFAULT '', country TEXT NOT NULL DEFAULT '', locale TEXT NOT NULL"
    " DEFAULT '', platform TEXT NOT NULL DEFAULT '', version TEXT NOT NULL DEFAULT '',"
    " created_ms BIGINT NOT NULL, last_login_ms BIGINT NOT NULL DEFAULT 0,"
    " gem BIGINT NOT NULL DEFAULT 0, level BIGINT NOT NULL DEFAULT 0,"
    " life BIGINT NOT NULL DEFAULT 0, life_claimed_at BIGINT NOT NULL DEFAULT 0,"
    " infinite_life_ends_at BIGINT NOT NULL DEFAULT 0, inventory TEXT NOT NULL DEFAULT '[]',"
    " star BIGINT NOT NULL DEFAULT 0)",
    // One account per social identity, and one identity per platform and account.
    "CREATE TABLE IF NOT EXISTS account_social_links (platform TEXT NOT NULL,"
    " pid TEXT NOT NULL, uid TEXT NOT NULL, PRIMARY KEY (platform, pid))",
    "CREATE UNIQUE INDEX IF NOT EXISTS account_social_links_by_user ON account_social_links"
    " (uid, platform)",
    // The transaction log records that the clients have sent, in the order they arrived.
    "CREATE TABLE IF NOT EXISTS account_logs (uid TEXT NOT NULL, kind TEXT NOT NULL,"
    " body TEXT NOT NULL, received_ms BIGINT NOT NULL)",
    // The identities of the social network, which a game account links as the kind "social".
    // Samples are made by the admin command and never act.
    "CREATE TABLE IF NOT EXISTS social_accounts (id TEXT PRIMARY KEY, name TEXT NOT NULL,"
    " pp_id BIGINT NOT NULL, sample BIGINT NOT NULL, created_ms BIGINT NOT NULL)",
    // Only the hash of an access token is kept; `permissions` are the granted ones, by commas.
    "CREATE TABLE IF NOT EXISTS social_tokens (token_hash TEXT PRIMARY KEY,"
    " social_id TEXT NOT NULL, permissions TEXT NOT NULL, expires_ms BIGINT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS social_tokens_by_expiry ON social_tokens (expires_ms)",
    // The game services' identities, which a game account links as the kind "android-games";
    // only the hashes of their sign-in tokens and auth codes are kept.
    "CREATE TABLE IF NOT EXISTS game_services_players (id TEXT PRIMARY KEY, name TEXT NOT NULL,"
    " created_ms BIGINT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS game_services_tokens (token_hash TEXT PRIMARY KEY,"
    " player_id TEXT NOT NULL, expires_ms BIGINT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS game_services_codes (code_hash TEXT PRIMARY KEY,"
    " player_id TEXT NOT NULL, expires_ms BIGINT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS game_services_achievements (player_id TEXT NOT NULL,"
    " achievement_id TEXT NOT NULL, unlocked_ms BIGINT NOT NULL,"
    " PRIMARY KEY (player_id, achievement_id))",
    // Trades between friends; the items are JSON lists of item ids.
    "CREATE TABLE IF NOT EXISTS trades (trade_id TEXT PRIMARY KEY, player_id TEXT NOT NULL,"
    " offered TEXT NOT NULL, requested TEXT NOT NULL, opened_ms BIGINT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS trade_players (trade_id TEXT NOT NULL, player_id TEXT NOT NULL,"
    " PRIMARY KEY (trade_id, player_id))",
    "CREATE INDEX IF NOT EXISTS trade_players_by_player ON trade_players (player_id)",
    // The last UTC day on which a player sent a friend a life, since days count as numbers from
    // 1970-01-01.
    "CREATE TABLE IF NOT EXISTS life_sends (player_id TEXT NOT NULL, friend_id TEXT NOT NULL,"
    " utc_day BIGINT NOT NULL, PRIMARY KEY (player_id, friend_id))",
    // The salted slow hash of the password of an identity of the social network ("social:ID") or
    // of the game services ("games:ID"); one without a row cannot be picked. A wrong try makes the
    // identity refuse tries until `refused_until_ms`.
    "CREATE TABLE IF NOT EXISTS identity_passwords (identity TEXT PRIMARY KEY, hash TEXT NOT NULL,"
    " refused_until_ms BIGINT NOT NULL DEFAULT 0)",
    // The test operations' clock, shared by every server on the database.
    "CREATE TABLE IF NOT EXISTS server_clock (id BIGINT PRIMARY KEY, offset_ms BIGINT NOT NULL)",
    // A table for measuring bare commits beside the server's own.
    "CREATE TABLE IF NOT EXISTS commit_probe (id TEXT PRIMARY KEY, body TEXT NOT NULL)",
};

/// The advisory lock that making the schema holds: "mist" in ASCII.
constexpr long kSchemaLock = 0x6d697374;

}  // namespace

void MakeSchema(Database& database) {
  const bool isPostgres = database.Kind() == "postgresql";
  database.Write([&](Transaction& tx) {
    // Servers that start together on a new database would otherwise race to make the same
    // tables, and the loser fails on PostgreSQL's own catalogue. The lock ends with the
    // transaction.
    if (isPostgres) tx.Rows("SELECT pg_advisory_xact_lock(" + std::to_string(kSchemaLock) + ")");
    for (std::string_view statement : kSchema) tx.Run(statement);
  });
}

}  // namespace mv::server
