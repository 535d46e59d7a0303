/*
 * Registers the board's cannons as collectors and passes firing, closing and aiming on to each of
 * them. Initialize needs the cannons to be on the board already, because IsWaitingForAttack asks
 * the list filled there, while the other calls walk the board's own cannons.
 */
#include "obstacles/cannon/cannon_controller.h"

#include "board_view/board_view.h"
#include "obstacles/cannon/cannon_ball_prefab.h"

namespace mv::BasicMatch3 {

CannonController::CannonController(GameSceneController& controller)
    : CollectorController(
          controller,
          {.isStoppedBySnow = true, .swallowsDrops = true, .flightLock = "cannon collecting"}) {}

void CannonController::Initialize() {
  for (CannonBallPrefab* cannon : Board().createdCannonBalls.All())
    collectors_.emplace_back(cannon);
}

bool CannonController::IsWaitingForAttack() const {
  return std::ranges::any_of(collectors_, [](const auto& one) { return one->IsWaiting(); });
}

void CannonController::TryToThrowWaitingPowerUps() {
  for (CannonBallPrefab* cannon : Board().createdCannonBalls.All()) {
    if (cannon->IsWaiting()) cannon->ThrowPowerUps();
  }
}

void CannonController::TryToDisableCannonByZone(int zone) {
  for (CannonBallPrefab* cannon : Board().createdCannonBalls.All()) {
    // Compares the zone from the last aiming; several cannons can share it, so the loop doesn't
    // stop at the first.
    if (cannon->targetZone == zone) cannon->ShowCheckMark();
  }
}

void CannonController::UpdateTargetZones() {
  for (CannonBallPrefab* cannon : Board().createdCannonBalls.All()) cannon->UpdateTargetZone();
}

}  // namespace mv::BasicMatch3
