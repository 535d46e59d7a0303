// The mole that comes up at a rat's feet. One serves all the hits on that rat, in turn.
#pragma once

#include <deque>
#include <string_view>

#include "engine/scene/component.h"

namespace mv {
class Skeleton;
}  // namespace mv

namespace mv::BasicMatch3 {

class MoleAnimationComponent : public Component {
 public:
  static void Build(Node& effect, std::string_view name);

  /// `hit` is called as its blow falls. The mole goes back to the pool after its last.
  void AddHit(Callback hit);

  void OnDisable() override;

 private:
  Routine Visit();
  Routine Strike();

  Ref<Skeleton> figure_;
  std::deque<Callback> callbacks_;
  bool isVisiting_ = false;
};

}  // namespace mv::BasicMatch3
