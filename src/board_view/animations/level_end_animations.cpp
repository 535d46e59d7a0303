/*
 * Plays the steps of the win show: leftover moves turn into power-ups, the power-ups go off, stars
 * fly out and event tokens appear. The methods that return a float start their tweens and come
 * back at once, and the caller spaces the next step by the seconds returned.
 * PlayTransformingIntoPowerUps files each power-up's glow in `movesParticles_` under the node's
 * instance id, and PlayLevelSuccessFireworkExplosion looks it up there to put it away.
 */
#include "board_view/animations/level_end_animations.h"

#include "board_view/animations/animation_parameters.h"
#include "board_view/animations/board_animation_controller.h"
#include "board_view/animations/fireworks/blast_effects.h"
#include "board_view/drop_view.h"
#include "board_view/tile_view.h"
#include "engine/audio/sound_manager.h"
#include "engine/scene/node.h"
#include "events/victory_feast/victory_feast_fish_prefab.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "play/success_sequence.h"
#include "pool/effect_templates.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr char kTransformReason[] = "remaining moves to powerup";
/// Each leftover move turns a fifth of a second after the one before, the first after as long.
constexpr float kTransformStagger = 0.2f;
constexpr float kTransformHighlightSeconds = 0.8f;

constexpr float kPowerUpShrinkSeconds = 0.1f;
constexpr float kExplosionSeconds = 1;
// Shorter than the second an explosion lasts, so explosions overlap when the caller goes by this
// time.
constexpr float kNextFireworkAfter = 0.3f;

/// A power-up's little stars leave a tenth of a second apart, each bending out to alternate sides
/// and a little lower for every second star.
constexpr float kStarStagger = 0.1f;
constexpr float kStarFlightSeconds = 0.6f;
constexpr float kStarBendUp = 1;
constexpr float kStarBendDrop = 0.5f;
constexpr float kStarShrinkSeconds = 0.2f;
constexpr float kStarShrinkFrom = 0.4f;
constexpr float kStarLandedAfter = 0.61f;
constexpr Sorting kStarSorting{Layer::HUD, 30};

void BuildLittleStar(Node& effect, std::string_view name) {
  AddParticles(effect, name, kStarSorting.layer, kStarSorting.order);
}

constexpr EffectTemplate kTemplates[] = {
    {"success/star", BuildLittleStar},
    {"success/feast_fish", VictoryFeastFishPrefab::Build},
};

}  // namespace

LevelEndAnimations::LevelEndAnimations(GameSceneController& controller) : LevelPart(controller) {
  Pool().UseTemplates(kTemplates);
}

// The length of `blastedDrops` sets the number of turns. `newDrops` may be shorter or hold nulls,
// and those turns then grow no power-up. Where an old drop is null its place comes from
// `tileViews`, which must have an entry at that index, or at() throws.
float LevelEndAnimations::PlayTransformingIntoPowerUps(const DropViews& newDrops,
                                                       const DropViews& blastedDrops,
                                                       const TileViews& tileViews) {
  const DiscoPowerupExplosionParams& b = Animations().parameters.discoPowerupExplosion;
  gsc.locks.IncreaseAnimationCounter(kTransformReason);
  Animations().HighlightTiles(tileViews, kTransformHighlightSeconds);

  const int n = static_cast<int>(blastedDrops.size());
  for (int i = 0; i < n; ++i) {
    const float d = kTransformStagger * static_cast<float>(i + 1);
    const Ref<DropView> old = blastedDrops[i];
    const Ref<DropView> powerUp = i < std::ssize(newDrops) ? newDrops[i] : Ref<DropView>();
    // Read the place now: by the time the glow is due the old view may be back in the pool.
    const Vec2 at = old ? old->GetNode().Position() : tileViews.at(i)->GetNode().Position();
    if (old) {
      Tween(old->GetNode()).Scale(0, b.dropScaleDownDuration).Delay(d).OnComplete([old] {
        Pool().DeactivateDropView(old.Get());
      });
    }
    if (powerUp) {
      Tween(powerUp->GetNode())
          .Scale(1, b.dropScaleUpDuration)
          .Delay(d + b.dropScaleUpDelay)
          .Ease(b.powerUpScaleCurve);
    }
    After(d, [this, powerUp, at] {
      Node& glow = Pool().GetMovesToPowerUpParticle(at);
      // Filed only when the glow appears, `d` seconds after the call, so until then the power-up
      // has no entry to find.
      if (powerUp) movesParticles_[powerUp->GetNode().InstanceId()] = Ref<Node>(glow);
      // Skipping the success show silences the sound only; the glows and tweens go on.
      if (!gsc.success.levelSuccessSkipped) Sounds().Play("scottish_powerup_placing");
    });
  }

  // The last of n turns starts at 0.2 * n, so n + 2 leaves 0.4 s to spare after its growth. With
  // five drops the last starts at 1 s and the sum begins at 1.4 s. With none the counter is still
  // raised and lowered.
  const float total =
      kTransformStagger * static_cast<float>(n + 2) + b.dropScaleUpDelay + b.dropScaleUpDuration;
  After(total, [this] { gsc.locks.DecreaseAnimationCounter(kTransformReason); });
  return total;
}

float LevelEndAnimations::PlayLevelSuccessFireworkExplosion(DropView& dropView) {
  const Ref<DropView> view = dropView;
  Tween(dropView.GetNode()).Scale(0, kPowerUpShrinkSeconds).OnComplete([view] {
    Pool().DeactivateDropView(view.Get());
  });
  // The entry goes with its glow: the pool may hand this view out again for another power-up.
  if (const auto glow = movesParticles_.find(dropView.GetNode().InstanceId());
      glow != movesParticles_.end()) {
    if (glow->second) Pool().DeactivateAnimationObject(glow->second);
    movesParticles_.erase(glow);
  }
  // The type and place can still be read here, since the view goes back to the pool only when its
  // shrinking ends.
  Node& explosion =
      Pool().GetLevelSuccessFireworkExplosionFor(dropView.dropType, dropView.GetNode().Position());
  Sounds().Play("Confetti");
  ReturnEffectAfter(*this, explosion, kExplosionSeconds);
  return kNextFireworkAfter;
}

// Star 3 waits 0.3 s, bends out by (1, 0.5) and is reported as landed after 0.91 s. A waiting star
// already shows at `from`.
float LevelEndAnimations::MoveLevelSuccessStar(Vec2 from, Vec2 to, int indexOfStar) {
  const float delay = kStarStagger * static_cast<float>(indexOfStar);
  Node& star = Pool().GetLevelSuccessStar1();
  // A pooled star may still have tweens from an earlier flight, and they would fight the new ones.
  KillTweensOf(star);
  star.SetLocalScale(1);
  star.SetPosition(from);
  star.SetActive(true);

  const float side = indexOfStar % 2 == 1 ? 1.f : -1.f;
  // The integer division gives stars in pairs the same height: 0 and 1 bend up by 1, 2 and 3 by
  // 0.5, 4 and 5 by 0. Odd stars go right, even ones left.
  const Vec2 bend =
      from + Vec2{side, kStarBendUp - kStarBendDrop * static_cast<float>(indexOfStar / 2)};
  Tween(star).Path({from, bend, to}, kStarFlightSeconds).Ease(Ease::Linear).Delay(delay);
  // Shrinking runs from 0.4 s to 0.6 s of the flight, so it ends with the path, and only then is
  // the star put away.
  Tween(star)
      .Scale(0, kStarShrinkSeconds)
      .Delay(delay + kStarShrinkFrom)
      .OnComplete([star = Ref<Node>(star)] { Pool().DeactivateAnimationObject(star); });
  return delay + kStarLandedAfter;
}

void LevelEndAnimations::PlayFestAnimation(int streak, int point, Vec2 pos, int kind) {
  Node& token = Pool().GetVictoryFeastFishPrefab();
  auto& fish = token.Require<VictoryFeastFishPrefab>();
  token.SetPosition(pos);
  // Both events share one token prefab, and only the Init call tells them apart.
  if (kind != 0) {
    fish.InitFireworkFest(streak, point);
  } else {
    fish.InitVictoryFeast(streak, point);
  }
}

void LevelEndAnimations::PlayHiddenTreasureEvent(int streak, int point, Vec2 pos) {
  PlayFestAnimation(streak, point, pos, 0);
}

}  // namespace mv::BasicMatch3
