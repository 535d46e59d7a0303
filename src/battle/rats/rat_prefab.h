// One rat on the platform: its figure, its health bar and its grave, and the count of moves that
// makes it pick up its obstacle, attack, or put its armour back on.
#pragma once

#include <functional>
#include <string_view>

#include "battle/rat_damage.h"
#include "battle/rats/rat_clips.h"
#include "board/records/element_data.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace mv {
class Image;
class Skeleton;
}  // namespace mv

namespace mv::BasicMatch3 {

class GameSceneController;
class RatHealthBar;

/// Its node is a child of its zone's slot, with the origin between the rat's feet.
class RatPrefab : public Component {
 public:
  /// `data` is the level's own record, in which it keeps the health, armour and count it shows.
  RatPrefab(GameSceneController& gsc, RatData& data);

  const RatData& Data() const { return data_; }
  int GetZoneId() const { return data_.zone; }
  RatType GetRatType() const { return data_.ratType; }
  bool IsGuard() const;
  /// Half its height, in pixels.
  float GetYSize() const;
  /// Empty until its figure has loaded.
  std::string_view CurrentClip() const;

  /// A flight has landed: catches up with all that has been booked. False if armour took the hit.
  bool Damage(RatDamageType type);

  void OnPlayerMoved();
  /// The moves until it acts, or -1 if it never will. A guard never attacks.
  int GetCurrentCoolDown(bool forAttack) const;
  /// Picks up its obstacle or its armour, if that is due.
  void PlaySpecialRatAnimation();
  /// False if it is dead or not due, or the board is being shuffled.
  bool DoAttack();

  void PlayIdleAnimation(bool atLevelStart);
  void PlayOutOfMovesAnimation();
  void ChangeShadowColor(Color color);

  void OnCreate() override;

  /// Once, when it has shown the hit that killed it.
  Delegate<RatPrefab&, const RatData&> HandleDead;
  /// The parents of its slot while it attacks, and otherwise.
  Ref<Node> ratLayer, defaultLayer;
  Ref<RatHealthBar> healthBar;
  Ref<Node> ripFlag;

 private:
  void BuildGrave();
  void LoadFigure();
  RatClips Clips() const { return {data_, CurrentClip()}; }
  /// Nothing interrupts its defeat.
  bool CanPlay(std::string_view clip) const {
    return hasFigure_ && !isRipFlagActive_ && !clip.empty();
  }
  void Play(std::string_view clip);
  void PlayThenIdle(std::string_view clip);
  float LengthOf(std::string_view clip) const;

  /// Returns the seconds it takes.
  float Flinch(bool isHurt);
  void AfterHit();
  void ReleaseDamageLock();
  void Die();
  void RaiseGrave(float delay);
  void Throw();
  void Rest();

  GameSceneController& gsc_;
  RatData& data_;
  const RatKind& kind_;
  Ref<Skeleton> rat_;
  Ref<Image> shadow_, flagStick_, flag_;
  Ref<Node> defeatAnimation_;
  TweenHandle afterHit_;
  bool hasFigure_ = false;
  bool holdsDamageLock_ = false;
  bool isRipFlagActive_ = false;
  bool normalIdleAnimationPlayed_ = false;
  bool isAttacking_ = false;
};

}  // namespace mv::BasicMatch3
