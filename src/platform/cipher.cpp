/*
 * Encrypts whole 16-byte blocks with AES-128 in ECB mode through OpenSSL, giving raw bytes, or
 * nullopt for unfit arguments or a failed step.
 */
#include "platform/cipher.h"

#include <openssl/evp.h>

#include <memory>

namespace mv {

std::optional<std::vector<std::uint8_t>> Aes128EcbEncrypt(std::string_view input,
                                                          std::string_view key) {
  constexpr std::size_t kBlock = 16;
  // Padding is switched off below, so a partial block could not be finished: 32 bytes give 32,
  // while 20 are refused.
  if (key.size() != kBlock || input.empty() || input.size() % kBlock != 0) return std::nullopt;
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  // OpenSSL may want room for one block beyond the input; the resize at the end trims what was not
  // written.
  std::vector<std::uint8_t> out(input.size() + kBlock);
  int written = 0;
  int finished = 0;
  if (!context ||
      EVP_EncryptInit_ex(context.get(), EVP_aes_128_ecb(), nullptr,
                         reinterpret_cast<const unsigned char*>(key.data()), nullptr) != 1 ||
      EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1 ||
      EVP_EncryptUpdate(context.get(), out.data(), &written,
                        reinterpret_cast<const unsigned char*>(input.data()),
                        static_cast<int>(input.size())) != 1 ||
      EVP_EncryptFinal_ex(context.get(), out.data() + written, &finished) != 1) {
    return std::nullopt;
  }
  out.resize(static_cast<std::size_t>(written + finished));
  return out;
}

}  // namespace mv
