// Random tokens and their hashes: session tickets and content links are handed out once and kept
// only as hashes, so a copy of the database lets no one in. Passwords are kept as salted slow
// hashes, so that a copy of the database is no quick list of them either.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mv::server {

/// `bytes` random bytes from the system's generator, as lower-case hex.
std::string RandomHex(std::size_t bytes);

/// SHA-256 of `text`, as lower-case hex.
std::string Sha256Hex(std::string_view text);

/// A password as it may be kept: salted and slow to test, "pbkdf2-sha256$ROUNDS$SALT$HASH".
std::string PasswordHash(std::string_view password);
/// Whether `password` is the one `kept` was made of; false for anything that does not parse.
bool PasswordMatches(std::string_view password, std::string_view kept);

}  // namespace mv::server
