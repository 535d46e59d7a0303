/*
 * Runs a gauge that power-ups fill, the hero that reacts to it and a moves label. IncreaseGauge
 * books the new value at once, but what the player sees comes later: the fill and the shine start
 * when the particle lands, and SettleGauge runs when the fill is done. The tweens of the gauge,
 * the shine and the hero's rocking and glow carry ids, by which ResetCat stops them before it
 * brings everything back to rest.
 */
#include "hud/ui_controller.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"

namespace mv::BasicMatch3 {
namespace {

/// Everything a power-up brings waits this long, while its particle flies to the gauge.
constexpr float kArrivalDelay = 1;
constexpr float kParticleFlightSeconds = 1;
/// The fill takes twice the share it adds, in seconds.
constexpr float kFillSecondsPerShare = 2;
// The value is a sum of float shares, which can end a hair short of 1.
constexpr float kFullShare = 0.99f;
constexpr float kNearlyFullShare = 0.89f;

// The particles ride the rim of the fill, from the foot of the bar to its top.
constexpr float kRimRange = 96;
constexpr float kRimFoot = -48;

constexpr float kShineFrom = -140;
constexpr float kShineTo = 140;
constexpr float kShineRest = -80;
constexpr float kShineSeconds = 0.4f;
constexpr float kFullShineSeconds = 1;
constexpr int kShinePasses = 2;

constexpr float kCatRock = 1;
constexpr float kCatRockSeconds = 0.1f;
constexpr float kCatWakeDelay = 1;
constexpr Color kCatGlow{1, 0.55f, 0.54f, 1};
constexpr float kCatGlowSeconds = 2;

constexpr float kBarPulse = 1.1f;
constexpr float kBarPulseSeconds = 1;
constexpr float kBarPulseLag = 0.5f;

constexpr float kResetSeconds = 0.1f;
constexpr float kLeapSeconds = 0.1f;

}  // namespace

void UIController::UpdateMovesText(int moves) { movesText->SetText(std::to_string(moves)); }

void UIController::IncreaseGauge(float amount, Vec2 particlePos) {
  if (hasFilled) return;
  KillTweens(_shineAnimId);
  KillTweens(_particleHideTweenId);
  CreateParticleForPowerUp(particlePos);
  gaugeParticles->SetActive(true);
  shineEffect->SetLocalPosition({shineEffect->LocalPosition().x, kShineFrom});

  // A share of 0.3 takes 0.6 s to fill, from 1 s to 1.6 s after the call.
  const float fillSeconds = kFillSecondsPerShare * amount;
  TweenValue(gaugeVal, gaugeVal + amount, fillSeconds, [this](float value) { ShowFill(value); })
      .Delay(kArrivalDelay)
      .Id(_gaugeFillAnimId);
  gaugeVal += amount;
  // Has to be known before PassShine, which picks its speed and its number of passes by it.
  hasFilled = gaugeVal > kFullShare;

  // Only the first rise past the mark wakes the hero, until ResetCat allows it again.
  if (_canPlayCatAnim && gaugeVal > kNearlyFullShare) {
    _canPlayCatAnim = false;
    WakeCat();
  }
  PassShine();
  After(kArrivalDelay + fillSeconds, [this] { SettleGauge(); }).Id(_particleHideTweenId);
}

// Puts the particles at -48 for an empty gauge, at 0 for a half-full one and at 48 for a full one.
void UIController::ShowFill(float value) {
  gaugeFillImage->fillAmount = value;
  gaugeParticles->SetLocalPosition(
      {gaugeParticles->LocalPosition().x, value * kRimRange + kRimFoot});
}

void UIController::WakeCat() {
  Node& cat = catHero->GetNode();
  // Starting from one end of the swing makes the yoyo rock evenly about the upright.
  cat.SetRotation(-kCatRock);
  catHero->color = kWhite;
  Tween(cat)
      .Rotate(kCatRock, kCatRockSeconds)
      .Delay(kCatWakeDelay)
      .Loops(kForever, LoopType::Yoyo)
      .Ease(Ease::Linear)
      .Id(_catColorRotateId);
  Tween(*catHero)
      .Color(kCatGlow, kCatGlowSeconds)
      .Delay(kCatWakeDelay)
      .Loops(kForever, LoopType::Yoyo)
      .Id(_catColorAnimId);
}

// Expects the shine at its lower end, where IncreaseGauge puts it. Short of full, it goes up and
// back down once, 0.4 s each way; on a full gauge it goes on at 1 s each way until ResetCat.
void UIController::PassShine() {
  Tween(*shineEffect)
      .MoveLocalY(kShineTo, hasFilled ? kFullShineSeconds : kShineSeconds)
      .Delay(kArrivalDelay)
      .Loops(hasFilled ? kForever : kShinePasses, LoopType::Yoyo)
      .Ease(Ease::Linear)
      .Id(_shineAnimId);
}

void UIController::SettleGauge() {
  if (!hasFilled) {
    gaugeParticles->SetActive(false);
    return;
  }
  // A full gauge breathes until the hero uses it.
  Tween(*gaugeBar)
      .ScaleX(kBarPulse, kBarPulseSeconds)
      .Loops(kForever, LoopType::Yoyo)
      .Ease(Ease::Linear)
      .Id(_gaugeAnimId);
  // Half a second behind the width, so that the two never peak together.
  Tween(*gaugeBar)
      .ScaleY(kBarPulse, kBarPulseSeconds)
      .Delay(kBarPulseLag)
      .Loops(kForever, LoopType::Yoyo)
      .Ease(Ease::Linear)
      .Id(_gaugeAnimId1);
}

// The flight carries no id, so ResetCat does not stop it: a particle in the air still lands and
// goes back to the pool.
void UIController::CreateParticleForPowerUp(Vec2 pos) {
  Node* particle = nullptr;
  for (const Ref<Node>& pooled : _createdGaugeParticles) {
    // Switched off means free. An entry whose node is gone is passed over.
    if (pooled && !pooled->IsActiveSelf()) {
      particle = pooled.Get();
      break;
    }
  }
  if (!particle) {
    // The new particle has to hang under this node, since both ends of its flight are worked out
    // in this node's space.
    particle = &gaugeFillParticleForPowerup(GetNode());
    _createdGaugeParticles.emplace_back(*particle);
  }
  Node& node = GetNode();
  particle->SetLocalPosition(node.WorldToLocal(pos));
  particle->SetActive(true);
  // Back in the pool once it has reached the gauge.
  Tween(*particle)
      .MoveLocal(node.WorldToLocal(gaugeBar->Position()), kParticleFlightSeconds)
      .OnComplete([particle = Ref(*particle)] { particle->SetActive(false); });
}

void UIController::ResetCat() {
  // Counts on the ids being consecutive: a new one must lie between these two. Stopping
  // _particleHideTweenId also keeps a pending SettleGauge from starting the pulse on an emptied
  // gauge.
  for (int id = _gaugeFillAnimId; id <= _shineAnimId; ++id) KillTweens(id);
  gaugeVal = 0;
  hasFilled = false;
  _canPlayCatAnim = true;

  Tween(*gaugeBar).Scale(1, kResetSeconds).Id(_gaugeAnimId);
  Tween(catHero->GetNode()).Rotate(0, kResetSeconds).Id(_catColorAnimId);
  Tween(*catHero).Color(kWhite, kResetSeconds).Id(_catColorAnimId);
  // Starts from the fill on screen, as gaugeVal is already 0.
  TweenValue(gaugeFillImage->fillAmount, 0, kResetSeconds, [this](float value) {
    ShowFill(value);
  }).Id(_gaugeFillAnimId);
  Tween(*shineEffect).MoveLocalY(kShineRest, kResetSeconds).Id(_shineAnimId);
  After(kResetSeconds, [this] { gaugeParticles->SetActive(false); }).Id(_particleHideTweenId);
}

void UIController::HitToRat(Vec2 ratPos) {
  ResetCat();
  // Two loops make one leap: 0.1 s to the rat and 0.1 s back to where it began.
  Tween(catHero->GetNode()).Move(ratPos, kLeapSeconds).Loops(2, LoopType::Yoyo);
}

}  // namespace mv::BasicMatch3
