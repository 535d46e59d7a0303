#include "levelgen/tuning.h"

#include <numeric>

#include "engine/content/json.h"
#include "playtest/level/level_run.h"

namespace mv::levelgen {
namespace {

using playtest::RunReport;

constexpr std::uint64_t kFirstSeed = 1'000'000;
constexpr int kPilotRuns = 3;
constexpr int kTirelessHealth = 900;
constexpr int kLeastHealth = 3;
constexpr int kFewestMoves = 12;
constexpr int kMostMoves = 40;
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
  std::ranges::transform(level.rats, tuning.health.begin(), &BasicMatch3::RatData::health);
  if (!design.Has("health")) {
    tuning.health.fill(kTirelessHealth);
    tuning.ApplyTo(level);
    const std::vector<RunReport> pilots = Play(content, design, level, 0, kPilotRuns);
    if (Mean(pilots, &RunReport::shuffles) > 2 * kMostShuffles) tuning.doubt = "cramped";
    ShareOutHealth(tuning, Mean(pilots, &RunReport::damage) * (1.2f - 0.55f * winShare));
    if (!tuning.doubt.empty() && !design.Has("teaches")) return tuning;
  }

  tuning.ApplyTo(level);
  const std::vector<RunReport> reports = Play(content, design, level, kOvertime, runs);
  if (!design.Has("fixed")) {
    tuning.moves = std::max(kFewestMoves, MovesFor(reports, winShare, aim + kOvertime));
  }
  tuning.stars = StarCapacities(reports, tuning.moves);
  const float share = WinShare(reports, tuning.moves);
  tuning.wins = std::lround(100 * share);
  tuning.doubt = Mean(reports, &RunReport::shuffles) > kMostShuffles       ? "cramped"
                 : tuning.moves > kMostMoves || share < winShare - 0.08f   ? "drags on"
                 : share > winShare + 0.1f && tuning.moves == kFewestMoves ? "over too soon"
                                                                           : "";
  return tuning;
}

}  // namespace mv::levelgen
