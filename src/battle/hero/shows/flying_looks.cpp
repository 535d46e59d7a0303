/*
 * Gives thrown things their picture, trail and particles, all on the HUD layer. The orders build
 * on that of the gauge's fire: trail and particles lie one step above it, and the picture one step
 * above them.
 */
#include "battle/hero/shows/flying_looks.h"

#include "engine/effects/ribbon.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "hud/hud_layout.h"
#include "pool/effect_templates.h"

namespace mv::BasicMatch3 {
namespace {

constexpr int kWakeOrder = HudLayout::kGaugeFireSorting.order + 1;
constexpr int kBodyOrder = kWakeOrder + 1;

}  // namespace

Sprite& AddFlyingPicture(Node& node, std::string_view picture) {
  Sprite& sprite = node.Add<Sprite>(picture);
  sprite.sorting = {Layer::HUD, kBodyOrder};
  return sprite;
}

Trail& AddFlyingTrail(Node& node, float seconds, float width, Color color) {
  Trail& trail = node.Add<Trail>(seconds, width, "fx/beam");
  trail.sorting = {Layer::HUD, kWakeOrder};
  trail.material.Edit().kind = Material::Kind::Additive;
  trail.headColor = color;
  // The same colour at zero alpha, so the tail fades out without a shift in hue.
  trail.tailColor = color.WithAlpha(0);
  return trail;
}

void AddFlyingParticles(Node& node, std::string_view effect) {
  AddParticles(node, effect, Layer::HUD, kWakeOrder);
}

}  // namespace mv::BasicMatch3
