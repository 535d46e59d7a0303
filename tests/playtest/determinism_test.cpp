// The same save, seed and input give the same game: drawn or headless, one run after another in
// one process or several side by side in processes of their own, and played by a player or
// replayed from its recorded input.

#include <gmock/gmock.h>

#include <filesystem>

#include "board/records/level_loader.h"
#include "playtest/level/input_record.h"
#include "playtest/level/level_run.h"
#include "playtest/process_pool.h"
#include "support/build_paths.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace mv::playtest {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

/// A phone's shape, as the tool's window has; small, because drawing every tick is slow.
constexpr std::array kSmallWindow{36, 64};

struct LevelRun {
  int level;
  bool isMonkey;
  std::uint64_t seed;
  /// In place of the level's own record, from the repository's root.
  std::string_view file = {};
};

RunPlan PlanOf(const LevelRun& run) {
  RunPlan plan{.level = run.level, .seed = run.seed, .isMonkey = run.isMonkey};
  plan.window = kSmallWindow;
  if (!run.file.empty()) {
    plan.levelData =
        BasicMatch3::ReadLevelFromFile(std::filesystem::path(SourceFolder()) / ".." / run.file);
  }
  return plan;
}

/// All that a run reports but the processor time it took.
std::string Outcome(RunReport report) {
  report.cpuMs = 0;
  return report.ToLine();
}

std::string Play(const RunPlan& plan) { return Outcome(PlayLevel(TestContent(), plan)); }

std::vector<std::string> PlayInThisProcess(const std::vector<RunPlan>& plans) {
  std::vector<std::string> outcomes;
  std::ranges::transform(plans, std::back_inserter(outcomes), Play);
  return outcomes;
}

std::vector<std::string> PlaySideBySide(const std::vector<RunPlan>& plans, int jobs) {
  std::vector<std::string> outcomes(plans.size());
  ProcessPool pool(jobs);
  for (std::size_t i = 0; i < plans.size(); ++i) {
    pool.Start([&] { return Play(plans[i]); },
               [&outcomes, i](const ProcessPool::Outcome& outcome) {
                 outcomes[i] = outcome.succeeded ? outcome.text : "crashed: " + outcome.text;
               });
  }
  pool.Finish();
  return outcomes;
}

void ExpectTheSameGames(std::span<const LevelRun> runs) {
  std::vector<RunPlan> plans;
  std::ranges::transform(runs, std::back_inserter(plans), PlanOf);
  const std::vector<std::string> headless = PlayInThisProcess(plans);
  const std::vector<std::string> sideBySide = PlaySideBySide(plans, 4);
  // One core for each drawn run, as the runs themselves go side by side.
  setenv("LP_NUM_THREADS", "0", /*overwrite=*/0);
  for (RunPlan& plan : plans) plan.draws = true;
  const std::vector<std::string> drawn = PlaySideBySide(plans, 3);

  for (std::size_t i = 0; i < runs.size(); ++i) {
    // A run that goes wrong in every way alike would prove nothing.
    EXPECT_THAT(headless[i],
                AnyOf(HasSubstr(R"("result":"won")"), HasSubstr(R"("result":"lost")")));
    EXPECT_EQ(sideBySide[i], headless[i]) << "four at a time, each in a process of its own";
    EXPECT_EQ(drawn[i], headless[i]) << "drawn";
  }
}

// Monkeys with seed 2 and 11 run short of moves and meet the offers to play on; those with 11 also
// bring the boosters that are chosen before a level, and can afford everything.
TEST(Determinism, TutorialsAndBoostersPlayTheSameGameEveryWay) {
  constexpr LevelRun kRuns[] = {
      {1, false, 1},
      {8, true, 11},
      {12, true, 11},
      {32, false, 1},
  };
  ExpectTheSameGames(kRuns);
}

TEST(Determinism, ObstaclesAndCreaturesPlayTheSameGameEveryWay) {
  constexpr LevelRun kRuns[] = {
      {40, true, 2},
      {130, false, 3},
      {402, true, 2},
      {1000, true, 2, "tests/screenshots/every_obstacle.json"},
  };
  ExpectTheSameGames(kRuns);
}

TEST(Determinism, LateLevelsPlayTheSameGameEveryWay) {
  constexpr LevelRun kRuns[] = {
      {571, true, 11},
      {900, false, 1},
      {937, true, 5},
  };
  ExpectTheSameGames(kRuns);
}

// An orangutan sits in each of these levels, and its idle takes decoration numbers.
TEST(Determinism, DecorationNumbersLeaveTheGameAlone) {
  constexpr LevelRun kRuns[] = {
      {233, false, 1},
      {357, false, 1},
      {886, false, 1},
      {895, false, 1},
  };
  for (const LevelRun& run : kRuns) {
    RunPlan plan = PlanOf(run);
    const std::string untouched = Play(plan);
    plan.spendsDecoration = true;
    EXPECT_EQ(Play(plan), untouched) << "level " << run.level << ", a number spent every tick";
  }
}

constexpr LevelRun kRecordedRuns[] = {
    {8, true, 11},
    {40, true, 2},
    {937, true, 5},
    {1000, true, 1, "tests/screenshots/every_obstacle.json"},
};

TEST(Determinism, RecordedMonkeyRunsPlayTheSameGameAgainFromTheirInput) {
  const TempFolder folder;
  for (const LevelRun& run : kRecordedRuns) {
    RunPlan plan = PlanOf(run);
    plan.recordPath = folder.path / "run.input";
    const std::string played = Play(plan);
    EXPECT_EQ(Play(ReplayPlan(plan.recordPath)), played) << "level " << run.level;
  }
}

TEST(Determinism, AReplayPlaysWhatItsRecordingHoldsAndNoticesWhenTheGameGoesAnotherWay) {
  const TempFolder folder;
  RunPlan plan = PlanOf(kRecordedRuns[1]);
  plan.recordPath = folder.path / "played.input";
  EXPECT_THAT(Play(plan), Not(HasSubstr(R"("moves":0)")));

  InputRecord record = ReadInputRecord(plan.recordPath);
  for (PlayerAct& act : record.acts) {
    if (!act.answersPopup) act.inputs.clear();
  }
  const std::string idle = folder.path / "idle.input";
  WriteInputRecord(record, idle, "");
  const std::string replayed = Play(ReplayPlan(idle));
  EXPECT_THAT(replayed, HasSubstr(R"("moves":0)"));
  EXPECT_THAT(replayed, HasSubstr("the game went another way"));
}

}  // namespace
}  // namespace mv::playtest
