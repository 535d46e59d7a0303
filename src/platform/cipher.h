// Block ciphers that servers of ours ask for.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace mv {

/// AES-128 in ECB mode without padding. Nothing when the key is not 16 bytes or the input not a
/// whole number of 16-byte blocks.
std::optional<std::vector<std::uint8_t>> Aes128EcbEncrypt(std::string_view input,
                                                          std::string_view key);

}  // namespace mv
