/*
 * Runs argument lists through a CLI11 parser set up with the game's option helpers, then compares
 * either the error text or the values left behind. `Problem` builds a new parser for each call
 * around the caller's `Options`, and turns a parse error into the string that the tests compare.
 * One test goes through a table of mistakes; the other passes a single command line that uses
 * every option and reads the values back.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <gmock/gmock.h>

#include <fstream>

#include "support/temp_folder.h"

namespace mv {
namespace {

struct Options {
  std::string folder;
  std::pair<int, int> window;
  int runs = 1;
  std::uint64_t seed = 1;
  float scale = 1;
  std::vector<std::string> files;
  std::vector<std::string> standIns;
};

/// What parsing `arguments` says is wrong, or "" with `options` filled in.
std::string Problem(std::vector<std::string> arguments, Options& options) {
  // Lives only for this call, while the options bound to it belong to the caller, so the parsed
  // values outlast the parser.
  CLI::App app;
  AddFolder(app, "--data-dir", options.folder, "");
  AddSize(app, "--window", options.window, "", 100, 8192, "540x960");
  AddWholeNumber(app, "--runs", options.runs, "", 1);
  // The bound has the seed's own type, which lets the whole unsigned range through: the second
  // test passes 18446744073709551615, the largest 64-bit value.
  AddWholeNumber(app, "--seed", options.seed, "", std::uint64_t{0});
  AddNumber(app, "--scale", options.scale, "", 0.05f, 8.f);
  AddFiles(app, "-f,--file", options.files, "");
  AddForm(app, "--node", options.standIns, "", "NODE=PICTURE",
          [](std::string_view text) { return text.find('=') != text.npos; });
  // A vector is read from its back, so without this {"--runs", "0"} would be met as "0" first and
  // its option after it.
  std::ranges::reverse(arguments);  // as CLI11 takes them
  try {
    app.parse(arguments);
  } catch (const CLI::ParseError& error) {
    return error.what();
  }
  return "";
}

TEST(CommandLine, AMistakeIsToldInWords) {
  const TempFolder temp;
  const std::string file = temp.path / "file";
  // The unnamed stream closes at the end of the statement, so the file is on disk before the table
  // uses it as a path that exists but is not a folder.
  std::ofstream(file) << "x";
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--window", "540x960x3"},
       "--window takes WIDTHxHEIGHT, each from 100 to 8192, such as 540x960, not 540x960x3"},
      {{"--window", "540x"},
       "--window takes WIDTHxHEIGHT, each from 100 to 8192, such as "
       "540x960, not 540x"},
      {{"--window", "99x960"},
       "--window takes WIDTHxHEIGHT, each from 100 to 8192, such as "
       "540x960, not 99x960"},
      {{"--data-dir", ""}, "--data-dir takes a folder, not an empty value"},
      {{"--data-dir", file}, "--data-dir takes a folder, and " + file + " is not one"},
      {{"--runs", "0"}, "--runs takes a whole number from 1 up, not 0"},
      {{"--runs", "2x"}, "--runs takes a whole number from 1 up, not 2x"},
      {{"--seed", "-1"}, "--seed takes a whole number from 0 up, not -1"},
      {{"--scale", "nan"}, "--scale takes a number from 0.05 to 8, not nan"},
      {{"-f", "a.json", "-f", ""}, "--file takes a file, not an empty value"},
      {{"--node", "Glow"}, "--node takes NODE=PICTURE, not Glow"},
  };
  for (const auto& [arguments, message] : cases) {
    // Made anew for each case, so no value is carried over from the one before.
    Options options;
    EXPECT_EQ(Problem(arguments, options), message);
  }
}

TEST(CommandLine, WhatFitsIsTaken) {
  const TempFolder temp;
  Options options;
  // The folder "new" does not exist yet and is still taken; of the paths, the first test refuses
  // the empty one and the one that is a file. ASSERT stops here because the values below mean
  // nothing after a failed parse.
  ASSERT_EQ(Problem({"--data-dir", temp.path / "new", "--window", "540x960", "--runs", "3",
                     "--seed", "18446744073709551615", "--scale", "0.5", "-f", "a", "-f", "b",
                     "--node", "Glow=fx/star"},
                    options),
            "");
  EXPECT_EQ(options.folder, temp.path / "new");
  EXPECT_EQ(options.window, std::pair(540, 960));
  EXPECT_EQ(options.runs, 3);
  EXPECT_EQ(options.seed, 18446744073709551615u);
  EXPECT_EQ(options.scale, 0.5f);
  EXPECT_THAT(options.files, testing::ElementsAre("a", "b"));
  EXPECT_THAT(options.standIns, testing::ElementsAre("Glow=fx/star"));
}

}  // namespace
}  // namespace mv
