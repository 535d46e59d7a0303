// The benchmark: a server pinned to one processor, logins and function calls sent to it from
// the others for a while, and beside each the rate of bare durable commits of the same size on
// the same database, measured in the same run.

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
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
constexpr int kServerThreads = 4;
constexpr double kBar = 0.5;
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

void KeepOff(int cpu) {
  const std::vector<int> cpus = Processors();
  if (cpus.size() < 2) return;
  cpu_set_t rest;
  CPU_ZERO(&rest);
  for (int other : cpus) {
    if (other != cpu) CPU_SET(other, &rest);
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
  HttpClient player("127.0.0.1", server.Port());
  const HttpAnswer made =
      player.Post(std::string(api::kLoginWithCustomId.path),
                  Json{{"customId", "bench-beside"}, {"createAccount", true}}.dump());
  const std::string ticket = Json::parse(made.body, nullptr, false).value("sessionTicket", "");
  int sent = 0;
  const auto write = [&](int, int) {
    const Json body = {{"revision", 69},
                       {"parameters", {{"cachedGem", 1}}},
                       {"requestId", "beside-" + std::to_string(++sent)}};
    return player.Post(api::FunctionPath("CachedGemSync"), body.dump(), ticket).status == 200;
  };
  const Rate alone = Load(1, seconds, write);
  std::atomic<bool> done = false;
  std::vector<std::thread> flooders;
  for (int flooder = 0; flooder < kFlooders; ++flooder) {
    flooders.emplace_back([&, flooder] {
      HttpClient client("127.0.0.1", server.Port(), "127.0.0.2");
      for (int n = 0; !done; ++n) {
        const std::string mine = std::to_string(flooder) + "-" + std::to_string(n);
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
  server.Stop();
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
  KeepOff(cpu);

  std::vector<HttpClient> clients;
  std::vector<std::string> tickets;
  for (int client = 0; client < options.clients; ++client) {
    clients.emplace_back("127.0.0.1", server.Port(), AddressOf(client));
    const HttpAnswer made = clients.back().Post(
        std::string(api::kLoginWithCustomId.path),
        Json{{"customId", "bench-" + std::to_string(client)}, {"createAccount", true}}.dump());
    tickets.push_back(Json::parse(made.body, nullptr, false).value("sessionTicket", ""));
  }

  bool allMet = true;
  const Rate bareLogins = BareCommits(*database, options.seconds, kLoginCommitBytes);
  const Rate logins = Load(options.clients, options.seconds, [&](int client, int) {
    const Json body = {{"customId", "bench-" + std::to_string(client)}, {"createAccount", true}};
    return clients[std::size_t(client)]
               .Post(std::string(api::kLoginWithCustomId.path), body.dump())
               .status == 200;
  });
  Print(storage, "logins", logins, bareLogins, allMet);

  const Rate bareCalls = BareCommits(*database, options.seconds, kCallCommitBytes);
  const Rate calls = Load(options.clients, options.seconds, [&](int client, int n) {
    const Json body = {{"revision", 69},
                       {"parameters", {{"cachedGem", 1}}},
                       {"requestId", "bench-" + std::to_string(n)}};
    return clients[std::size_t(client)]
               .Post(api::FunctionPath("CachedGemSync"), body.dump(), tickets[std::size_t(client)])
               .status == 200;
  });
  Print(storage, "function calls", calls, bareCalls, allMet);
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
  std::printf("one server core, %d connections, %.1f s each\n", options.clients, options.seconds);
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
