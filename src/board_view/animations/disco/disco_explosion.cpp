/*
 * Takes one ball from its charge to the common burst by a chain of timers. PlayDiscoBallExplosion
 * takes the hold, leaves out empty targets, and either fizzles or charges the ball. Shine then
 * sends the lights out one after another and queues Burst, to which it passes copies of the
 * targets and of the effects that LightUp collected. Both ways end in a single LetGo, which gives
 * back what Hold took.
 */
#include "board_view/animations/disco/disco_explosion.h"

#include <fmt/format.h>

#include "board/model/game_view_model.h"
#include "board_view/animations/animation_parameters.h"
#include "board_view/animations/board_animation_controller.h"
#include "board_view/animations/disco/disco_light.h"
#include "board_view/animations/swap_animations.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/audio/sound_manager.h"
#include "engine/render/sprite.h"
#include "obstacles/collectors/drop_collection.h"
#include "play/game_scene_controller.h"
#include "play/moves/blasts.h"
#include "play/moves/power_ups.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr char kReason[] = "disco drop";
constexpr Sorting kBallSorting{Layer::Animation, 7};
constexpr float kBallGrowSeconds = 0.5f;
constexpr float kFizzleSeconds = 0.5f;
// Taken off the returned wait, so that the caller moves on slightly early.
constexpr float kCallerHeadStart = 0.1f;
constexpr float kAftermathSeconds = 0.4f;

/// Rays and a bright rim in the drop's own shape, behind the drop that it hangs on.
void BuildGlow(Node& effect, std::string_view name) {
  AddParticles(effect, name, Layer::Default, -2);
  // The variant in the effect's name picks the picture: `red` would use `drops/red_hint`.
  const std::string rim = fmt::format("drops/{}_hint", VariantOf(name));
  effect.Add<Sprite>(rim).sorting = {Layer::Default, -1};
}

void BuildEndBurst(Node& effect, std::string_view name) {
  AddParticles(effect, name, Layer::DiscoLights);
}

constexpr EffectTemplate kTemplates[] = {
    {"disco/light", DiscoLight::Build}, {"disco/glow", BuildGlow}, {"disco/end", BuildEndBurst}};

// Serves both as the delay of one light, given its index, and as the span of them all, given their
// count. At 0.1 a cycle, five lights leave at 0, 0.1, 0.2, 0.3 and 0.4, and the span is 0.5.
float LightsSeconds(const DiscoballExplosionParams& params, std::size_t lights) {
  return params.discoBallLightSpawnCycleDelay * static_cast<float>(lights);
}

}  // namespace

DiscoExplosion::DiscoExplosion(GameSceneController& controller) : DiscoSteps(controller) {
  Pool().UseTemplates(kTemplates);
}

float DiscoExplosion::PlayDiscoBallExplosion(const DropViews& targets, DropView& ball,
                                             const TileViews& tileViews) {
  const DiscoballExplosionParams& params = Animations().parameters.discoExplosion;
  Hold(kReason, tileViews);
  Animations().HighlightTiles(tileViews);

  // The list may hold empty handles. They are removed here because the later steps dereference
  // each target unchecked, and because they would lengthen the show.
  DropViews present = targets;
  std::erase_if(present, [](const Ref<DropView>& target) { return !target; });
  for (const Ref<DropView>& target : present) {
    if (target->IsColorDrop()) gsc.powerUps.MarkDisco(target->dropType);
  }
  ball.isMoving = true;
  ball.isBlastable = false;
  if (present.empty()) {
    Fizzle(ball, tileViews);
    return kFizzleSeconds;
  }

  // Some target is present at this point, so the full list has a front. Its first entry may still
  // be empty, and then the ball charges without a colour.
  Charge(ball, targets.front() ? targets.front()->dropType : DropType::None);
  After(params.discoBallLightsDelay,
        [=, this, ball = Ref(ball)] { Shine(present, *ball, tileViews); });
  // The wait grows with the targets that are present: at 0.1 a light, ten of them add one second.
  return params.discoBallTransformDuration + LightsSeconds(params, present.size()) +
         params.discoBallLightMoveTime + params.discoBallScaleDownDuration +
         params.dropDestroyDelay - kCallerHeadStart;
}

void DiscoExplosion::Fizzle(DropView& ball, const TileViews& tileViews) {
  const float seconds = Animations().parameters.discoExplosion.endParticleDuration;
  After(seconds, [=, this] { LetGo(kReason, tileViews); });
  // The ball's place is read before Retire hands the ball to the pool.
  PlayEndParticle(ball.GetNode().Position(), seconds);
  Retire(ball);
}

void DiscoExplosion::Charge(DropView& ball, DropType color) {
  const DiscoballExplosionParams& params = Animations().parameters.discoExplosion;
  Sounds().Play(kTurningSound);
  Tween(ball.GetNode()).Scale(params.discoBallScaleAmount, kBallGrowSeconds);
  ball.sortGroup->sorting = kBallSorting;
  // This delay and the next both count from the start of the charge, so this one has to be the
  // shorter for the idle look to follow the transformation.
  After(params.discoBallTransformDelay,
        [color, ball = Ref(ball)] { ball->StartDiscoBallTransform(color); });
  After(params.discoBallTransformDuration,
        [color, ball = Ref(ball)] { ball->StartDiscoBallBlastingIdle(color); });
}

void DiscoExplosion::Shine(const DropViews& targets, DropView& ball, const TileViews& tileViews) {
  const DiscoballExplosionParams& params = Animations().parameters.discoExplosion;
  // Read the place now: the ball may be back in the pool before its end particle is due.
  const Vec2 origin = ball.GetNode().Position();
  Effects effects;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    LightUp(*targets[i], origin, LightsSeconds(params, i), effects);
  }
  Sounds().Play(kLightsSound);

  // Counted from the start of Shine, not of the whole show. A transformation of 1 second and five
  // lights at 0.1 give 1.5.
  const float allLit = params.discoBallTransformDuration + LightsSeconds(params, targets.size());
  After(allLit + params.endParticleDelay, [=, this, &params] {
    PlayEndParticle(origin, params.endParticleDuration);
    Sounds().Stop(kLightsSound);
    Sounds().Play("disco_ball_end");
  });
  After(allLit, [=, this, &params, ball = Ref(ball)] {
    ShrinkAway(*ball, params.discoBallScaleDownDuration, params.discoBallScaleDownCurve);
    // Counted from the start of the shrinking, not from its end, so the drops may burst while the
    // ball is still visible.
    After(params.dropDestroyDelay, [=, this] { Burst(targets, effects, tileViews); });
  });
}

void DiscoExplosion::LightUp(DropView& target, Vec2 from, float delay, Effects& effects) {
  const DiscoballExplosionParams& params = Animations().parameters.discoExplosion;
  // The drop reacts when its light lands. The fourth target, at 0.1 a light and with a flight of
  // 0.4, waits 0.3 + 0.4 = 0.7 seconds.
  const float arrival = delay + params.discoBallLightMoveTime;
  Node& node = target.GetNode();
  Tween(node).Scale(params.dropScaleAmount, params.dropScaleDuration).Delay(arrival);
  // This loop has no end of its own. Burst stops it through Calm, both for drops that go to the
  // pool and for covered ones that stay.
  Tween(node)
      .Rotate(params.dropShakeAmount, params.dropShakeDuration)
      .Delay(arrival)
      .Loops(kForever, LoopType::Yoyo);
  // Other pieces swell and shake as well but get neither light nor glow, so the effects can't be
  // matched to the targets by index.
  if (!target.IsColorDrop()) return;

  const Ref<Node> light = Pool().GetDiscoLightFor(target.dropType, from);
  // At its cell: the blast that set the ball off may have knocked the drop aside for a moment.
  light->Require<DiscoLight>().Shoot(Board().GetDropPositionByTileIndex(target.tileIndex), delay,
                                     params.discoBallLightMoveTime);
  const Ref<Node> glow = Pool().GetDiscoGlowFor(target.dropType, node.Position());
  glow->SetActive(true);
  // Active but without size until the light lands; Attach then sets the scale to 1, which makes it
  // visible.
  glow->SetLocalScale(0);
  After(arrival, [glow, target = Ref(target)] { Attach(*glow, *target); });
  effects.insert(effects.end(), {glow, light});
}

void DiscoExplosion::Burst(const DropViews& targets, const Effects& effects,
                           const TileViews& tileViews) {
  // The glows go first, or they would follow their drops into the pool.
  for (const Ref<Node>& effect : effects) {
    Pool().DeactivateAnimationObject(effect);
    // Pooled nodes are used again, so they must not keep the scale or the turn that they had on
    // the drop.
    effect->SetLocalScale(1);
    effect->SetLocalRotation(0);
  }
  for (const Ref<DropView>& target : targets) {
    // Comes before the cover is hit, because a covered drop can stay on the board and has to look
    // at rest there.
    Calm(*target);
    if (gsc.blasts.IsCovered(target->tileIndex)) {
      HitCover(*target);
    } else {
      Destroy(*target);
    }
  }
  // The tiles stay locked for this long after the burst.
  After(kAftermathSeconds, [=, this] { LetGo(kReason, tileViews); });
}

void DiscoExplosion::Destroy(DropView& target) {
  // The neighbours are hit before the collector is asked, so a drop that gets collected still
  // counts as a blast beside them.
  for (const int tile : Model().GetNearObstacles(target.tileIndex)) {
    gsc.blasts.HitNeighbour(tile, target.dropType, /*lockBasketTiles=*/true);
  }
  // A collected drop is left to its collector: it gets no blast particle and isn't sent to the
  // pool here.
  if (gsc.collectors.CheckOrangutanForDiscoDrop(&target, /*clearData=*/true)) return;
  Animations().swaps.PlayBlastParticleFor(&target, /*isDisco=*/true);
  // A drop that was spared for its resin keeps its cell; should the resin have cracked since, it
  // goes all the same, and must not be left on the board.
  if (Board().GetDropViewByTileIndex(target.tileIndex) == &target) {
    gsc.blasts.ClearCell(target.tileIndex);
  }
  gsc.blasts.SendToPool(&target);
}

}  // namespace mv::BasicMatch3
