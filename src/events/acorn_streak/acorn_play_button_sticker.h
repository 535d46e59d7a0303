// The acorn sticker on the menu's Play button: the acorns of the running streak, from one to
// three, and nothing while no streak runs or none has begun. It decides once, a moment after
// the button starts.
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/node.h"

namespace mv {

class Image;

class AcornPlayButtonSticker : public Component {
 public:
  /// Waits this long after it starts before it looks at the streak.
  static constexpr float kDecideAfter = 0.4f;

  /// On the corner of `playButton`.
  static AcornPlayButtonSticker& Create(Node& playButton);

  void OnCreate() override;
  void OnStart() override;

  Ref<Image> acornImg;
  /// By streak, less one.
  std::array<std::string_view, 3> acorns{"events/acorn/sticker_1", "events/acorn/sticker_2",
                                         "events/acorn/sticker_3"};

 private:
  void Decide();
};

}  // namespace mv
