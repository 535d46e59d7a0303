// mistvale-playtest kills: SIGKILLs the game at random moments of the meta game, each followed by
// a start on the same save against a server that outlives the game, and checks that each start
// opens on a whole save with nothing lost and nothing credited twice, and that every call left
// waiting is answered.

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "app/game_server.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "playtest/commands.h"
#include "playtest/kills/kill_moments.h"
#include "playtest/kills/kill_run.h"
#include "playtest/process_pool.h"
#include "server/child_server.h"

namespace mv::playtest {
namespace {

namespace fs = std::filesystem;

/// The start of every run's week, on the game's clock and the server's.
constexpr std::string_view kClock = "2026-03-02T10:00:00Z";
constexpr std::int64_t kClockSeconds = 1'772'445'600;
/// Each start after a kill begins this much later, past where any run's clock got to.
constexpr std::int64_t kStartAfterSeconds = 600;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// Runs `work` in a process of its own and waits for it: what a kill ends is that process alone.
/// Gives the process's status as `waitpid` reads it.
int InChild(const std::function<void()>& work, const fs::path& failureFile) {
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start another process");
  if (child == 0) {
    int status = 0;
    try {
      work();
    } catch (const std::exception& error) {
      std::ofstream(failureFile) << error.what();
      status = 1;
    }
    _exit(status);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

/// What the run's progress file says it reached: the last moment, the commits after the arming,
/// how the kill came, and the seconds the armed part took.
struct Reached {
  std::string moment;
  int commits = 0;
  std::string kill;
  double seconds = 0;
  /// The daily gift's video was watched: the claim is on the server, and the chest is owed.
  bool videoWatched = false;
  /// The backend's player of the run, as it was armed.
  std::string player;
};

Reached ReadProgress(const fs::path& file) {
  Reached reached;
  std::istringstream lines(ReadText(file));
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("moment ")) reached.moment = line.substr(7);
    if (line.starts_with("commit ")) reached.commits = std::stoi(line.substr(7));
    if (line.starts_with("killed ")) reached.kill = line.substr(7);
    if (line.starts_with("seconds ")) reached.seconds = std::stod(line.substr(8));
    if (line == "video watched") reached.videoWatched = true;
    if (line.starts_with("player ")) reached.player = line.substr(7);
  }
  return reached;
}

/// What of the holdings a run after a kill must share with one of the runs that had none: the
/// lives refill with the clock, a chest played again deals other cards (its entries in the log
/// count it), and unlimited lives count down from when they came.
Json Comparable(const Json& holdings) {
  constexpr int kMinutesStep = 30;
  Json kept = holdings;
  kept.erase("lives");
  kept.erase("stickers");
  const int minutes = kept["unlimitedMinutes"];
  kept["unlimitedMinutes"] = (minutes + kMinutesStep / 2) / kMinutesStep * kMinutesStep;
  return kept;
}

/// What of a start a run after a kill must share with one of the runs that had none: the
/// holdings, and for a moment that takes a friend's life, the gift as the server keeps it and the
/// lives on both sides, since the lives it brings are not among the holdings compared. Every start
/// begins at the same moment, before any life refills, so those lives are fixed: a life taken
/// twice or lost on the way shows.
Json Judged(const Json& start, const KillMoment& moment) {
  Json kept = Comparable(start["device"]);
  if (moment.judgesGift) {
    kept["gift"] = {{"server", start["server"]["gift"]}, {"deviceLives", start["device"]["lives"]}};
  }
  return kept;
}

struct Reference {
  Json before;
  Json after;
  int commits = 0;
  double seconds = 0;
};

struct RunResult {
  Json line;
  bool sound = true;
};

/// The problems with a start, none if it is sound.
std::vector<std::string> ProblemsOf(const Json& start) {
  std::vector<std::string> problems;
  for (const Json& error : start["errors"])
    problems.push_back("logged " + error.get<std::string>());
  if (start["damagedBefore"] || start["damagedAfter"])
    problems.emplace_back("the save was damaged");
  if (!start["inMenu"]) problems.emplace_back("never got to the menu");
  if (!start["settled"]) problems.emplace_back("the calls never settled");
  const Json& waiting = start["waiting"];
  if (!waiting.is_null() && !(waiting.is_array() && waiting.empty()) && waiting != "") {
    problems.push_back("calls still waiting: " + waiting.dump());
  }
  if (start["purchaseWaiting"]) problems.emplace_back("a purchase still waits for the server");
  if (start["server"].value("unpaidReceipts", 0) > 0) {
    problems.emplace_back("the server holds a receipt that was never paid out");
  }
  const Json& device = start["device"];
  const Json& server = start["server"];
  if (device["gems"] != server["gems"]) {
    problems.push_back(fmt::format("the device holds {} gems, the server {}", device["gems"].dump(),
                                   server["gems"].dump()));
  }
  if (device["boosters"] != server["boosters"]) {
    problems.push_back(fmt::format("the device holds boosters {}, the server {}",
                                   device["boosters"].dump(), server["boosters"].dump()));
  }
  return problems;
}

class KillDriver {
 public:
  explicit KillDriver(const KillsOptions& options) : options_(options) {
    std::string pattern = fs::temp_directory_path() / "mistvale-kills-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    root_ = pattern;
    const fs::path content = Content::DefaultFolder();
    MirrorFiles((content.parent_path() / "content-storage").string(), (root_ / "storage").string());
    server_.database = (root_ / "server.db").string();
    const std::string binary =
        (fs::read_symlink("/proc/self/exe").parent_path() / "mistvale-server").string();
    std::vector<std::string> arguments{
        "--database",        server_.database, "--storage",        (root_ / "storage").string(),
        "--test-operations", "--clock",        std::string(kClock)};
    // Every run is a new device of one address, and far busier than a player.
    for (const char* kind :
         {"accounts", "identities", "passwords", "sessions", "gifts", "receipts"})
      for (const char* per : {"address", "account"}) {
        if (std::string_view(kind) == "accounts" && std::string_view(per) == "account") continue;
        if (std::string_view(kind) == "identities" && std::string_view(per) == "account") continue;
        arguments.push_back(fmt::format("--limit-{}-per-{}", kind, per));
        arguments.emplace_back("0");
      }
    process_ = std::make_unique<server::ServerProcess>(binary, arguments, root_ / "server.log");
    server_.url = fmt::format("http://127.0.0.1:{}", process_->Port());
    server_.startsAt = kClockSeconds + kStartAfterSeconds;
  }
  ~KillDriver() {
    process_.reset();
    if (options_.keeps) {
      fmt::print("kept in {}\n", root_.string());
    } else {
      fs::remove_all(root_);
    }
  }

  void Run() {
    LearnReferences();
    ProcessPool pool(options_.jobs);
    const std::span<const KillMoment> moments = KillMoments();
    for (int run = 0; run < options_.runs; ++run) {
      const KillMoment& moment = moments[run % moments.size()];
      pool.Start([&, run] { return KillAndStart(run, moment).dump(); },
                 [&, run](const ProcessPool::Outcome& outcome) { Tell(run, outcome); });
    }
    pool.Finish();
    Summarise();
  }

 private:
  fs::path RunFolder(std::string_view name) const {
    fs::path folder = root_ / name;
    fs::create_directories(folder / "save");
    return folder;
  }

  /// Plays the script in a process that the plan may kill; gives how that process ended.
  std::string Play(const fs::path& folder, const std::string& script, const KillPlan& plan) {
    const int status =
        InChild([&] { RunUnderKill(script, (folder / "save").string(), server_, plan); },
                folder / "failure");
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return "killed";
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "ended";
    return "failed: " + ReadText(folder / "failure");
  }

  Json Start(const fs::path& folder) {
    const int status = InChild(
        [&] {
          std::ofstream(folder / "start.json")
              << StartAndSettle((folder / "save").string(), server_).dump();
        },
        folder / "start-failure");
    if (status != 0) {
      throw std::runtime_error("the start after the kill failed: " +
                               ReadText(folder / "start-failure"));
    }
    return Json::parse(ReadText(folder / "start.json"));
  }

  /// Each moment's thing done whole, and its set-up alone, each followed by a start: the two
  /// holdings a killed run may end on, and the commits and seconds that the kills spread over.
  void LearnReferences() {
    ProcessPool pool(options_.jobs);
    for (const KillMoment& moment : KillMoments()) {
      for (const bool setUpOnly : {true, false}) {
        const std::string name = fmt::format("{}-{}", moment.name, setUpOnly ? "before" : "after");
        pool.Start(
            [&, name, setUpOnly] {
              const fs::path folder = RunFolder(name);
              const std::string script = ScriptOf(moment, server_.url, server_.database, setUpOnly);
              const std::string ended =
                  Play(folder, script, {.progressFile = (folder / "progress").string()});
              if (ended != "ended") throw std::runtime_error(name + " " + ended);
              const Json start = Start(folder);
              const std::vector<std::string> problems = ProblemsOf(start);
              if (!problems.empty()) throw std::runtime_error(name + ": " + problems.front());
              const Reached reached = ReadProgress(folder / "progress");
              return Json{{"holdings", Judged(start, moment)},
                          {"commits", reached.commits},
                          {"seconds", reached.seconds}}
                  .dump();
            },
            [&, name, setUpOnly, key = std::string(moment.name)](const ProcessPool::Outcome& o) {
              if (!o.succeeded)
                throw std::runtime_error("the reference run " + name + ": " + o.text);
              const Json found = Json::parse(o.text);
              Reference& reference = references_[key];
              if (setUpOnly) {
                reference.before = found["holdings"];
              } else {
                reference.after = found["holdings"];
                reference.commits = found["commits"];
                reference.seconds = found["seconds"];
              }
              LogInfo("{}: {}", name, o.text);
            });
      }
    }
    pool.Finish();
    for (const auto& [name, reference] : references_) {
      fmt::print("{{\"reference\":\"{}\",\"commits\":{},\"seconds\":{:.2f},\"changes\":{}}}\n",
                 name, reference.commits, reference.seconds,
                 reference.before == reference.after ? "false" : "true");
    }
    std::fflush(stdout);
  }

  Json KillAndStart(int run, const KillMoment& moment) {
    std::mt19937_64 random(options_.seed * 1'000'003 + run);
    const Reference& reference = references_.at(std::string(moment.name));
    KillPlan plan;
    const fs::path folder = RunFolder(fmt::format("run-{}", run));
    plan.progressFile = (folder / "progress").string();
    // Half the kills land just after a commit, when what it stored must be whole and enough; the
    // others anywhere in time, a commit's middle too.
    if (random() % 2 == 0 && reference.commits > 0) {
      plan.afterCommit = std::uniform_int_distribution<int>(1, reference.commits)(random);
    } else {
      plan.afterSeconds =
          std::uniform_real_distribution<double>(0.001, std::max(0.01, reference.seconds))(random);
    }
    const std::string ended =
        Play(folder, ScriptOf(moment, server_.url, server_.database, false), plan);
    const Reached reached = ReadProgress(folder / "progress");
    Json line = {{"run", run},
                 {"moment", moment.name},
                 {"at", reached.moment},
                 {"commits", reached.commits},
                 {"videoWatched", reached.videoWatched},
                 {"kill", plan.afterCommit > 0 ? fmt::format("after commit {}", plan.afterCommit)
                                               : fmt::format("after {:.3f} s", plan.afterSeconds)}};
    // Where the friend's life stood on the server as the kill came: a kill while the accept's
    // answer is on its way leaves it taken there and not yet on the device.
    if (moment.judgesGift) line["giftAtKill"] = GiftOnServer(server_.database, reached.player);
    std::vector<std::string> problems;
    if (ended != "killed") problems.push_back("the run " + ended);
    const Json start = Start(folder);
    std::ranges::move(ProblemsOf(start), std::back_inserter(problems));
    const Json held = Judged(start, moment);
    if (held == reference.after) {
      line["outcome"] = "done";
    } else if (held == reference.before && reached.videoWatched) {
      // Undoing is no answer once the video is watched: the server has the day's claim.
      line["outcome"] = "lost";
      problems.push_back("the watched video's chest was not given");
    } else if (held == reference.before) {
      line["outcome"] = "undone";
    } else {
      line["outcome"] = "neither";
      problems.push_back(fmt::format("holds {}, not {} nor {}", held.dump(),
                                     reference.before.dump(), reference.after.dump()));
    }
    line["problems"] = problems;
    if (!problems.empty()) throw std::runtime_error(line.dump());
    if (!options_.keeps) fs::remove_all(folder);
    return line;
  }

  void Tell(int run, const ProcessPool::Outcome& outcome) {
    Json line = Json::parse(outcome.text, nullptr, /*allow_exceptions=*/false);
    if (line.is_discarded()) line = {{"run", run}, {"problems", {outcome.text}}};
    if (!outcome.succeeded) ++failures_;
    std::string hit = fmt::format("{} at {}", line.value("moment", "?"), line.value("at", "?"));
    if (line.contains("giftAtKill")) {
      hit += line["giftAtKill"].value("taken", 0) > 0 ? ", taken on the server" : ", still offered";
    }
    ++hits_[hit];
    ++outcomes_[fmt::format("{} {}", line.value("moment", "?"), line.value("outcome", "failed"))];
    fmt::print("{}\n", line.dump());
    std::fflush(stdout);
  }

  void Summarise() {
    Json summary = {
        {"runs", options_.runs}, {"failed", failures_}, {"hits", hits_}, {"outcomes", outcomes_}};
    fmt::print("{}\n", summary.dump());
    if (failures_ > 0) {
      throw std::runtime_error(
          fmt::format("{} of the {} kills went wrong", failures_, options_.runs));
    }
  }

  KillsOptions options_;
  fs::path root_;
  RemoteServer server_;
  std::unique_ptr<server::ServerProcess> process_;
  std::map<std::string, Reference> references_;
  std::map<std::string, int> hits_;
  std::map<std::string, int> outcomes_;
  int failures_ = 0;
};

}  // namespace

void Kills(const KillsOptions& options) {
  SetConsoleLogLevel(LogLevel::Error);
  KillDriver(options).Run();
}

}  // namespace mv::playtest
