/*
 * Takes a rat through its turns and its death, keeping its state in the level's record. Player
 * moves lower the count, PlaySpecialRatAnimation picks up an obstacle or armour, and DoAttack
 * leads by timers through Throw to Rest. Damage runs beside this: it copies what HealthManager has
 * booked and plays a flinch, after which AfterHit returns to idling or goes on to Die. Counted
 * locks span these steps, so each increase needs its own decrease. No clip plays before LoadFigure
 * has run or once the rat is in its defeat, and clip lengths read 0 until the figure is there.
 */
#include "battle/rats/rat_prefab.h"

#include "battle/health_manager.h"
#include "battle/rats/rat_attacks.h"
#include "battle/rats/rat_health_bar.h"
#include "battle/rats/rat_kinds.h"
#include "engine/anim/skeleton.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/random.h"
#include "engine/effects/particle_system.h"
#include "engine/ui/builders.h"
#include "play/animation_locks.h"
#include "play/board_shuffle.h"
#include "play/game_scene_controller.h"

namespace mv::BasicMatch3 {
namespace {

constexpr char kDamageLock[] = "rat damage";
constexpr char kDeadLock[] = "rat dead";
constexpr char kAttackLock[] = "rat attack";
constexpr char kTakeLock[] = "rat take obstacle";

constexpr Vec2 kHealthBarPosition{0, -44};
constexpr float kUsualHeight = 250;
/// From its feet to the point that its throws are measured from, in world units.
constexpr Vec2 kThrowOrigin{0, 1.7f};
/// Out of a hundred idles, those from here up are the lively one.
constexpr int kActionIdleRoll = 90;

constexpr float kDeadLockTail = 0.12f;
/// How far into its defeat the rat goes up in smoke.
constexpr float kVanishShare = 0.98f;
constexpr float kFlagDelay = 0.55f;
constexpr float kFadeSeconds = 0.16f;
constexpr float kFlagScale = 0.8f;
constexpr float kFlagSwayDegrees = 5;
constexpr float kFlagSwaySeconds = 1.1f;

Vec2 FigureOffset(RatType type, int zone) {
  if (type == RatType::Resin) return {0, 10};
  if (type == RatType::Leaf && zone == 2) return {-10, 0};
  if (type == RatType::Leaf && zone == 3) return {10, 0};
  return {0, 0};
}

/// They are drawn facing left, and all face the middle.
bool ShouldFlip(int zone) { return zone <= kRatCount / 2; }

template <class Picture>
TweenHandle FadeAway(const Object& owner, Picture& picture) {
  return owner.Tween(picture).Fade(0, kFadeSeconds).OnComplete([node = Ref(picture.GetNode())] {
    node->SetActive(false);
  });
}

}  // namespace

RatPrefab::RatPrefab(GameSceneController& gsc, RatData& data)
    : gsc_(gsc), data_(data), kind_(KindOf(data.ratType)) {}

void RatPrefab::OnCreate() {
  // An attacker that never had to wait would attack without end.
  if (kind_.role == RatRole::Attacker) data_.coolDown = std::max(data_.coolDown, 1);
  data_.currentCoolDown = data_.FirstCoolDown();
  if (IsGuard() && data_.startCoolDown == 0) data_.armor = kind_.strength;

  shadow_ = AddImage(*this, "shadow", "hud/rat_shadow", {.position = {0, 2}});
  Node& figure = GetNode().AddChild("Figure", FigureOffset(data_.ratType, data_.zone));
  figure.SetLocalScale({ShouldFlip(data_.zone) ? -1 : 1, 1});
  rat_ = figure.Add<Skeleton>("", Units::Pixels);
  rat_->mixTime = 0;
  healthBar = GetNode().AddChild("HealthBar", kHealthBarPosition).Add<RatHealthBar>(data_.health);
  BuildGrave();
  Later([this] { LoadFigure(); });
}

void RatPrefab::BuildGrave() {
  ripFlag = GetNode().AddChild("RipFlag");
  ripFlag->SetActive(false);
  flag_ =
      AddImage(*ripFlag, "Flag", "hud/grave_flag", {.position = {-44, 226}, .pivot = {0, 0.9f}});
  flagStick_ = AddImage(*ripFlag, "Stick", "hud/grave_stick", {.pivot = {0.5f, 0.06f}});

  defeatAnimation_ = GetNode().AddChild("Defeat");
  defeatAnimation_->SetActive(false);
  defeatAnimation_->Add<ParticleSystem>("hud/rat_defeat", Units::Pixels);
}

void RatPrefab::LoadFigure() {
  rat_->SetCharacter(kind_.character);
  hasFigure_ = true;
  PlayIdleAnimation(true);
}

bool RatPrefab::IsGuard() const { return kind_.role == RatRole::Guard; }

float RatPrefab::GetYSize() const {
  return (hasFigure_ ? rat_->Bounds().Size().y : kUsualHeight) / 2;
}

void RatPrefab::ChangeShadowColor(Color color) { shadow_->color = color; }

// Clips.

std::string_view RatPrefab::CurrentClip() const { return rat_->CurrentClip(); }

void RatPrefab::Play(std::string_view clip) {
  if (CanPlay(clip)) rat_->Play(clip);
}

void RatPrefab::PlayThenIdle(std::string_view clip) {
  if (CanPlay(clip)) rat_->Play(clip).OnComplete(*this, [this] { PlayIdleAnimation(false); });
}

float RatPrefab::LengthOf(std::string_view clip) const {
  return hasFigure_ && !clip.empty() ? rat_->ClipLength(clip) : 0;
}

// The tests stand in this order so that a number is drawn only for a lively rat whose last idle
// was a normal one; drawing at other times would shift the later results of RulesRandom. It also
// means that two action idles never follow each other.
void RatPrefab::PlayIdleAnimation(bool atLevelStart) {
  isAttacking_ = false;
  // The pose decides where flights land, so this draw belongs to the rules.
  const bool isAction = kind_.isLively && normalIdleAnimationPlayed_ &&
                        RulesRandom().Range(0, 100) >= kActionIdleRoll;
  normalIdleAnimationPlayed_ = !isAction;
  PlayThenIdle(Clips().Idle(atLevelStart) + (isAction ? "_action" : ""));
}

void RatPrefab::PlayOutOfMovesAnimation() {
  const std::string clip = Clips().OutOfMoves();
  if (!CanPlay(clip)) return;
  normalIdleAnimationPlayed_ = false;
  rat_->Play(clip, Loop::Yes);
}

// Being hit.

bool RatPrefab::Damage(RatDamageType type) {
  const HealthManager::ZoneHealthData* booked = gsc_.hm.GetZoneHealthData(data_.zone);
  if (!booked) return false;
  // Read before the armour drops, so the hit that breaks the last piece still counts as swallowed
  // and returns false.
  const bool isEffective = data_.armor < 1;
  // Bookings can run ahead of the flights, so the figure sheds one piece for each landing: with 2
  // worn and 0 booked, the first leaves 1 and the second 0.
  if (data_.armor > booked->armor) --data_.armor;
  data_.health = booked->health;
  healthBar->DrainTo(data_.health);

  // The earlier hit's timer and lock go before new ones are taken, so a rat holds at most one
  // damage lock and a quick second hit restarts the wait.
  afterHit_.Kill();
  ReleaseDamageLock();
  const float seconds = Flinch(isEffective || CanHitGuardedMouse(type));
  gsc_.locks.IncreaseAnimationCounter(kDamageLock, LockList::Popups);
  holdsDamageLock_ = true;
  afterHit_ = After(seconds, [this] { AfterHit(); });
  return isEffective;
}

// During an attack the flinch is not played, yet its length is still returned. The second Clips()
// already sees the clip just played and names the same one again, because Hit and NonEffectiveHit
// count "hit_obstacle" as carrying.
float RatPrefab::Flinch(bool isHurt) {
  if (!isAttacking_) Play(isHurt ? Clips().Hit() : Clips().NonEffectiveHit());
  return LengthOf(isHurt ? Clips().HitWait() : Clips().NonEffectiveHit());
}

void RatPrefab::AfterHit() {
  if (data_.IsAlive()) {
    ReleaseDamageLock();
    return PlayIdleAnimation(false);
  }
  if (!isRipFlagActive_) Die();
  // Taken before the damage lock is let go, so that no gap opens between the two in which a popup
  // could come up.
  gsc_.locks.HoldFor(LengthOf(Clips().DefeatWait()) + kDeadLockTail, kDeadLock, LockList::Popups);
  ReleaseDamageLock();
}

void RatPrefab::ReleaseDamageLock() {
  if (std::exchange(holdsDamageLock_, false)) {
    gsc_.locks.DecreaseAnimationCounter(kDamageLock, LockList::Popups);
  }
}

void RatPrefab::Die() {
  HandleDead(*this, data_);
  // Must come before isRipFlagActive_ is set, since CanPlay refuses every clip after that.
  Play(Clips().Defeat());
  isRipFlagActive_ = true;
  healthBar->GetNode().SetActive(false);

  const float vanishDelay = kVanishShare * LengthOf(Clips().DefeatWait());
  RaiseGrave(vanishDelay);
  FadeAway(*this, *shadow_);
  FadeAway(*this, *rat_).Delay(vanishDelay);
  Sounds().Play("rat_defeated");
}

// The smoke starts after the delay, the flag begins to fade in 0.55 seconds later and takes 0.16,
// and then the smoke is switched off.
void RatPrefab::RaiseGrave(float delay) {
  flagStick_->color = flag_->color = kWhite.WithAlpha(0);
  ripFlag->SetLocalScale(kFlagScale);
  ripFlag->SetActive(true);
  Sequence()
      .AppendInterval(delay)
      .AppendCallback([this] { defeatAnimation_->SetActive(true); })
      .AppendInterval(kFlagDelay)
      .Append(Tween(*flagStick_).Color(kWhite, kFadeSeconds))
      .Join(Tween(*flag_).Color(kWhite, kFadeSeconds))
      .OnComplete([this] { defeatAnimation_->SetActive(false); });
  Tween(flag_->GetNode())
      .RotateLocal(-kFlagSwayDegrees, kFlagSwaySeconds)
      .Ease(Ease::InOutSine)
      .Loops(kForever, LoopType::Yoyo);
}

// Its turn.

void RatPrefab::OnPlayerMoved() {
  // A guard's count runs only while it is bare. The count stops at 0 and stays there until Rest or
  // PlaySpecialRatAnimation sets it anew.
  const bool isWaiting = kind_.role == RatRole::Bystander || (IsGuard() && data_.armor >= 1);
  if (!isWaiting && data_.currentCoolDown > 0) --data_.currentCoolDown;
}

int RatPrefab::GetCurrentCoolDown(bool forAttack) const {
  const bool acts = kind_.role == RatRole::Attacker || (IsGuard() && !forAttack);
  return acts && data_.IsAlive() ? data_.currentCoolDown : -1;
}

void RatPrefab::PlaySpecialRatAnimation() {
  const int coolDown = GetCurrentCoolDown(false);
  const bool isDue = IsGuard() ? coolDown == 0 && data_.armor == 0 : coolDown == 1;
  if (!isDue) return;

  const std::string take = Clips().Take();
  gsc_.locks.HoldFor(LengthOf(take) / 2, kTakeLock);
  if (!Clips().IsIdlingWithObstacle()) PlayThenIdle(take);
  if (IsGuard()) {
    data_.currentCoolDown = data_.coolDown;
    data_.armor = kind_.strength;
    // Damage strips armour that exceeds the booked amount, so the booking has to be reset together
    // with the record, or the next hit could take a piece that was just put on.
    gsc_.hm.ResetArmor(data_.zone);
  }
}

bool RatPrefab::DoAttack() {
  if (gsc_.shuffle.IsShuffling() || GetCurrentCoolDown(true) != 0) return false;
  GetNode().Parent()->SetParent(*ratLayer);
  isAttacking_ = true;
  normalIdleAnimationPlayed_ = false;
  gsc_.locks.IncreaseAnimationCounter(kAttackLock);

  const std::string attack = Clips().Attack();
  // Both timers use this length. Resin with a clip of 1.5 seconds throws at 1 and then rests for
  // 0.5, so its attack ends with the clip.
  const float length = LengthOf(attack);
  Play(attack);
  After(kind_.throwDelay.For(length), [this, length] {
    // First, so that the turn goes on even if the throw fails.
    After(kind_.restTime.For(length), [this] { Rest(); });
    Throw();
  });
  return true;
}

void RatPrefab::Throw() {
  // A rat killed during its wind-up throws nothing, but its slot still goes back to the default
  // layer.
  if (data_.IsAlive()) {
    RulesRandom().Shuffle(data_.attackTiles);
    gsc_.rats.StartRatAttackAnimationForBoard(data_.ratType, data_.attackTiles,
                                              GetNode().Position() + kThrowOrigin,
                                              rat_->GetNode().LocalScale().x, data_.zone);
  }
  GetNode().Parent()->SetParent(*defaultLayer);
}

// PlayIdleAnimation clears isAttacking_, so flinches can show again. The count restarts at
// coolDown, which OnCreate keeps at 1 or more for attackers, so the rat is not due again at once.
// The lock from DoAttack is let go last.
void RatPrefab::Rest() {
  PlayIdleAnimation(false);
  if (data_.currentCoolDown < 1) data_.currentCoolDown = data_.coolDown;
  gsc_.locks.DecreaseAnimationCounter(kAttackLock);
}

}  // namespace mv::BasicMatch3
