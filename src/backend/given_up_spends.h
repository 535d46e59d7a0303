// The fortune tower's spends of gems through the server's `PlayerSpendsGem` that the game stopped
// waiting for: the loading popup's time-out acted, or an error came that the server never sent.
// The client keeps such a call and sends it again until the server answers, so the server may
// still charge it, late or at a later start, after the game has already gone on without it: the
// play-on charged the device offline, or the entry granted nothing, or the game was killed before
// it heard. Each spend is kept in the save from the moment it is sent until the game acts on its
// answer, and when the server says it charged one the game did not wait for, the gems go back.
#pragma once

#include <string>
#include <string_view>

namespace mv {

struct WaitingAnswer;

namespace GivenUpSpends {

/// The save's key: the request ids with their gems.
inline constexpr std::string_view kKey = "towerGivenUpSpends";

/// The game sends this spend of `gems` and waits for its answer: kept in the save, in the commit
/// that stores the call, so that a kill before the answer refunds it at a later start.
void Await(const std::string& requestId, int gems);
/// The server said it charged the spend, and the game charges the device a little later: should
/// an earlier run have been killed in between, `RefundLeftBehind` gives the gems back.
void Charged(const std::string& requestId);
/// Into the gem cache, the spends charged by the server that an earlier run never finished.
void RefundLeftBehind();
/// The game has acted on the spend's answer, in the tick of its own charge if any: forgotten.
void Settle(const std::string& requestId);
/// The game goes on without the answer to this spend of `gems`. Kept only while the client
/// still holds the call, since only then can the server still apply it; written to the save at
/// once, so a kill before the game's own charge refunds too.
void GiveUp(const std::string& requestId, int gems);

/// How a stored call to `PlayerSpendsGem` ended, as the backend client tells every listener.
/// A kept spend that the server charged (result 1) is refunded through the gem cache; any final
/// answer forgets it.
void Hear(const WaitingAnswer& answer);

/// Spends kept and not yet finally answered.
bool Any();
/// Some kept spend is on its way to the server now.
bool AnyOnItsWay();

}  // namespace GivenUpSpends
}  // namespace mv
