/*
 * Keeps the hero's energy as a whole count and shows it as a ring that catches up by tween.
 * FillGauge raises the count at once; each step of the tween goes through ShowFill, which moves
 * the ring and its spark, and the end goes to FinishFill, which settles the flame or celebrates.
 * Count and ring differ while a fill runs. A full gauge stays so until ResetGauge, which
 * SetGaugeCapacity also calls, and both need the nodes that OnCreate builds.
 */
#include "hud/top_bar/hud_gauge_panel.h"

#include "backend/transaction_log/data_balance_manager.h"
#include "engine/audio/sound_manager.h"
#include "engine/effects/particle_system.h"
#include "engine/ui/builders.h"
#include "hud/top_bar/hud_hero_panel.h"
#include "play/game_scene_controller.h"

namespace mv::BasicMatch3 {
namespace {

constexpr char kFullSound[] = "hero_gauge";
constexpr float kFullSoundVolume = 0.8f;

constexpr float kRingRadius = 132;
/// A ring that is this nearly closed counts as full.
constexpr float kFullShare = 0.985f;
/// Up to here the spark on the rim would be behind the flame.
constexpr float kLeastSparkShare = 0.07f;
constexpr float kFillSeconds = 0.8f;
constexpr float kEmptySeconds = 0.4f;

constexpr float kFlaredIconScale = 2.5f;
constexpr float kIconRestTolerance = 0.1f;
constexpr float kPopSeconds = 0.3f;
constexpr float kEmbersDelay = 0.2f;

constexpr float kFillGlow = 0.06f;
constexpr float kFullGlow = 0.1f;
constexpr float kGlowSeconds = 0.4f;
constexpr float kGlowFadeDelay = 0.8f;
constexpr float kGlowFadeSeconds = 0.7f;
constexpr Color kGlowColor = Color::Hex(0xfff040);
/// How far towards that colour the brightest glow takes the ring.
constexpr float kFullGlowAmount = 0.5f;

constexpr float kFirstOrderCheck = 5.2f;
constexpr float kOrderCheckSeconds = 0.2f;

Node& AddHiddenEffect(Node& parent, std::string name, std::string_view effect) {
  Node& node = parent.AddChild(std::move(name));
  node.SetActive(false);
  node.Add<ParticleSystem>(effect, Units::Pixels);
  return node;
}

}  // namespace

void HudGaugePanel::OnCreate() {
  Node& node = GetNode();
  gaugeFullParticles = AddHiddenEffect(node, "Full", "hud/gauge_full");
  halo_ = AddImage(node, "Halo", "hud/gauge_halo");
  AddImage(node, "Ring", "hud/gauge_ring");
  gaugeFill = AddImage(node, "Fill", "hud/gauge_fill");
  // Upside down, so that it fills from the foot.
  gaugeFill->GetNode().SetLocalRotation(180);
  gaugeFill->SetFill(FillMethod::Clockwise, 0);
  gaugeFill->material = {.kind = Material::Kind::Glow, .color = kGlowColor};
  SetGlow(0);
  gaugeParticles_ = AddHiddenEffect(node, "Spark", "hud/gauge_spark");
  heroPanel = node.AddChild("Hero").Add<HudHeroPanel>(gsc);

  gaugeTargetObject = node.AddChild("Target", {0, -kRingRadius});
  AddImage(*gaugeTargetObject, "Socket", "hud/gauge_socket");
  energyParticles_ = AddHiddenEffect(*gaugeTargetObject, "Embers", "hud/gauge_embers");
  energyIcon_ = AddImage(*gaugeTargetObject, "Flame", "hud/energy").GetNode();
  After(kFirstOrderCheck, [this] { KeepIconOrder(); });
}

void HudGaugePanel::SetGaugeCapacity(int gaugeCapacity) {
  gaugeCapacity_ = gaugeCapacity;
  ResetGauge();
}

float HudGaugePanel::GetGaugeValue() const {
  return gaugeCapacity_ > 0 ? static_cast<float>(gaugeValue_) / gaugeCapacity_ : 0;
}

void HudGaugePanel::FillGauge(int gaugeFactor) {
  if (gaugeValue_ >= gaugeCapacity_) return;
  gaugeValue_ += gaugeFactor;
  gaugeParticles_->SetActive(true);
  FlareIcon();
  FlashGlow();

  // Starts from what the ring shows, not from the old count, so a gain during a running fill
  // carries on without a jump.
  fill_.Kill();
  fill_ = TweenValue(gaugeFill->fillAmount, GetGaugeValue(), kFillSeconds, [this](float share) {
            ShowFill(share);
          }).OnComplete([this] { FinishFill(); });
}

void HudGaugePanel::ShowFill(float share) {
  // A ring that is still running down after a reset has not been filled.
  if (share >= kFullShare && GetGaugeValue() >= kFullShare) {
    // With 18 of 20 and a gain of 5, the count is 23 and the tween aims at 1.15. Once the ring
    // reaches 0.985, the count drops to 20 and the ring is drawn closed. A count of 198 of 200 is
    // likewise raised to 200.
    gaugeValue_ = gaugeCapacity_;
    share = 1;
  }
  gaugeFill->fillAmount = share;
  SetPosOfFillParticle(share);
}

void HudGaugePanel::FinishFill() {
  if (gaugeValue_ < gaugeCapacity_) {
    Tween(*energyIcon_).Scale(1, kPopSeconds).Ease(Ease::InBack);
    HideEnergyParticles();
  } else {
    CelebrateFullGauge();
  }
  Tween(*gaugeParticles_).Scale(0, kPopSeconds).OnComplete([this] {
    gaugeParticles_->SetActive(false);
  });
}

void HudGaugePanel::CelebrateFullGauge() {
  gaugeFullParticles->SetActive(true);
  gsc.dbm.SetTotalGaugeFullCount(++gaugeFullCount);
  Sounds().Play(kFullSound, kFullSoundVolume);
  // Pulses until ResetGauge, as a full gauge turns FillGauge away before it reaches FlashGlow.
  glow_ = TweenGlow(highlight_, kFullGlow, kGlowSeconds).Loops(kForever, LoopType::Yoyo);
}

void HudGaugePanel::ResetGauge() {
  Sounds().Stop(kFullSound);
  // Left running, these would go on writing the glow and the ring over the values set below.
  for (const TweenHandle& tween : {glow_, glowFade_, fill_}) tween.Kill();
  gaugeValue_ = 0;
  // Tweens the image itself instead of going through ShowFill, so the spark stays hidden and
  // FinishFill does not run on the way down.
  fill_ = Tween(*gaugeFill, &Image::fillAmount, 0, kEmptySeconds);
  Tween(*energyIcon_).Scale(1, kEmptySeconds);
  HideEnergyParticles();
  SetGlow(0);
  SetPosOfFillParticle(0);
  gaugeParticles_->SetActive(false);
  gaugeFullParticles->SetActive(false);
}

void HudGaugePanel::SetPosOfFillParticle(float share) {
  if (share >= kLeastSparkShare && share <= kFullShare) {
    // Stops the shrink that FinishFill began, whose end would switch the spark off during a new
    // fill.
    KillTweensOf(*gaugeParticles_);
    gaugeParticles_->SetLocalScale(1);
    gaugeParticles_->SetActive(true);
  }
  // Share 0 gives -90 degrees, the foot; 0.25 gives -180, the left; 0.5 gives -270, the top. So
  // the spark keeps to the ring's clockwise edge.
  gaugeParticles_->SetLocalPosition(kRingRadius * Direction(-(90 + 360 * share)));
}

void HudGaugePanel::FlareIcon() {
  // An icon more than 0.1 off its rest size of 1 is already swollen or still settling, so quick
  // gains do not restart the pop.
  if (std::abs(energyIcon_->LocalScale().x - 1) > kIconRestTolerance) return;
  KillTweensOf(*energyIcon_);
  energyIcon_->SetLocalScale(1);
  Tween(*energyIcon_).Scale(kFlaredIconScale, kPopSeconds).Ease(Ease::OutBack);
  // A hide may still be waiting out its delay, and would switch the new embers off.
  KillTweensOf(*energyParticles_);
  energyParticles_->SetLocalScale(0);
  energyParticles_->SetActive(true);
  Tween(*energyParticles_).Scale(1, kPopSeconds).Ease(Ease::OutBack);
}

void HudGaugePanel::HideEnergyParticles() {
  Tween(*energyParticles_)
      .Scale(0, kPopSeconds)
      .Ease(Ease::InBack)
      .Delay(kEmbersDelay)
      .OnComplete([this] { energyParticles_->SetActive(false); });
}

void HudGaugePanel::FlashGlow() {
  glow_.Kill();
  glowFade_.Kill();
  glow_ = TweenGlow(highlight_, kFillGlow, kGlowSeconds);
  // The delay of 0.8 seconds lets the rise of 0.4 end first, as both tweens write the same
  // highlight.
  glowFade_ = TweenGlow(kFillGlow, 0, kGlowFadeSeconds).Delay(kGlowFadeDelay).Ease(Ease::InExpo);
}

TweenHandle HudGaugePanel::TweenGlow(float from, float to, float seconds) {
  return TweenValue(from, to, seconds, [this](float highlight) { SetGlow(highlight); });
}

void HudGaugePanel::SetGlow(float highlight) {
  highlight_ = highlight;
  // The highlight runs from 0 to 0.1. A fill's 0.06 gives the ring 0.3 of the glow colour and the
  // halo an alpha of 0.6; the full glow gives 0.5 and 1.
  gaugeFill->material.Edit().amount = highlight / kFullGlow * kFullGlowAmount;
  halo_->color.Edit().a = highlight / kFullGlow;
}

// The last sibling is drawn on top: the flame, unless the hero panel asks to be in front. Each
// check books the next.
void HudGaugePanel::KeepIconOrder() {
  Node& front = heroPanel->CanChangeGaugeIconOrder() ? heroPanel->GetNode() : *gaugeTargetObject;
  front.SetAsLastSibling();
  After(kOrderCheckSeconds, [this] { KeepIconOrder(); });
}

}  // namespace mv::BasicMatch3
