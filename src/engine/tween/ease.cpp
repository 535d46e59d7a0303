/*
 * An ease is found by arithmetic on its enum value, which picks a family and a side, and the side
 * decides how the family's In curve is mirrored. The order of the enum, of the family table and of
 * the sides must therefore stay in step, for evaluation and for lookup by name alike. Key curves
 * are separate: they join their keys with cubic pieces whose slopes are chosen from the
 * neighbouring keys.
 */
#include "engine/tween/ease.h"

namespace mv {
namespace {

float OutBounce(float t) {
  // This is 2.75 squared, so each arc is (2.75t - peakTime)² + peak. The arcs meet at 1: at t = 2
  // / 2.75 the second gives 0.25 + 0.75 and the third 0.0625 + 0.9375.
  constexpr float kSteepness = 7.5625f;
  const auto arc = [t](float peakTime, float peak) {
    return kSteepness * (t - peakTime / 2.75f) * (t - peakTime / 2.75f) + peak;
  };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float InElastic(float t, float amplitude) {
  constexpr float kPeriod = 0.3f;
  // Below 1 the arcsine would have no value. The phase makes the curve end on 1, since at t = 1 it
  // is amplitude * (1 / amplitude).
  amplitude = std::max(amplitude, 1.0f);
  const float phase = std::asin(1 / amplitude);
  return -amplitude * std::exp2(10 * (t - 1)) * std::sin((t - 1) * 2 * kPi / kPeriod - phase);
}

/// Each family is its In curve; Out and InOut are mirrored from it.
struct Family {
  std::string_view name;
  float (*in)(float t, float overshoot);
};

constexpr Family kFamilies[] = {
    {"Sine", [](float t, float) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t, float) { return t * t; }},
    {"Cubic", [](float t, float) { return t * t * t; }},
    {"Quart", [](float t, float) { return t * t * t * t; }},
    {"Quint", [](float t, float) { return t * t * t * t * t; }},
    {"Expo", [](float t, float) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t, float) { return 1 - std::sqrt(1 - t * t); }},
    {"Elastic", InElastic},
    {"Back", [](float t, float s) { return t * t * ((s + 1) * t - s); }},
    {"Bounce", [](float t, float) { return 1 - OutBounce(1 - t); }},
};
constexpr std::string_view kSides[] = {"In", "Out", "InOut"};

/// Flat at peaks and valleys and never steeper than its neighbours allow, so nothing overshoots.
float SlopeAt(const std::vector<Vec2>& keys, std::size_t i) {
  const auto chord = [&](std::size_t from) {
    const Vec2 step = keys[from + 1] - keys[from];
    // Two keys at the same time would divide by zero.
    return step.x > 0 ? step.y / step.x : 0;
  };
  if (i == 0) return chord(0);
  if (i + 1 == keys.size()) return chord(i - 1);
  const float before = chord(i - 1), after = chord(i);
  // The harmonic mean leans towards the flatter side: chords of 1 and 3 give 1.5, not 2.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
  // The ends are returned exactly, as some curves miss them: Expo would give 2^-10 at 0.
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
  // Linear is 0 and has no family. OutBack is 26, so the index is 25: family 8, side 1.
  const int index = static_cast<int>(ease) - 1;
  const auto in = kFamilies[index / 3].in;
  if (index % 3 == 0) return in(t, overshoot);
  if (index % 3 == 1) return 1 - in(1 - t, overshoot);
  // Each half covers half the way, so it needs more overshoot to swing as far.
  if (ease == Ease::InOutBack) overshoot *= 1.525f;
  return t < 0.5f ? in(2 * t, overshoot) / 2 : 1 - in(2 - 2 * t, overshoot) / 2;
}

Ease EaseNamed(std::string_view name) {
  if (name == "Linear") return Ease::Linear;
  int value = 1;
  for (const Family& family : kFamilies) {
    for (const std::string_view side : kSides) {
      // "InOutSine" also starts with "In", but the rest, "OutSine", is no family, so the search
      // goes on to "InOut".
      if (name.starts_with(side) && name.substr(side.size()) == family.name) return Ease{value};
      ++value;
    }
  }
  throw std::invalid_argument(fmt::format("there is no ease \"{}\"", name));
}

float Curve::At(float time) const {
  if (keys.empty()) return time;
  if (time <= keys.front().x) return keys.front().y;
  if (time >= keys.back().x) return keys.back().y;

  // The keys must be sorted by time. The checks above leave a later key to stop at, and the one
  // found lies strictly after `time`, so `span` is above 0.
  std::size_t i = 0;
  while (keys[i + 1].x <= time) ++i;
  const float span = keys[i + 1].x - keys[i].x;
  const float t = (time - keys[i].x) / span;
  const float bend = (1 - t) * SlopeAt(keys, i) - t * SlopeAt(keys, i + 1);
  // Slopes are per unit of time, hence the factor `span`. Keys (0, 0) and (2, 4) at time 0.5 give
  // 0.625 + 0.375 = 1, which is on the straight line.
  return Lerp(keys[i].y, keys[i + 1].y, t * t * (3 - 2 * t)) + span * t * (1 - t) * bend;
}

}  // namespace mv
