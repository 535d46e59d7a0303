// The wooden walk above the board, on which the four rats stand, one in each zone.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "battle/rat_damage.h"
#include "board/records/element_data.h"
#include "hud/hud_part.h"

namespace mv::BasicMatch3 {

class RatPrefab;

class HudPlatformBar : public HudPart {
 public:
  using HudPart::HudPart;

  /// `rats` are the level's own records, in the order of their zones.
  void CreateRats(std::vector<RatData>& rats);
  void SetDelegateMethodToHandleDead(const Referable& owner,
                                     std::function<void(RatPrefab&, const RatData&)> handler);

  // These three give null for a zone without a rat.
  RatPrefab* GetRatViewByZone(int zone) const;
  const RatData* GetRatByZone(int zone) const;
  Node* GetRatObjectByZone(int zone) const;

  // In the world: the rat's middle, its feet, and three places above its head.
  Vec2 GetPositionByZone(int zone) const;
  Vec2 GetBottomPositionByZone(int zone) const;
  std::array<Vec2, 3> GetPositionListForCloudsByZone(int zone) const;

  /// True if the hit got through to a rat's health.
  bool DamageRat(int zone, RatDamageType type);
  /// As they are shown; the win goes by the `HealthManager`.
  bool AllRatsDead() const;

  void OnPlayerMoved();
  bool HasAnyRatWillAttack() const;
  bool HasAnyRatTakenObstacle() const;
  bool HasAnyRatWillMakeMove() const;
  /// The rats that are due attack one after the other, for as long as the board offers a target.
  void TryRatsAttack(int index = 0);

  void PlaySpecialRatAnimation();
  void PlayOutOfMovesRatAnimation();
  void PlayIdleRatAnimation();
  void ChangeShadowColors(Color color);
  /// Tints the wood, but not the rats.
  void SetWoodColor(Color color);

  void OnCreate() override;

  /// The slot of zone z is at z - 1.
  std::array<Ref<Node>, kRatCount> zones;

 private:
  /// The slots' usual parent, and then one for each, to lift it above the rest while it attacks.
  std::array<Ref<Node>, kRatCount + 1> zoneLayers_;
  Ref<Node> wood_;
  std::vector<Ref<RatPrefab>> createdRats_;
};

}  // namespace mv::BasicMatch3
