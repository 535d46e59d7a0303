#include "server/accounts/sessions.h"

#include "server/accounts/account.h"
#include "server/api/time_text.h"
#include "server/api_error.h"
#include "server/secrets.h"
#include "server/storage/database.h"

namespace mv::server {
namespace {

constexpr std::string_view kSessionsInsert =
    "INSERT INTO sessions (ticket_hash, player_id, expires_ms)";

}  // namespace

api::LoginReply Login(Transaction& tx, const Identity& identity, bool create, std::int64_t now,
                      const std::function<void()>& beforeMaking) {
  api::LoginReply reply;
  const std::string kind(identity.kind);
  const std::optional<Row> known = tx.One(
      "SELECT p.id, p.last_login_ms FROM identities i JOIN players p ON p.id = i.player_id"
      " WHERE i.kind = ?1 AND i.external_id = ?2" +
          tx.RowLockOf("p"),
      {kind, identity.externalId});
  bool holdsTheMost = false;
  if (known) {
    reply.playerId = known->Text(0);
    reply.lastLogin = api::IsoUtc(known->Int(1));
    // The sessions that logins before this one in the transaction made are counted too.
    tx.InsertLaterRowsOf(kSessionsInsert, 1, reply.playerId);
    // The account is held: whether it holds its most sessions already comes with its update, and
    // counts those of the logins that held it before. With this login's it would hold more.
    holdsTheMost = !tx.One(
                          "UPDATE players SET last_login_ms = ?2 WHERE id = ?1 RETURNING"
                          " (SELECT 1 FROM sessions s WHERE s.player_id = ?1"
                          " ORDER BY s.expires_ms DESC, s.ticket_hash DESC LIMIT 1 OFFSET ?3)",
                          {reply.playerId, now, std::int64_t{kMostSessions - 1}})
                        ->IsNull(0);
  } else {
    if (!create) throw ApiError(api::ErrorCode::kAccountNotFound, "account not found");
    if (beforeMaking) beforeMaking();
    reply.playerId = Account::Create(tx, now, identity.platform);
    reply.newlyCreated = true;
    reply.lastLogin = api::IsoUtc(now);
    tx.Run("INSERT INTO identities (kind, external_id, player_id) VALUES (?1, ?2, ?3)",
           {kind, identity.externalId, reply.playerId});
  }
  reply.sessionTicket = RandomHex(32);
  const std::string hash = Sha256Hex(reply.sessionTicket);
  const std::string login = kind + ":" + identity.externalId;
  if (!holdsTheMost) {
    tx.InsertLater(kSessionsInsert, {hash, reply.playerId, now + kSessionMs});
    tx.InsertLater("INSERT INTO session_logins (ticket_hash, player_id, login, expires_ms)",
                   {hash, reply.playerId, login, now + kSessionMs});
    return reply;
  }
  // The sessions kept count this one among them.
  tx.Run("INSERT INTO sessions (ticket_hash, player_id, expires_ms) VALUES (?1, ?2, ?3)",
         {hash, reply.playerId, now + kSessionMs});
  tx.Run(
      "INSERT INTO session_logins (ticket_hash, player_id, login, expires_ms)"
      " VALUES (?1, ?2, ?3, ?4)",
      {hash, reply.playerId, login, now + kSessionMs});
  EndSessionsPastTheKept(tx, reply.playerId);
  return reply;
}

namespace {

// The oldest is the one that expires first; logins of one moment are told apart by their hash.
constexpr std::string_view kNewestFirst =
    "SELECT expires_ms, ticket_hash FROM sessions WHERE player_id = ?1"
    " ORDER BY expires_ms DESC, ticket_hash DESC LIMIT 1 OFFSET ?2";

}  // namespace

void EndSessionsPastTheMost(Transaction& tx, const std::string& playerId) {
  if (!tx.One(kNewestFirst, {playerId, std::int64_t{kMostSessions}})) return;
  EndSessionsPastTheKept(tx, playerId);
}

void EndSessionsPastTheKept(Transaction& tx, const std::string& playerId) {
  const std::optional<Row> oldestKept =
      tx.One(kNewestFirst, {playerId, std::int64_t{kSessionsKept - 1}});
  if (!oldestKept) return;
  const std::string older =
      " FROM sessions WHERE player_id = ?1"
      " AND (expires_ms < ?2 OR (expires_ms = ?2 AND ticket_hash < ?3))";
  const std::int64_t expires = oldestKept->Int(0);
  const std::string& hash = oldestKept->Text(1);
  tx.Run("DELETE FROM session_logins WHERE ticket_hash IN (SELECT ticket_hash" + older + ")",
         {playerId, expires, hash});
  tx.Run("DELETE" + older, {playerId, expires, hash});
}

void EndSessionsLeftBehind(Transaction& tx, std::string_view heldTicket,
                           const std::string& playerId, std::int64_t now) {
  if (heldTicket.empty()) return;
  const std::string held = Sha256Hex(heldTicket);
  const std::optional<Row> left =
      tx.One("SELECT player_id FROM sessions WHERE ticket_hash = ?1", {held});
  if (!left || left->Text(0) == playerId) return;
  const std::string leftId = left->Text(0);
  if (const std::optional<Row> login =
          tx.One("SELECT login FROM session_logins WHERE ticket_hash = ?1", {held})) {
    const std::string others =
        " FROM session_logins WHERE player_id = ?1 AND login = ?2 AND ticket_hash <> ?3";
    tx.Run("DELETE FROM sessions WHERE ticket_hash IN (SELECT ticket_hash" + others + ")",
           {leftId, login->Text(0), held});
    tx.Run("DELETE" + others, {leftId, login->Text(0), held});
  }
  // Calls that the device sent before its move may still be on their way with this one.
  tx.Run("UPDATE sessions SET expires_ms = ?2 WHERE ticket_hash = ?1 AND expires_ms > ?2",
         {held, now + kLeftSessionMs});
}

std::string SessionAccount(Transaction& tx, std::string_view ticket, std::int64_t now) {
  if (ticket.empty()) {
    throw ApiError(api::ErrorCode::kNotSignedIn, "this call needs the session of a login");
  }
  const std::optional<Row> session = tx.One(
      "SELECT player_id, expires_ms FROM sessions WHERE ticket_hash = ?1", {Sha256Hex(ticket)});
  if (!session) throw ApiError(api::ErrorCode::kNotSignedIn, "the session is not known");
  if (session->Int(1) <= now) throw ApiError(api::ErrorCode::kNotSignedIn, "the session expired");
  return session->Text(0);
}

HeldSession HoldSession(Transaction& tx, std::string_view ticket, std::int64_t now,
                        const std::optional<std::string>& requestId) {
  // A repeat that another transaction answered while this one waited for the lock is not in
  // this statement's view; its answer then meets the stored one's key, and the storage runs
  // the write again, which finds it.
  const std::optional<Row> held =
      ticket.empty()
          ? std::nullopt
          : tx.One(
                "SELECT s.player_id, s.expires_ms, r.reply FROM sessions s"
                " JOIN players p ON p.id = s.player_id"
                " LEFT JOIN requests r ON r.player_id = s.player_id AND r.request_id = ?2"
                " WHERE s.ticket_hash = ?1" +
                    tx.RowLockOf("p"),
                {Sha256Hex(ticket), requestId ? Value(*requestId) : Value()});
  if (!held) {
    // Says why the caller is signed out, or that the session outlived its account.
    SessionAccount(tx, ticket, now);
    throw ApiError(api::ErrorCode::kNotSignedIn, "the session's account is gone");
  }
  if (held->Int(1) <= now) throw ApiError(api::ErrorCode::kNotSignedIn, "the session expired");
  HeldSession session{held->Text(0), std::nullopt};
  if (!held->IsNull(2)) session.storedReply = held->Text(2);
  return session;
}

}  // namespace mv::server
