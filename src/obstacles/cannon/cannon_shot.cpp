// A cannon's shot, from the booking of its hit until it collects again.
#include "battle/health_manager.h"
#include "battle/zone_position_manager.h"
#include "board/records/element_data.h"
#include "board_view/animations/board_animation_controller.h"
#include "engine/anim/animator.h"
#include "engine/audio/sound_manager.h"
#include "hud/hud_controller.h"
#include "hud/hud_platform_bar.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "obstacles/cannon/cannon_ball_prefab.h"
#include "obstacles/collectors/collector_parts.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "pool/effect_templates.h"

namespace mv::BasicMatch3 {
namespace {

constexpr const char* kShotLock = "cannon throwing";

// From the firing.
constexpr float kBangAt = 0.78333f;
constexpr float kControlBackAt = 0.83333f;
// Must stay later than the landing at 0.78333 + 0.36 = 1.14333 s, since Open makes the cannon
// ready for a new shot, which would replace ball_ and steps_.
constexpr float kResetAt = 1.6f;

constexpr float kFlightSeconds = 0.36f;
constexpr float kLandingScale = 1.8f;
constexpr float kExplosionSeconds = 1;
constexpr CameraShake kShake{.seconds = 0.6f, .strength = 0.13f};

bool ShowsLivingRat(const GameSceneController& gsc, int zone) {
  const RatData* rat = gsc.hudController->platformBar->GetRatByZone(zone);
  return rat && rat->health >= 1;
}

}  // namespace

void CannonBallPrefab::ThrowPowerUps() {
  if (IsClosed()) return;
  // From here on hit_.zone counts, not targetZone, so that the landing and the release in EndShot
  // use the zone that was booked.
  hit_ = gsc_->hm.GetZoneByDamage(kDamage, ZoneAbove(), RatDamageType::Cannon);
  if (!ShowsLivingRat(*gsc_, hit_.zone)) return ShowCheckMark();

  gsc_->locks.HoldFor(kControlBackAt, kShotLock);
  // Unlike the timed hold above, this counter has to be lowered by hand. EndShot does so, and only
  // while ball_ is set, so each raise needs a ball.
  gsc_->locks.IncreaseAnimationCounter(kShotLock, LockList::Popups);
  gsc_->questManager->FillCannonSolo(1);
  isLocked = true;

  shineEffect_->SetActive(false);
  sortingGroup_->sorting = {Layer::Animation, 10};
  animator_->SetEnabled(true);
  animator_->Play("CannonBallAnim");
  Sounds().Play("cannon_fuse");

  // Hangs on the scene and not on the cannon, so the cannon's clip doesn't carry it along. It
  // stays hidden until Bang.
  ball_ = gsc_->GetNode().AddChild("CannonBall");
  ball_->SetActive(false);
  ball_->SetPosition(Target().Position() + Vec2{0, 1});
  ball_->Add<Sprite>(OfColor("cannon/ball/", dropType)).sorting = {Layer::Tutorial, 10};
  AddParticles(*ball_, "fireworks/wake:missile", Layer::Tutorial, 9);

  // All steps are kept so that a closing or a new aim can cancel the shot at any point. Bang and
  // both tweens share one delay, so the ball appears as it starts to move.
  steps_ = {
      After(kBangAt, [this] { Bang(); }),
      Tween(*ball_).Scale(kLandingScale, kFlightSeconds).Delay(kBangAt),
      Tween(*ball_).MoveY(hit_.position.y, kFlightSeconds).Delay(kBangAt).OnComplete([this] {
        LandShot();
      }),
      After(kResetAt,
            [this] {
              ReturnToRest();
              // Emptied before Open, which would otherwise find old counts and show their fill.
              Empty();
              Open();
            }),
  };
}

void CannonBallPrefab::Bang() {
  Target().SetActive(false);
  ball_->SetActive(true);
  gsc_->animController->ShakeCamera(kShake);
  Sounds().Play("scottish_powerup_flying");
  Sounds().Play("norwegian_bomb_explosion");
}

void CannonBallPrefab::LandShot() {
  // Read first, because EndShot destroys the ball.
  const Vec2 landing = ball_->Position();
  EndShot();
  // The rat may have died during the flight, so it is looked up again before any damage is dealt.
  if (ShowsLivingRat(*gsc_, hit_.zone)) {
    gsc_->hudController->DamageRat(hit_.zone, kDamage, RatDamageType::Cannon);
  }
  PlayPassingEffect(gsc_->GetNode(), OfColor("cannon/explosion:", dropType), landing,
                    kExplosionSeconds);
}

// Does nothing without a ball, so it can be called whether or not a shot is running. Clearing
// ball_ here makes sure the lock and the hit count are given back once per shot.
void CannonBallPrefab::EndShot() {
  if (!ball_) return;
  std::exchange(ball_, {})->Destroy();
  gsc_->locks.DecreaseAnimationCounter(kShotLock, LockList::Popups);
  ZonePositionManager::Instance().DecreaseHitCountForPosition(hit_.zone, hit_.position.y);
}

}  // namespace mv::BasicMatch3
