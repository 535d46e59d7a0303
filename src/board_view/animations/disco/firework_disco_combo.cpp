/*
 * Turns the targets into fireworks and sets them off one by one. PlayFireworkDiscoCombo puts what
 * outlives the call into one shared Show, and its timers hold on to it: Merge brings the pair
 * together, Charge leads to Shine, which lights and transforms the targets, and FireAll spaces out
 * the calls of Fire. The holds go back piecemeal, each target's tile as it fires, the swapped
 * tiles on a timer and the input at the first firing. Without targets, Merge turns to Fizzle,
 * which gives everything back by LetGo.
 */
#include "board_view/animations/disco/firework_disco_combo.h"

#include <algorithm>
#include <utility>

#include "board/model/game_view_model.h"
#include "board_view/animations/animation_parameters.h"
#include "board_view/animations/board_animation_controller.h"
#include "board_view/animations/disco/disco_light.h"
#include "board_view/animations/swap_animations.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/audio/sound_manager.h"
#include "obstacles/collectors/drop_collection.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "play/gravity/tile_locks.h"
#include "play/moves/blasts.h"
#include "play/moves/power_ups.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr char kReason[] = "firework disco combo";
constexpr Sorting kFirstSorting{Layer::Animation, 11};
constexpr Sorting kSecondSorting{Layer::Animation, 10};
constexpr float kFizzleSeconds = 0.5f;
constexpr float kMergePulseScale = 2;
constexpr float kBallScale = 1.4f;
constexpr float kBallGrowSeconds = 1;
constexpr float kShrinkHeadStart = 0.1f;
constexpr float kFiringGap = 0.12f;

/// Behind the firework that it hangs on.
void BuildGlow(Node& effect, std::string_view name) {
  AddParticles(effect, name, Layer::Default, -2);
}

void BuildTransform(Node& effect, std::string_view name) {
  AddParticles(effect, name, Layer::DiscoLights);
}

constexpr EffectTemplate kTemplates[] = {{"disco/firework_glow", BuildGlow},
                                         {"disco/firework_transform", BuildTransform}};

}  // namespace

// One tile's part in the show: the drop that was there and the view that stands there afterwards.
// Both handles are the same for a covered drop.
struct FireworkDiscoCombo::Target {
  /// Resin or ivy keeps the drop from becoming a firework.
  bool KeepsItsDrop() const { return newDrop == oldDrop; }

  Ref<DropView> oldDrop;
  Ref<DropView> newDrop;
  int tile;
  Ref<Node> light = {};
  // Filled in only when the light lands, and left empty for a covered drop.
  Ref<Node> transformExplosion = {};
};

/// Tiles and places are noted at the start, since the views go back to the pool along the way.
struct FireworkDiscoCombo::Show {
  Ref<DropView> first;
  Ref<DropView> ball;
  Ref<DropView> firework;
  DropType fireworkType;
  int firstTileIndex;
  int secondTileIndex;
  /// Where the two meet.
  Vec2 origin;
  TileViews tileViews;
  // Must not grow or be reordered once the show is running, since Transform and FireAll keep
  // references and pointers to its elements.
  std::vector<Target> targets = {};
  /// The reason taken at the start, until the first firing.
  bool isInputHeld = true;
};

FireworkDiscoCombo::FireworkDiscoCombo(GameSceneController& controller) : DiscoSteps(controller) {
  Pool().UseTemplates(kTemplates);
}

float FireworkDiscoCombo::PlayFireworkDiscoCombo(const DropViews& newDrops,
                                                 const DropViews& blastedDrops, DropView& first,
                                                 DropView& second, const TileViews& tileViews) {
  const DiscoPowerupExplosionParams& params = Animations().parameters.discoPowerupExplosion;
  const bool isBallFirst = first.dropType == DropType::DiscoBall;
  DropView& firework = isBallFirst ? second : first;
  // Shared by the timers, so it lives until the last of them has run. The origin is the second
  // view's place, because the first one moves onto it.
  const auto show = std::make_shared<Show>(Show{.first = first,
                                                .ball = isBallFirst ? first : second,
                                                .firework = firework,
                                                .fireworkType = firework.dropType,
                                                .firstTileIndex = first.tileIndex,
                                                .secondTileIndex = second.tileIndex,
                                                .origin = second.GetNode().Position(),
                                                .tileViews = tileViews});
  for (std::size_t i = 0; i < blastedDrops.size(); ++i) {
    // The two lists are matched by index. A list of new drops that is too short throws at this
    // check, before the unchecked accesses below.
    blastedDrops[i]->isMoving = newDrops.at(i)->isMoving = true;
    show->targets.push_back({blastedDrops[i], newDrops[i], newDrops[i]->tileIndex});
  }

  Hold(kReason, tileViews);
  first.isMoving = second.isMoving = true;
  Animations().HighlightTiles(tileViews);
  Animations().swaps.ShowComboSwipeAnimation(show->origin, first.GetNode().Position());
  After(params.swapAnimationDuration, [this] { Animations().swaps.HideComboSwipeAnimation(); });
  first.sortGroup->sorting = kFirstSorting;
  second.sortGroup->sorting = kSecondSorting;
  After(params.mergeDelay, [=, this] { Merge(show); });
  // Merge is already queued and will find no targets either, so the fizzle needs nothing more from
  // here.
  if (show->targets.empty()) return kFizzleSeconds;

  // Counted from the start of the show. With a merge delay of 0.2, a merge of 0.4, five targets at
  // 0.1, a transformation of 1 and a last step of 0.1, it comes to 2.2 seconds.
  const float allLit = params.mergeDelay + params.mergeDuration +
                       params.dropScaleDownDuration * static_cast<float>(show->targets.size()) +
                       params.discoBallTransformDuration + params.dropScaleDownDuration;
  Sounds().Play(kTurningSound);
  After(params.mergeDuration, [=, this] { Charge(show); });
  After(allLit + params.endParticleDelay, [=, this] { FireAll(show); });
  After(allLit - kShrinkHeadStart, [=, this, &params] {
    ShrinkAway(*show->ball, params.discoBallScaleDownDuration, params.discoBallScaleDownCurve);
  });
  return allLit + params.endParticleDuration;
}

void FireworkDiscoCombo::Merge(const SharedShow& show) {
  const float seconds = Animations().parameters.discoPowerupExplosion.mergeDuration;
  Node& first = show->first->GetNode();
  Tween(first).Move(show->origin, seconds);
  // Two loops of half the time each, out and back, end together with the move: a merge of 0.4
  // seconds grows for 0.2 and shrinks for 0.2.
  Tween(first).Scale(kMergePulseScale, seconds / 2).Loops(2, LoopType::Yoyo).OnComplete([=, this] {
    // Whichever of the two was the firework leaves here; the ball stays on to be charged or to
    // fizzle.
    gsc.blasts.SendToPool(show->firework.Get());
    if (show->targets.empty()) return Fizzle(*show);
    Tween(show->ball->GetNode()).Scale(kBallScale, kBallGrowSeconds);
  });
}

void FireworkDiscoCombo::Fizzle(const Show& show) {
  const float seconds = Animations().parameters.discoPowerupExplosion.endParticleDuration;
  Retire(*show.ball);
  PlayEndParticle(show.origin, seconds);
  // Copies the list, since `show` is a plain reference and may be gone when the timer runs.
  After(seconds, [this, tileViews = show.tileViews] { LetGo(kReason, tileViews); });
}

void FireworkDiscoCombo::Charge(const SharedShow& show) {
  show->ball->StartDiscoBallTransform(show->fireworkType);
  After(Animations().parameters.discoPowerupExplosion.discoBallTransformDuration, [=, this] {
    show->ball->StartDiscoBallBlastingIdle(show->fireworkType);
    Shine(show);
  });
}

void FireworkDiscoCombo::Shine(const SharedShow& show) {
  const DiscoPowerupExplosionParams& params = Animations().parameters.discoPowerupExplosion;
  const float flight = params.discoBallLightMoveTime;
  float place = 0;
  for (Target& target : show->targets) {
    // Departure and growth have steps of their own. With steps of 0.1 and 0.12 and a flight of
    // 0.4, the fourth target's light leaves at 0.3 and lands at 0.7, and its firework starts to
    // grow at 0.4 + 0.36 = 0.76.
    const float departure = params.dropScaleDownDuration * place;
    const float growth = flight + params.dropScaleUpDelay * place;
    ++place;
    target.light = Pool().GetDiscoLightFor(show->fireworkType, show->origin);
    target.light->Require<DiscoLight>().Shoot(Board().GetDropPositionByTileIndex(target.tile),
                                              departure, flight);
    if (target.KeepsItsDrop()) {
      LightUpCovered(target, growth);
    } else {
      Transform(show, target, departure + flight);
      GrowFirework(target, growth);
    }
  }
  Sounds().Play(kLightsSound);
}

void FireworkDiscoCombo::LightUpCovered(Target& target, float delay) {
  // The drop may have left its cell since the show began; its view must then be left alone.
  if (!StillStands(target)) return;
  DropView& drop = *target.oldDrop;
  Tremble(drop, delay);
  if (!drop.IsColorDrop()) return;
  const Ref<Node> glow = Pool().GetDiscoGlowFor(drop.dropType, drop.GetNode().Position());
  // Kept on the drop, so that ReleaseDiscoGlow can find it when the target fires.
  drop.glowForDiscoFirework = glow;
  Attach(*glow, drop);
  // Has to follow Attach, which sets the scale to 1. The glow stays hidden until its light lands.
  glow->SetLocalScale(0);
  glow->SetActive(true);
  After(delay, [glow] { glow->SetLocalScale(1); });
}

void FireworkDiscoCombo::Transform(const SharedShow& show, Target& target, float delay) {
  // `show` keeps `target` alive.
  After(delay, [this, show, &target] {
    const DiscoPowerupExplosionParams& params = Animations().parameters.discoPowerupExplosion;
    const Ref<DropView> drop = target.oldDrop;
    target.transformExplosion = Pool().GetDiscoFireworkTransformFor(drop->GetNode().Position());
    // When the collector takes the drop, it is only marked as being collected; shrinking it and
    // sending it to the pool here would take it away from the collector.
    if (gsc.collectors.CheckOrangutanForDiscoDrop(drop.Get(), /*clearData=*/false)) {
      drop->isBeingCollected = true;
      return;
    }
    Tween(drop->GetNode()).Scale(0, params.dropScaleDownDuration).OnComplete([this, drop] {
      gsc.blasts.SendToPool(drop.Get());
    });
    drop->DoFade(params.fadeDuration, 0);
  });
}

void FireworkDiscoCombo::GrowFirework(Target& target, float delay) {
  const DiscoPowerupExplosionParams& params = Animations().parameters.discoPowerupExplosion;
  DropView& firework = *target.newDrop;
  Node& node = firework.GetNode();
  firework.glowForDiscoFirework = Pool().GetDiscoFWGlowFor(firework.dropType, node.Position());
  Attach(*firework.glowForDiscoFirework, firework);
  // Only the end of the growth is set here, so the new view has to come in at a smaller scale for
  // it to be seen.
  Tween(node).Scale(1, params.dropScaleUpDuration).Ease(params.powerUpScaleCurve).Delay(delay);
  Tremble(firework, delay);
  firework.ShowIdleState();
  firework.sortGroup->sorting.Edit().layer = Layer::Animation;
}

void FireworkDiscoCombo::Tremble(DropView& drop, float delay) {
  const DiscoPowerupExplosionParams& params = Animations().parameters.discoPowerupExplosion;
  // Shakes at full strength without end. For a covered drop, Calm puts a stop to it in Fire.
  Tween(drop.GetNode())
      .ShakePosition(Vec2(params.powerUpShakeStrenght), params.powerUpShakeDuration,
                     params.powerUpShakeVibrato, params.powerUpShakeRandomness, /*fadeOut=*/false)
      .Delay(delay)
      .Loops(kForever, LoopType::Yoyo);
}

void FireworkDiscoCombo::FireAll(const SharedShow& show) {
  const float seconds = Animations().parameters.discoPowerupExplosion.endParticleDuration;
  PlayEndParticle(show->origin, seconds);
  Sounds().Stop(kLightsSound);
  After(seconds, [=, this] {
    // Fire gives back the holds on the targets' tiles; those on the two swapped tiles are given
    // back here, once the end particle is over.
    gsc.tileLocks.UnlockTile(show->firstTileIndex);
    gsc.tileLocks.UnlockTile(show->secondTileIndex);
  });

  // Sorts pointers rather than the targets themselves, so the references that Transform took stay
  // on the right elements.
  std::vector<Target*> queue;
  for (Target& target : show->targets) queue.push_back(&target);
  const auto readingOrder = [columns = Model().maxColumnCount](const Target* target) {
    // Rows with higher indices come first, and each row runs by rising column. With 8 columns,
    // tile 17 gives (-2, 1) and tile 3 gives (0, 3), so 17 fires first. The division drops the
    // fraction towards zero, which keeps a whole row on one value.
    return std::pair(-target->tile / columns, target->tile % columns);
  };
  std::ranges::stable_sort(queue, {}, readingOrder);

  float place = 0;
  for (Target* target : queue) {
    // A new firework waits for its turn, whatever the earlier ones hit.
    if (StillStands(*target)) target->newDrop->isBlastable = target->KeepsItsDrop();
    // The first fires at once, the second after 0.12 seconds, the third after 0.24. Holding `show`
    // keeps the pointer to the target valid.
    After(kFiringGap * place++, [this, show, target] { Fire(*show, *target); });
  }
}

void FireworkDiscoCombo::Fire(Show& show, Target& target) {
  // Holds are shared counts: this combo gives back the one it took on the tile, and no other
  // animation's hold there.
  gsc.tileLocks.UnlockTile(target.tile);

  // Asked again at the moment of firing, since an earlier firing may have cleared this tile. Only
  // the drop's own part is skipped then; the hold, the input and the effects are still given back.
  if (StillStands(target)) {
    DropView& drop = *target.newDrop;
    drop.ReleaseDiscoGlow();
    if (target.KeepsItsDrop()) {
      Calm(drop);
      // Calm restores scale and rotation but not position, and the trembling has moved the drop
      // off its place.
      Board().AlignDropViewInsideTileView(target.tile);
      drop.isMoving = false;
      // The cover may have gone since the start; the drop then simply stays, at rest.
      if (gsc.blasts.IsCovered(target.tile)) HitCover(drop);
    } else {
      gsc.powerUps.OnPowerUpTriggered(drop, /*isDiscoFireworkCombo=*/true);
    }
  }
  // The first firing frees the input; another combo of this kind may have taken the reason since.
  if (std::exchange(show.isInputHeld, false)) gsc.locks.DecreaseAnimationCounter(kReason);
  Pool().DeactivateAnimationObject(target.transformExplosion);
  Pool().DeactivateAnimationObject(target.light);
}

// Compares the view that the board has at the tile now with the one noted at the start, so a
// different drop in the same cell doesn't count.
bool FireworkDiscoCombo::StillStands(const Target& target) const {
  return Board().GetDropViewByTileIndex(target.tile) == target.newDrop.Get();
}

}  // namespace mv::BasicMatch3
