/*
 * Scrolls by changing one thing, the local position of the content's node. Drag and wheel events
 * set it directly; later in the tick `LateUpdate` either measures the finger's speed or lets
 * `Coast` carry the content on with the speed that was measured. `Overshoot`, built on `Range`,
 * tells all of these how far past an end a position lies, and the movement mode decides whether
 * that excess is cut, softened or sprung back. Events and ticks pass quietly without `content`,
 * but the normalised positions need it set.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"

namespace mv {
namespace {

constexpr float kRestSpeed = 1;
constexpr float kRestDistance = 0.1f;
/// How stiffly the content follows the finger beyond an end.
constexpr float kRubberStiffness = 0.55f;
/// How much of a tick's own speed enters the speed of a flick.
constexpr float kSpeedSmoothing = 0.4f;

/// How far the content goes for a finger that is `pull` beyond the end: never a whole window.
Vec2 Rubber(Vec2 pull, Vec2 window) {
  return pull * kRubberStiffness / (glm::abs(pull) * kRubberStiffness / window + 1.f);
}

// The inverse of `Rubber`: in a window of 1000, a pull of 1000 stretches to about 355, and 355
// gives back about 1000. The floor of 0.1 keeps the divisor above zero when the stretch reaches
// the window's size.
Vec2 PullFor(Vec2 stretch, Vec2 window) {
  return stretch / kRubberStiffness / glm::max(1.f - glm::abs(stretch) / window, 0.1f);
}

/// One tick of a critically damped spring that pulls `offset` to zero.
void Spring(float& offset, float& speed, float seconds) {
  // This is the spring's exact solution over one tick, so a stiff spring cannot overshoot and blow
  // up as a stepwise sum could. `seconds` must be above zero.
  const float omega = 2 / seconds;
  const float decay = std::exp(-omega * kTickSeconds);
  const float push = (speed + omega * offset) * kTickSeconds;
  speed = (speed - omega * push) * decay;
  offset = (offset + push) * decay;
}

}  // namespace

void ScrollView::OnCreate() { window_ = GetNode().GetOrAdd<RectTransform>(); }

void ScrollView::OnDisable() {
  dragging_ = false;
  StopMovement();
}

Vec2 ScrollView::AxisMask() const { return {ScrollsHorizontally(), ScrollsVertically()}; }

Rect ScrollView::Range() const {
  const Rect window = window_->LocalRect();
  // Content that is smaller than the window rests where its pivot puts it.
  const Vec2 size = glm::max(content->Size() * content->GetNode().LocalScale(), window.Size());
  // With both pivots at 0.5, a window 400 high and content 1000 high, this is -200 + 500 = 300,
  // where the bottom edges meet. The lowest is 300 - 600 = -300, where the top edges meet.
  const Vec2 highest = window.min + size * content->Pivot();
  return {highest - (size - window.Size()), highest};
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
  if (movement == ScrollMovement::Unrestricted) return {0, 0};
  const Rect range = Range();
  return (position - glm::clamp(position, range.min, range.max)) * AxisMask();
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect range = Range();
  // Content that fits has a range of zero size, and the 1 keeps that from dividing by zero.
  return (range.max - content->GetNode().LocalPosition()) / glm::max(range.Size(), 1.f);
}

void ScrollView::SetNormalized(int axis, float normalized) {
  const Rect range = Range();
  Vec2 position = content->GetNode().LocalPosition();
  position[axis] = Lerp(range.max[axis], range.min[axis], normalized);
  content->GetNode().SetLocalPosition(position);
  velocity[axis] = 0;
}

void ScrollView::OnDragPrepare(const PointerEvent&) { StopMovement(); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!IsRunning() || !content) return;
  dragging_ = true;
  const Vec2 position = content->GetNode().LocalPosition();
  const Vec2 stretch = Overshoot(position);
  const PointerEvent lastTick{.position = event.position - event.delta};
  // Content caught while stretched is turned back into the pull that would cause it, so the rubber
  // in `OnDrag` gives the same place again and nothing jumps. Measuring from the previous pointer
  // position lets the first tick's movement count.
  grabOffset_ = position - stretch + PullFor(stretch, window_->Size()) - lastTick.In(GetNode());
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  Node& node = content->GetNode();
  Vec2 position = glm::mix(node.LocalPosition(), event.In(GetNode()) + grabOffset_, AxisMask());
  const Vec2 pull = Overshoot(position);
  position -= pull;
  if (movement == ScrollMovement::Elastic) position += Rubber(pull, window_->Size());
  node.SetLocalPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnWheel(Vec2 steps) {
  if (!content || dragging_) return;
  if (axes == ScrollAxes::Horizontal && steps.x == 0) steps.x = -steps.y;
  Node& node = content->GetNode();
  const Vec2 position = node.LocalPosition() - steps * AxisMask() * pixelsPerWheelStep;
  node.SetLocalPosition(position - Overshoot(position));
  StopMovement();
}

void ScrollView::LateUpdate() {
  if (!content) return;
  const Node& node = content->GetNode();
  const bool isAtRest = restRevision_ == window_->Revision() && velocity == Vec2(0) &&
                        node.LocalPosition() == lastPosition_;
  if (isAtRest) return;

  if (dragging_) {
    const Vec2 speed = (node.LocalPosition() - lastPosition_) / kTickSeconds;
    // A finger that stops before lifting throws no flick: 1000 falls to 600, then 360, while it
    // rests.
    velocity = Lerp(velocity, speed, kSpeedSmoothing);
  } else {
    Coast();
  }
  const bool moved = std::exchange(lastPosition_, node.LocalPosition()) != node.LocalPosition();
  // -1 also keeps a motionless drag from counting as rest, so its speed goes on fading.
  restRevision_ = moved || dragging_ ? -1 : window_->Revision();
  if (moved) onValueChanged.Emit(NormalizedPosition());
}

void ScrollView::Coast() {
  Vec2 position = content->GetNode().LocalPosition();
  const Vec2 overshoot = Overshoot(position);
  for (int axis : {0, 1}) {
    float& speed = velocity[axis];
    if (movement == ScrollMovement::Elastic && overshoot[axis] != 0) {
      float left = overshoot[axis];
      Spring(left, speed, elasticity);
      // The spring only ever nears zero, so without this cut the view would not come to rest.
      if (std::abs(left) < kRestDistance) left = speed = 0;
      position[axis] += left - overshoot[axis];
    } else {
      speed *= std::pow(decelerationRate, kTickSeconds);
      if (!inertia || std::abs(speed) < kRestSpeed) speed = 0;
      position[axis] += speed * kTickSeconds;
    }
  }
  if (movement == ScrollMovement::Clamped) {
    const Vec2 beyond = Overshoot(position);
    // Hitting an end stops that axis alone; the other keeps its speed.
    position -= beyond;
    velocity *= Vec2(beyond.x == 0, beyond.y == 0);
  }
  content->GetNode().SetLocalPosition(position);
}

}  // namespace mv
