// mistvale-server: the online services that the game talks to, as a program of its own.

#include <cstdio>
#include <stdexcept>

#include "server/command_line.h"
#include "server/programs.h"

int main(int argc, char** argv) {
  using namespace mv::server;
  std::optional<CommandLine> line;
  try {
    line = ParseCommandLine(argc, argv);
  } catch (const std::invalid_argument& mistake) {
    std::fprintf(stderr, "mistvale-server: %s\n", mistake.what());
    return 2;
  }
  if (!line) return 0;
  switch (line->mode) {
    case CommandLine::Mode::kAdmin:
      return Administer(line->admin);
    case CommandLine::Mode::kBench:
      return Bench(line->bench);
    case CommandLine::Mode::kServe:
      break;
  }
  return Serve(line->serve);
}
