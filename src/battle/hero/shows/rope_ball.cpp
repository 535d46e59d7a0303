/*
 * Moves one ball of yarn from tile to tile, one call for each jump. A jump swells and shrinks the
 * ball as it travels, and its end calls `Hit`, which strikes the tile and squashes the ball. After
 * the last jump `Leave` takes it off the screen and hides it. The node is built at the first use
 * and kept for later attacks, so the first jump has to be marked as such: it places and shows the
 * ball that the others take over where it lies.
 */
#include "battle/hero/shows/rope_ball.h"

#include "battle/hero/shows/flying_looks.h"
#include "board_view/animations/board_animation_controller.h"
#include "board_view/board_view.h"
#include "engine/audio/sound_manager.h"
#include "engine/scene/screen.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "play/gravity/tile_locks.h"
#include "play/moves/missile_hits.h"
#include "pool/effect_templates.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kJumpSeconds = 0.3f;
constexpr float kRestScale = 1.1f;
/// At the top of a jump, where it is nearest to the eye.
constexpr Vec2 kPeakScale{3.5f, 4};
constexpr float kRollDegrees = 170;
constexpr Vec2 kLandingOffset{0, -0.15f};

constexpr float kExplosionSeconds = 0.85f;
constexpr CameraShake kShake{.seconds = 0.1f, .strength = 0.35f, .vibrato = 5};
constexpr float kSquashDelay = 0.03f;
constexpr float kSquashSeconds = 0.1f;
constexpr float kSquashedHeight = 0.75f;
constexpr float kSquashDrop = 0.5f;

constexpr float kExitDelay = 0.15f;
constexpr float kExitSideways = 4;
constexpr float kExitScale = 4;
// The growing takes 0.21 s of the exit's 0.3 s, and the shrinking to nothing the other 0.09 s.
constexpr float kExitGrowSeconds = kJumpSeconds * 0.7f;

}  // namespace

void RopeBall::PlayGrumpyAttack(int tile, Vec2 aim, Vec2 from, bool willJumpToAnother,
                                bool isFirstMove) {
  // Tile and turn are held for the length of this one jump, and are released by time rather than
  // by the hit.
  gsc.tileLocks.HoldFor(kJumpSeconds, tile);
  gsc.locks.HoldFor(kJumpSeconds, "cat grumpy attack");
  if (isFirstMove) ShowBall(from);

  Node& ball = *ropeBall_;
  Sequence()
      .Append(Tween(ball).Scale(kPeakScale, kJumpSeconds / 2))
      .Append(Tween(ball).Scale(kRestScale, kJumpSeconds / 2));
  // Read before the move starts, while the ball is still at its old place. The same side later
  // decides which way it leaves.
  const float side = aim.x > ball.Position().x ? 1 : -1;
  // The inner node spins, not the ball itself, so that the scaling of the outer node stays upright
  // on the screen.
  if (!isFirstMove) Tween(ball.Child(0)).Spin(-side * kRollDegrees, kJumpSeconds);
  Tween(ball).Move(aim + kLandingOffset, kJumpSeconds).OnComplete([=, this] {
    Hit(tile, aim);
    if (willJumpToAnother) return;
    // The squash ends 0.03 + 0.1 = 0.13 s after the hit, so at 0.15 s the exit no longer competes
    // with it for scale and position.
    After(kExitDelay, [=, this] {
      Leave(aim + Vec2{side * kExitSideways, -MainCamera().OrthographicSize()});
    });
  });
}

void RopeBall::ShowBall(Vec2 at) {
  if (!ropeBall_) {
    ropeBall_ = Animations().GetNode().AddChild("RopeBall");
    Node& yarn = ropeBall_->AddChild("Yarn");
    AddFlyingTrail(yarn, kJumpSeconds, 1.1f, Color::Hex(0xffb860));
    AddFlyingPicture(yarn, "heroes/yarn");
  }
  // The node is reused, so the roll and the zero scale left by the last attack have to be cleared.
  ropeBall_->Child(0).SetLocalRotation(0);
  ropeBall_->SetLocalScale(kRestScale);
  ropeBall_->SetPosition(at);
  ropeBall_->SetActive(true);
}

void RopeBall::Hit(int tile, Vec2 aim) {
  gsc.missiles.HandleCollision(*Board().GetTileViewByTileIndex(tile), nullptr);

  // A node of its own for each hit, as an explosion lasts 0.85 s and a jump 0.3 s, so several may
  // show at once.
  Node& explosion = Animations().GetNode().AddChild("GrumpyExplosion");
  explosion.SetPosition(aim + kLandingOffset);
  AddParticles(explosion, "heroes/grumpy_explosion");
  After(kExplosionSeconds, [explosion = Ref(explosion)] { explosion->Destroy(); });
  Sounds().Play("grumpy_bouncing");
  Animations().ShakeCamera(kShake);

  Tween(*ropeBall_).ScaleY(kSquashedHeight, kSquashSeconds).Delay(kSquashDelay).Ease(Ease::OutSine);
  // The ball rests 0.15 below `aim`, so a drop to 0.5 below it sinks it by a further 0.35 while it
  // flattens.
  Tween(*ropeBall_)
      .MoveY(aim.y - kSquashDrop, kSquashSeconds)
      .Delay(kSquashDelay)
      .Ease(Ease::OutSine);
}

void RopeBall::Leave(Vec2 to) {
  Tween(*ropeBall_).Move(to, kJumpSeconds);
  Sequence()
      .Append(Tween(*ropeBall_).Scale(kExitScale, kExitGrowSeconds))
      .Append(Tween(*ropeBall_).Scale(0, kJumpSeconds - kExitGrowSeconds))
      .OnComplete([this] { ropeBall_->SetActive(false); });
}

}  // namespace mv::BasicMatch3
