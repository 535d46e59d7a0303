#include "server/accounts/passwords.h"

#include <algorithm>

#include "server/api/social.h"
#include "server/api_error.h"
#include "server/secrets.h"
#include "server/storage/database.h"

namespace mv::server {

void CheckNewPassword(std::string_view password) {
  const auto characters = std::ranges::count_if(
      password, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  if (static_cast<std::size_t>(characters) < api::kFewestPasswordCharacters ||
      password.size() > api::kMostPasswordBytes) {
    throw ApiError(api::ErrorCode::kInvalidArgument,
                   "a password is at least 8 characters and at most 128 bytes");
  }
}

void KeepPassword(Transaction& tx, const std::string& identity, std::string_view password) {
  tx.Run("INSERT INTO identity_passwords (identity, hash) VALUES (?1, ?2)",
         {identity, PasswordHash(password)});
}

void CheckPasswordOf(Transaction& tx, const std::string& identity, std::string_view password,
                     std::int64_t now) {
  const std::optional<Row> kept = tx.One(
      "SELECT hash, refused_until_ms FROM identity_passwords WHERE identity = ?1", {identity});
  if (!kept) throw ApiError(api::ErrorCode::kAccountNotFound, "there is no such identity");
  if (kept->Int(1) > now) {
    throw ApiError(api::ErrorCode::kTryAgainSoon,
                   "a wrong password was given for this identity a moment ago; try again soon");
  }
  if (!PasswordMatches(password, kept->Text(0))) {
    tx.Run("UPDATE identity_passwords SET refused_until_ms = ?1 WHERE identity = ?2",
           {now + kWaitAfterWrongPasswordMs, identity});
    throw ApiError(api::ErrorCode::kWrongPassword, "that is not the identity's password");
  }
}

}  // namespace mv::server
