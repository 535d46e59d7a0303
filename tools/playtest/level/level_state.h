// Describes the running level.
#pragma once

#include <string>

#include "playtest/inspect.h"

namespace mv::BasicMatch3 {
class GameSceneController;
}

namespace mv::playtest {

/// The board (the rows of the zone in play, from the top), moves, gauge, rats and locks. Empty
/// while no level is loaded.
Json LevelState();

/// From 0 to 1.
float GaugeFill(const BasicMatch3::GameSceneController& gsc);

/// Every lock, locked tile and moving drop, for the report of a stuck game.
std::string WhatHoldsTheTurn(const BasicMatch3::GameSceneController& gsc);

}  // namespace mv::playtest
