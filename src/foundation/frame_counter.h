// Developer mode's frame counter: the frames per second and the length of the last frame in
// milliseconds, "60/16.7", in white in the lower left corner over everything. It shows only while
// the cheats are on, and follows them as they are switched.
#pragma once

#include "engine/scene/node.h"

namespace mv {

class Text;

class FrameCounter : public Component {
 public:
  /// Adds it to `parent`, on a canvas of its own.
  static FrameCounter& Create(Node& parent);

  /// "{frames per second, no decimals}/{milliseconds, one decimal}".
  static std::string Format(float frameSeconds);

  void LateUpdate() override;

 private:
  Ref<Text> label_;
};

}  // namespace mv
