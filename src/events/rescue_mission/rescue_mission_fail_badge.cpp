/*
 * Shows the steps won and their stage on a scaled-down or scaled-up copy of the strip. It redraws
 * from the mission whenever it is enabled and only reads it, so showing it costs the player
 * nothing.
 */
#include "events/rescue_mission/rescue_mission_fail_badge.h"

#include <algorithm>

#include "engine/ui/builders.h"
#include "events/model/rescue_mission_event.h"
#include "events/rescue_mission/rescue_mission_strip.h"
#include "foundation/player/player_data_manager.h"

namespace mv {

RescueMissionFailBadge& RescueMissionFailBadge::Create(Node& parent, const Place& place) {
  Node& holder = AddRect(parent, "RescueMissionFailBadge", place).GetNode();
  // Only the width of `place` decides the scale, which applies to both axes: a place half as wide
  // as the strip gives 0.5.
  const float scale = RectOf(holder).Size().x / RescueMissionStrip::kSize.x;
  Node& node = AddRect(holder, "Strip", {.size = RescueMissionStrip::kSize}).GetNode();
  node.SetLocalScale(scale);
  node.SetActive(false);
  auto& badge = node.Add<RescueMissionFailBadge>();
  node.SetActive(true);
  return badge;
}

void RescueMissionFailBadge::OnCreate() {
  const RescueMissionStrip strip = RescueMissionStrip::Build(GetNode());
  levels = strip.levels;
  activeLevels = strip.activeLevels;
  overlays = strip.overlays;
  // Only the steps at stake show here, with no raft to carry them.
  strip.rocks->SetActive(false);
}

void RescueMissionFailBadge::OnEnable() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  if (!player.IsGameEventActive(RescueMissionEvent::kType)) return;
  const MVGameEvent& mission = player.GetGameEventByType(RescueMissionEvent::kType);
  for (int step = 0; step < std::ssize(levels); ++step) {
    // The lit stone lies over the dim one of the same step, and both stop after the current step:
    // at progress 3, steps 0 to 3 show.
    const bool shown = step <= mission.currentProgress;
    levels[step]->SetActive(shown);
    activeLevels[step]->SetActive(shown);
  }
  for (const Ref<Node>& overlay : overlays) overlay->SetActive(false);
  // A finished mission's stage may lie past the last overlay, so the index is held at the last
  // one.
  const int stage = std::min<int>(RescueMissionEvent::StageOf(mission), std::ssize(overlays) - 1);
  overlays[stage]->SetActive(true);
}

}  // namespace mv
