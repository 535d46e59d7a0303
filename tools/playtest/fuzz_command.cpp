// fuzz: spoils shipped level files, and holds the game to refusing each spoilt one with a message
// that names its field, or else to playing it through with no stuck run, no error and no failed
// check.

#include <filesystem>
#include <fstream>
#include <map>

#include "board/records/level_loader.h"
#include "engine/content/json.h"
#include "engine/core/log.h"
#include "playtest/commands.h"
#include "playtest/fuzz/level_mutator.h"
#include "playtest/level/level_run.h"
#include "playtest/process_pool.h"

namespace mv::playtest {
namespace {

using namespace BasicMatch3;

/// Where portals carry the drops of one column to the top of the next, a board of few colours may
/// cascade for minutes on end, in play or in the show after a win, and still come to rest. One that
/// is still busy after this long never will.
constexpr float kStuckSeconds = 600;

/// Most mutants have one change, so that a fault is easy to see; some have more, for the faults
/// that need two.
int ChangesFor(Random& random) { return random.Range(0, 4) == 0 ? random.Range(2, 4) : 1; }

int LevelNumber(std::string_view name) {
  const std::size_t digits = name.find_first_of("0123456789");
  return digits == name.npos ? 0 : std::atoi(name.data() + digits);
}

class Fuzzer {
 public:
  explicit Fuzzer(const FuzzOptions& options)
      : options_(options), content_(Content::DefaultFolder()), pool_(options.jobs) {
    for (std::string& name : content_.List("levels", ".json")) {
      const int number = LevelNumber(name);
      if (number >= options.from && number <= options.to) {
        names_.push_back(std::move(name));
      }
    }
    if (names_.empty()) throw std::runtime_error("no level lies in that range");
  }

  void Run() {
    for (int i = 0; i < options_.mutants; ++i) Try(options_.seed + i);
    pool_.Finish();
    fmt::print("Fuzz: {} mutants from seed {}: {} refused, {} played twice, {} failed\n",
               options_.mutants, options_.seed, refused_, played_, failed_);
    if (failed_ > 0) throw std::runtime_error(fmt::format("{} mutants failed", failed_));
  }

 private:
  struct Trial {
    std::uint64_t seed;
    std::string source;
    Mutant mutant;
  };

  void Try(std::uint64_t seed) {
    Random random(seed);
    const std::string& name = random.Pick(names_);
    const int changes = ChangesFor(random);
    auto trial = std::make_shared<Trial>(seed, name, Mutate(Original(name), changes, random));
    try {
      const LevelData level = ParseLevel(trial->mutant.text);
      ++played_;
      for (const bool isMonkey : {false, true}) {
        Play({.level = LevelNumber(name),
              .levelData = level,
              .seed = seed,
              .isMonkey = isMonkey,
              .stuckSeconds = kStuckSeconds},
             trial);
      }
    } catch (const LevelError& error) {
      ++refused_;
      if (!NamesAField(error.what(), trial->mutant.text, Original(name))) {
        Fail(*trial, fmt::format("refused without naming a field: {}", error.what()));
      }
    }
  }

  void Play(const RunPlan& plan, const std::shared_ptr<Trial>& trial) {
    const auto play = [this, &plan] {
      const RunReport report = PlayLevel(content_, plan);
      if (!report.IsSound()) throw std::runtime_error(report.ToLine());
      return report.ToLine();
    };
    const char* player = plan.isMonkey ? "monkey" : "greedy";
    pool_.Start(play, [this, trial, player](const ProcessPool::Outcome& outcome) {
      if (!outcome.succeeded) Fail(*trial, fmt::format("{} player: {}", player, outcome.text));
    });
  }

  /// The shipped level written out in full, so that fields left at their defaults can change too.
  const std::string& Original(const std::string& name) {
    std::string& text = originals_[name];
    if (text.empty()) text = ToJson(ParseLevel(content_.Read(fmt::format("levels/{}.json", name))));
    return text;
  }

  void Fail(const Trial& trial, std::string_view problem) {
    ++failed_;
    fmt::print("mutant {} of {}: {}\n", trial.seed, trial.source, problem);
    for (const std::string& change : trial.mutant.changes) fmt::print("  {}\n", change);
    fmt::print("  again: mistvale-playtest fuzz --seed {} --mutants 1 --from {}{}\n", trial.seed,
               options_.from,
               options_.to == FuzzOptions{}.to ? "" : fmt::format(" --to {}", options_.to));
    if (!options_.keep.empty()) {
      const std::filesystem::path path =
          std::filesystem::path(options_.keep) / fmt::format("mutant{}.json", trial.seed);
      std::filesystem::create_directories(options_.keep);
      std::ofstream(path) << trial.mutant.text;
      fmt::print("  kept as {}\n", path.string());
    }
    std::fflush(stdout);
  }

  const FuzzOptions& options_;
  Content content_;
  ProcessPool pool_;
  std::vector<std::string> names_;
  std::map<std::string, std::string> originals_;
  int refused_ = 0, played_ = 0, failed_ = 0;
};

}  // namespace

void Fuzz(const FuzzOptions& options) {
  SetConsoleLogLevel(LogLevel::Error);
  Fuzzer(options).Run();
}

}  // namespace mv::playtest
