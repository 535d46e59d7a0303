// The benchmark: a server pinned to one processor, logins and function calls sent to it from
// the others for a while, and beside each the rate of bare durable commits of the same size on
// the same database, measured in the same run, half just before and half just after. On
// PostgreSQL, also two servers on the same database beside one.

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "server/api/game_services.h"
#include "server/api/record_json.h"
#include "server/api/routes.h"
#include "server/child_server.h"
#include "server/http/http_client.h"
#include "server/programs.h"
#include "server/secrets.h"
#include "server/storage/database.h"

namespace mv::server {
namespace {

using api::Json;
using Clock = std::chrono::steady_clock;

/// About what one login commits (a session row and the last login), and one function call (its
/// request id with the first answer, and a balance).
constexpr std::size_t kLoginCommitBytes = 110;
constexpr std::size_t kCallCommitBytes = 90;
/// A request waits for its commit on its thread: these are also the most that one commit can
/// gather, one for each of the clients.
constexpr int kServerThreads = 32;
/// Logins and function calls against bare commits, and two servers against one.
constexpr double kBar = 2;
constexpr double kTwoServersBar = 1.8;
/// Of the processors that the database may use.
constexpr double kMostDatabaseBusy = 0.5;
constexpr int kFlooders = 16;
/// The share of their rate that one player's writes keep beside a flood from another address.
constexpr double kBesideBar = 0.5;
/// The server's default, and more threads than the clients that flood.
constexpr int kBesideThreads[] = {4, 32};

struct Rate {
  double perSecond = 0;
  double p50Ms = 0;
  double p99Ms = 0;
  int failures = 0;
};

Rate Measure(const std::vector<std::vector<double>>& latencies, double seconds, int failures) {
  std::vector<double> all;
  for (const auto& some : latencies) all.insert(all.end(), some.begin(), some.end());
  std::ranges::sort(all);
  Rate rate{.failures = failures};
  if (all.empty()) return rate;
  rate.perSecond = static_cast<double>(all.size()) / seconds;
  rate.p50Ms = all[all.size() / 2];
  rate.p99Ms = all[std::min(all.size() - 1, all.size() * 99 / 100)];
  return rate;
}

/// Runs `send` on `clients` threads for `seconds`; each call is one request, true if answered.
template <class Send>
Rate Load(int clients, double seconds, Send send) {
  std::vector<std::vector<double>> latencies(static_cast<std::size_t>(clients));
  std::atomic<int> failures = 0;
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  std::vector<std::thread> threads;
  for (int client = 0; client < clients; ++client) {
    threads.emplace_back([&, client] {
      for (int n = 0; Clock::now() < end; ++n) {
        const auto start = Clock::now();
        if (!send(client, n)) {
          ++failures;
          continue;
        }
        latencies[std::size_t(client)].push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  return Measure(latencies, seconds, failures);
}

Rate BareCommits(Database& database, double seconds, std::size_t bytes) {
  const std::string body(bytes, 'x');
  return Load(1, seconds, [&](int, int) {
    database.Write([&](Transaction& tx) {
      tx.Run("INSERT INTO commit_probe (id, body) VALUES (?1, ?2)", {RandomHex(8), body});
    });
    return true;
  });
}

/// `measure` with bare commits for half as long before and after it: the disk's pace drifts
/// while other programs use it, and the two halves bracket the measure.
template <class Measure>
std::pair<Rate, Rate> BesideBare(Database& database, double seconds, std::size_t bytes,
                                 Measure measure) {
  const Rate before = BareCommits(database, seconds / 2, bytes);
  const Rate rate = measure();
  const Rate after = BareCommits(database, seconds / 2, bytes);
  Rate bare = before;
  bare.perSecond = (before.perSecond + after.perSecond) / 2;
  bare.p50Ms = (before.p50Ms + after.p50Ms) / 2;
  bare.p99Ms = std::max(before.p99Ms, after.p99Ms);
  return {rate, bare};
}

/// The processors this process may use: the server takes the first, the load the others.
std::vector<int> Processors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  sched_getaffinity(0, sizeof set, &set);
  std::vector<int> cpus;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &set)) cpus.push_back(cpu);
  }
  return cpus;
}

/// Keeps this process off the servers' processors; the first call remembers the whole set.
void KeepOff(const std::vector<int>& servers) {
  static const std::vector<int> cpus = Processors();
  if (cpus.size() <= servers.size()) return;
  cpu_set_t rest;
  CPU_ZERO(&rest);
  for (int other : cpus) {
    if (std::ranges::find(servers, other) == servers.end()) CPU_SET(other, &rest);
  }
  sched_setaffinity(0, sizeof rest, &rest);
}

void Print(std::string_view storage, std::string_view what, const Rate& rate, const Rate& bare,
           bool& allMet) {
  const double share = bare.perSecond > 0 ? rate.perSecond / bare.perSecond : 0;
  const bool met = share >= kBar && rate.failures == 0;
  allMet = allMet && met;
  std::printf("%-11s %-15s %10.0f %8.2f %8.2f %16.0f %8.0f%%  %s\n", std::string(storage).c_str(),
              std::string(what).c_str(), rate.perSecond, rate.p50Ms, rate.p99Ms, bare.perSecond,
              share * 100, met ? "meets the bar" : "BELOW THE BAR");
  if (rate.failures) std::printf("%d requests failed\n", rate.failures);
  std::fflush(stdout);
}

/// Each client of the bench is a player of an address of its own, as the server's limits count
/// by address: 127.0.1.1 and on, beside the flood's 127.0.0.2.
std::string AddressOf(int client) {
  return "127.0." + std::to_string(1 + client / 250) + "." + std::to_string(1 + client % 250);
}

/// One player's function calls alone, and then while one address floods the server with
/// password guesses, new accounts and new identities, whose passwords the server would hash: how
/// much the flood holds up the writes of those beside it. The server runs with its default limits,
/// on every processor, with `threads` threads, so that what holds the writes up is the server's
/// own waiting and not a shortage of processors. Met when the writes keep half their rate.
bool PrintWritesBesideAFlood(std::string_view storage, double seconds, int threads,
                             const char* self, const std::string& address,
                             const std::filesystem::path& folder) {
  ServerProcess server(self,
                       {"--database", address, "--storage", (folder / "storage").string(),
                        "--threads", std::to_string(threads), "--log", "warning"},
                       folder / "beside.log");
  HttpClient owner("127.0.0.1", server.Port(), "127.0.0.3");
  const std::string signIn(api::kGameServicesSignIn.path);
  const HttpAnswer target = owner.Post(
      signIn, Json{{"name", "Bench target"}, {"password", "bench-target-password"}}.dump());
  const std::string targetId = Json::parse(target.body, nullptr, false).value("playerId", "");
  // Names and request ids of each measure's own: the measures share the database, a request id
  // already answered is answered from its stored reply without a commit, and a login to an
  // account that an earlier measure made is not limited.
  const std::string own = "bench-beside-" + std::to_string(threads);
  HttpClient player("127.0.0.1", server.Port());
  const HttpAnswer made = player.Post(std::string(api::kLoginWithCustomId.path),
                                      Json{{"customId", own}, {"createAccount", true}}.dump());
  const std::string ticket = Json::parse(made.body, nullptr, false).value("sessionTicket", "");
  int sent = 0;
  const auto write = [&](int, int) {
    const Json body = {{"revision", 69},
                       {"parameters", {{"cachedGem", 1}}},
                       {"requestId", own + "-" + std::to_string(++sent)}};
    return player.Post(api::FunctionPath("CachedGemSync"), body.dump(), ticket).status == 200;
  };
  // Alone for half as long before the flood and after it, as the disk's pace drifts.
  const Rate aloneBefore = Load(1, seconds / 2, write);
  std::atomic<bool> done = false;
  std::vector<std::thread> flooders;
  for (int flooder = 0; flooder < kFlooders; ++flooder) {
    flooders.emplace_back([&, flooder] {
      HttpClient client("127.0.0.1", server.Port(), "127.0.0.2");
      for (int n = 0; !done; ++n) {
        const std::string mine =
            std::to_string(threads) + "-" + std::to_string(flooder) + "-" + std::to_string(n);
        if (flooder % 2 == 0) {
          client.Post(signIn, Json{{"id", targetId}, {"password", "guess-" + mine}}.dump());
        } else if (n % 2 == 0) {
          client.Post(std::string(api::kLoginWithCustomId.path),
                      Json{{"customId", "flood-" + mine}, {"createAccount", true}}.dump());
        } else {
          client.Post(signIn, Json{{"name", "Flood " + mine}, {"password", "flood-pass"}}.dump());
        }
      }
    });
  }
  const Rate beside = Load(1, seconds, write);
  done = true;
  for (std::thread& flooder : flooders) flooder.join();
  const Rate aloneAfter = Load(1, seconds / 2, write);
  server.Stop();
  Rate alone = aloneBefore;
  alone.perSecond = (aloneBefore.perSecond + aloneAfter.perSecond) / 2;
  alone.p50Ms = (aloneBefore.p50Ms + aloneAfter.p50Ms) / 2;
  const double share = alone.perSecond > 0 ? beside.perSecond / alone.perSecond : 0;
  const bool met = share >= kBesideBar;
  std::printf(
      "%-11s %2d threads: one player's writes alone %5.0f/s (p50 %6.2f ms); beside %d clients"
      " flooding from one address %5.0f/s (p50 %6.2f ms, p99 %6.2f ms), %3.0f%%  %s\n",
      std::string(storage).c_str(), threads, alone.perSecond, alone.p50Ms, kFlooders,
      beside.perSecond, beside.p50Ms, beside.p99Ms, share * 100,
      met ? "meets the bar" : "BELOW THE BAR");
  std::fflush(stdout);
  return met;
}

/// The database to measure, made for the run: an SQLite file of its own, or a schema of its own
/// in the given PostgreSQL, dropped again afterwards.
class BenchDatabase {
 public:
  BenchDatabase(const std::string& given, const std::filesystem::path& folder) {
    if (!IsPostgresAddress(given)) {
      address_ = given.empty() ? (folder / "bench.db").string() : given;
      return;
    }
    server_ = given;
    schema_ = "bench_" + RandomHex(6);
    Database::Open(given)->Write([&](Transaction& tx) { tx.Run("CREATE SCHEMA " + schema_); });
    address_ = given + (given.find('?') == std::string::npos ? "?" : "&") +
               "options=-csearch_path%3D" + schema_;
  }
  ~BenchDatabase() {
    if (schema_.empty()) return;
    try {
      Database::Open(server_)->Write(
          [&](Transaction& tx) { tx.Run("DROP SCHEMA " + schema_ + " CASCADE"); });
    } catch (const std::exception&) {
    }
  }
  const std::string& Address() const { return address_; }

 private:
  std::string server_, schema_, address_;
};

/// Clients of one server, each signed in to an account of its own.
class Players {
 public:
  Players(int port, int count, const std::string& prefix) : prefix_(prefix) {
    for (int client = 0; client < count; ++client) {
      clients_.emplace_back("127.0.0.1", port, AddressOf(client));
      const HttpAnswer made =
          clients_.back().Post(std::string(api::kLoginWithCustomId.path), LoginBody(client).dump());
      tickets_.push_back(Json::parse(made.body, nullptr, false).value("sessionTicket", ""));
    }
  }
  int Count() const { return int(clients_.size()); }

  /// The calls go on with the latest login's session, as the game's do: an account keeps only
  /// its newest sessions.
  bool Login(int client) {
    const HttpAnswer answer = clients_[std::size_t(client)].Post(
        std::string(api::kLoginWithCustomId.path), LoginBody(client).dump());
    if (answer.status != 200) return false;
    tickets_[std::size_t(client)] =
        Json::parse(answer.body, nullptr, false).value("sessionTicket", "");
    return true;
  }
  /// A function call with a request id of its own, so that each one commits.
  bool Call(int client) {
    const Json body = {{"revision", 69},
                       {"parameters", {{"cachedGem", 1}}},
                       {"requestId", prefix_ + "-" + std::to_string(++sent_)}};
    return clients_[std::size_t(client)]
               .Post(api::FunctionPath("CachedGemSync"), body.dump(), tickets_[std::size_t(client)])
               .status == 200;
  }

 private:
  Json LoginBody(int client) const {
    return {{"customId", prefix_ + "-" + std::to_string(client)}, {"createAccount", true}};
  }

  std::string prefix_;
  std::vector<HttpClient> clients_;
  std::vector<std::string> tickets_;
  std::atomic<std::int64_t> sent_ = 0;
};

/// Processor seconds used so far by the processes named `name` (PostgreSQL's are "postgres").
double ProcessorSeconds(std::string_view name) {
  double ticks = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    std::ifstream comm(entry.path() / "comm");
    std::string command;
    if (!std::getline(comm, command) || command != name) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    // After the name: the state, then ten fields, then the user and system ticks.
    std::istringstream rest(line.substr(close + 1));
    std::string field;
    for (int skipped = 0; skipped < 11; ++skipped) rest >> field;
    long long user = 0, system = 0;
    rest >> user >> system;
    ticks += double(user + system);
  }
  return ticks / double(sysconf(_SC_CLK_TCK));
}

/// Function calls on one server and then on two, each pinned to a processor of its own and sent
/// to by as many clients as the one; and how busy the database's processes kept the machine.
bool MeasureTwoServers(const BenchOptions& options, const std::string& address, const char* self,
                       const std::filesystem::path& folder, Players& firsts, int run) {
  const std::vector<int> cpus = Processors();
  if (cpus.size() < 4) {
    std::printf("%-11s two servers: too few processors to measure\n", "postgresql");
    return true;
  }
  const Rate one =
      Load(firsts.Count(), options.seconds, [&](int client, int) { return firsts.Call(client); });
  ServerProcess second(self,
                       {"--database", address, "--storage", (folder / "storage").string(),
                        "--threads", std::to_string(kServerThreads), "--log", "warning"},
                       folder / "second.log", cpus[1]);
  KeepOff({cpus[0], cpus[1]});
  Players seconds(second.Port(), options.clients, "second-" + std::to_string(run));
  const double busyBefore = ProcessorSeconds("postgres");
  const auto start = Clock::now();
  std::atomic<int> failures = 0;
  Rate other;
  std::thread beside([&] {
    other = Load(seconds.Count(), options.seconds,
                 [&](int client, int) { return seconds.Call(client); });
  });
  const Rate mine =
      Load(firsts.Count(), options.seconds, [&](int client, int) { return firsts.Call(client); });
  beside.join();
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  const double databaseCores = (ProcessorSeconds("postgres") - busyBefore) / wall;
  const double databaseBusy = databaseCores / double(sysconf(_SC_NPROCESSORS_ONLN));
  second.Stop();
  failures = mine.failures + other.failures;
  const double both = mine.perSecond + other.perSecond;
  const double times = one.perSecond > 0 ? both / one.perSecond : 0;
  const bool met = times >= kTwoServersBar && databaseBusy < kMostDatabaseBusy && failures == 0;
  std::printf(
      "%-11s two servers     %10.0f %8.2f %8.2f %16.0f %8.0f%%  %s (the database busy %.1f of "
      "%ld processors, %.0f%%)\n",
      "postgresql", both, mine.p50Ms, std::max(mine.p99Ms, other.p99Ms), one.perSecond, times * 100,
      met ? "meets the bar" : "BELOW THE BAR", databaseCores, sysconf(_SC_NPROCESSORS_ONLN),
      databaseBusy * 100);
  if (failures) std::printf("%d requests failed\n", failures.load());
  std::fflush(stdout);
  KeepOff({cpus[0]});
  return met;
}

bool MeasureOne(const BenchOptions& options, const std::string& given, const char* self,
                const std::filesystem::path& folder) {
  const BenchDatabase scratch(given, folder);
  const std::unique_ptr<Database> database = Database::Open(scratch.Address());
  const std::string storage(database->Kind());
  const int cpu = Processors().front();
  ServerProcess server(self,
                       {"--database", scratch.Address(), "--storage", (folder / "storage").string(),
                        "--threads", std::to_string(kServerThreads), "--log", "warning"},
                       folder / "server.log", cpu);
  KeepOff({cpu});

  bool allMet = true;
  for (int run = 1; run <= options.runs; ++run) {
    if (options.runs > 1) std::printf("run %d of %d\n", run, options.runs);
    Players players(server.Port(), options.clients, "bench-" + std::to_string(run));
    const auto [logins, bareLogins] =
        BesideBare(*database, options.seconds, kLoginCommitBytes, [&] {
          return Load(players.Count(), options.seconds,
                      [&](int client, int) { return players.Login(client); });
        });
    Print(storage, "logins", logins, bareLogins, allMet);
    const auto [calls, bareCalls] = BesideBare(*database, options.seconds, kCallCommitBytes, [&] {
      return Load(players.Count(), options.seconds,
                  [&](int client, int) { return players.Call(client); });
    });
    Print(storage, "function calls", calls, bareCalls, allMet);
    if (storage == "postgresql") {
      allMet = MeasureTwoServers(options, scratch.Address(), self, folder, players, run) && allMet;
    }
  }
  server.Stop();
  for (const int threads : kBesideThreads) {
    allMet = PrintWritesBesideAFlood(storage, options.seconds, threads, self, scratch.Address(),
                                     folder) &&
             allMet;
  }
  return allMet;
}

}  // namespace

int Bench(const BenchOptions& options) {
  char folder[] = "/tmp/mistvale-bench-XXXXXX";
  if (!mkdtemp(folder)) {
    std::fprintf(stderr, "mistvale-server bench: cannot make a temporary folder\n");
    return 1;
  }
  const std::string program = std::filesystem::canonical("/proc/self/exe").string();
  // The server that it measures is this program.
  std::vector<std::string> databases = options.databases;
  if (databases.empty()) databases.push_back("");
  std::printf("one server core, %d connections, %.1f s each, %d runs\n", options.clients,
              options.seconds, options.runs);
  std::printf("%-11s %-15s %10s %8s %8s %16s %9s\n", "storage", "what", "per second", "p50 ms",
              "p99 ms", "bare commits/s", "of bare");
  bool allMet = true;
  for (const std::string& given : databases) {
    try {
      allMet = MeasureOne(options, given, program.c_str(), folder) && allMet;
    } catch (const std::exception& failure) {
      std::fprintf(stderr, "mistvale-server bench: %s\n", failure.what());
      allMet = false;
    }
    std::filesystem::remove_all(std::filesystem::path(folder) / "bench.db");
  }
  std::filesystem::remove_all(folder);
  return allMet ? 0 : 1;
}

}  // namespace mv::server
