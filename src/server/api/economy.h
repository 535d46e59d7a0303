// What the server keeps for each player, by the names that the game uses for it: currencies,
// items, the statistic, and the rules that the server holds amounts to.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace mv::api {

inline constexpr std::string_view kGems = "GM";
inline constexpr std::string_view kLives = "LF";
inline constexpr std::string_view kGiftedGems = "GG";
inline constexpr std::string_view kStars = "SC";
inline constexpr std::array kCurrencies{kGems, kLives, kGiftedGems, kStars};
/// The only currencies that the game may add to by itself.
inline constexpr std::array kAddableCurrencies{kLives, kStars};

/// The play count is an item whose remaining uses are the count.
inline constexpr std::string_view kPlayCountItem = "PC";
inline constexpr std::string_view kBoosterClass = "booster";
inline constexpr std::string_view kPlayCountClass = "playcount";
/// In the order of the game's booster cache.
inline constexpr std::array<std::string_view, 7> kBoosterIds{
    "HammerLevel1", "HammerLevel2", "HammerLevel3", "Paw", "Double", "Disco", "Triple"};

inline constexpr std::string_view kLevelStatistic = "Level";

/// Lives refill one at a time up to the most; a negative balance means unlimited lives, and is
/// kept as it is and never refilled.
inline constexpr int kMostLives = 5;
inline constexpr int kSecondsPerLife = 1800;
/// A new account starts as the game's own new player record does.
inline constexpr int kNewAccountGems = 300;
inline constexpr int kNewAccountBoosters = 0;
inline constexpr int kNewAccountLives = kMostLives;

/// The gems that the fortune tower charges: its entry, then each play-on of a run.
inline constexpr std::array kTowerPrices{60, 30, 90, 180, 360};

/// No currency holds more. The game counts gems and stars in 32 bits and adds to a balance what
/// it has yet to report, so a balance keeps well below the 32-bit limit.
inline constexpr int kMostBalance = 1'000'000'000;

/// Bounds that keep a single request from carrying an amount no player could have earned.
inline constexpr int kMostGemChange = 1'000'000;
inline constexpr int kMostBoosterChange = 10'000;
inline constexpr int kMostStarsAdded = 1'000;
inline constexpr int kMostLivesAdded = 100;
inline constexpr int kMostLevel = 100'000;
/// The game's levels, each worth at most three stars: no star count of a player is larger.
inline constexpr int kLevelCount = 960;
inline constexpr std::int64_t kMostStars = 3 * kLevelCount;
inline constexpr int kUnlimitedLivesMarker = -999'999;
inline constexpr int kCustomStringCount = 25;

}  // namespace mv::api
