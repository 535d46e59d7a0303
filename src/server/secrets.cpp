/*
 * Makes random tokens, plain hashes and password hashes with OpenSSL, all handed out as lower-case
 * hex text. `PasswordHash` writes the scheme, rounds, salt and derived hash into one string, and
 * `PasswordMatches` splits that string, derives again with the same salt and rounds, and compares.
 * A failing OpenSSL call throws, while a kept string that does not parse is just no match. Nothing
 * here holds state between calls.
 */
#include "server/secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <optional>
#include <stdexcept>
#include <vector>

namespace mv::server {
namespace {

// High half first, two digits a byte: 0xAF becomes "af". The string starts at its full length, so
// the loop only overwrites.
std::string Hex(const unsigned char* data, std::size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(size * 2, '0');
  for (std::size_t i = 0; i < size; ++i) {
    text[2 * i] = kDigits[data[i] >> 4];
    text[2 * i + 1] = kDigits[data[i] & 15];
  }
  return text;
}

// Stored with every password hash and compared on reading, so changing this text makes the hashes
// already kept match nothing.
constexpr std::string_view kPasswordScheme = "pbkdf2-sha256";
/// Slow enough to make guessing from a copied database costly, quick enough for a login.
constexpr int kPasswordRounds = 100'000;
// May change without harm to kept hashes, as the salt's length is read back from the stored text.
// A changed `kHashBytes` would refuse them all by their length.
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;

// The result has 64 hex digits whatever the password's length. The same password, salt and rounds
// give the same text, which is what lets `PasswordMatches` compare.
std::string Derive(std::string_view password, const std::vector<unsigned char>& salt, int rounds) {
  unsigned char hash[kHashBytes];
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                        static_cast<int>(salt.size()), rounds, EVP_sha256(), kHashBytes,
                        hash) != 1) {
    throw std::runtime_error("PBKDF2 failed");
  }
  return Hex(hash, kHashBytes);
}

std::optional<std::vector<unsigned char>> Unhex(std::string_view text) {
  if (text.empty() || text.size() % 2 != 0) return std::nullopt;
  std::vector<unsigned char> data(text.size() / 2);
  for (std::size_t i = 0; i < data.size(); ++i) {
    const auto [end, error] =
        std::from_chars(text.data() + 2 * i, text.data() + 2 * i + 2, data[i], 16);
    // Both digits must be consumed: for "4g" the parse succeeds with 4 but stops one character
    // early, and the whole text is refused.
    if (error != std::errc() || end != text.data() + 2 * i + 2) return std::nullopt;
  }
  return data;
}

}  // namespace

std::string RandomHex(std::size_t bytes) {
  std::vector<unsigned char> data(bytes);
  if (RAND_bytes(data.data(), static_cast<int>(bytes)) != 1) {
    throw std::runtime_error("the system's random generator failed");
  }
  return Hex(data.data(), bytes);
}

// Unsalted, so equal texts give equal hashes and a kept hash can be looked up by its token. That
// suits long random tokens; passwords go through `PasswordHash`.
std::string Sha256Hex(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 failed");
  }
  return Hex(digest, size);
}

std::string PasswordHash(std::string_view password) {
  // A fresh salt each time, so hashing one password twice gives two different strings. Compare
  // through `PasswordMatches`, not by equality.
  std::vector<unsigned char> salt(kSaltBytes);
  if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) {
    throw std::runtime_error("the system's random generator failed");
  }
  return std::string(kPasswordScheme) + "$" + std::to_string(kPasswordRounds) + "$" +
         Hex(salt.data(), salt.size()) + "$" + Derive(password, salt, kPasswordRounds);
}

bool PasswordMatches(std::string_view password, std::string_view kept) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = kept.find('$', start);
    // For the last part `end` is `npos`, and `substr` cuts the huge count down to what is left. An
    // empty `kept` gives one empty part and fails the count below.
    parts.push_back(kept.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (parts.size() != 4 || parts[0] != kPasswordScheme) return false;
  int rounds = 0;
  const auto [end, error] =
      std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), rounds);
  // The rounds come from the kept text, so hashes made with another count still verify after
  // `kPasswordRounds` changes. The ceiling, 1,000,000 now, keeps a damaged entry from tying up a
  // thread.
  if (error != std::errc() || end != parts[1].data() + parts[1].size() || rounds < 1 ||
      rounds > 10 * kPasswordRounds) {
    return false;
  }
  const std::optional<std::vector<unsigned char>> salt = Unhex(parts[2]);
  // The length must be 64 before the comparison, which reads that many characters from both sides.
  if (!salt || parts[3].size() != 2 * kHashBytes) return false;
  const std::string hash = Derive(password, *salt, rounds);
  // Takes the same time wherever the first difference lies, unlike `==`. It compares hex text, so
  // a kept hash in upper case would not match.
  return CRYPTO_memcmp(hash.data(), parts[3].data(), hash.size()) == 0;
}

}  // namespace mv::server
