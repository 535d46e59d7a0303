/*
 * Builds the node trees of the missile, the rocket and the burst, and finds their parts again by
 * child index. A missile holds a hull and a trail directly, while a rocket holds them under a
 * body. The accessors rely on the order in which the builders add children, so the two must change
 * together.
 */
#include "board_view/animations/fireworks/projectiles.h"

#include "board_view/tile_view.h"
#include "engine/effects/ribbon.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/trigger.h"
#include "pool/effect_components.h"
#include "pool/effect_templates.h"

namespace mv::BasicMatch3 {
namespace {

// Projectiles fly over the rats and their bars. One order for all trails, and one for all bodies,
// lets a whole volley be drawn in a few batches.
constexpr SortingLayer kLayer = Layer::HUD;
// Trails lie under the bodies, and a burst covers both.
constexpr int kTrailOrder = 5;
constexpr int kBodyOrder = 6;
constexpr int kBurstOrder = 7;

/// Well under a tile, so that a rocket touches nothing beside its line.
constexpr Vec2 kRocketTriggerSize{0.5f, 0.5f};

struct ProjectileLook {
  std::string_view picture;
  std::string_view flame;
  std::string_view wake;
  Vec2 trailOffset;
  float trailSeconds;
  float trailWidth;
  Color trailHead;
  Color trailTail;
};

constexpr ProjectileLook kMissile{.picture = "fireworks/missile",
                                  .flame = "fireworks/flame:missile",
                                  .wake = "fireworks/wake:missile",
                                  .trailOffset = {0, -0.1f},
                                  .trailSeconds = 0.44f,
                                  .trailWidth = 0.9f,
                                  .trailHead = Color::Hex(0xffb040),
                                  .trailTail = Color::Hex(0xff4020)};
constexpr ProjectileLook kRocket{.picture = "fireworks/rocket",
                                 .flame = "fireworks/flame:rocket",
                                 .wake = "fireworks/wake:rocket",
                                 .trailOffset = {0, -0.2f},
                                 .trailSeconds = 0.3f,
                                 .trailWidth = 1.6f,
                                 .trailHead = Color::Hex(0xffb870),
                                 .trailTail = Color::Hex(0xff2890)};

// The hull must be added first and the trail second, because TrailOfMissile and TrailOfRocket take
// child 1. The flame sits on the hull and goes away with it, but the wake sits on the trail's node
// and stays behind with the trail.
void AddHullAndTrail(Node& parent, const ProjectileLook& look) {
  Node& hull = parent.AddChild("Hull");
  AddParticles(hull, look.flame, kLayer, kTrailOrder);
  hull.Add<Sprite>(look.picture).sorting = {kLayer, kBodyOrder};

  // The offset is below the centre, which is the rear of a projectile that points up.
  Node& tail = parent.AddChild("Trail", look.trailOffset);
  Trail& trail = tail.Add<Trail>(look.trailSeconds, look.trailWidth, "fx/beam");
  trail.sorting = {kLayer, kTrailOrder};
  trail.material.Edit().kind = Material::Kind::Additive;
  trail.headColor = look.trailHead;
  // Zero alpha at the tail makes the ribbon fade out along its length.
  trail.tailColor = look.trailTail.WithAlpha(0);
  AddParticles(tail, look.wake, kLayer, kTrailOrder);
}

}  // namespace

void BuildMissile(Node& missile, std::string_view) { AddHullAndTrail(missile, kMissile); }

// Valid only while the trail hangs under its projectile. Retire moves it away for a time, so the
// trail has to be back before the next flight asks for it.
Node& TrailOfMissile(Node& missile) { return missile.Child(1); }

void BuildRocket(Node& rocket, std::string_view) {
  // LaunchRocket later puts a longer name here that still begins with this one.
  rocket.name = kRocketTriggerName;
  rocket.Add<TileIndexComponent>();
  rocket.Add<TriggerShape>(TriggerShape::Box{kRocketTriggerSize});
  AddHullAndTrail(rocket.AddChild("Body"), kRocket);
}

// The body has to stay the rocket's first child. The trigger and the tile index are on the
// rocket's own node, so turning the body leaves them as they are.
Node& BodyOfRocket(Node& rocket) { return rocket.Child(0); }

Node& TrailOfRocket(Node& rocket) { return BodyOfRocket(rocket).Child(1); }

void BuildBurstOnRat(Node& burst, std::string_view name) {
  AddParticles(burst, name, kLayer, kBurstOrder);
}

}  // namespace mv::BasicMatch3
