// Random tokens and their hashes: session tickets and content links are handed out once and kept
// only as hashes, so a copy of the database lets no one in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mv::server {

/// `bytes` random bytes from the system's generator, as lower-case hex.
std::string RandomHex(std::size_t bytes);

/// SHA-256 of `text`, as lower-case hex.
std::string Sha256Hex(std::string_view text);

}  // namespace mv::server
