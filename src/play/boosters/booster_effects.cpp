/*
 * Shows the hammers' effects and two floating messages. An effect is taken from the pool, placed,
 * switched on, and handed back by a timer, so callers need not clean up. The messages are built
 * once and reused. Each has a gate flag that closes when it starts to float and opens when it is
 * gone, and calls in between are dropped. Initialize must come before the first message.
 */
#include "play/boosters/booster_effects.h"

#include <array>

#include "engine/effects/particle_system.h"
#include "engine/text/text.h"
#include "foundation/localization/labels.h"
#include "pool/effect_components.h"
#include "pool/effect_templates.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kTargetSeconds = 0.75f;
constexpr float kDestroySeconds = 2;
constexpr float kHeavySeconds = 0.75f;
// The sparks arrive after 0.1 seconds and stay at the ends until 0.8, when they go back to the
// pool.
constexpr float kDirectionMoveSeconds = 0.1f;
constexpr float kDirectionSeconds = 0.8f;

constexpr float kFadeSeconds = 0.2f;
constexpr float kShownSeconds = 1;
// How far a message climbs to its target, and again how far it climbs on while fading.
constexpr float kIllegalRise = 1;
constexpr float kUnlockRise = 0.8f;
constexpr Vec2 kMessageSize{1000, 120};
constexpr float kMessageFontSize = 64;
constexpr Sorting kMessageSorting{Layer::HUD, 20};

// A cell's frame: one quiet glow along each edge, which the hammers light one by one.
void BuildTargetArea(Node& effect, std::string_view /*name*/) {
  constexpr float kHalfTile = 0.62f;
  struct Edge {
    const char* name;
    Vec2 at;
    float rotation;
  };
  constexpr std::array kEdges{Edge{"Top", {0, kHalfTile}, 0}, Edge{"Bottom", {0, -kHalfTile}, 0},
                              Edge{"Left", {-kHalfTile, 0}, 90}, Edge{"Right", {kHalfTile, 0}, 90}};
  auto& area = effect.Add<CrossHammerEffectArea>();
  // Same order as kEdges, since the loop below pairs the two by index. Swapping entries in one of
  // them would light the wrong edge.
  std::array<Ref<ParticleSystem>*, 4> slots{&area.topEdgePS, &area.bottomEdgePS, &area.leftEdgePS,
                                            &area.rightEdgePS};
  for (int i = 0; i < std::ssize(kEdges); ++i) {
    Node& edge = effect.AddChild(kEdges[i].name, kEdges[i].at);
    // The left and right edges use the same picture as the top, turned by 90 degrees.
    edge.SetLocalRotation(kEdges[i].rotation);
    *slots[i] = AddQuietParticles(edge, "boosters/target_edge");
    // All four start dark. CrossHammerEffectArea switches on the ones a hammer needs.
    edge.SetActive(false);
  }
}

constexpr EffectTemplate kTemplates[] = {{"boosters/target_area", BuildTargetArea}};

void ReturnAfter(const Object& owner, Node& effect, float seconds) {
  // The timer belongs to the owner, while the callback holds its own reference to the effect.
  owner.After(seconds, [effect = Ref<Node>(effect)] { Pool().DeactivateAnimationObject(effect); });
}

Text& AddMessage(Node& canvas, std::string name, std::string_view key) {
  Text& text = AddLocalizedLabel(canvas, std::move(name), key, {.size = kMessageSize},
                                 kMessageFontSize, TextStyles::kOnDark);
  text.GetNode().Add<Canvas>(kMessageSorting);
  // Hidden until Float shows it.
  text.GetNode().SetActive(false);
  return text;
}

}  // namespace

BoosterEffects::BoosterEffects(GameSceneController& controller) : LevelPart(controller) {
  // Registered in the constructor, so the pool knows how to build the target area before a hammer
  // can ask for one.
  Pool().UseTemplates(kTemplates);
}

void BoosterEffects::Initialize(Node& canvas) {
  illegalBoosterUsageText_ =
      AddMessage(canvas, "IllegalBoosterText", "Match3_Cant_Use_Booster_Here");
  unlockText_ = AddMessage(canvas, "UnlockText", "Booster_Unlocks_At_Level");
}

void BoosterEffects::PlayHammerTargetPS(Vec2 pos) {
  Node& effect = Pool().HammerTargetPS();
  effect.SetPosition(pos);
  effect.SetActive(true);
  ReturnAfter(*this, effect, kTargetSeconds);
}

void BoosterEffects::PlayHammerDestroyPS(Vec2 pos) {
  Node& effect = Pool().HammerDestroyPS();
  // A second hit before the first has faded starts its particles over.
  StopEffects(effect);
  effect.SetPosition(pos);
  effect.SetActive(true);
  PlayEffects(effect);
  ReturnAfter(*this, effect, kDestroySeconds);
}

void BoosterEffects::PlayCrossHammerDirectionPS(Vec2 leftPos, Vec2 rightPos, Vec2 upPos,
                                                Vec2 downPos, Vec2 initialPos) {
  // Pairs each spark with its end by name. The parameters run left, right, up, down, while this
  // list has down before up.
  const std::array<std::pair<Node*, Vec2>, 4> sparks{{
      {&Pool().CrossHammerLeftPS(), leftPos},
      {&Pool().CrossHammerRightPS(), rightPos},
      {&Pool().CrossHammerDownPS(), downPos},
      {&Pool().CrossHammerUpPS(), upPos},
  }};
  for (const auto& [spark, to] : sparks) {
    // A spark may still be flying from an earlier blow, and that tween would fight the new one.
    KillTweensOf(*spark);
    spark->SetPosition(initialPos);
    spark->SetActive(true);
    Tween(*spark).Move(to, kDirectionMoveSeconds).Ease(Ease::Linear);
    ReturnAfter(*this, *spark, kDirectionSeconds);
  }
}

void BoosterEffects::PlayHeavyHammerExplosion(Vec2 initialPos) {
  Node& effect = Pool().HeavyHammerExplode();
  effect.SetPosition(initialPos);
  effect.SetActive(true);
  ReturnAfter(*this, effect, kHeavySeconds);
}

void BoosterEffects::AnimateIllegalBoosterUsageText(Vec2 targetPos) {
  // The gate is passed on to Float, which closes it.
  if (!canShowIllegalBoosterUsageText_) return;
  Float(*illegalBoosterUsageText_, targetPos, targetPos, kIllegalRise,
        canShowIllegalBoosterUsageText_);
}

void BoosterEffects::AnimateUnlockLevelText(Vec2 targetPos, std::string_view strText) {
  // Checked before the text is set, so a message on screen doesn't change its words halfway.
  if (!canShowUnlockText_) return;
  unlockText_->SetText(strText);
  // It stays where it stands across, so that a long text is not pushed off the screen.
  const Vec2 from{unlockText_->GetNode().Position().x, targetPos.y};
  Float(*unlockText_, from, targetPos, kUnlockRise, canShowUnlockText_);
}

// Three phases: rise and fade in, rest, rise and fade out. With a target height of 3 and a rise of
// 1, the text starts at 2, reaches 3 at 0.2 seconds, leaves at 1 second, and is gone at 4 after
// 1.2 seconds. The gate is a reference to a member of this object, and the last tween opens it
// again.
void BoosterEffects::Float(Text& text, Vec2 from, Vec2 through, float rise, bool& gate) {
  gate = false;
  Node& node = text.GetNode();
  // Movement hangs on the node and colour on the text, so both need clearing.
  KillTweensOf(node);
  KillTweensOf(text);
  node.SetPosition({from.x, through.y - rise});
  // Set to clear before the node is switched on, so the text doesn't flash at full strength for a
  // moment.
  text.color = kClear;
  node.SetActive(true);
  Tween(text).Color(kWhite, kFadeSeconds);
  Tween(node).MoveY(through.y, kFadeSeconds);
  Tween(text).Color(kClear, kFadeSeconds).Delay(kShownSeconds);
  Tween(node)
      .MoveY(through.y + rise, kFadeSeconds)
      .Delay(kShownSeconds)
      .OnComplete([this, &node, &gate] {
        node.SetActive(false);
        gate = true;
      });
}

}  // namespace mv::BasicMatch3
