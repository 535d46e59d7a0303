// Logins and the session tickets they hand out. A ticket is random and kept only as its hash;
// it lasts longer than any run of the game, and an expired one counts as signed out.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "server/api/records.h"

namespace mv::server {

class Transaction;

inline constexpr std::int64_t kSessionMs = 7LL * 24 * 3600 * 1000;
/// The sessions an account holds at most: a login past them ends all but the newest
/// `kSessionsKept`, so that the check is a short read and the ending comes once in many logins.
/// The game keeps its ticket in memory only and logs in at each start, so all but each device's
/// latest are long unused; logins to an existing account are never limited, and would otherwise
/// add a row each for a week.
inline constexpr int kMostSessions = 40;
inline constexpr int kSessionsKept = 20;

struct Identity {
  /// "custom", "ios" or "android".
  std::string_view kind;
  std::string externalId;
  /// What the account's `platform` says when this login makes it.
  std::string_view platform;
};

/// Signs in to the account of `identity`, making it first when `create` is set; `beforeMaking`
/// runs just before an account is made, and may refuse it by throwing.
api::LoginReply Login(Transaction& tx, const Identity& identity, bool create, std::int64_t now,
                      const std::function<void()>& beforeMaking = {});

/// Ends the oldest sessions of `playerId` past its `kSessionsKept` newest, once it holds more
/// than `kMostSessions`.
void EndSessionsPastTheMost(Transaction& tx, const std::string& playerId);
/// Ends the oldest sessions of `playerId` past its `kSessionsKept` newest.
void EndSessionsPastTheKept(Transaction& tx, const std::string& playerId);

/// How long the session that a device held as it moved to another account lives on, for the calls
/// it sent before the move.
inline constexpr std::int64_t kLeftSessionMs = 60'000;

/// A device login to `playerId` that still holds `heldTicket`, a session of another account,
/// has moved this device off that account: the other sessions that its login there made end, and
/// the held one a minute later.
void EndSessionsLeftBehind(Transaction& tx, std::string_view heldTicket,
                           const std::string& playerId, std::int64_t now);

/// The account whose session `ticket` is, or an `ApiError` that says the caller is signed out.
std::string SessionAccount(Transaction& tx, std::string_view ticket, std::int64_t now);

struct HeldSession {
  std::string playerId;
  /// The first answer to the request id, when the account has one.
  std::optional<std::string> storedReply;
};

/// As `SessionAccount`, with the account held for the rest of the transaction as `Account::Lock`
/// holds it (an `ApiError` if it is gone), and the stored reply to `requestId` beside it: one
/// statement, where a shared database would take a round trip for each of the three.
HeldSession HoldSession(Transaction& tx, std::string_view ticket, std::int64_t now,
                        const std::optional<std::string>& requestId);

}  // namespace mv::server
