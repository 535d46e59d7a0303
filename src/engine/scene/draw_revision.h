// What is drawn has a revision, which every change to it moves on. The window builds a frame only
// when the revision has moved since the frame it shows: a game at rest builds nothing.
//
// A spurious move costs one frame's build; a missed one is a change the player never sees. So
// whatever may change a picture moves it: the nodes' setters, the components' coming and going,
// the fields that drawing reads (each a `Drawn`), the tweens' steps and the drawers that read the
// clock, in every tick that they move.
#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace mv {

class DrawRevision {
 public:
  static void Bump() { revision_.fetch_add(1, std::memory_order_relaxed); }
  static std::uint64_t Now() { return revision_.load(std::memory_order_relaxed); }

 private:
  static inline std::atomic<std::uint64_t> revision_{0};
};

/// A field that drawing reads. It reads as its value, and every assignment that changes it moves
/// the revision on, so that no writer can change a picture unseen; a screen that sets the same
/// value every tick builds no frame for it. A member is changed through `Edit()`, whose
/// reference lasts for that statement only.
template <class T>
class Drawn {
 public:
  Drawn() = default;
  Drawn(T value) : value_(std::move(value)) {}  // NOLINT: reads and writes as a `T`
  Drawn(const Drawn&) = default;
  Drawn& operator=(const Drawn& other) { return *this = other.value_; }

  Drawn& operator=(T value) {
    if constexpr (std::equality_comparable<T>) {
      if (value_ == value) return *this;
    }
    value_ = std::move(value);
    DrawRevision::Bump();
    return *this;
  }
  template <class U>
  Drawn& operator+=(const U& by) {
    return *this = value_ + by;
  }
  template <class U>
  Drawn& operator-=(const U& by) {
    return *this = value_ - by;
  }
  template <class U>
  Drawn& operator*=(const U& by) {
    return *this = value_ * by;
  }

  operator const T&() const { return value_; }  // NOLINT: reads as a `T`
  const T& Get() const { return value_; }
  /// Reads a member: `image.color->a`, `sprite.picture->size`.
  auto operator->() const {
    if constexpr (std::is_pointer_v<T>) {
      return value_;
    } else {
      return &value_;
    }
  }
  decltype(auto) operator*() const { return *value_; }
  /// For changing one member: `text.format.Edit().size = 40`. Keep the reference no longer.
  T& Edit() {
    DrawRevision::Bump();
    return value_;
  }

 private:
  T value_{};
};

}  // namespace mv
