/*
 * Builds one mouth of a portal and animates it when a drop passes. SetModel stores which end it
 * is, and makes the nodes and the animator for it. PlayAction looks these up again, so it needs
 * SetModel to have run.
 */
#include "obstacles/portal/portal_prefab.h"

#include "engine/anim/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "pool/effect_templates.h"

namespace mv::BasicMatch3 {
namespace {

// All that differs between the two ends. Everything else is built alike for both.
struct PortalEnd {
  const char* picture;
  const char* motes;
  const char* flash;
  const char* activeState;
  Vec2 offset;
};
constexpr PortalEnd kIn{
    "portal/in", "portal/motes:in", "portal/flash:in", "Portal_In_Activated", {0, -0.53f}};
constexpr PortalEnd kOut{
    "portal/out", "portal/motes:out", "portal/flash:out", "Portal_Out_Activated", {0, 0.53f}};

/// Over drops and ivy.
constexpr int kOrder = 9500;

}  // namespace

void PortalPrefab::SetModel(const PortalData& data, bool isIn) {
  inIndex = data.inIndex;
  outIndex = data.outIndex;
  isIn_ = isIn;

  const PortalEnd& end = isIn ? kIn : kOut;
  Node& mouth = GetNode().AddChild("Mouth", end.offset);
  mouth.AddChild("Ring").Add<Sprite>(end.picture).sorting = {Layer::Drops, kOrder};
  AddParticles(mouth.AddChild("Motes"), end.motes, Layer::Drops, kOrder + 1);
  Node& flash = mouth.AddChild("Flash");
  flash.SetActive(false);
  AddParticles(flash, end.flash, Layer::Drops, kOrder + 1);
  // Comes after all the children are added, since it reaches only renderers that exist by then. A
  // part added later would show outside the mask.
  for (Renderer* renderer : mouth.GetAllInChildren<Renderer>()) {
    renderer->maskInteraction = MaskInteraction::VisibleInsideMask;
  }
  GetNode().Add<Animator>("portal/portal");
}

void PortalPrefab::PlayAction() {
  GetNode().Require<Animator>().Play((isIn_ ? kIn : kOut).activeState);
  PlayEffects(*GetNode().Find("Flash"));
}

}  // namespace mv::BasicMatch3
