/*
 * Shows a generator as a back, a front and a power-up icon between them, and animates the icon
 * rising and being thrown. The caller sets the drop type and then starts the spawn, which picks
 * the picture from it. Both animations first lift the mask, so the icon can show outside the
 * board. Masking also moves the whole group between the drop layer and the animation layer.
 */
#include "obstacles/generator/power_up_generator.h"

#include "engine/audio/sound_manager.h"
#include "foundation/sorting_layers.h"

namespace mv::BasicMatch3 {
namespace {

/// In the order of `DropType`.
constexpr const char* kIcons[] = {"power_ups/single", "power_ups/double_horizontal",
                                  "power_ups/double_vertical", "power_ups/triple",
                                  "power_ups/disco_ball"};
constexpr float kIconScale = 0.5f;
// Low enough to show below the rats' platform when it stands on the top row.
constexpr Vec2 kBodyOffset{0, 0.42f};
constexpr Vec2 kIconOffset{0, -0.22f};

// Height and scale: the icon grows from nothing at 0.6 to full size at 0.92, and a throw carries
// it on to 1.3 at 1.4 times the size.
constexpr PowerUpGenerator::Pose kHidden{0.6f, 0};
constexpr PowerUpGenerator::Pose kShown{0.92f, 1};
constexpr PowerUpGenerator::Pose kThrown{1.3f, 1.4f};
constexpr float kIconSeconds = 0.06f;

struct Squash {
  Vec2 scale;
  float seconds;
};
// The steps of either list add up to 0.06 s, the same as the icon's move, so that body and icon
// finish together.
constexpr Squash kSpawnSquash[] = {{{0.9f, 0.9f}, 0.04f}, {{1, 1}, 0.02f}};
constexpr Squash kThrowSquash[] = {{{1.1f, 0.85f}, 0.02f}, {{0.95f, 1.1f}, 0.02f}, {{1, 1}, 0.02f}};

void Play(std::span<const Squash> steps, Node& body) {
  // A squash may still be running, so its tweens are stopped and the scale reset before the new
  // steps are queued. Each step waits for the sum of those before it: the throw's steps start at
  // 0, 0.02 and 0.04 s.
  KillTweensOf(body);
  body.SetLocalScale(1);
  float delay = 0;
  for (const Squash& step : steps) {
    body.Tween(body).Scale(step.scale, step.seconds).Delay(delay);
    delay += step.seconds;
  }
}

}  // namespace

PowerUpGenerator& PowerUpGenerator::Build(Node& parent) {
  Node& node = parent.AddChild("Generator");
  PowerUpGenerator& generator = node.Add<PowerUpGenerator>();
  generator.sortingGroup_ = node.Add<SortingGroup>();
  generator.back_ = node.AddChild("Back", kBodyOffset).Add<Sprite>("generator/back").GetNode();
  generator.powerUpContainer = node.AddChild("PowerUp");
  generator.icon = generator.powerUpContainer->AddChild("Icon", kIconOffset).Add<Sprite>();
  generator.icon->GetNode().SetLocalScale(kIconScale);
  generator.front_ = node.AddChild("Front", kBodyOffset).Add<Sprite>("generator/front").GetNode();
  // Comes last, because it needs the sorting group and reaches only sprites that have been added.
  generator.DisableMasking();
  return generator;
}

void PowerUpGenerator::AnimateSpawn() {
  SetMask(MaskInteraction::None);
  // Counts from SingleFirework, which gives 0. The five power-ups must therefore stay consecutive
  // in the enum. For other types the index may lie outside the table, and is not used.
  const int index = static_cast<int>(dropType) - static_cast<int>(DropType::SingleFirework);
  icon->SetPicture(IsPowerUp(dropType) ? kIcons[index] : "");
  for (const Ref<Node>& body : {back_, front_}) Play(kSpawnSquash, *body);
  MoveIcon(kHidden, kShown);
}

void PowerUpGenerator::AnimateThrow() {
  SetMask(MaskInteraction::None);
  for (const Ref<Node>& body : {back_, front_}) Play(kThrowSquash, *body);
  MoveIcon(kShown, kThrown);
  Sounds().Play("scottish_powerup_placing");
}

void PowerUpGenerator::EnableMasking() {
  // Only the layer changes; the order within it is kept.
  sortingGroup_->sorting.Edit().layer = Layer::Drops;
  SetMask(MaskInteraction::VisibleInsideMask);
}

void PowerUpGenerator::DisableMasking() {
  sortingGroup_->sorting.Edit().layer = Layer::Animation;
  SetMask(MaskInteraction::None);
}

void PowerUpGenerator::SetMask(MaskInteraction interaction) {
  for (Sprite* sprite : GetNode().GetAllInChildren<Sprite>()) sprite->maskInteraction = interaction;
}

void PowerUpGenerator::MoveIcon(Pose from, Pose to) {
  Node& container = *powerUpContainer;
  // An unfinished move would pull against the new one. Setting the start pose outright also makes
  // a throw begin at the shown pose, even if it cuts the pop-up short.
  KillTweensOf(container);
  container.SetLocalPosition({0, from.y});
  container.SetLocalScale(from.scale);
  Tween(container).MoveLocalY(to.y, kIconSeconds);
  Tween(container).Scale(to.scale, kIconSeconds);
}

}  // namespace mv::BasicMatch3
