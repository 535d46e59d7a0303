// The tool's subcommands. Each adds itself to the command line, and reports failure by throwing or
// by logging an error.
#pragma once

namespace CLI {
class App;
}

namespace mv::playtest {

void AddSheetCommand(CLI::App& app);
void AddScriptCommand(CLI::App& app);
void AddLevelsCommand(CLI::App& app);
void AddBenchCommand(CLI::App& app);

}  // namespace mv::playtest
