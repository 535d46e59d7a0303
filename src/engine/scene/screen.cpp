#include "engine/scene/screen.h"

#include "engine/scene/node.h"

namespace mv {
namespace {

constexpr float kNarrowestAspect = 9.0f / 21;
constexpr float kWidestAspect = 3.0f / 4;

}  // namespace

void Screen::FitToWindow(Vec2 windowPixels) {
  if (windowPixels.x < 1 || windowPixels.y < 1) return;
  const float aspect = std::clamp(windowPixels.x / windowPixels.y, kNarrowestAspect, kWidestAspect);
  const Vec2 grown{kReferenceScreen.y * aspect, kReferenceScreen.x / aspect};
  size_ = glm::round(glm::max(kReferenceScreen, grown));

  const Vec2 fitted{windowPixels.y * aspect, windowPixels.x / aspect};
  const Vec2 shown = glm::round(glm::min(windowPixels, fitted));
  const Vec2 bar = glm::floor((windowPixels - shown) / 2.f);
  viewport_ = {bar, bar + shown};
}

Vec2 Screen::FromWindow(Vec2 windowPixel) const {
  return (windowPixel - viewport_.min) / viewport_.Size() * size_;
}

float Camera::OrthographicSize() const {
  return orthographicSize_ > 0 ? orthographicSize_ : TheScreen().Size().y / 2 / kPixelsPerUnit;
}

void Camera::Reset() {
  orthographicSize_ = 0;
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
