// Chooses between a title's animated version, for Latin letters, and its plain one for the rest.
#pragma once

#include "engine/scene/node.h"

namespace mv {

class MVTextFxAsianFix : public Component {
 public:
  /// Unless `tmpBool` is set, the plain title takes no part: neither title is ever hidden.
  MVTextFxAsianFix(Ref<Node> textfx, Ref<Node> tmp, bool tmpBool = true)
      : textfx_(textfx), tmp_(tmp), tmpBool_(tmpBool) {}

  void OnCreate() override;

 private:
  Ref<Node> textfx_;
  Ref<Node> tmp_;
  bool tmpBool_;
};

}  // namespace mv
