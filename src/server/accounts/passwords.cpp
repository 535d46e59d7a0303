/*
 * Checks and stores login passwords, with PasswordLogin carrying the state from one write to the
 * next. For an existing identity the order is CheckPasswordOf, which records a claim and throws,
 * then CheckClaim, then CheckPasswordOf again; for a new one the constructor hashes and
 * KeepPassword inserts.
 */
#include "server/accounts/passwords.h"

#include <algorithm>
#include <stdexcept>

#include "server/api/social.h"
#include "server/api_error.h"
#include "server/secrets.h"
#include "server/storage/database.h"

namespace mv::server {
namespace {

bool IsChoosable(std::string_view password) {
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so eight two-byte
  // letters are 8 characters but 16 bytes.
  const auto characters = std::ranges::count_if(
      password, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  return static_cast<std::size_t>(characters) >= api::kFewestPasswordCharacters &&
         password.size() <= api::kMostPasswordBytes;
}

}  // namespace

void CheckNewPassword(std::string_view password) {
  if (!IsChoosable(password)) {
    throw ApiError(api::ErrorCode::kInvalidArgument,
                   "a password is at least 8 characters and at most 128 bytes");
  }
}

PasswordLogin::PasswordLogin(std::string_view password, bool makesIdentity) : password_(password) {
  // An unfit password is not hashed and leaves newHash_ empty; CheckNewPassword is what reports it
  // to the player.
  if (makesIdentity && IsChoosable(password)) newHash_ = PasswordHash(password);
}

void PasswordLogin::CheckClaim() {
  if (!HasClaim()) throw std::logic_error("no guess was claimed");
  if (!PasswordMatches(password_, claim_->keptHash)) {
    throw ApiError(api::ErrorCode::kWrongPassword, "that is not the identity's password");
  }
  matched_ = true;
}

void KeepPassword(Transaction& tx, const PasswordLogin& login, const std::string& identity) {
  if (login.newHash_.empty()) throw std::logic_error("the login makes no identity");
  tx.Run("INSERT INTO identity_passwords (identity, hash) VALUES (?1, ?2)",
         {identity, login.newHash_});
}

void CheckPasswordOf(Transaction& tx, PasswordLogin& login, const std::string& identity,
                     std::int64_t now) {
  // The identity is compared too, so a match for one identity never passes for another.
  if (login.matched_ && login.claim_->identity == identity) {
    // A check that outlasted its wait may have let another guess claim a wait of its own.
    tx.Run(
        "UPDATE identity_passwords SET refused_until_ms = 0"
        " WHERE identity = ?1 AND refused_until_ms = ?2",
        {identity, login.claim_->waitEnd});
    return;
  }
  const std::optional<Row> kept =
      tx.One("SELECT hash, refused_until_ms FROM identity_passwords WHERE identity = ?1" +
                 std::string(tx.RowLock()),
             {identity});
  if (!kept) throw ApiError(api::ErrorCode::kAccountNotFound, "there is no such identity");
  if (kept->Int(1) > now) {
    throw ApiError(api::ErrorCode::kTryAgainSoon,
                   "a password was tried for this identity a moment ago; try again soon");
  }
  // A claim at 10,000 waits until 13,000, when a second guess may set 16,000. If the first guess
  // matches only after that, its update looks for 13,000, finds no such row and leaves the newer
  // wait running.
  const std::int64_t waitEnd = now + kWaitAfterWrongPasswordMs;
  tx.Run("UPDATE identity_passwords SET refused_until_ms = ?1 WHERE identity = ?2",
         {waitEnd, identity});
  login.claim_ = PasswordLogin::Claim{identity, kept->Text(0), waitEnd};
  // Nothing failed here: the wait set above has to be committed, or guesses sent together could
  // each be checked.
  throw PasswordClaimed{};
}

}  // namespace mv::server
