// One piece on the board: a colour drop, a power-up or a special drop. Views are pooled, so read
// what you need from one before it can go back.
#pragma once

#include <vector>

#include "board/records/board_types.h"
#include "board_view/disco_ball_looks.h"
#include "engine/scene/component.h"

namespace mv {
class SortingGroup;
class Sprite;
enum class MaskInteraction;
}  // namespace mv

namespace mv::BasicMatch3 {

class DropView : public Component {
 public:
  static constexpr float kRestSpeed = 14;

  /// False for `None` and for the random types, which never reach the board.
  static bool HasLooks(DropType type) { return IsColor(type) || type >= DropType::SingleFirework; }
  /// A new child of `parent`, hidden and free. The type must have looks.
  static DropView& Build(Node& parent, DropType type);

  // For the pool.

  /// No look is shown yet: the taker chooses one.
  void Activate();
  /// Leaves the tweens of its node running.
  void Deactivate();
  bool IsInUse() const { return isInUse_; }

  bool IsColorDrop() const { return IsColor(dropType); }
  bool IsPowerUp() const { return BasicMatch3::IsPowerUp(dropType); }
  bool CanIvyTarget() const { return !hasResin && HasLooks(dropType); }
  bool IsValidForDiscoBlast() const {
    return !isMoving && isBlastable && dropType != DropType::OwlEgg && !isLocked;
  }

  // Looks.

  void SetDropLevel(int level);
  void ShowIdleState();
  void ShowHintState();
  /// With `forOrangutan` it shows beyond the board's mask too.
  void ShowSpawnerState(bool forOrangutan);
  /// These two act on the look that is shown.
  void SetAlpha(float alpha);
  void DoFade(float seconds, float alpha);
  /// Stops fades where they stand.
  void ClearFade();
  void SetAsResined();
  void SetForCollecting(MaskInteraction interaction);
  void ResetPowerUp();

  /// `otherDropType` is what the ball is blasting.
  void StartDiscoBallTransform(DropType otherDropType);
  void StartDiscoBallBlastingIdle(DropType otherDropType);
  /// Where this ball stands to the other: 'L', 'R', 'U' or 'D'.
  void StartDiscoDiscoCombo(char discoBallPos);
  void ResetDiscoBall();
  /// Gives back `glowForDiscoFirework`, as going to the pool also does.
  void ReleaseDiscoGlow();

  // Falling. Gravity moves the node itself, at `speed`.

  /// Each call before a landing makes the fall faster.
  void StartMoving();
  /// Lands on `targetPosition`, without a bounce.
  void StopBasemovement();
  void StopMoving();
  /// The seat, if there is one, dips with the egg.
  void StopOwlEggMoving(Node* owlEggSeat);

  // Fireflies, cheese and disco flowers.

  void ShowFireflyIdle();
  void HideFireflyIdle();
  /// Takes off one layer. A drop left with none is for the caller to remove.
  void HandleHit();

  DropType dropType = DropType::None;
  /// Layers left; below 1 for a drop that has none.
  int dropLevel = 0;
  int tileIndex = 0;
  /// That of its node.
  int instanceId = 0;

  /// In motion, or held by an animation. The turn waits for it.
  bool isMoving = false;
  /// False while a power-up is going off.
  bool isBlastable = true;
  bool willExplode = false;
  bool canBeHit = false;
  bool hasResin = false;
  /// Held in place by an obstacle or by resin.
  bool isLocked = false;
  bool isBeingCollected = false;

  /// Where the present fall ends.
  Vec2 targetPosition{};
  int targetTileIndex = kNoTile;
  /// In units a second.
  float speed = kRestSpeed;

  Ref<SortingGroup> sortGroup;
  // The three looks. A layered drop has no swap look, and its idle look is a level object.
  Ref<Node> idleObject;
  Ref<Node> swapObjecct;
  Ref<Node> spawnerObject;
  /// One for each level from 1, with its sprite on its first child.
  std::vector<Ref<Node>> levelObjects;
  /// What a hint shows.
  Ref<Sprite> swapObjectSpriteRenderer;
  Ref<Node> resin;
  /// Power-ups only: shines while one forms.
  Ref<Node> mergeLight;
  /// Shown while a collector carries the drop off.
  Ref<Node> dropTrailsOrangutan;
  /// Lent by the pool during a combo of a firework and a disco ball.
  Ref<Node> glowForDiscoFirework;

 private:
  /// Null for a drop without layers.
  Node* CurrentLevelObject() const;
  Sprite* ShownSprite() const;
  void ShowCurrentLevel();
  void HideLevelObjects();
  void HideLooks();
  void StopLevelAnimators();
  void ResetForPool();
  void BeginDiscoLook();
  void ReleaseAttachedEffects();
  void EndFireflySteps();
  void AttachExplosion(Ref<Node> explosion);
  void HitFirefly();
  void HitCheese();
  void HitDiscoFlower();

  DiscoBallLooks discoLooks_;
  float alphaValue_ = 0;
  bool isInUse_ = false;

  // Effects lent by the pool.
  Ref<Node> idleEffect_;
  Ref<Node> explosion_;

  /// The end of a firefly's idle play, or of its hit.
  TweenHandle fireflyStep_;
  /// The moment at which a hit cheese or flower takes hits again.
  TweenHandle recoveryStep_;
  /// The cheese's change of look, or the return of the flower's explosion.
  TweenHandle aftermathStep_;
};

}  // namespace mv::BasicMatch3
