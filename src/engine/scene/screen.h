// The virtual screen that the game sees, and the camera that looks at the world through it.
#pragma once

#include <optional>
#include <utility>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace mv {

/// The phone that the game is laid out on.
inline constexpr Vec2 kReferenceScreen{1080, 1920};
/// The landscape desktop screen of the developers' tools, such as the level editor.
inline constexpr Vec2 kLandscapeReferenceScreen{1500, 800};
inline constexpr float kPixelsPerUnit = 100;

/// A reference screen with the shapes of window it grows to follow.
struct ScreenShape {
  Vec2 reference;
  /// Width over height.
  float narrowestAspect;
  float widestAspect;
};
/// Grows taller, up to 9:21, or wider, up to 3:4.
inline constexpr ScreenShape kPhoneScreen{kReferenceScreen, 9.0f / 21, 3.0f / 4};
/// Keeps its shape: another window shows bars.
inline constexpr ScreenShape kLandscapeScreen{
    kLandscapeReferenceScreen, kLandscapeReferenceScreen.x / kLandscapeReferenceScreen.y,
    kLandscapeReferenceScreen.x / kLandscapeReferenceScreen.y};

/// Never smaller than its reference screen, whose shape it follows within the limits of its
/// `ScreenShape`; beyond them the window shows bars. Every scene loaded alone starts on the phone,
/// and a scene that wants another picks it as it is built.
class Screen {
 public:
  void FitToWindow(Vec2 windowPixels);

  /// Refits to the window at once.
  void Pick(const ScreenShape& shape);
  const ScreenShape& Shape() const { return shape_; }
  bool IsLandscape() const { return shape_.reference.x > shape_.reference.y; }

  /// Asks whoever owns the window for one of this size, in pixels, windowed.
  void RequestWindowSize(Vec2 windowPixels) { windowRequest_ = windowPixels; }
  /// The size asked for since the last call, once.
  std::optional<Vec2> TakeWindowRequest() { return std::exchange(windowRequest_, std::nullopt); }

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
  ScreenShape shape_ = kPhoneScreen;
  Vec2 window_{0, 0};
  std::optional<Vec2> windowRequest_;
  Vec2 size_ = kReferenceScreen;
  Rect viewport_{{0, 0}, kReferenceScreen};
};

/// Shows the world around its node's position. There is one; loading a scene alone resets it.
class Camera : public Component {
 public:
  /// Half the height it shows, in world units. Until it is set, a unit is 100 screen pixels.
  float OrthographicSize() const;
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  /// Back to black, at the origin, at the size of the screen.
  void Reset();

  /// What the window shows where nothing is drawn, bars included. A plain colour behind a whole
  /// scene costs nothing this way, where a picture the size of the screen would be drawn.
  Color background = kBlack;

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
