// The virtual phone that the game sees, and the camera that looks at the world through it.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace mv {

inline constexpr Vec2 kReferenceScreen{1080, 1920};
inline constexpr float kPixelsPerUnit = 100;

/// Never smaller than the reference screen. It follows the window's shape by growing taller, up to
/// 9:21, or wider, up to 3:4; beyond that the window shows bars.
class Screen {
 public:
  void FitToWindow(Vec2 windowPixels);

  Vec2 Size() const { return size_; }
  float Aspect() const { return size_.x / size_.y; }
  /// The part of the window that shows the screen, in window pixels from the bottom left.
  Rect Viewport() const { return viewport_; }
  Vec2 FromWindow(Vec2 windowPixel) const;

  /// The part of the screen that no notch or system bar covers.
  Rect SafeArea() const { return {{0, bottomInset}, {size_.x, size_.y - topInset}}; }
  float topInset = 0;
  float bottomInset = 0;

 private:
  Vec2 size_ = kReferenceScreen;
  Rect viewport_{{0, 0}, kReferenceScreen};
};

/// Shows the world around its node's position. There is one; loading a scene alone resets it.
class Camera : public Component {
 public:
  /// Half the height it shows, in world units. Until it is set, a unit is 100 screen pixels.
  float OrthographicSize() const;
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  void Reset();

  /// The part of the world on screen.
  Rect View() const;
  Vec2 ScreenToWorld(Vec2 screenPixel) const;
  Vec2 WorldToScreen(Vec2 point) const;

 private:
  float orthographicSize_ = 0;
};

Screen& TheScreen();
Camera& MainCamera();

}  // namespace mv
