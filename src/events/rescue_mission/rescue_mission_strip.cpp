/*
 * Lays out the plank shared by the mission's badges and returns references to the parts they
 * switch on and off. Stones, stages and their animators all start hidden or disabled, so each
 * badge decides what to show. The order in which children are added matters, both for what covers
 * what and for lookups by index.
 */
#include "events/rescue_mission/rescue_mission_strip.h"

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/ui/builders.h"

namespace mv {
namespace {

constexpr float kFirstStepX = 315;
constexpr float kStepGap = 70;
constexpr float kStepY = -36;
constexpr float kStepWave = 14;
constexpr Vec2 kStoneSize{62, 62};
/// The steps at which the checkpoints' chests stand.
constexpr std::array kCheckpointSteps{2, 5, 9};
constexpr float kChestY = 44;
constexpr Vec2 kChestSize{130, 116};
constexpr Place kLock{.position = {0, -10}, .size = {56, 66}};
constexpr Place kRaft{.position = {285, -52}, .size = {150, 103}};
constexpr Place kMarker{.position = {0, 44}, .size = {96, 96}};

// The path runs from right to left in a zigzag: step 0 is at (315, -50), step 1 at (245, -22) and
// step 9 at (-315, -22).
Vec2 StepAt(int step) {
  return {kFirstStepX - kStepGap * step, kStepY + (step % 2 == 0 ? -kStepWave : kStepWave)};
}

}  // namespace

RescueMissionStrip RescueMissionStrip::Build(Node& parent) {
  RescueMissionStrip strip;
  Image& plank = AddImage(parent, "Plank", "events/rescue/strip", {.size = kSize});
  plank.preserveAspect = false;
  Node& steps = AddRect(parent, "Steps").GetNode();
  for (int step = 0; step < kSteps; ++step) {
    const Place place{.position = StepAt(step), .size = kStoneSize};
    Node& stone =
        AddImage(steps, fmt::format("Step{}", step), "events/rescue/point_idle", place).GetNode();
    // Added after the dim stone at the same place, so it covers that stone when both are active.
    // Both lists grow together and share the step as their index.
    Node& lit = AddImage(steps, fmt::format("StepWon{}", step), "events/rescue/point_active", place)
                    .GetNode();
    stone.SetActive(false);
    lit.SetActive(false);
    strip.levels.emplace_back(stone);
    strip.activeLevels.emplace_back(lit);
  }
  for (int stage = 0; stage < kStages; ++stage) {
    // Each chest stands above its checkpoint's step: x is 175, -35 and -315 for steps 2, 5 and 9.
    // `kStages` must not exceed the entries of `kCheckpointSteps`.
    const float x = StepAt(kCheckpointSteps[stage]).x;
    Node& overlay =
        AddRect(parent, fmt::format("Stage{}", stage + 1), {.position = {x, kChestY}}).GetNode();
    // The chest must stay the overlay's first child, and its opened picture the chest's first,
    // because the badge's milestone finds them by index.
    Node& chest = AddRect(overlay, "Chest", {.size = kChestSize}).GetNode();
    const int kind = stage + 1;
    AddImage(chest, "Opened", fmt::format("new_chest/chest_{}_open", kind), {.size = kChestSize})
        .GetNode()
        .SetActive(false);
    AddImage(chest, "Closed", fmt::format("new_chest/chest_{}_closed", kind), {.size = kChestSize});
    // Both animators wait disabled until the milestone enables them, the stage's for the lock and
    // then this one.
    chest.Add<Animator>("events/rescue_chest").SetEnabled(false);
    AddImage(overlay, "Lock", "classic_chest/padlock", kLock);
    overlay.Add<Animator>("events/rescue_stage").SetEnabled(false);
    overlay.SetActive(false);
    strip.overlays.emplace_back(overlay);
  }
  Node& rocks = AddImage(parent, "Rocks", "events/rescue/rocks", kRaft).GetNode();
  strip.rocks = rocks;
  // A child of the rocks, so moving them along the plank carries the marker too, and hiding them
  // hides it.
  strip.marker = AddImage(rocks, "Marker", "events/rescue", kMarker).GetNode();
  return strip;
}

}  // namespace mv
