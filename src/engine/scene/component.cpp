/*
 * Derives whether a component runs from its own flags and its node's activity, and calls the
 * enable or disable hook when that changes.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/draw_revision.h"

namespace mv {

void Component::SetEnabled(bool enabled) {
  if (enabled_ != enabled) DrawRevision::Bump();
  enabled_ = enabled;
  RefreshRunning();
}

void Component::Destroy() {
  // Repeated calls queue the removal once.
  if (!std::exchange(doomed_, true)) TheEngine().world.DestroyAtTickEnd(*this);
  DrawRevision::Bump();
}

void Component::RefreshRunning() {
  const bool running = created_ && enabled_ && !finished_ && node_->IsActiveInHierarchy();
  // The new state is stored before a hook runs, so a nested call compares against it.
  if (std::exchange(running_, running) == running) return;
  DrawRevision::Bump();
  ++runCount_;
  if (running) {
    TheEngine().world.Enlist(*this);
    Guarded("OnEnable", [this] { OnEnable(); });
  } else {
    Guarded("OnDisable", [this] { OnDisable(); });
  }
}

}  // namespace mv
