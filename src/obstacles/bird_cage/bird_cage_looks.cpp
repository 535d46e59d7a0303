/*
 * Puts together the masked sprites and the bird skeleton that make up a cage, and the pooled
 * effects that go with it. A single paint table gives each colour its frame picture, emblem and
 * two tints, so that frame, bars and particles agree. The effects are built without a cage's
 * colour, so whoever takes one from the pool has to call ChangeColor on it.
 */
#include "obstacles/bird_cage/bird_cage_looks.h"

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/effects/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "pool/effect_templates.h"

namespace mv::BasicMatch3 {
namespace {

struct Paint {
  const char* name;
  const char* emblem;
  unsigned main;
  unsigned second;
};

/// By `DropType`.
constexpr Paint kPaints[] = {
    {"plain", "bird_cage/feather", 0xd9d6e6, 0xffffff},
    {"red", "drops/red", 0xf5303f, 0xff9d94},
    {"yellow", "drops/yellow", 0xffcd1f, 0xfff8b8},
    {"purple", "drops/purple", 0xa843ee, 0xe7b0ff},
    {"blue", "drops/blue", 0x2589ff, 0xa8e0ff},
    {"turquoise", "drops/turquoise", 0x22d8cb, 0xc4fff4},
    {"green", "drops/green", 0x58c926, 0xcdf98a},
};

struct Badge {
  float y;
  float emblemWidth;
};
/// By level.
constexpr Badge kBadges[] = {{-0.41f, 0.32f}, {0.02f, 0.42f}, {-0.14f, 0.4f}, {-0.14f, 0.4f}};

constexpr Vec2 kRightBarFoot{0.26f, -0.42f};
constexpr int kLastPaintedLevel = 2;

const Paint& PaintOf(DropType color) {
  // Anything that is not a colour falls back to entry 0, the plain paint.
  return kPaints[IsColor(color) ? static_cast<int>(color) : 0];
}

Sprite& AddSprite(Node& parent, std::string name, std::string_view picture, Vec2 at = {}) {
  Sprite& sprite = parent.AddChild(std::move(name), at).Add<Sprite>(picture);
  sprite.maskInteraction = MaskInteraction::VisibleInsideMask;
  return sprite;
}

void PaintBars(Node& bird, DropType color) {
  // Tints every sprite below the node, so nothing but the bars may be a sprite there.
  for (Sprite* bar : bird.GetAllInChildren<Sprite>()) bar->color = Color::Hex(PaintOf(color).main);
}

}  // namespace

Node& AddCageFrame(Node& cage, int level, DropType color) {
  const Paint& paint = PaintOf(color);
  Node& frame = AddSprite(cage, fmt::format("Level{}", level),
                          fmt::format("bird_cage/cage/{}_{}", paint.name, level))
                    .GetNode();
  // A plain cage at level 1 carries no badge. Otherwise the level indexes kBadges, so it must be 1
  // to 4.
  if (level == 1 && !IsColor(color)) return frame;

  const Badge& badge = kBadges[level - 1];
  Sprite& emblem = AddSprite(frame, "Emblem", paint.emblem, {0, badge.y});
  // Scales by width: an emblem 0.8 wide on level 2 gets 0.42 / 0.8 = 0.525.
  emblem.GetNode().SetLocalScale(badge.emblemWidth / emblem.Size().x);
  return frame;
}

Node& AddCagedBird(Node& cage, DropType color) {
  Node& bird = cage.AddChild("Bird");
  bird.Add<Skeleton>("creatures/bird").maskInteraction = MaskInteraction::VisibleInsideMask;
  AddSprite(bird, "LeftBar", "bird_cage/bar", kRightBarFoot * Vec2{-1, 1});
  AddSprite(bird, "RightBar", "bird_cage/bar", kRightBarFoot);
  PaintBars(bird, color);
  return bird;
}

void BirdCageIdleAnimation::Build(Node& effect, std::string_view name) {
  effect.Add<SortingGroup>().sorting = {Layer::Drops, -1};
  // Cancels the offset at which the cage places the effect, so this bird lands exactly over the
  // resting one.
  AddCagedBird(effect, DropType::None).SetLocalPosition(-kCageIdleOffset);
  effect.Add<Animator>(name);
  effect.Add<BirdCageIdleAnimation>();
}

void BirdCageIdleAnimation::ChangeColor(DropType color) { PaintBars(GetNode(), color); }

void BirdCageIdleAnimation::OnEnable() { GetNode().GetInChildren<Skeleton>()->Play("Idle"); }

void BirdCageParticle::Build(Node& effect, std::string_view name) {
  // The level is the name's last character, so a name ending in 3 gives 3, and only one digit
  // works.
  const int level = name.back() - '0';
  BirdCageParticle& pieces = effect.Add<BirdCageParticle>();
  pieces.particles_ = AddParticles(effect, name);
  ParticleSystem& scraps = AddParticles(effect, fmt::format("bird_cage/scraps:{}", level));
  if (level <= kLastPaintedLevel) pieces.secondaryParticles_ = scraps;
}

void BirdCageParticle::ChangeColor(DropType color) {
  particles_->color = Color::Hex(PaintOf(color).main);
  if (secondaryParticles_) secondaryParticles_->color = Color::Hex(PaintOf(color).second);
}

}  // namespace mv::BasicMatch3
