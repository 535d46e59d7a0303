/*
 * Holds the steps that begin and end an animation, with Hold and LetGo as a pair that must be
 * called with the same reason and tiles, and those that settle balls, drops and glows.
 */
#include "board_view/animations/disco/disco_steps.h"

#include "board_view/animations/board_animation_controller.h"
#include "board_view/drop_view.h"
#include "obstacles/obstacle_hits.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "play/moves/blasts.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {

void DiscoSteps::Hold(const char* reason, const TileViews& tileViews) {
  gsc.locks.IncreaseAnimationCounter(reason);
  Animations().LockTiles(tileViews);
}

void DiscoSteps::LetGo(const char* reason, const TileViews& tileViews) {
  Animations().UnlockTiles(tileViews);
  gsc.locks.DecreaseAnimationCounter(reason);
}

void DiscoSteps::PlayEndParticle(Vec2 at, float seconds) {
  const Ref<Node> particle = Pool().GetDiscoBallEndParticleFor(at);
  After(seconds, [particle] { Pool().DeactivateAnimationObject(particle); });
}

void DiscoSteps::ShrinkAway(DropView& ball, float seconds, const Curve& curve) {
  // The ball retires itself once it has shrunk, so a caller must not retire it as well.
  Tween(ball.GetNode()).Scale(0, seconds).Ease(curve).OnComplete([this, ball = Ref(ball)] {
    Retire(*ball);
  });
}

void DiscoSteps::Retire(DropView& ball) {
  // A tween left running would keep changing the ball after the pool has given it out again.
  KillTweensOf(ball.GetNode());
  ball.ResetDiscoBall();
  gsc.blasts.SendToPool(&ball);
}

void DiscoSteps::Calm(DropView& drop) {
  KillTweensOf(drop.GetNode());
  drop.GetNode().SetLocalScale(1);
  drop.GetNode().SetLocalRotation(0);
}

void DiscoSteps::HitCover(DropView& drop) {
  if (drop.hasResin) {
    gsc.obstacles.CheckResin(&drop);
  } else {
    gsc.obstacles.CheckIvy(drop.tileIndex);
  }
}

void DiscoSteps::Attach(Node& glow, DropView& drop) {
  glow.SetParent(drop.GetNode(), Keep::LocalPose);
  glow.SetLocalPosition({0, 0});
  glow.SetLocalRotation(0);
  // Glows may arrive here at scale 0, hidden until their light lands.
  glow.SetLocalScale(1);
}

}  // namespace mv::BasicMatch3
