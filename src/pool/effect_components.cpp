/*
 * Switches the glowing edges of an aimed cell on and off, and builds the circular trigger of an
 * explosion. Both leave their nodes ready for reuse: edges go back to full scale when hidden, and
 * the trigger has a reset to its starting state.
 */
#include "pool/effect_components.h"

#include "board_view/tile_view.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/trigger.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kEdgeFadeSeconds = 0.1f;
constexpr float kTriggerStartScale = 1.3f;

void Hide(ParticleSystem& edge) {
  edge.Stop();
  edge.GetNode().SetActive(false);
  // A fade ends at scale 0, so without this the edge would be invisible at its next use.
  edge.GetNode().SetLocalScale(1);
}

}  // namespace

void CrossHammerEffectArea::HideAllEdgePS() {
  if (!leftEdgePS) return;
  for (const Ref<ParticleSystem>& edge : Edges()) {
    // A fade still running would otherwise go on shrinking an edge that is shown again.
    KillTweensOf(edge->GetNode());
    Hide(*edge);
  }
}

void CrossHammerEffectArea::ShowHorizontalEdgePS() {
  HideAllEdgePS();
  Highlight(topEdgePS);
  Highlight(bottomEdgePS);
}

void CrossHammerEffectArea::ShowVerticalEdgePS() {
  HideAllEdgePS();
  Highlight(leftEdgePS);
  Highlight(rightEdgePS);
}

void CrossHammerEffectArea::FadeOutAllEdgeParticles() {
  if (!leftEdgePS) return;
  for (const Ref<ParticleSystem>& edge : Edges()) {
    KillTweensOf(edge->GetNode());
    Tween(edge->GetNode()).Scale(0, kEdgeFadeSeconds).OnComplete([edge] { Hide(*edge); });
  }
}

std::array<Ref<ParticleSystem>, 4> CrossHammerEffectArea::Edges() const {
  return {leftEdgePS, rightEdgePS, topEdgePS, bottomEdgePS};
}

void CrossHammerEffectArea::Highlight(Ref<ParticleSystem> edge) {
  if (!leftEdgePS) return;
  edge->GetNode().SetActive(true);
  edge->Play();
}

AreaCollisionObject& AreaCollisionObject::Build(Node& effect, float radius) {
  AreaCollisionObject& area = effect.Add<AreaCollisionObject>();
  area.trigger = effect.AddChild(std::string(kBlastTriggerName));
  area.trigger->SetActive(false);
  area.trigger->Add<TriggerShape>(TriggerShape::Circle{radius});
  area.ResetTrigger();
  return area;
}

void AreaCollisionObject::ResetTrigger() {
  // A circle built with radius 10 thus starts out reaching 13.
  trigger->SetLocalScale(kTriggerStartScale);
  trigger->SetLocalPosition({0, 0});
}

}  // namespace mv::BasicMatch3
