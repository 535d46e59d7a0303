#include "server/accounts/sessions.h"

#include "server/accounts/account.h"
#include "server/api/time_text.h"
#include "server/api_error.h"
#include "server/secrets.h"
#include "server/storage/database.h"

namespace mv::server {

api::LoginReply Login(Transaction& tx, const Identity& identity, bool create, std::int64_t now) {
  api::LoginReply reply;
  const std::string kind(identity.kind);
  const std::optional<Row> known = tx.One(
      "SELECT p.id, p.last_login_ms FROM identities i JOIN players p ON p.id = i.player_id"
      " WHERE i.kind = ?1 AND i.external_id = ?2",
      {kind, identity.externalId});
  if (known) {
    reply.playerId = known->Text(0);
    reply.lastLogin = api::IsoUtc(known->Int(1));
    tx.Run("UPDATE players SET last_login_ms = ?2 WHERE id = ?1", {reply.playerId, now});
  } else {
    if (!create) throw ApiError(api::ErrorCode::kAccountNotFound, "account not found");
    reply.playerId = Account::Create(tx, now, identity.platform);
    reply.newlyCreated = true;
    reply.lastLogin = api::IsoUtc(now);
    tx.Run("INSERT INTO identities (kind, external_id, player_id) VALUES (?1, ?2, ?3)",
           {kind, identity.externalId, reply.playerId});
  }
  reply.sessionTicket = RandomHex(32);
  tx.Run("INSERT INTO sessions (ticket_hash, player_id, expires_ms) VALUES (?1, ?2, ?3)",
         {Sha256Hex(reply.sessionTicket), reply.playerId, now + kSessionMs});
  return reply;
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

}  // namespace mv::server
