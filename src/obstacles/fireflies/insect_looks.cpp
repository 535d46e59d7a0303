/*
 * Builds the node trees from which the pool makes fireflies and butterflies at rest, in flight and
 * on impact. A table ties each effect name to its builder, and the builders share one insect made
 * of glow, wings and body. Flying insects sit under a flyer node with its own sorting, while their
 * trail hangs beside it. The seats given out here are the points from which freed insects start.
 */
#include "obstacles/fireflies/insect_looks.h"

#include <fmt/core.h>

#include "board_view/animations/fireworks/projectiles.h"
#include "engine/anim/animator.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "obstacles/rat_flights.h"

namespace mv::BasicMatch3 {
namespace {

/// A swarm is three insects, in spite of the name of its type.
constexpr Vec2 kSeats[] = {{0, 0}, {-0.25f, 0.02f}, {0.25f, 0.02f}};

// A place in the idle bubble. It is apart from the seats above, which set where the flight begins.
struct Perch {
  Vec2 position;
  float rotation;
  float scale;
};
// As in the pictures of the resting drops, which the idle play replaces.
constexpr Perch kAlone[] = {{{0, 0}, -14, 0.74f}};
constexpr Perch kTogether[] = {
    {{0, 0.18f}, 0, 0.45f}, {{-0.21f, -0.13f}, 24, 0.45f}, {{0.21f, -0.13f}, -24, 0.45f}};

/// It heads upwards, and beats its wings by itself.
Node& AddInsect(Node& parent, std::string name, std::string_view kind) {
  Node& insect = parent.AddChild(std::move(name));
  // Picture names are put together from both words, so "firefly" and "wings" give
  // "insects/firefly_wings". A new kind needs all three pictures and an animator of its own name.
  const auto addPart = [&](const char* nodeName, std::string_view part) {
    insect.AddChild(nodeName).Add<Sprite>(fmt::format("insects/{}_{}", kind, part));
  };
  addPart("Glow", "glow");
  addPart("Wings", "wings");
  addPart("Body", "body");
  insect.Add<Animator>(fmt::format("insects/{}", kind));
  return insect;
}

Node& AddFlyer(Node& effect) {
  Node& flyer = effect.AddChild("Flyer");
  flyer.Add<SortingGroup>().sorting = RatFlights::kFlyerSorting;
  return flyer;
}

// The variant "single" shows one insect, and any other shows three smaller ones.
void BuildFireflyIdle(Node& effect, std::string_view name) {
  Node& bubble = effect.AddChild("Bubble");
  bubble.Add<Sprite>("fireflies/bubble_back");
  int number = 0;
  for (const Perch& perch :
       VariantOf(name) == "single" ? std::span<const Perch>(kAlone) : kTogether) {
    // The number goes up before use, giving Insect1 to Insect3. After the loop it equals the
    // count, which picks the animation at the end.
    Node& insect = AddInsect(bubble, fmt::format("Insect{}", ++number), "firefly");
    insect.SetLocalPosition(perch.position);
    insect.SetLocalRotation(perch.rotation);
    insect.SetLocalScale(perch.scale);
  }
  bubble.AddChild("Glass").Add<Sprite>("fireflies/bubble_glass");
  AddParticles(effect, name);
  // Has to come after the particles and the glass are added, since it reaches only the renderers
  // that exist by now. One that was added later would not be cut off by the mask.
  for (Renderer* part : effect.GetAllInChildren<Renderer>()) {
    part->maskInteraction = MaskInteraction::VisibleInsideMask;
  }
  effect.Add<Animator>(number == 1 ? "firefly/idle_single" : "firefly/idle_swarm");
}

void BuildFireflyFlight(Node& effect, std::string_view) {
  Node& flyer = AddFlyer(effect);
  AddInsect(flyer, "Insect", "firefly");
  flyer.AddChild("Bubble").Add<Sprite>("fireflies/bubble_glass");
  RatFlights::AddTrail(effect.AddChild("Trail", {0, -0.2f}), "insects/dust:firefly",
                       Color::Hex(0xc8ff50));
  effect.Add<Animator>("firefly/attack");
}

void BuildButterflySpawn(Node& effect, std::string_view name) {
  AddInsect(AddFlyer(effect), "Insect", "butterfly");
  AddParticles(effect, name);
  effect.Add<Animator>(name);
}

/// It heads to the right.
void BuildButterflyFlight(Node& effect, std::string_view) {
  // The insect is drawn heading up, so a quarter turn back makes it face right at zero rotation.
  // This agrees with the heading of 0 that the butterfly's flight uses.
  AddInsect(AddFlyer(effect), "Insect", "butterfly").SetLocalRotation(-90);
  RatFlights::AddTrail(effect.AddChild("Trail"), "insects/dust:butterfly", Color::Hex(0xff70d0));
}

constexpr EffectTemplate kTemplates[] = {
    {"firefly/idle", BuildFireflyIdle},         {"firefly/flight", BuildFireflyFlight},
    {"firefly/hit", BuildBurstOnRat},           {"butterfly/spawn", BuildButterflySpawn},
    {"butterfly/flight", BuildButterflyFlight}, {"butterfly/hit", BuildBurstOnRat},
};

}  // namespace

std::span<const EffectTemplate> InsectTemplates() { return kTemplates; }

std::span<const Vec2> FireflySeats(bool isSwarm) {
  // Takes the first three seats or just the first. The centre seat must stay in front, so that a
  // lone firefly leaves from the middle of its bubble.
  return std::span(kSeats).first(isSwarm ? std::size(kSeats) : 1);
}

}  // namespace mv::BasicMatch3
