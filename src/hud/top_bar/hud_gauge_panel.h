// The hero's energy: a ring that fills clockwise from the flame at its foot.
#pragma once

#include "hud/hud_part.h"

namespace mv {
class Image;
}

namespace mv::BasicMatch3 {

class HudHeroPanel;

class HudGaugePanel : public HudPart {
 public:
  using HudPart::HudPart;

  /// Also empties it. With no capacity it never fills.
  void SetGaugeCapacity(int gaugeCapacity);
  /// A full gauge takes no more.
  void FillGauge(int gaugeFactor);
  void ResetGauge();
  /// The share that is filled. It may pass 1 until the ring has caught up.
  float GetGaugeValue() const;

  void OnCreate() override;

  Ref<HudHeroPanel> heroPanel;
  Ref<Image> gaugeFill;
  /// Where the flying flames land.
  Ref<Node> gaugeTargetObject;
  /// Shown while it is full.
  Ref<Node> gaugeFullParticles;
  int gaugeFullCount = 0;

 private:
  void ShowFill(float share);
  void FinishFill();
  void CelebrateFullGauge();
  void SetPosOfFillParticle(float share);
  void FlareIcon();
  void HideEnergyParticles();
  void FlashGlow();
  TweenHandle TweenGlow(float from, float to, float seconds);
  void SetGlow(float highlight);
  void KeepIconOrder();

  Ref<Image> halo_;
  Ref<Node> energyIcon_, energyParticles_, gaugeParticles_;
  TweenHandle fill_, glow_, glowFade_;
  float highlight_ = 0;
  int gaugeCapacity_ = 0;
  int gaugeValue_ = 0;
};

}  // namespace mv::BasicMatch3
