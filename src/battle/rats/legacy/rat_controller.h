// An earlier, simpler fight: four health bars, and missiles that pick their rats at random. No
// level uses it.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mv {
class Image;
class Text;
}  // namespace mv

namespace mv::BasicMatch3 {

enum class ComboType;

struct Rat {
  /// The blow that kills it may take it below 0.
  void RatHitDamage(float amount) {
    if (hp > 0) hp -= amount;
  }

  float hp = 0;
};

/// Rats are numbered in the order of `ratsObj`. The positions returned are those of the rats that
/// were hit at random.
class RatController : public Component {
 public:
  /// Set the four lists first.
  void Initialize();
  void RefreshTMP(int index);

  /// With `refresh` the hit is shown after `delay`, and a dead rat leaves a while later.
  void HitDamage(float decrease, int index, float delay, bool refresh);
  /// 0 if none lives.
  int GetRandomRatIndex() const;
  Vec2 SingleFireWorkDamage();
  Vec2 HitRandomRat();
  /// Hits the rat above a firework at that place in the world.
  void DoubleVerticalFireWorkDamage(Vec2 firework);
  std::vector<Vec2> CheckComboDamage(ComboType comboType, Vec2 firework);

  void CheckMouseDead();
  bool AllRatsDead() const;

  std::vector<Ref<Text>> ratsTextHp;
  std::vector<Ref<Node>> ratsObj;
  /// Each has a filled `Image`.
  std::vector<Ref<Node>> ratsHealthBar;
  std::vector<float> ratsHps;
  std::vector<Rat> ratsData;

 private:
  Routine Delay(int index, float delay);
  void ChangeHP(float hp, float delay, int index);
  Vec2 HitAtRandom(float delay);

  std::vector<Ref<Image>> hpImg_;
  std::vector<Vec2> ratsPos_;
};

}  // namespace mv::BasicMatch3
