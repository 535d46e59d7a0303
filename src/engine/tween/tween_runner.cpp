/*
 * Each tick plays the game clock and then the real one from where they last stopped to the
 * present, one due step at a time in order of time. Before a step runs, the clock is set to its
 * moment, the tweens on that clock are posed and the triggers swept. Callbacks may create, kill or
 * release tweens in the middle of this, so the list is cleared of dead entries only when the
 * tick's walks are over.
 */
#include "engine/tween/tween_runner.h"

#include "engine/engine.h"
#include "engine/scene/trigger.h"

namespace mv {

TweenState& TweenRunner::Create(Handle owner, Handle target, float seconds,
                                std::unique_ptr<Track> track) {
  // New tweens go to the end, which keeps the list in order of creation. Each has its own
  // allocation, so the returned reference survives the list's growth.
  TweenState& tween = *tweens_.emplace_back(std::make_unique<TweenState>()).tween;
  tween.owner = owner;
  tween.target = target;
  tween.track = std::move(track);
  tween.givenSeconds = seconds;
  tween.duration = ToMoments(std::fmax(seconds, 0.0f));
  // During play this is the moment of the running step. If a callback at 105 creates a tween with
  // a delay of 3, it is due at 108, even when the tick reaches to 116.
  tween.origin = Time().game;
  tween.realOrigin = Time().real;
  tween.bornInTick = Time().tick;
  tween.bornInCallback = isPlaying_;
  return tween;
}

std::unique_ptr<TweenState> TweenRunner::Release(TweenState& tween) {
  // It leaves a gap until the end of the tick, since the list may be in the middle of a walk.
  const auto found = std::find_if(tweens_.rbegin(), tweens_.rend(),
                                  [&](auto& t) { return t.tween.get() == &tween; });
  if (found == tweens_.rend()) throw std::logic_error("the tween is part of a sequence already");
  return std::move(found->tween);
}

void TweenRunner::Tick() {
  isPlaying_ = true;
  Play(/*realTime=*/false, Time().game, gamePlayedUntil_);
  Play(/*realTime=*/true, Time().real, realPlayedUntil_);
  ForEach([](TweenState& tween) { tween.ReportUpdate(); });
  isPlaying_ = false;
  // Killed tweens and the gaps left by `Release` go together here.
  std::erase_if(tweens_, [](const Entry& entry) { return !entry.IsLive(); });
}

void TweenRunner::Play(bool realTime, Moment& clock, Moment& playedUntil) {
  // The clock is wound back and brought forward step by step, so a callback reads its own moment.
  const Moment end = std::exchange(clock, playedUntil);
  TriggerSweeper& triggers = *TheEngine().triggers;
  while (TweenState* tween = NextDue(realTime, end)) {
    if (tween->NextStep() > clock) {
      clock = tween->NextStep();
      PoseAll(realTime, clock);
      triggers.Sweep();
      continue;  // what the triggers set off may have killed the tween
    }
    tween->Step();
    triggers.Sweep();  // a shape that the step switched on is seen before it moves
  }
  clock = playedUntil = end;
  PoseAll(realTime, end);
}

TweenState* TweenRunner::NextDue(bool realTime, Moment until) {
  const std::int64_t tick = Time().tick;
  TweenState* next = nullptr;
  // One past the limit, so that a step due exactly at `until` passes the strict comparisons.
  Moment earliest = until + 1;
  for (Entry& entry : tweens_) {
    // The last known due moment spares asking tweens that cannot win. This relies on a tween's
    // next step not moving earlier than that.
    if (entry.notBefore >= earliest || !entry.tween) continue;
    const TweenState& tween = *entry.tween;
    const Moment due = entry.notBefore = tween.NextStep();
    // A callback that keeps making calls of no length would otherwise hold the loop at one moment
    // forever.
    const bool waitsForNextTick =
        tween.bornInTick == tick && (!tween.bornInCallback || tween.TotalLength() == 0);
    // The strict comparison lets the first created win a tie.
    if (due < earliest && tween.realTime == realTime && !waitsForNextTick) {
      earliest = due;
      next = entry.tween.get();
    }
  }
  return next;
}

void TweenRunner::PoseAll(bool realTime, Moment now) {
  ForEach([&](TweenState& tween) {
    if (tween.realTime == realTime) tween.Pose(now);
  });
}

void KillTweens(const TweenId& id) {
  // Tweens without an id hold an unset one too, and would all match.
  if (!id.IsSet()) return;
  TheEngine().tweens->ForEach([&](TweenState& tween) {
    if (tween.id == id) tween.Kill();
  });
}

void KillTweensOf(const Referable& target) {
  TheEngine().tweens->ForEach([&](TweenState& tween) {
    // Calls and sequences carry their owner as target, so the track is what tells them apart.
    if (tween.track && tween.target == target.GetHandle()) tween.Kill();
  });
}

void KillAllTweens() {
  TheEngine().tweens->ForEach([](TweenState& tween) { tween.Kill(); });
}

bool IsTweening(const TweenId& id) {
  bool found = false;
  TheEngine().tweens->ForEach([&](TweenState& tween) { found |= id.IsSet() && tween.id == id; });
  return found;
}

bool IsTweening(const Referable& target) {
  bool found = false;
  TheEngine().tweens->ForEach(
      [&](TweenState& tween) { found |= tween.track && tween.target == target.GetHandle(); });
  return found;
}

}  // namespace mv
