// Listeners bound to an owner and dropped when that is gone: `Signal` for any number of them,
// `Delegate` for one.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace mv {

template <class... Args>
class Signal {
 public:
  void Add(const Referable& owner, std::function<void(Args...)> callback) {
    std::erase_if(listeners_, [](const Listener& l) { return !l.owner.IsAlive(); });
    listeners_.push_back({owner.GetHandle(), std::move(callback)});
  }
  void Remove(const Referable& owner) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.owner == owner.GetHandle(); });
  }
  void Clear() { listeners_.clear(); }

  /// Calls those that were listening when it began, in the order they were added.
  void Emit(const Args&... args) const {
    for (const Listener& listener : std::vector(listeners_)) {
      if (listener.owner.IsAlive()) Guarded("A listener", [&] { listener.callback(args...); });
    }
  }

 private:
  struct Listener {
    Handle owner;
    std::function<void(Args...)> callback;
  };
  std::vector<Listener> listeners_;
};

/// One listener, bound to an owner and skipped once that is gone. Setting it again replaces it.
///
///   rules.illegalSwapDelegate.Set(*this, [this](int tile, Vec2 way) { Nudge(tile, way); });
///   illegalSwapDelegate(tile, way);  // does nothing if no one listens
template <class... Args>
class Delegate {
 public:
  void Set(const Referable& owner, std::function<void(Args...)> callback) {
    owner_ = owner.GetHandle();
    callback_ = std::move(callback);
  }
  void Clear() { *this = {}; }

  /// Someone listens, and is still there.
  explicit operator bool() const { return callback_ && owner_.IsAlive(); }

  void operator()(Args... args) const {
    if (*this) callback_(std::forward<Args>(args)...);
  }

 private:
  Handle owner_;
  std::function<void(Args...)> callback_;
};

}  // namespace mv
