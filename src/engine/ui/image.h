// A picture, or a plain colour, that fills an interface node's rectangle.
#pragma once

#include <string_view>

#include "engine/render/renderer.h"

namespace mv {

enum class ImageType { Simple, Sliced, Filled };

/// Where a filled image starts, and which way it grows.
enum class FillMethod {
  LeftToRight,
  RightToLeft,
  BottomToTop,
  TopToBottom,
  /// These two start at twelve o'clock.
  Clockwise,
  CounterClockwise,
};

class Image : public Renderer {
 public:
  /// Without a picture it is a rectangle of its `color`.
  explicit Image(std::string_view pictureName = {});

  void SetPicture(std::string_view name) { picture = FindPicture(name); }
  /// Gives the rectangle the picture's own size.
  void SetNativeSize();
  void SetFill(FillMethod method, float amount);

  /// Gives the node a `RectTransform` of the picture's size if it has none.
  void OnCreate() override;
  void Draw(Painter& painter) const override;

  Drawn<const Picture*> picture;
  Drawn<ImageType> type = ImageType::Simple;
  /// Fits the picture inside the rectangle undistorted. Sliced images ignore it.
  Drawn<bool> preserveAspect = false;
  /// Scales a sliced picture's borders.
  Drawn<float> borderScale = 1;
  Drawn<FillMethod> fillMethod = FillMethod::LeftToRight;
  Drawn<float> fillAmount = 1;
  /// Multiplies `color`. It is a pressed button's, so that it never fights a colour tween.
  Drawn<Color> tint = kWhite;
  /// Keeps touches from whatever is behind its rectangle, however transparent it is.
  bool blocksTaps = false;
};

}  // namespace mv
