// Remembering an object that someone else owns.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace mv {

/// A place in the table of living objects, and which of the place's tenants is meant.
struct Handle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
  bool operator==(const Handle&) const = default;

 private:
  friend class Referable;
  static inline std::uint32_t* generations = nullptr;
};

/// The base of everything that a `Ref` can point to. Main thread only.
class Referable {
 public:
  Referable();
  virtual ~Referable();
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

  Handle GetHandle() const { return handle_; }

  /// How many are alive; a figure that keeps growing is a leak.
  static std::size_t LiveCount();

 private:
  Handle handle_;
};

class NullRefError : public std::logic_error {
 public:
  explicit NullRefError(const char* where);
};

/// A pointer that reads as null once its target is destroyed. Using a null one throws
/// `NullRefError`. `T` may be incomplete wherever the `Ref` is only declared or copied.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), handle_(target ? target->GetHandle() : Handle{}) {}
  Ref(T& target) : Ref(&target) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
      Ref(const Ref<Derived>& other)
      : Ref(other.Get()) {}

  T* Get() const { return handle_.IsAlive() ? target_ : nullptr; }
  explicit operator bool() const { return handle_.IsAlive(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!handle_.IsAlive()) throw NullRefError(__PRETTY_FUNCTION__);
    return target_;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  Handle handle_;
};

}  // namespace mv
