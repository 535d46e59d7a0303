// The bar under a rat, with its health as a number.
#pragma once

#include "engine/scene/component.h"

namespace mv {
class Image;
class Text;
}  // namespace mv

namespace mv::BasicMatch3 {

class RatHealthBar : public Component {
 public:
  explicit RatHealthBar(int health) : initialHealth_(health) {}

  /// Runs down to `health` from wherever it stands.
  void DrainTo(int health);

  void OnCreate() override;

  Ref<Image> healthFillImage;
  Ref<Text> healthText;

 private:
  void ShowShare(float share);
  void ShowNumber(int number);

  const int initialHealth_;
  int shownNumber_ = 0;
  TweenHandle drain_;
};

}  // namespace mv::BasicMatch3
