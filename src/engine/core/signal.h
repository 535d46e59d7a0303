// A list of listeners, each bound to an owner and dropped when that is gone.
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

}  // namespace mv
