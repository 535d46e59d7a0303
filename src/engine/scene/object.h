// The base of whatever owns callbacks: nodes, components, and the plain classes that work for
// them. What an object starts ends with it, so its callbacks may capture `this`. Anything else
// they capture must be a value or a `Ref`.
#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"
#include "engine/tween/tween.h"

namespace mv {

class Object : public Referable {
 public:
  /// A delayed call, on the game clock. A zero delay means the next tick. Looped, it calls back at
  /// the end of every pass; its own completion callbacks come after its call.
  TweenHandle After(float seconds, Callback callback) const;

  /// Calls back at the start of the next tick, whatever the time scale and whatever tweens are
  /// killed. This is how loads and replies finish.
  void Later(Callback callback) const;

  NodeTweener Tween(Node& node) const { return {GetHandle(), node}; }

  template <class Target>
  requires std::same_as<decltype(Target::color), Drawn<Color>> ColorTweener Tween(Target& target)
  const { return {GetHandle(), target.GetHandle(), target.color}; }

  /// Tweens a field: `Tween(*bar, &Image::fillAmount, 1, 0.4f)`.
  template <class Target, class Class, class Value>
  TweenHandle Tween(Target& target, Value Class::*field, std::type_identity_t<Value> to,
                    float seconds) const {
    Value* value = &(target.*field);
    return MakeTween<Value>(
        GetHandle(), target.GetHandle(), [value] { return *value; },
        [value](Value v) { *value = v; }, to, seconds);
  }
  /// The same for a field that drawing reads.
  template <class Target, class Class, class Value>
  TweenHandle Tween(Target& target, Drawn<Value> Class::*field, std::type_identity_t<Value> to,
                    float seconds) const {
    Drawn<Value>* value = &(target.*field);
    return MakeTween<Value>(
        GetHandle(), target.GetHandle(), [value] { return value->Get(); },
        [value](Value v) { *value = v; }, to, seconds);
  }

  /// Tweens a bare number, handing each value to `apply`.
  TweenHandle TweenValue(float from, float to, float seconds,
                         std::function<void(float)> apply) const;

  TweenSequence Sequence() const;

  /// Runs `routine` up to its first wait, and from there on in later ticks.
  void Run(Routine routine) const;
  void StopRoutines() const;
};

/// The owner for a callback that must outlive whoever starts it: `Detached().After(...)`. Such a
/// callback never captures `this`.
const Object& Detached();

}  // namespace mv
