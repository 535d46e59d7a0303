/*
 * Maps script commands to calls on a LevelDriver, which each command builds afresh from the
 * session. Loading, tapping and swapping make one request each, while "settle" and "auto" share
 * Settle to wait for the board to come to rest.
 */
#include <filesystem>

#include "board/records/level_loader.h"
#include "playtest/level/level_run.h"
#include "playtest/level/level_state.h"
#include "playtest/level/players.h"
#include "playtest/script.h"

namespace mv::playtest {
namespace {

/// True on the player's turn.
bool Settle(LevelDriver& driver) {
  const Rest rest = driver.Settle();
  if (rest == Rest::Stuck) throw std::runtime_error("stuck, " + WhatHoldsTheTurn(driver.Level()));
  // CheckRest returns false if control is lost while it waits for leftover effects, so the wait
  // starts again. A win, a loss or a popup gives false at once.
  return rest == Rest::PlayersTurn && (driver.CheckRest() || Settle(driver));
}

void Swap(Session& session, Arguments& arguments) {
  // Read on its own line because C++ does not fix the order in which a call's arguments are
  // evaluated.
  const int from = arguments.Next<int>();
  LevelDriver(session).Swap(from, arguments.Next<int>());
}

void PlayAutomatically(Session& session, Arguments& arguments) {
  LevelDriver driver(session);
  GreedyPlayer player(session, driver, session.seed);
  // Settling comes before the count is tested, so the last move is settled too: "auto 2" settles
  // three times, and "auto 0" once.
  for (int moves = arguments.Next<int>(); Settle(driver) && moves > 0; --moves) player.TakeTurn();
}

}  // namespace

std::vector<Command> LevelCommands() {
  return {
      {"level N",
       [](Session& s, Arguments& a) { LevelDriver(s).AsFromTheMenu().Load(a.Next<int>()); }},
      {"level-file PATH",
       [](Session& s, Arguments& a) {
         LevelDriver(s).AsFromTheMenu().Load(BasicMatch3::ReadLevelFromFile(a.Rest()));
       }},
      // A file that the game wrote into its data folder, such as an editor's level.
      {"data-level-file PATH",
       [](Session& s, Arguments& a) {
         const std::filesystem::path path = std::filesystem::path(s.DataFolder()) / a.Rest();
         LevelDriver(s).Load(BasicMatch3::ReadLevelFromFile(path));
       }},
      {"tap-tile I", [](Session& s, Arguments& a) { LevelDriver(s).TapTile(a.Next<int>()); }},
      {"swap I J", Swap},
      {"settle",
       [](Session& s, Arguments&) {
         LevelDriver driver(s);
         Settle(driver);
       }},
      {"auto MOVES", PlayAutomatically},
  };
}

}  // namespace mv::playtest
