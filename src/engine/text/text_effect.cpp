/*
 * Works out each letter's pose from the game clock alone. Since no letter keeps any state, poses
 * may be asked for in any order and as often as needed. Starting the effect only notes a time; the
 * pose then follows from the time since, less the letter's lag, while the per-frame step merely
 * reports that the picture is changing.
 */
#include "engine/text/text_effect.h"

#include "engine/tween/ease.h"

namespace mv {
namespace {

constexpr float kDropHeight = 1.1f;
constexpr float kHopHeight = 0.22f;
constexpr float kTiltDegrees = 18;
constexpr float kPopOvershoot = 2.6f;

// Opaque from t = 1/8 on. PopOut runs the same curve backwards.
LetterPose Popping(float t) {
  return {.scale = Vec2(Evaluate(Ease::OutBack, t, kPopOvershoot)),
          .degrees = kTiltDegrees * (1 - Evaluate(Ease::OutQuad, t)),
          .alpha = Clamp01(t * 8)};
}

/// `t` runs from 0 to 1 over the letter's own motion.
LetterPose PoseAt(LetterMotion motion, float t) {
  switch (motion) {
    case LetterMotion::PopIn:
      return Popping(t);
    case LetterMotion::PopOut:
      return Popping(1 - t);
    case LetterMotion::DropIn:
      return {.offset = {0, kDropHeight * (1 - Evaluate(Ease::OutBounce, t))},
              .alpha = Clamp01(t * 6)};
    case LetterMotion::DropOut:
      return {.offset = {0, -kDropHeight * Evaluate(Ease::InBack, t)},
              .degrees = -kTiltDegrees * t * t,
              .alpha = Clamp01((1 - t) * 4)};
    case LetterMotion::Wave:
      // Rises from 0 to 1 at the middle and returns to 0, so a wave starts and ends at rest and
      // joins without a jump.
      const float lift = (1 - std::cos(2 * kPi * t)) / 2;
      return {.offset = {0, kHopHeight * lift}, .scale = {1, 1 + 0.1f * lift}};
  }
  return {};
}

}  // namespace

void TextEffect::Play(float delay) {
  // During a delay the elapsed time is negative, which `PoseOf` clamps to the first pose.
  start_ = Time().game + ToMoments(delay);
  playing_ = true;
  DrawRevision::Bump();
}

void TextEffect::Animate() {
  const bool staysInView = motion != LetterMotion::PopOut && motion != LetterMotion::DropOut;
  const bool moves = IsPlaying() || (playing_ && staysInView && waveEverySeconds > 0);
  // The exchange runs only once nothing moves, giving one last redraw for the final pose.
  if (moves || std::exchange(moved_, false)) DrawRevision::Bump();
  moved_ = moves;
}

bool TextEffect::IsPlaying() const {
  // `playing_` stays set after the end, which is how letters keep their last pose.
  return playing_ && Time().game - start_ < ToMoments(Length());
}

LetterPose TextEffect::PoseOf(int letter, int letterCount) const {
  if (!playing_) return {};
  // With five letters over 0.4 s, letter 2 starts 0.2 s late. The maximum keeps a single letter
  // from dividing by zero.
  const float lag = spreadSeconds * letter / std::max(1, letterCount - 1);
  const float seconds = ToSeconds(Time().game - start_) - lag;
  const bool staysInView = motion != LetterMotion::PopOut && motion != LetterMotion::DropOut;
  // Waits for the entrance to finish. Waving every 2 s with 0.4 s letters, 2.1 s gives t = 0.25,
  // and from 2.4 s the letter rests until 4 s.
  if (staysInView && waveEverySeconds > 0 && seconds > std::max(waveEverySeconds, letterSeconds)) {
    return PoseAt(LetterMotion::Wave,
                  Clamp01(std::fmod(seconds, waveEverySeconds) / letterSeconds));
  }
  return PoseAt(motion, seconds >= letterSeconds ? 1 : Clamp01(seconds / letterSeconds));
}

void TextEffect::OnEnable() {
  if (playOnEnable) Play();
}

}  // namespace mv
