/*
 * Loads a level, lets it settle and passes taps and waits on to the session and driver.
 */
#include "support/level_fixture.h"

#include "engine/audio/sound_manager.h"
#include "playtest/inspect.h"
#include "playtest/level/level_driver.h"
#include "playtest/level/level_state.h"

namespace mv::BasicMatch3 {

void LevelTest::Play(LevelData level) {
  driver.Load(std::move(level));
  EXPECT_EQ(Settle(), Rest::PlayersTurn);
  // Sounds are recorded only from the player's first turn, so those of the opening do not count.
  sounds.clear();
  Sounds().played.Add(Detached(),
                      [this](std::string_view name, float) { sounds.emplace_back(name); });
}

void LevelTest::Tap(std::string_view nodeName) {
  session.Tap(playtest::ScreenRectOf(playtest::VisibleNode(nodeName)).Center());
}

// A player's turn counts only once CheckRest agrees; otherwise it settles again. A stuck level
// fails the test but still returns, so callers should check the result.
Rest LevelTest::Settle() {
  const Rest rest = driver.Settle();
  if (rest == Rest::Stuck) ADD_FAILURE() << "Stuck, " << playtest::WhatHoldsTheTurn(Level());
  return rest == Rest::PlayersTurn && !driver.CheckRest() ? Settle() : rest;
}

void LevelTest::WaitUntil(const std::function<bool()>& condition, float seconds) {
  // A level that leads back to the menu goes on from there, as a player would.
  const auto played = [&condition] {
    playtest::LevelDriver::PlayOnFromMenu();
    return condition();
  };
  EXPECT_TRUE(session.WaitUntil(played, seconds)) << "It did not happen in " << seconds << " s";
}

}  // namespace mv::BasicMatch3
