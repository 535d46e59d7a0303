// How many accounts, identities, password checks, sessions, gifts and receipts one address and
// one account may make in a minute. Past its number a request is refused with 429 and the
// seconds until the minute turns, so that a single address can neither grow the database at will
// nor keep the request threads busy hashing passwords. Logins to an account that exists are
// never counted.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace mv::server {

enum class Limited { kAccounts, kIdentities, kPasswords, kSessions, kGifts, kReceipts };

inline constexpr std::size_t kLimitedKinds = 6;

/// A minute's number for each address and for each account; 0 leaves it unlimited.
struct LimitSetting {
  int perAddress = 0;
  int perAccount = 0;
};

struct LimitInfo {
  Limited kind;
  /// The option's word: "--limit-accounts-per-address".
  std::string_view name;
  /// What is counted, for the help and the refusal.
  std::string_view what;
  LimitSetting defaults;
};

/// The defaults sit well above what a player, or a household behind one address, ever does in a
/// minute, and far below what a script does.
inline constexpr std::array<LimitInfo, kLimitedKinds> kLimits{{
    {Limited::kAccounts, "accounts", "new accounts", {.perAddress = 20, .perAccount = 0}},
    {Limited::kIdentities, "identities", "new identities", {.perAddress = 20, .perAccount = 0}},
    {Limited::kPasswords, "passwords", "password checks", {.perAddress = 30, .perAccount = 20}},
    {Limited::kSessions, "sessions", "new sessions", {.perAddress = 60, .perAccount = 20}},
    {Limited::kGifts, "gifts", "life gifts and asks", {.perAddress = 300, .perAccount = 120}},
    {Limited::kReceipts, "receipts", "store receipts", {.perAddress = 60, .perAccount = 30}},
}};

using LimitSettings = std::array<LimitSetting, kLimitedKinds>;

LimitSettings DefaultLimits();

/// Counts in fixed minutes of the steady clock. Each kind keeps at most `kMostKeys` addresses and
/// accounts a minute; those that come after share one count of the per-address number, so a flood
/// from many addresses is bounded in memory and in what it can make together.
class RateLimits {
 public:
  static constexpr std::size_t kMostKeys = 20'000;

  explicit RateLimits(const LimitSettings& settings = DefaultLimits());

  /// Counts one of `kind` for `address` and, unless empty, `account`; throws an `ApiError` that
  /// answers 429 with Retry-After when either is past its number this minute, counting nothing.
  void Take(Limited kind, std::string_view address, std::string_view account = {});
  /// Throws the refusal that `Take` would, counting nothing, when the address has no more of
  /// `kind` this minute: a request can then be refused before it opens a write.
  void CheckLeft(Limited kind, std::string_view address);
  /// As `Take`, at `steadyMs` of a clock of the caller's.
  void TakeAt(Limited kind, std::string_view address, std::string_view account,
              std::int64_t steadyMs);

 private:
  struct Counts {
    std::int64_t minute = -1;
    std::unordered_map<std::string, int> byKey;
    int overflow = 0;
  };

  [[noreturn]] static void Refuse(std::size_t index, std::int64_t steadyMs);
  /// The count of `key` this minute, or the shared one once the minute has no room for another.
  int& CountOf(Counts& counts, const std::string& key);

  const LimitSettings settings_;
  std::mutex mutex_;
  std::array<Counts, kLimitedKinds> counts_;
};

}  // namespace mv::server
