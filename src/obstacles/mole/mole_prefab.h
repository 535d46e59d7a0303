// A mole's hole on the board. The mole is in at level 2, and out at level 1.
#pragma once

#include "obstacles/layered_view.h"

namespace mv {
class ParticleSystem;
class Skeleton;
}  // namespace mv

namespace mv::BasicMatch3 {

class MolePrefab : public LayeredView {
 public:
  static constexpr int kOut = 1;
  static constexpr int kIn = 2;
  /// How long it takes to come out or go in. It is locked meanwhile.
  static constexpr float kChangeSeconds = 1;

  void SetData(int startLevel);

  void HandleHit();
  void PlayInAnimation();
  void SetIdleAnimation();

  /// False if it was hit in this move.
  bool canChangeToIn = true;

 private:
  /// In front of the drops, and then back to the rest of its level.
  void Act(std::string_view clip);
  void ChangeSortingLayerToDrop();
  const char* RestClip() const { return level == kOut ? "Level1" : "Level2"; }

  Ref<Skeleton> figure_;
  Ref<ParticleSystem> dirt_;
};

}  // namespace mv::BasicMatch3
