/*
 * Ties tweens, delayed calls and routines to this object's handle and passes them on to the
 * engine, which runs them later.
 */
#include "engine/scene/object.h"

#include "engine/engine.h"

namespace mv {

TweenHandle Object::After(float seconds, Callback callback) const {
  return MakeDelayedCall(GetHandle(), seconds, std::move(callback));
}

void Object::Later(Callback callback) const {
  // Captures the handle, not `this`: the object may be gone when the callback's turn comes, and
  // the callback is then skipped.
  TheEngine().mainThread.Post([owner = GetHandle(), callback = std::move(callback)] {
    if (owner.IsAlive()) callback();
  });
}

TweenHandle Object::TweenValue(float from, float to, float seconds,
                               std::function<void(float)> apply) const {
  // This object is both owner and target.
  return MakeTween<float>(
      GetHandle(), GetHandle(), [from] { return from; }, std::move(apply), to, seconds);
}

TweenSequence Object::Sequence() const { return MakeSequence(GetHandle()); }

void Object::Run(Routine routine) const {
  TheEngine().routines.Start(GetHandle(), std::move(routine));
}

void Object::StopRoutines() const { TheEngine().routines.StopAllOf(GetHandle()); }

const Object& Detached() { return TheEngine().world.Persistent(); }

}  // namespace mv
