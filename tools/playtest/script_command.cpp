#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include "engine/content/content.h"
#include "playtest/commands.h"
#include "playtest/script.h"

namespace mv::playtest {

void AddScriptCommand(CLI::App& app) {
  CLI::App* command = app.add_subcommand("script", "Runs a script on a throw-away save");
  const CLI::Option* path = command->add_option("FILE", "The script, or - for stdin")->required();
  command->footer(ScriptHelp());
  command->callback([path] {
    const auto name = path->as<std::string>();
    std::ifstream file(name);
    if (name != "-" && !file) throw std::runtime_error("cannot read " + name);
    Content content(Content::DefaultFolder());
    Session session(content);
    RunScript(session, name == "-" ? std::cin : file, name);
  });
}

}  // namespace mv::playtest
