/*
 * Plays one firework going off by itself: a small area blast, a horizontal or vertical pair of
 * rockets, or a larger blast with a volley. Each method locks its tiles first and then calls
 * TakeOffBoard, which pools the view and leaves a Site with its position and tile. What follows
 * runs from that Site in timers: the launch effect, then either the swept area with its push or
 * the rockets. The tiles are unlocked by a timer too, separately from the seconds returned.
 */
#include "board_view/animations/fireworks/firework_explosions.h"

#include "board_view/animations/board_animation_controller.h"
#include "board_view/animations/neighbour_push.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/audio/sound_manager.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "play/moves/blasts.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

using Forces = ExplosionForceDefinitions;

// The single firework's circle has half the radius of the triple's, 0.19 against 0.38, so the same
// scale reaches half as far.
constexpr EffectTemplate kTemplates[] = {
    {"fireworks/single_area", BuildSmallBlast},
    {"fireworks/triple_area", BuildBlast},
};

/// From the end of a blast until its tiles are unlocked.
constexpr float kUnlockMargin = 0.1f;

constexpr float kSingleSoundDelay = 0.02f;
// Reaches 0.19 * 4 = 0.76: the cells alongside at 0.62, but not the diagonal ones at 0.88. It ends
// 0.51 s after the area appears, so explosionAreaDuration must be no shorter.
constexpr AreaSweep kSingleSweep{.scale = 4, .seconds = 0.27f, .delay = 0.24f};
constexpr float kSinglePushDelay = 0.27f;

// These holds are fixed here, so tuning the parameters of a line firework doesn't change how long
// the board is held.
constexpr float kHorizontalSeconds = 0.55f;
constexpr float kVerticalSeconds = 0.75f;

// Reaches 0.38 * 3.8 = 1.44: all eight neighbours, but not the next ring at 1.86. It ends 0.42 s
// after the area appears, which explosionAreaDuration has to cover.
constexpr AreaSweep kTripleSweep{.scale = 3.8f, .seconds = 0.27f, .delay = 0.15f};
// Comes 0.01 s before the circle starts to grow.
constexpr float kTriplePushDelay = 0.14f;
constexpr CameraShake kTripleShake{.seconds = 0.3f, .strength = 0.06f, .delay = 0.03f};

}  // namespace

FireworkExplosions::FireworkExplosions(GameSceneController& controller) : LevelPart(controller) {
  Pool().UseTemplates(kTemplates);
}

// The board is held for as long as the drops take to clear, plus the margin: 0.2 + 0.3 + 0.1 gives
// 0.6 s. The caller waits for animationDuration instead, so the two need tuning together.
float FireworkExplosions::PlaySingleFireworkExplosion(const DropViews& blastedDrops,
                                                      DropView& firework, FireworkHit hit,
                                                      const TileViews& tileViews) {
  const SingleFireworkExplosionParams& config = Animations().parameters.singleFireworkExplosion;
  HoldBoard(config.dropDestroyDelay + config.dropDestroyDuration + kUnlockMargin, "single firework",
            LockList::CatControl, tileViews);
  After(kSingleSoundDelay, [] { Sounds().Play("single_firework_departing2"); });
  Animations().HighlightTiles(tileViews);

  const Site site = TakeOffBoard(firework);
  ShowLaunch(&EffectPool::GetFireworkLaunchFor, site.position, config.fireworkLaunchDelay,
             config.fireworkLaunchDuration);
  // Takes just the duration out of `config`, as naming `config` under [=] would copy the whole
  // struct. The push inside counts from the moment the area appears.
  After(config.explosionAreaDelay, [=, this, seconds = config.explosionAreaDuration] {
    ShowArea(&EffectPool::GetExplosionAreaFor, site.position, kSingleSweep, seconds);
    After(kSinglePushDelay, [=, this] {
      Animations().push.MakeExplosion(site.tileIndex, Forces::singleFireworkExplosionForceData,
                                      blastedDrops);
    });
  });
  // `config` refers into Animations().parameters, so capturing it by reference stays valid after
  // this method returns, as long as those parameters live.
  After(config.homingFireworkStartDelay, [this, site, hit, &config] {
    Animations().flights.HomingFireWork(site.position + config.launchPosOffset, config.launchAngle,
                                        hit);
  });
  return config.animationDuration;
}

float FireworkExplosions::PlayDoubleFireworkHorizontalExplosion(DropView& firework,
                                                                const TileViews& tileViews) {
  const LineFireworkExplosionParams& config = Animations().parameters.horizontalFireworkExplosion;
  HoldBoard(kHorizontalSeconds, "double horizontal firework", LockList::InteractionControl,
            tileViews);
  const Site site = TakeOffBoard(firework);
  PlayDoubleFirework(
      config, &EffectPool::GetDoubleFireworkHorizontalLaunchFor, site, [this, site, &config] {
        Animations().flights.HorizontalFireWork(site.position, config.forwardFireworkPosOffset,
                                                config.backwardFireworkPosOffset, site.tileIndex);
      });
  return 0;
}

// Differs from the horizontal one in its hold, 0.2 s longer, and in the hit, which is copied into
// the callback for the flight.
float FireworkExplosions::PlayDoubleFireworkVerticalExplosion(DropView& firework, FireworkHit hit,
                                                              const TileViews& tileViews) {
  const LineFireworkExplosionParams& config = Animations().parameters.verticalFireworkExplosion;
  HoldBoard(kVerticalSeconds, "double vertical firework", LockList::InteractionControl, tileViews);
  const Site site = TakeOffBoard(firework);
  PlayDoubleFirework(
      config, &EffectPool::GetDoubleFireworkVerticalLaunchFor, site, [this, site, hit, &config] {
        Animations().flights.VerticalFireWork(site.position, config.forwardFireworkPosOffset,
                                              config.backwardFireworkPosOffset, hit,
                                              site.tileIndex);
      });
  return 0;
}

// Locks its tiles without HoldBoard, so it adds no hold to gsc.locks. The tiles open 0.1 s after
// the returned seconds are up: for an animationDuration of 1 s, at 1.1 s.
float FireworkExplosions::PlayTripleFireworkExplosion(const DropViews& blastedDrops,
                                                      DropView& firework, const FireworkHits& hits,
                                                      const TileViews& tileViews) {
  const TripleFireworkExplosionParams& config = Animations().parameters.tripleFireworkExplosion;
  Animations().LockTiles(tileViews);
  Animations().HighlightTiles(tileViews);
  Sounds().Play("triple_firework");

  const Site site = TakeOffBoard(firework);
  ShowLaunch(&EffectPool::GetTripleFireworkLaunchFor, site.position, config.fireworkLaunchDelay,
             config.fireworkLaunchDuration);
  After(config.explosionAreaDelay, [=, this, seconds = config.explosionAreaDuration] {
    ShowArea(&EffectPool::GetTripleExplosionAreaFor, site.position, kTripleSweep, seconds);
    After(kTriplePushDelay, [=, this] {
      Animations().ShakeCamera(kTripleShake);
      Animations().push.MakeExplosion(site.tileIndex, Forces::tripleFireworkExplosionForceData,
                                      blastedDrops);
    });
  });
  // The hits are captured by value, because the caller's list may be gone when the volley starts.
  After(config.homingFireworkStartDelay, [this, site, hits, &config] {
    Animations().flights.HomingVolley(site.position, config.missiles, hits,
                                      config.homingFireworkSpawnCycleDelay);
  });
  After(config.animationDuration + kUnlockMargin,
        [this, tileViews] { Animations().UnlockTiles(tileViews); });
  return config.animationDuration;
}

// Position and index are read before SendToPool, and callers must not read `firework` after this
// call.
FireworkExplosions::Site FireworkExplosions::TakeOffBoard(DropView& firework) {
  const Site site{firework.GetNode().Position(), firework.tileIndex};
  gsc.blasts.SendToPool(&firework);
  return site;
}

// These getters take no position, so the node is placed as soon as it is taken from the pool.
void FireworkExplosions::ShowLaunch(EffectGetter get, Vec2 at, float delay, float seconds) {
  const auto show = [=, this] {
    Node& launch = (Pool().*get)();
    launch.SetPosition(at);
    ReturnEffectAfter(*this, launch, seconds);
  };
  // It stands in for the firework's view, so even one tick's wait would show as a flicker.
  if (delay <= 0) return show();
  After(delay, show);
}

// Must be given at least sweep.delay + sweep.seconds, or the effect is back in the pool before its
// circle is switched off.
void FireworkExplosions::ShowArea(EffectGetter get, Vec2 at, AreaSweep sweep, float seconds) {
  Node& area = (Pool().*get)();
  area.SetPosition(at);
  SweepArea(*this, area, sweep);
  ReturnEffectAfter(*this, area, seconds);
}

// Sets two holds of equal length. The tiles need the timer here to open again, while HoldFor is
// given its seconds and needs no matching call.
void FireworkExplosions::HoldBoard(float seconds, const char* reason, LockList list,
                                   const TileViews& tileViews) {
  Animations().LockTiles(tileViews);
  After(seconds, [this, tileViews] { Animations().UnlockTiles(tileViews); });
  gsc.locks.HoldFor(seconds, reason, list);
}

// Holds what the two line fireworks share; they differ in the launch effect and in the callback
// that sends off the rockets.
void FireworkExplosions::PlayDoubleFirework(const LineFireworkExplosionParams& config,
                                            EffectGetter getLaunch, Site site,
                                            Callback launchRockets) {
  Sounds().Play("double_fireworks");
  ShowLaunch(getLaunch, site.position, config.fireworkLaunchDelay, config.fireworkLaunchDuration);
  // The tile is looked up by index when the rockets start. Its lock time is set before they leave,
  // in the same order as for a combo's rocket cross.
  After(config.doubleFireworkStartDelay, [this, site, launchRockets] {
    TileView* tile = Board().GetTileViewByTileIndex(site.tileIndex);
    tile->SetLastLockTime();
    launchRockets();
    Animations().HighlightSingleTileView(tile);
  });
}

}  // namespace mv::BasicMatch3
