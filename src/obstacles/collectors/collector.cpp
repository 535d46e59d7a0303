/*
 * Counts drops as they land, and shows the collector as full when the landed count, not the booked
 * one, reaches the target.
 */
#include "obstacles/collectors/collector.h"

#include "engine/audio/sound_manager.h"

namespace mv::BasicMatch3 {

void Collector::Receive(int round) {
  Sounds().Play("CardAdding");
  if (round != round_) return;
  ++visibleCollectedCount;
  DisplayRemaining();
  if (visibleCollectedCount == targetCount) ShowFull();
}

}  // namespace mv::BasicMatch3
