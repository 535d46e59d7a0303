// Small components from an earlier form of the fight. No level uses them.
#pragma once

#include "board/records/element_data.h"
#include "engine/scene/node.h"

namespace mv::BasicMatch3 {

class RatShadowAnimation : public Component {
 public:
  void OnStart() override { startScale = GetNode().LocalScale(); }

  Vec2 startScale{1, 1};
};

class ExoticCloud : public Component {
 public:
  int turnCount = 0;
  int zone = 0;
  int damage = 0;
  RatData ratData;
};

class MissileZoneDamageData : public Component {
 public:
  int zone = 0;
  int damageAmount = 0;
};

}  // namespace mv::BasicMatch3
