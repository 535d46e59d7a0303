#include "levelgen/tuning.h"

#include "engine/content/json.h"
#include "playtest/level/level_run.h"

namespace mv::levelgen {
namespace {

using playtest::RunReport;

constexpr std::uint64_t kFirstSeed = 1'000'000;
constexpr int kPilotRuns = 3;
constexpr int kTirelessHealth = 900;
constexpr int kLeastHealth = 3;
/// Rats that can be given less than this in all are hit so rarely that luck decides the level.
constexpr float kLeastDamage = 30;
constexpr int kFewestMoves = 12;
constexpr int kMostMoves = 40;
/// How far the measured moves may be from the design's before the health is tried again.
constexpr int kLeeway = 10;
constexpr int kMostRounds = 3;
/// Runs go on past the design's moves, so that one set of them tells how any number would do.
constexpr int kOvertime = 16;
/// More shuffles than this in a run, and the board feels cramped.
constexpr float kMostShuffles = 1.0f;
/// What a move that is left over brings in the show after a win, on average.
constexpr float kStarsPerMove = 2.5f;

std::vector<RunReport> Play(Content& content, const Design& design, const LevelData& level,
                            int overtime, int runs) {
  playtest::RunPlan plan{.level = design.Number(), .levelData = level};
  plan.hashes = plan.isThorough = false;
  plan.overtime = overtime;
  std::vector<RunReport> reports;
  for (int run = 0; run < runs; ++run) {
    plan.seed = kFirstSeed + design.Number() * 1000 + run;
    reports.push_back(playtest::PlayLevel(content, plan));
    if (!reports.back().IsSound()) throw std::runtime_error(reports.back().ToLine());
  }
  return reports;
}

float Mean(const std::vector<RunReport>& reports, int RunReport::*field) {
  float sum = 0;
  for (const RunReport& report : reports) sum += report.*field;
  return sum / reports.size();
}

/// Each run counts as a little spread about its own number of moves, which steadies a small sample.
float WinShare(const std::vector<RunReport>& reports, int moves) {
  float wins = 0;
  for (const RunReport& report : reports) {
    if (report.result == "won") wins += 1 / (1 + std::exp((report.moves - moves - 0.5f) / 0.8f));
  }
  return wins / reports.size();
}

int MovesFor(const std::vector<RunReport>& reports, float winShare, int most) {
  int moves = 1;
  while (moves < most && WinShare(reports, moves) + WinShare(reports, moves + 1) < 2 * winShare) {
    ++moves;
  }
  return moves;
}

/// The inner rats are a little tougher, and fall last.
void ShareOutHealth(Tuning& tuning, float total) {
  for (int rat = 0; rat < BasicMatch3::kRatCount; ++rat) {
    const float share = rat == 1 || rat == 2 ? 0.27f : 0.23f;
    const int health = std::max<int>(kLeastHealth, std::lround(total * share));
    tuning.health[rat] = health;
  }
}

/// A third of the wins stay at one star, and a third reach three.
std::array<int, 2> StarCapacities(const std::vector<RunReport>& reports, int moves) {
  std::vector<float> stars;
  for (const RunReport& report : reports) {
    if (report.result != "won" || report.moves > moves) continue;
    stars.push_back(report.starsOnBoard + kStarsPerMove * (moves - report.moves));
  }
  if (stars.empty()) return {4, 6};
  std::ranges::sort(stars);
  const int second = std::max<int>(4, std::lround(stars[stars.size() / 3]));
  return {second, std::max<int>(4, std::lround(stars[stars.size() * 2 / 3]) - second)};
}

void MeasureMoves(const Design& design, const std::vector<RunReport>& reports, float winShare,
                  Tuning& tuning) {
  if (!design.Has("fixed")) tuning.moves = MovesFor(reports, winShare, tuning.moves + kOvertime);
  tuning.stars = StarCapacities(reports, tuning.moves);
  const float share = WinShare(reports, tuning.moves);
  tuning.wins = std::lround(100 * share);
  if (Mean(reports, &RunReport::shuffles) > kMostShuffles) {
    tuning.doubt = "cramped";
  } else if (tuning.moves > kMostMoves || share < winShare - 0.08f) {
    tuning.doubt = "drags on";
  } else {
    tuning.doubt = tuning.moves < kFewestMoves ? "over too soon" : "";
  }
}

}  // namespace

void Tuning::ApplyTo(LevelData& level) const {
  for (std::size_t rat = 0; rat < health.size(); ++rat) level.rats[rat].health = health[rat];
  level.movesCount = moves;
  level.star2Capacity = stars[0];
  level.star3Capacity = stars[1];
}

void Tuning::Fields(JsonFields& field) {
  field("variant", variant);
  field("health", health);
  field("moves", moves);
  field("stars", stars);
  field("wins", wins);
  if (field.IsReading() || !doubt.empty()) field("doubt", doubt);
}

Tuning Measure(Content& content, const Design& design, float winShare, int runs) {
  LevelData level = BuildLevel(design);
  const int aim = level.movesCount;
  Tuning tuning{.moves = aim};
  const auto play = [&](int overtime, int count) {
    tuning.moves = aim;
    tuning.ApplyTo(level);
    return Play(content, design, level, overtime, count);
  };
  if (design.Has("health")) {
    std::ranges::transform(level.rats, tuning.health.begin(), &BasicMatch3::RatData::health);
    MeasureMoves(design, play(kOvertime, runs), winShare, tuning);
    return tuning;
  }

  tuning.health.fill(kTirelessHealth);
  const std::vector<RunReport> pilots = play(0, kPilotRuns);
  float health = Mean(pilots, &RunReport::damage) * (1.2f - 0.55f * winShare);
  const bool isStarved = Mean(pilots, &RunReport::damage) < kLeastDamage;
  // A board that is plainly cramped or starved is not worth more than a glance.
  if (design.isGenerated && (isStarved || Mean(pilots, &RunReport::shuffles) > 2 * kMostShuffles)) {
    tuning.doubt = isStarved ? "starved" : "cramped";
    return tuning;
  }
  for (int round = 0; round < kMostRounds; ++round) {
    ShareOutHealth(tuning, health);
    MeasureMoves(design, play(kOvertime, runs), winShare, tuning);
    const bool isNearAim = tuning.doubt.empty() && std::abs(tuning.moves - aim) <= kLeeway;
    if (isNearAim || tuning.doubt == "cramped") break;
    health *= std::pow(1.0f * aim / tuning.moves, 0.7f);
  }
  return tuning;
}

}  // namespace mv::levelgen
