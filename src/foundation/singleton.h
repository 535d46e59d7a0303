// The base of the managers: components that exist once per run and are reached from anywhere.
//
//   class LivesManager : public Singleton<LivesManager> { ... };
//   LivesManager::Instance().UseLife();
//
// The first use takes a copy that was placed in a scene, or else makes one that outlives all
// scenes. Each engine has managers of its own. Main thread only.
#pragma once

#include <typeinfo>

#include "engine/scene/node.h"

namespace mv {

/// The part of `Singleton` that is the same for every manager.
class SingletonBase : public Component {
 protected:
  /// The first component on an active node that `matches`, or null.
  static Component* FindPlaced(bool (*matches)(Component&));
  /// Throws `std::logic_error` where a manager of that type can no longer be made.
  static Node& MakeHome(const std::type_info& type, bool isShutDown);
  static bool IsQuitting();
  /// Alive for as long as the present engine.
  static Handle ThisRun();
};

template <class T>
class Singleton : public SingletonBase {
 public:
  /// Cheap enough for every tick. Throws once the manager has been shut down.
  static T& Instance() {
    T* live = instance_.Get();
    return live ? *live : FindOrCreate();
  }

  /// For goodbyes: null once the manager has been shut down, and makes none while quitting.
  static T* TryInstance() {
    if (T* live = instance_.Get()) return live;
    return IsQuitting() || shutDownIn_.IsAlive() ? nullptr : &FindOrCreate();
  }

  /// Shuts the manager down for the rest of the run. One that overrides this may be made anew.
  void OnDestroy() override {
    if (instance_.Get() == this) shutDownIn_ = ThisRun();
  }

 private:
  [[gnu::noinline]] static T& FindOrCreate() {
    const bool isShutDown = shutDownIn_.IsAlive();
    const auto isT = [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
    Component* placed = isShutDown ? nullptr : FindPlaced(isT);
    instance_ = placed ? static_cast<T&>(*placed) : MakeHome(typeid(T), isShutDown).Add<T>();
    return *instance_;
  }

  // Both read as empty once their engine is gone, so the next one starts fresh.
  static inline Ref<T> instance_;
  static inline Handle shutDownIn_;
};

}  // namespace mv
