// One run of the whole game's monkey: from a fresh or a seeded save, it plays some game minutes as
// a careless player would, against a server that is up, down, slow or dropping replies, and then
// checks that the device and the server agree.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/content/content.h"

namespace mv::playtest {

enum class ServerMode { Up, Down, Slow, Dropping };
inline constexpr std::array<std::string_view, 4> kServerModeNames{"up", "down", "slow", "drop"};

struct MonkeyPlan {
  std::uint64_t seed = 1;
  ServerMode mode = ServerMode::Up;
  float minutes = 10;
  /// Where a failed run leaves its last screen, its visible nodes and its last acts.
  std::string keepFolder;
};

struct MonkeyReport {
  std::uint64_t seed = 0;
  ServerMode mode = ServerMode::Up;
  /// The level of the seeded save it started from; 0 for a fresh save.
  int savedLevel = 0;
  /// "sound", "stuck", "unequal" or "error".
  std::string result = "error";
  int actions = 0;
  int restarts = 0;
  int levelsEntered = 0;
  std::int64_t ticks = 0;
  double cpuMs = 0;
  double wallSeconds = 0;
  /// The backend's failures that the game logged, by kind.
  std::map<std::string, int> backendFailures;
  std::string problem;

  bool IsSound() const { return result == "sound"; }
  std::string ToLine() const;
};

MonkeyReport PlayMonkey(Content& content, const MonkeyPlan& plan);

/// The kind of backend failure that a logged line tells of, or empty if it tells of none.
std::string BackendFailureKind(std::string_view message);

}  // namespace mv::playtest
