// The passwords with which a player picks an identity of the server's own social network or game
// services. Only a salted slow hash is kept, under the identity's kind and id.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mv::server {

class Transaction;

/// How long an identity refuses tries after a wrong password: long enough to make guessing slow,
/// short enough that the player who mistyped barely waits. There is no lock-out.
inline constexpr std::int64_t kWaitAfterWrongPasswordMs = 3000;

/// An `ApiError` unless `password` may be chosen: at least 8 characters and at most 128 bytes.
void CheckNewPassword(std::string_view password);

/// Keeps the hash of `password`, already checked, for the identity `identity` ("kind:id").
void KeepPassword(Transaction& tx, const std::string& identity, std::string_view password);

/// Refuses a wrong password with `WrongPassword` (the wait it begins is written first, so the
/// caller must commit on that refusal), and any try during that wait with `TryAgainSoon`. An
/// identity without a password is one that no player chose, and cannot be picked.
void CheckPasswordOf(Transaction& tx, const std::string& identity, std::string_view password,
                     std::int64_t now);

}  // namespace mv::server
