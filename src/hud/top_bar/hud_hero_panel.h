// The hero cat, who looks out of the gauge's ring: its moods, and the wind-up of its attack.
#pragma once

#include <functional>

#include "engine/core/signal.h"
#include "hud/hud_part.h"

namespace mv {
class Skeleton;
enum class CatType;
}  // namespace mv

namespace mv::BasicMatch3 {

class HudHeroPanel : public HudPart {
 public:
  using HudPart::HudPart;

  /// The ring is empty until then.
  void ShowHero(CatType cat);
  void FadeIn();
  void FadeOut();
  /// 0 freezes the hero.
  void SetTimeScale(float timeScale);
  void Pause() { SetTimeScale(0); }
  void Resume() { SetTimeScale(1); }

  /// One idle leads to the next, until another mood takes over.
  void StartIdleAnim();
  /// Takes the ready pose, once for each filling of the gauge unless forced.
  void SetForAttack(bool forceAnimation);
  void ResetHero() { canSetForAttack = true; }
  /// Calls `StartAttackAnimationForBoard` at the moment of the throw.
  void Attack();
  /// Back to the idle, unless the hero is ready again already.
  void EndAttackPose();
  // A hero in the ready pose ignores these two.
  void AnimateDiscoDisco();
  void AnimateRemaining5Moves();

  /// Where the hero holds what it is about to throw, just now.
  const Node& GetPowerUpTransformByCatType();
  /// The hero's present pose reaches over the gauge's flame.
  bool CanChangeGaugeIconOrder() const;
  Skeleton& HeroGraphic() const { return *heroGraphic_; }

  void OnCreate() override;

  CatType catType{};
  bool canSetForAttack = true;
  Delegate<> AfterDiscoDiscoHandler;
  Delegate<CatType, const Node&> StartAttackAnimationForBoard;

 private:
  void Fade(float from, float to, float seconds);
  void ShowSphynxDirection();

  Ref<Skeleton> heroGraphic_;
  Ref<Node> powerUpReference_;
  bool normalIdleAnimationPlayed_ = false;
};

}  // namespace mv::BasicMatch3
