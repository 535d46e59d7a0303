#include "level_flow/progress_bar_safe_area.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kSettleSeconds = 0.01f;

/// The first root is not a scene.
int LoadedScenes() { return static_cast<int>(TheWorld().Roots().size()) - 1; }

}  // namespace

Routine ProgressBarSafeArea::Align() {
  while (LoadedScenes() > 1) co_await NextTick();
  co_await Seconds(kSettleSeconds);
  GetNode().SetPosition({GetNode().Position().x, pos_->Position().y});
}

}  // namespace mv::BasicMatch3
