/*
 * Binds each option to a field of one CommandLine, lets CLI11 fill them in a single parse, and
 * then picks the mode by the subcommand that was given. CLI11 checks the numeric ranges and the
 * log level; what it cannot judge, such as HOST:PORT or the words of an admin command, is checked
 * by hand after the parse. Both kinds of mistake leave as `std::invalid_argument`, the second kind
 * through Refuse.
 */
#include "server/command_line.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <stdexcept>

#include "server/api/time_text.h"
#include "server/storage/database.h"

namespace mv::server {
namespace {

// Words the refusal so that an empty value is still visible: "--storage takes a folder, not an
// empty value".
[[noreturn]] void Refuse(const std::string& option, const std::string& what,
                         const std::string& given) {
  throw std::invalid_argument(option + " takes " + what + ", not " +
                              (given.empty() ? "an empty value" : given));
}

// Reads a number only if it is the entire text and fits the type. As a `std::uint16_t`, "8080"
// gives 8080, while "8080x", "70000", "-1" and an empty text give nothing.
template <class Number>
std::optional<Number> Whole(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
  return number;
}

void ReadListen(const std::string& text, ServeOptions& options) {
  // Split at the last colon, because an IPv6 host has colons of its own: "[::1]:8080" gives port
  // 8080 and, once its brackets are dropped below, host "::1". A colon at position 0 means that
  // the host is missing.
  const std::size_t colon = text.rfind(':');
  const std::string what = "HOST:PORT, such as 127.0.0.1:8080 (port 0 takes a free one)";
  if (colon == std::string::npos || colon == 0) Refuse("--listen", what, text);
  const std::optional<std::uint16_t> port = Whole<std::uint16_t>(text.substr(colon + 1));
  if (!port) Refuse("--listen", what, text);
  options.host = text.substr(0, colon);
  if (options.host.size() > 2 && options.host.front() == '[' && options.host.back() == ']') {
    options.host = options.host.substr(1, options.host.size() - 2);
  }
  options.port = *port;
}

void CheckDatabase(const std::string& text) {
  if (text.empty()) Refuse("--database", "a file path or a postgresql:// address", text);
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(int argc, char** argv) {
  CommandLine line;
  CLI::App app("mistvale-server: the online services that Mistvale talks to");
  // No subcommand at all means serving, which is the default mode.
  app.require_subcommand(0, 1);
  // Not marked as required, since admin and bench run without it; the serving path checks it after
  // the parse. The same goes for the server's database and storage.
  std::string listen;
  app.add_option("--listen", listen, "HOST:PORT to serve on (port 0 takes a free one)");
  app.add_option("--database", line.serve.database,
                 "SQLite file, made if missing, or a postgresql:// address");
  app.add_option("--storage", line.serve.storage, "folder whose files content links serve");
  app.add_flag("--test-operations", line.serve.testOperations,
               "also serve the test operations, the clock's among them");
  std::string clock;
  app.add_option("--clock", clock, "ISO-TIME in UTC that the clock starts from");
  app.add_option("--threads", line.serve.threads, "threads that serve requests")
      ->check(CLI::Range(1, 256));
  // The range starts at 1, so 0 cannot be asked for and remains the sign that the option was not
  // given.
  app.add_option("--max-connections", line.serve.maxConnections,
                 "connections served at once; more wait until one closes (default: half the "
                 "descriptors that the limit leaves)")
      ->check(CLI::Range(1, 1'000'000));
  app.add_option("--request-memory", line.serve.requestMemoryMib,
                 "MiB that the requests and WebSocket messages being read may hold together, the "
                 "messages at most half; more are refused as busy")
      ->check(CLI::Range(1, 1'000'000));
  app.add_option("--public-url", line.serve.publicUrl,
                 "http://HOST:PORT that content links name (default: the --listen address)");
  app.add_option("--log", line.serve.log, "debug, info, warning or error")
      ->check(CLI::IsMember({"debug", "info", "warning", "error"}));
  for (const LimitInfo& info : kLimits) {
    // Placed by kind, so the order of `kLimits` does not matter here.
    LimitSetting& setting = line.serve.limits[static_cast<std::size_t>(info.kind)];
    const std::string name(info.name);
    const std::string what(info.what);
    app.add_option("--limit-" + name + "-per-address", setting.perAddress,
                   what +
                       " a minute from one address; more are answered 429 with Retry-After "
                       "(0: no limit)")
        ->default_val(info.defaults.perAddress)
        ->check(CLI::Range(0, 1'000'000'000));
    // A limit with no default per account gets no such option, and its setting stays as
    // DefaultLimits made it.
    if (info.defaults.perAccount == 0) continue;
    app.add_option("--limit-" + name + "-per-account", setting.perAccount,
                   what + " a minute for one account (0: no limit)")
        ->default_val(info.defaults.perAccount)
        ->check(CLI::Range(0, 1'000'000'000));
  }

  CLI::App* admin = app.add_subcommand("admin", "changes the database of a server");
  admin->add_option("--database", line.admin.database, "as the server's")->required();
  // One to three words pass here; how many each command needs is checked after the parse.
  admin
      ->add_option("command", line.admin.command,
                   "set-title-data KEY VALUE, or grant-gifts PLAYER-ID GEMS, or add-sample-friends "
                   "COUNT")
      ->required()
      ->expected(1, 3);

  CLI::App* bench = app.add_subcommand(
      "bench", "measures logins and function calls on one server core against bare commits");
  bench->add_option("--database", line.bench.databases,
                    "each database to measure, an SQLite file or a postgresql:// address "
                    "(default: an SQLite file in a temporary folder)");
  bench->add_option("--seconds", line.bench.seconds, "how long each measure runs")
      ->check(CLI::Range(0.2, 600.0));
  bench->add_option("--clients", line.bench.clients, "connections that send at once")
      ->check(CLI::Range(1, 256));
  bench->add_option("--runs", line.bench.runs, "runs of every measure, each judged on its own")
      ->check(CLI::Range(1, 100));

  try {
    // Help arrives as an exception that is itself a ParseError, so it has to be caught first, or
    // asking for help would be reported as a mistake.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    app.exit(help);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw std::invalid_argument(error.what());
  }

  if (admin->parsed()) {
    line.mode = CommandLine::Mode::kAdmin;
    // Being required only means that the option was given; an empty value is refused here.
    CheckDatabase(line.admin.database);
    const std::vector<std::string>& command = line.admin.command;
    // At most one of these three checks can accept the command. A count that is unreadable becomes
    // 0, which lies outside the accepted range: "grant-gifts P 0" and "grant-gifts P many" are
    // both refused, and so is "add-sample-friends 101".
    const bool setsTitle = command.size() == 3 && command[0] == "set-title-data";
    const bool grants = command.size() == 3 && command[0] == "grant-gifts" &&
                        Whole<int>(command[2]).value_or(0) > 0;
    const int samples = command.size() == 2 && command[0] == "add-sample-friends"
                            ? Whole<int>(command[1]).value_or(0)
                            : 0;
    if (!setsTitle && !grants && (samples < 1 || samples > 100)) {
      Refuse("admin",
             "set-title-data KEY VALUE, or grant-gifts PLAYER-ID GEMS (GEMS from 1), or "
             "add-sample-friends COUNT (COUNT from 1 to 100)",
             CLI::detail::join(command, " "));
    }
    // Returns before the checks below, which hold for serving only.
    return line;
  }
  if (bench->parsed()) {
    line.mode = CommandLine::Mode::kBench;
    return line;
  }
  if (listen.empty()) Refuse("--listen", "HOST:PORT, such as 127.0.0.1:8080", listen);
  ReadListen(listen, line.serve);
  CheckDatabase(line.serve.database);
  if (line.serve.storage.empty()) Refuse("--storage", "a folder", line.serve.storage);
  // Without the option `clockMs` stays empty, which leaves the real time. A text that cannot be
  // read would leave it empty too, so that case is refused instead of passing unnoticed.
  if (!clock.empty()) {
    line.serve.clockMs = api::ParseIsoUtc(clock);
    if (!line.serve.clockMs)
      Refuse("--clock", "ISO-TIME in UTC, such as 2026-03-01T18:30:00Z", clock);
  }
  return line;
}

}  // namespace mv::server
