// The hero cat, who looks out of the gauge's ring.
#pragma once

#include <functional>

#include "hud/hud_part.h"

namespace mv {
class Skeleton;
enum class CatType;
}  // namespace mv

namespace mv::BasicMatch3 {

// TODO(hud): every hero is the ginger shorthair, who only idles and gets ready; no other moods, and
// no attack.
class HudHeroPanel : public HudPart {
 public:
  using HudPart::HudPart;

  void ShowHero(CatType cat);
  /// 0 freezes the hero.
  void SetTimeScale(float timeScale);

  void StartIdleAnim();
  /// Takes the ready pose, once for each filling of the gauge unless forced.
  void SetForAttack(bool forceAnimation);
  void Attack();
  void AnimateDiscoDisco() {}
  void AnimateRemaining5Moves() {}
  /// The hero's present pose reaches over the gauge's flame.
  bool CanChangeGaugeIconOrder() const { return false; }

  void OnCreate() override;

  CatType catType{};
  bool canSetForAttack = true;
  Callback AfterDiscoDiscoHandler;
  std::function<void(CatType, Node&)> StartAttackAnimationForBoard;

 private:
  Ref<Skeleton> heroGraphic_;
};

}  // namespace mv::BasicMatch3
