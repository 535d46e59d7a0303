/*
 * Fits a virtual screen to the window and converts points between window, screen and world.
 * FitToWindow derives the screen's size and the viewport from the window and the current shape,
 * and Pick swaps the shape and runs it again. The camera reads the resulting size whenever it is
 * asked, so its view follows a refit without being told.
 */
#include "engine/scene/screen.h"

#include "engine/scene/node.h"

namespace mv {

void Screen::FitToWindow(Vec2 windowPixels) {
  if (windowPixels.x < 1 || windowPixels.y < 1) return;
  window_ = windowPixels;
  const Vec2 reference = shape_.reference;
  const float aspect =
      std::clamp(windowPixels.x / windowPixels.y, shape_.narrowestAspect, shape_.widestAspect);
  // On the phone shape, a 1920 by 1080 window has its aspect clamped to 0.75, so the screen
  // becomes 1440 by 1920 and is shown 810 by 1080 with bars 555 wide.
  const Vec2 grown{reference.y * aspect, reference.x / aspect};
  size_ = glm::round(glm::max(reference, grown));

  const Vec2 fitted{windowPixels.y * aspect, windowPixels.x / aspect};
  const Vec2 shown = glm::round(glm::min(windowPixels, fitted));
  const Vec2 bar = glm::floor((windowPixels - shown) / 2.f);
  viewport_ = {bar, bar + shown};
}

void Screen::Pick(const ScreenShape& shape) {
  shape_ = shape;
  if (window_.x >= 1 && window_.y >= 1) {
    FitToWindow(window_);
  } else {
    size_ = shape.reference;
    viewport_ = {{0, 0}, shape.reference};
  }
}

Vec2 Screen::FromWindow(Vec2 windowPixel) const {
  return (windowPixel - viewport_.min) / viewport_.Size() * size_;
}

float Camera::OrthographicSize() const {
  return orthographicSize_ > 0 ? orthographicSize_ : TheScreen().Size().y / 2 / kPixelsPerUnit;
}

void Camera::Reset() {
  orthographicSize_ = 0;
  background = kBlack;
  KillTweensOf(GetNode());
  GetNode().SetLocalPosition({});
}

Rect Camera::View() const {
  const float height = 2 * OrthographicSize();
  return Rect::Around(GetNode().Position(), {height * TheScreen().Aspect(), height});
}

Vec2 Camera::ScreenToWorld(Vec2 screenPixel) const {
  const Rect view = View();
  return view.min + screenPixel / TheScreen().Size() * view.Size();
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
  const Rect view = View();
  return (point - view.min) / view.Size() * TheScreen().Size();
}

}  // namespace mv
