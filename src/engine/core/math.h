// Points, rectangles, colours and placements in the plane. Y points up, and angles are degrees,
// counter-clockwise.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mv {

using Vec2 = glm::vec2;

inline constexpr float kPi = 3.14159265f;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Not clamped, so an ease may overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// The unit vector at this angle from the x axis.
inline Vec2 Direction(float degrees) {
  return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}
inline float AngleOf(Vec2 direction) { return Degrees(std::atan2(direction.y, direction.x)); }

struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  /// Edges count as inside.
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  /// Without any area; also what is left of two rectangles that do not meet.
  bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
  Rect Intersection(Rect o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
  Rect Union(Rect o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
  bool operator==(const Rect&) const = default;
};

/// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  static constexpr Color Hex(std::uint32_t rgb) {
    return Bytes(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff);
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// Maps one space into another: scale, then rotation, then translation.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
    const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
    return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
  }
  Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  /// False under a zero scale.
  bool IsInvertible() const { return std::abs(Determinant()) > 1e-30f; }
  Affine Inverse() const {
    const float d = Determinant();
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / d, Vec2{-yAxis.x, xAxis.x} / d};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }
  /// Applies `inner` first.
  Affine operator*(const Affine& inner) const {
    return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
  }
};

}  // namespace mv
