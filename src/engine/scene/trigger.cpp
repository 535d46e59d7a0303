#include "engine/scene/trigger.h"

#include "engine/engine.h"

namespace mv {
namespace {

/// Shapes that only share an edge do not overlap, however the floats round.
constexpr float kOverlapMargin = 1e-4f;
/// Enough halvings to tell apart any two tiles on any one way.
constexpr int kSearchSteps = 24;

Vec2 UprightHalfSize(const Affine& toWorld, Vec2 halfSize) {
  return glm::abs(toWorld.xAxis) * halfSize.x + glm::abs(toWorld.yAxis) * halfSize.y;
}

/// The distance from a point to the edge of a box around the origin; negative inside it.
float SignedDistance(Vec2 point, Vec2 halfSize) {
  const Vec2 beyond = glm::abs(point) - halfSize;
  return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f);
}

/// The first fraction of the way at which `gap` is negative. The gap between two convex shapes
/// falls and then rises, so its lowest point can be closed in on.
template <class Gap>
std::optional<float> FirstOverlap(const Gap& gap) {
  if (gap(0) < 0) return 0;
  float low = 0, high = 1;
  for (int step = 0; gap(high) >= 0; ++step) {
    if (step == 2 * kSearchSteps) return std::nullopt;
    const float third = (high - low) / 3;
    if (gap(low + third) < 0 || gap(low + third) < gap(high - third)) {
      high = gap(low + third) < 0 ? low + third : high - third;
    } else {
      low += third;
    }
  }
  low = 0;
  for (int step = 0; step < kSearchSteps; ++step) {
    const float middle = (low + high) / 2;
    (gap(middle) < 0 ? high : low) = middle;
  }
  return high;
}

}  // namespace

Rect TriggerArea::WorldBounds() const {
  const Affine& toWorld = GetNode().ToWorld();
  return Rect::Around(toWorld.origin, UprightHalfSize(toWorld, size));
}

void TriggerArea::OnEnable() { TheEngine().triggers->areas_.push_back(this); }
void TriggerArea::OnDisable() { std::erase(TheEngine().triggers->areas_, this); }

TriggerShape::TriggerShape(Circle circle, Vec2 offset) : local_{offset, {}, circle.radius} {}
TriggerShape::TriggerShape(Box box, Vec2 offset) : local_{offset, box.size / 2.f} {}

void TriggerShape::OnEnable() {
  isNew_ = true;
  inside_.clear();
  TheEngine().triggers->shapes_.push_back(this);
}

void TriggerShape::OnDisable() { std::erase(TheEngine().triggers->shapes_, this); }

TriggerShape::Pose TriggerShape::WorldPose() const {
  const Affine& toWorld = GetNode().ToWorld();
  const float scale = std::max(glm::length(toWorld.xAxis), glm::length(toWorld.yAxis));
  return {toWorld.Point(local_.center), UprightHalfSize(toWorld, local_.halfSize),
          local_.radius * scale};
}

struct TriggerSweeper::Entry {
  float fraction;
  Ref<TriggerShape> shape;
  Ref<TriggerArea> area;
};

void TriggerSweeper::Sweep() {
  if (shapes_.empty() || std::exchange(isSweeping_, true)) return;
  // A listener may switch shapes on. They are looked at at once, before anything moves them.
  do {
    std::vector<Entry> entries;
    for (TriggerShape* shape : shapes_) FindEntries(*shape, entries);
    std::ranges::stable_sort(entries, {}, &Entry::fraction);
    for (const Entry& entry : entries) {
      // A shape that a listener has stopped gets no further, even if it was sent out again.
      const bool isOnItsWay = entry.shape && entry.shape->IsRunning() && !entry.shape->isNew_;
      if (isOnItsWay && entry.area && entry.area->IsRunning()) {
        entry.area->entered.Emit(entry.shape.Get());
      }
    }
  } while (std::ranges::any_of(shapes_, &TriggerShape::isNew_));
  isSweeping_ = false;
}

void TriggerSweeper::FindEntries(TriggerShape& shape, std::vector<Entry>& entries) const {
  const TriggerShape::Pose to = shape.WorldPose();
  const bool isNew = std::exchange(shape.isNew_, false);
  const TriggerShape::Pose from = isNew ? to : shape.last_;
  if (!isNew && from == to) return;
  shape.last_ = to;

  const Vec2 reach = glm::max(from.halfSize + from.radius, to.halfSize + to.radius);
  const Rect swept{glm::min(from.center, to.center) - reach,
                   glm::max(from.center, to.center) + reach};
  const std::vector<Ref<TriggerArea>> wasInside = std::exchange(shape.inside_, {});
  for (TriggerArea* area : areas_) {
    const Rect bounds = area->WorldBounds();
    const Vec2 halfSize = bounds.Size() / 2.f;
    if (!Rect{swept.min - halfSize, swept.max + halfSize}.Contains(bounds.Center())) continue;

    const auto gap = [&](float t) {
      return SignedDistance(Lerp(from.center, to.center, t) - bounds.Center(),
                            Lerp(from.halfSize, to.halfSize, t) + halfSize) -
             Lerp(from.radius, to.radius, t) + kOverlapMargin;
    };
    if (gap(1) < 0) shape.inside_.push_back(area);
    if (std::ranges::find(wasInside, area, &Ref<TriggerArea>::Get) != wasInside.end()) continue;
    if (const std::optional<float> fraction = FirstOverlap(gap)) {
      entries.push_back({*fraction, shape, area});
    }
  }
}

}  // namespace mv
