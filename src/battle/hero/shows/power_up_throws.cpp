/*
 * Flies a picture of a new power-up from the hero to its tile, and there gives way to the real
 * drop. Building the part registers the templates for the icons that the pool lends. `Play` locks
 * the tile and raises the animation counter, and the end of the bounce in `Land` undoes both, so
 * the two must stay paired. The timers and tweens run on after `Play` has returned, and hold
 * references to the nodes and views they still need.
 */
#include "battle/hero/shows/power_up_throws.h"

#include "battle/hero/shows/flying_looks.h"
#include "board_view/drop_view.h"
#include "engine/audio/sound_manager.h"
#include "obstacles/collectors/drop_collection.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "play/gravity/tile_locks.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kFlashDelay = 0.55f;
constexpr float kFlashSeconds = 1;
constexpr float kBounceSeconds = 0.15f;
constexpr float kBounceScale = 3;
constexpr float kBounceDegrees = -30;
// Matches the end of a light throw: 0.5 s of flight and a bounce of 2 * 0.15 s. The triple
// firework lands at 0.55 s, so its tile stays locked until 0.85 s, a little past the caller's
// wait.
constexpr float kHoldSeconds = 0.8f;
/// Where the landing's flash waits. It has to be switched on, or the pool would lend it again.
constexpr Vec2 kOutOfSight{0, 1000};

void BuildIcon(Node& icon, std::string_view picture) {
  AddFlyingTrail(icon, 0.22f, 1.3f, Color::Hex(0xffb040));
  AddFlyingParticles(icon, "heroes/wake:gold");
  AddFlyingPicture(icon, picture);
}

constexpr EffectTemplate kTemplates[] = {
    {"heroes/scottish", [](Node& icon, std::string_view) { BuildIcon(icon, "power_ups/single"); }},
    {"heroes/van", [](Node& icon, std::string_view) { BuildIcon(icon, "power_ups/triple"); }},
    {"heroes/sphynx",
     [](Node& icon, std::string_view name) {
       BuildIcon(icon, std::string("power_ups/double_").append(VariantOf(name)));
     }},
};

// Whatever is neither a single nor a triple firework gets the sphynx's icon, asked for as
// horizontal or not.
Node& TakeIcon(DropType powerUp) {
  if (powerUp == DropType::SingleFirework) return Pool().GetScottishAttackPrefab();
  if (powerUp == DropType::TripleFirework) return Pool().GetVanAttackPrefab();
  return Pool().GetSphynxDoubleFirework(powerUp == DropType::DoubleFireworkHorizontal);
}

}  // namespace

PowerUpThrows::PowerUpThrows(GameSceneController& controller) : LevelPart(controller) {
  Pool().UseTemplates(kTemplates);
}

float PowerUpThrows::Play(DropView* oldDrop, DropView& newDrop, const Node& uiRef) {
  const int tile = newDrop.tileIndex;
  const Vec2 to = newDrop.GetNode().Position();
  // The big one flies upright, and comes down with the flash rather than just ahead of it.
  const bool isHeavy = newDrop.dropType == DropType::TripleFirework;
  gsc.tileLocks.LockTile(tile);
  gsc.locks.IncreaseAnimationCounter(kHeroThrowReason);

  Node& icon = TakeIcon(newDrop.dropType);
  icon.SetLocalScale(uiRef.LocalScale());
  icon.SetPosition(uiRef.Position());
  if (!isHeavy) icon.SetRotation(uiRef.LocalRotation());
  icon.SetActive(true);
  Sounds().Play("scottish_powerup_flying");

  const Ref<Node> flash = Pool().GetTransformPrefabForCatAttack();
  flash->SetPosition(kOutOfSight);
  flash->SetActive(true);
  // The flash has been on, out of sight, since the throw began. It is switched off, moved and
  // switched on again, so that it begins anew at the tile.
  After(kFlashDelay, [flash, to] {
    flash->SetActive(false);
    flash->SetLocalScale(1);
    flash->SetPosition(to);
    flash->SetActive(true);
  });

  Tween(icon).Scale(1, kFlightSeconds).Ease(Ease::InSine);
  if (!isHeavy) Tween(icon).Rotate(0, kFlightSeconds).Ease(Ease::InSine);
  Tween(icon).Move(to, kFlightSeconds).Ease(Ease::InSine);
  After(isHeavy ? kFlashDelay : kFlightSeconds,
        [this, flash, tile, icon = Ref(icon), oldDrop = Ref(oldDrop), newDrop = Ref(newDrop)] {
          // Counted from the landing, not from the flash. A light throw lands at 0.5 s and gives
          // the flash back at 1.5 s, which is 0.95 s after it appeared.
          After(kFlashSeconds, [flash] { Pool().DeactivateAnimationObject(flash); });
          Land(*icon, oldDrop.Get(), newDrop, tile);
        });
  return kHoldSeconds;
}

void PowerUpThrows::Land(Node& icon, DropView* oldDrop, Ref<DropView> newDrop, int tile) {
  // Null means that there was nothing to replace. If the collectors' check returns true, the old
  // view is not given back to the pool here.
  if (oldDrop && !gsc.collectors.CheckOrangutanForDiscoDrop(oldDrop, false))
    Pool().DeactivateDropView(oldDrop);
  Sounds().Play("scottish_powerup_placing");
  Tween(icon).Scale(kBounceScale, kBounceSeconds).Loops(2, LoopType::Yoyo);
  Tween(icon)
      .Rotate(kBounceDegrees, kBounceSeconds)
      .Loops(2, LoopType::Yoyo)
      .OnComplete([this, icon = Ref(icon), newDrop, tile] {
        Pool().DeactivateAnimationObject(icon);
        // The drop is revealed in the same step that takes the icon away, so the tile shows no gap
        // between the two.
        newDrop->GetNode().SetLocalScale(1);
        gsc.tileLocks.UnlockTile(tile);
        gsc.locks.DecreaseAnimationCounter(kHeroThrowReason);
      });
}

}  // namespace mv::BasicMatch3
