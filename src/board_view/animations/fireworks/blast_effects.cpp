#include "board_view/animations/fireworks/blast_effects.h"

#include "pool/effect_components.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

// From a cell's centre the neighbours begin at 0.62, the diagonal ones at 0.88, the next ring at
// 1.86, its corners at 2.63 and the ring after that at 3.1. Every sweep ends between two of these.
constexpr float kSmallBlastRadius = 0.19f;
constexpr float kBlastRadius = 0.38f;

}  // namespace

void BuildSmallBlast(Node& effect, std::string_view name) {
  AddParticles(effect, name);
  AreaCollisionObject::Build(effect, kSmallBlastRadius);
}

void BuildBlast(Node& effect, std::string_view name) {
  AddParticles(effect, name);
  AreaCollisionObject::Build(effect, kBlastRadius);
}

void SweepArea(const Object& owner, Node& effect, AreaSweep sweep) {
  const Ref<AreaCollisionObject> area = effect.Require<AreaCollisionObject>();
  area->ResetTrigger();
  area->trigger->SetActive(true);
  owner.Tween(*area->trigger)
      .Scale(sweep.scale, sweep.seconds)
      .Delay(sweep.delay)
      .OnComplete([area] {
        area->trigger->SetActive(false);
        area->ResetTrigger();
      });
}

void ReturnEffectAfter(const Object& owner, Node& effect, float seconds) {
  owner.After(seconds, [effect = Ref<Node>(effect)] { Pool().DeactivateAnimationObject(effect); });
}

}  // namespace mv::BasicMatch3
