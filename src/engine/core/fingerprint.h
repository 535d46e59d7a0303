// A quick fingerprint of some bytes, to tell whether they are still what they were. It finds
// accidents, not forgeries.
#pragma once

#include <cstdint>
#include <string_view>

namespace mv {

inline constexpr std::uint64_t kFingerprintStart = 0xcbf29ce484222325;

/// Folds `bytes` into `fingerprint`, so that several pieces can make one.
constexpr std::uint64_t Fingerprint(std::string_view bytes,
                                    std::uint64_t fingerprint = kFingerprintStart) {
  for (const unsigned char byte : bytes) fingerprint = (fingerprint ^ byte) * 0x100000001b3;
  return fingerprint;
}

}  // namespace mv
