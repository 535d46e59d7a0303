// The summary's stars: three slots over turning rays, the won ones filled, glowing and moved to
// the pose of the result, the others faded away.
#pragma once

#include <array>

#include "engine/scene/object.h"
#include "engine/ui/builders.h"

namespace mv {
class Image;
}

namespace mv::BasicMatch3 {

class SummaryStarsPanel {
 public:
  static constexpr int kStarCount = 3;

  /// Where the stars and their rays sit on the summary's stage.
  static constexpr Place kPlace{Anchor::Center, {0, 560}};

  void Build(Node& stage);
  /// How far each star is filled, and its size, as the success sequence leaves them.
  void Prepare(const std::array<float, kStarCount>& fill,
               const std::array<float, kStarCount>& scale);
  /// A replay level shows no stars.
  void Hide();
  /// Fades the slots that were not won, then lights the won ones.
  void FadeEmptyStars(const Object& owner, int count);
  /// Moves the won stars to their pose, and sets the rays turning.
  void AnimateStars(const Object& owner, int count);

 private:
  struct Star {
    Ref<Node> body;
    Ref<Image> fill;
    Ref<Node> glow;
  };

  Ref<Image> rays_;
  Ref<Node> panel_;
  std::array<Star, kStarCount> stars_;
};

}  // namespace mv::BasicMatch3
