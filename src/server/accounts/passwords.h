// The passwords with which a player picks an identity of the server's own social network or game
// services. Only a salted slow hash is kept, under the identity's kind and id.
//
// The slow hash never runs inside a transaction, where it would hold up every other write. A login
// that picks an identity takes two short writes with the check between them: the first claims the
// guess by beginning the identity's wait, so that of guesses sent together only the one that
// claimed it is checked; on a match the second ends the wait and makes the session. A login that
// makes an identity hashes its password before its write opens.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mv::server {

class Transaction;

/// How long an identity refuses tries after a wrong password: long enough to make guessing slow,
/// short enough that the player who mistyped barely waits. There is no lock-out.
inline constexpr std::int64_t kWaitAfterWrongPasswordMs = 3000;

/// An `ApiError` unless `password` may be chosen: at least 8 characters and at most 128 bytes.
void CheckNewPassword(std::string_view password);

/// Where one login by password stands between its writes. The binding of a login route keeps one
/// for the request and hands it to the route's handler in each write, for `CheckPasswordOf` and
/// `KeepPassword`.
class PasswordLogin {
 public:
  /// `makesIdentity`: the login chooses the password of a new identity, hashed here.
  PasswordLogin(std::string_view password, bool makesIdentity);
  PasswordLogin(const PasswordLogin&) = delete;
  PasswordLogin& operator=(const PasswordLogin&) = delete;

  /// Whether a write claimed a guess that is yet to be checked.
  bool HasClaim() const { return claim_.has_value() && !matched_; }
  /// Checks the claimed guess, outside any transaction: refuses a wrong password with
  /// `WrongPassword`, leaving the wait that the claim began.
  void CheckClaim();

 private:
  friend void CheckPasswordOf(Transaction&, PasswordLogin&, const std::string&, std::int64_t);
  friend void KeepPassword(Transaction&, const PasswordLogin&, const std::string&);

  struct Claim {
    std::string identity;
    std::string keptHash;
    /// The wait that the claim began, which only a match of this guess ends.
    std::int64_t waitEnd = 0;
  };

  std::string password_;
  std::string newHash_;
  std::optional<Claim> claim_;
  bool matched_ = false;
};

/// Thrown by `CheckPasswordOf` once it has claimed the guess: the write commits, and the
/// handler goes no further until the guess is checked.
struct PasswordClaimed {};

/// Keeps the hash of the login's password, already checked, for the identity `identity`
/// ("kind:id"); the login must be one that makes an identity.
void KeepPassword(Transaction& tx, const PasswordLogin& login, const std::string& identity);

/// In a login's first write, refuses a try during the identity's wait with `TryAgainSoon`, else
/// claims the guess and throws `PasswordClaimed`; in its second, after a match, ends the wait. An
/// identity without a password is one that no player chose, and cannot be picked.
void CheckPasswordOf(Transaction& tx, PasswordLogin& login, const std::string& identity,
                     std::int64_t now);

}  // namespace mv::server
