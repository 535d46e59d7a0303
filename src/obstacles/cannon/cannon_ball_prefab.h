// A cannon on one tile. Drops of its colour fill the ball in its glass, and a full ball is fired
// straight up at the rat above. When that rat dies, the cannon is plugged.
#pragma once

#include <vector>

#include "battle/rat_damage.h"
#include "board/records/element_data.h"
#include "obstacles/collectors/collector.h"

namespace mv {
class Animator;
class SortingGroup;
class Sprite;
}  // namespace mv

namespace mv::BasicMatch3 {

class FillingSprite;
class GameSceneController;

class CannonBallPrefab : public Collector {
 public:
  static constexpr int kDamage = 10;

  void SetData(const CannonData& data, Ref<GameSceneController> gsc);
  Node& Target() const override;
  void DisplayRemaining() override;

  /// Fires, or closes if its rat is as good as dead.
  void ThrowPowerUps();
  /// Closes it. A ball in the air stops, and never lands.
  void ShowCheckMark();
  /// Takes aim from the present window, and opens or closes by the rat that it finds.
  void UpdateTargetZone();

  bool IsClosed() const { return checkMarkActive_; }
  /// From 0 to 1, as it is shown.
  float FillLevel() const;

  int targetZone = kNoZone;

 private:
  void Build();
  int ZoneAbove() const;
  void ShowFull() override;
  void Bounce();
  void FillTo(float level, float seconds);
  void SetFill(float level);

  void Bang();
  void LandShot();
  void EndShot();
  void ReturnToRest();
  void Empty();
  void CancelSteps();
  void DropPlug();
  void Open();
  void CloseAtOnce();

  Ref<GameSceneController> gsc_;
  bool isCollecting_ = false;
  bool checkMarkActive_ = false;
  /// What is still to come of a shot, or of the closing.
  std::vector<TweenHandle> steps_;
  TweenHandle fill_;

  /// Exists from the firing until the landing.
  Ref<Node> ball_;
  ZonePositionData hit_;

  Ref<Animator> animator_;
  Ref<SortingGroup> sortingGroup_;
  Ref<Node> body_;
  Ref<Node> glass_;
  Ref<FillingSprite> ballSprite_;
  Ref<Sprite> fillLight_;
  Ref<Sprite> plug_;
  Ref<Node> shineEffect_;
};

}  // namespace mv::BasicMatch3
