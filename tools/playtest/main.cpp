// mistvale-playtest: plays the real game, and draws its content, with no display.

#include <CLI/CLI.hpp>

#include <atomic>

#include "engine/core/log.h"
#include "playtest/commands.h"

int main(int argc, char** argv) {
  using namespace mv;
  CLI::App app("Plays Mistvale and draws its content, with no display.", "mistvale-playtest");
  app.require_subcommand(1);
  playtest::AddScriptCommand(app);
  playtest::AddLevelsCommand(app);
  playtest::AddBenchCommand(app);
  playtest::AddSheetCommand(app);

  std::atomic<bool> failed = false;
  const LogListener listener([&](LogLevel level, std::string_view) {
    if (level == LogLevel::Error) failed = true;
  });
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  } catch (const std::exception& error) {
    fmt::print(stderr, "mistvale-playtest: {}\n", error.what());
    return 1;
  }
  return failed ? 1 : 0;
}
