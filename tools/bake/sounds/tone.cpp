/*
 * Renders a tone as an oscillator's wave, through a lowpass if one is set, times an envelope.
 * Render goes block by block: it works out level and pitch for the end of the block, then takes
 * the samples one at a time, with the pitch held and the level drawn as a straight line. The
 * oscillator carries its phases, random numbers, filter and string from block to block, so it
 * serves a single tone. MoveTo has to come before the first Next, since the step is 0 until then.
 */
#include "bake/sounds/tone.h"

#include <array>
#include <numeric>
#include <random>
#include <utility>

namespace mv::bake {
namespace {

/// Envelopes and pitch move slowly, so they are worked out only this many frames apart.
constexpr std::size_t kControlFrames = 16;
// The end of a tone is faded over this time whatever its decay or release has reached, or it could
// stop with a click.
constexpr float kClosingSeconds = 0.005f;
constexpr float kVibratoOnsetSeconds = 0.35f;

constexpr std::array<std::pair<std::string_view, Wave>, 5> kWaveNames{{
    {"sine", Wave::Sine},
    {"saw", Wave::Saw},
    {"pluck", Wave::Pluck},
    {"noise", Wave::Noise},
    {"crackle", Wave::Crackle},
}};

// With both a decay and a release, whichever ends first ends the tone: attack 0.01, decay 0.5,
// hold 1 and release 0.2 give min(0.51, 1.2) = 0.51. A hold shorter than the attack counts as the
// attack.
float Duration(const Tone& tone) {
  const float rung = tone.attack + tone.decay;
  const float released = std::max(tone.hold, tone.attack) + tone.release;
  if (tone.release <= 0) return rung;
  return tone.decay <= 0 ? released : std::min(rung, released);
}

float LevelAt(const Tone& tone, float time) {
  // `time` must be above 0, as it is at the end of a block: with no attack, time 0 would make this
  // 0 / 0.
  float level = SoftRamp(time / tone.attack) * SoftRamp((Duration(tone) - time) / kClosingSeconds);
  if (tone.decay > 0) level *= Decay(std::max(time - tone.attack, 0.0f), tone.decay);
  if (tone.release > 0) {
    level *= Decay(std::max(time - std::max(tone.hold, tone.attack), 0.0f), tone.release);
  }
  // Tremolo only takes away: at 0.4 the level swings between 1 and 0.6, starting from 1.
  return level * (1 - tone.tremolo * (0.5f - 0.5f * std::cos(2 * kPi * tone.rate * time)));
}

float PitchAt(const Tone& tone, float time) {
  const float progress = std::min(time / (tone.glide > 0 ? tone.glide : Duration(tone)), 1.0f);
  // The slide is even in pitch rather than in hertz, and slows towards its end: halfway through
  // the time it has gone 0.75 of the way, so from 1 to 2 it stands at about 1.68. Both ends must
  // be above 0.
  const float slide = tone.from * std::pow(tone.to / tone.from, progress * (2 - progress));
  const float wobble =
      tone.vibrato * SoftRamp(time / kVibratoOnsetSeconds) * std::sin(2 * kPi * tone.rate * time);
  return tone.hertz * slide * std::exp2(wobble / 12);
}

/// The raw wave, sample by sample.
class Oscillator {
 public:
  explicit Oscillator(const Tone& tone)
      : tone_(tone), random_(tone.seed), band_(tone.hertz, tone.q) {
    // The string is cut to `hertz` once, here, so slides and vibrato do not reach a pluck.
    if (tone.wave == Wave::Pluck) PluckString();
  }

  void MoveTo(float time) {
    const float hertz = PitchAt(tone_, time);
    step_ = hertz / kSampleRate;
    fmDepth_ = tone_.fmDecay > 0 ? tone_.fm * Decay(time, tone_.fmDecay) : tone_.fm;
    if (tone_.wave == Wave::Noise || tone_.wave == Wave::Crackle) band_.Tune(hertz);
  }

  float Next() {
    phase_ += step_;
    phase_ -= std::floor(phase_);
    switch (tone_.wave) {
      case Wave::Sine:
        return Sine();
      case Wave::Saw:
        return Saw();
      case Wave::Pluck:
        return String();
      // Both are scaled so that a low or narrow band is about as loud as a high, wide one.
      case Wave::Noise:
        return band_.Step(Random()).band * std::sqrt(0.25f * tone_.q / step_);
      case Wave::Crackle:
        return band_.Step(Spark()).band * 0.25f * tone_.q / step_;
    }
    return 0;
  }

 private:
  /// From -1 to 1. The standard's distributions differ between libraries; its engines do not.
  float Random() { return static_cast<float>(random_()) / 2147483648.0f - 1; }

  // The size of Random() is spread evenly from 0 to 1, so it falls below this share about `rate`
  // times a second. A second draw then gives the spark its height and sign.
  float Spark() { return std::abs(Random()) < tone_.rate / kSampleRate ? Random() : 0; }

  float Sine() {
    if (tone_.fm == 0) return std::sin(2 * kPi * phase_);
    // The modulator has a phase of its own, because phase_ * fmRatio would jump whenever phase_
    // wraps, unless the ratio were whole.
    fmPhase_ += step_ * tone_.fmRatio;
    fmPhase_ -= std::floor(fmPhase_);
    return std::sin(2 * kPi * phase_ + fmDepth_ * std::sin(2 * kPi * fmPhase_));
  }

  /// Its jump is rounded off over two samples, or it would alias.
  float Saw() const {
    // Each correction reaches one step from the jump, where it pulls the wave to 0 from both
    // sides. With a step of 0.1 and a phase of 0.05, -0.9 becomes -0.65.
    const float after = std::max(1 - phase_ / step_, 0.0f);
    const float before = std::max(1 - (1 - phase_) / step_, 0.0f);
    return 2 * phase_ - 1 + after * after - before * before;
  }

  /// The string is a delay line one period long, pulled aside near one end.
  void PluckString() {
    constexpr float kPluckPoint = 0.22f;
    // The averaging in String delays by half a sample, which is taken off here. The minimum of 3
    // leaves a string of at least two samples.
    const float period = std::max(kSampleRate / tone_.hertz - 0.5f, 3.0f);
    // Whole samples go to the string and the rest to the all-pass filter: a period of 100.6 gives
    // 100 and 0.6, so tuning_ is 0.25. Taking off 0.1 keeps the rest above about 0.1, since near 0
    // tuning_ would near 1 and the filter would barely settle.
    string_.resize(static_cast<std::size_t>(period - 0.1f));
    const float fraction = period - static_cast<float>(string_.size());
    tuning_ = (1 - fraction) / (1 + fraction);
    for (std::size_t i = 0; i < string_.size(); ++i) {
      const float x = static_cast<float>(i) / static_cast<float>(string_.size());
      string_[i] = 2 * std::min(x / kPluckPoint, (1 - x) / (1 - kPluckPoint)) + 0.3f * Random();
    }
    // The loop in String passes a constant on undiminished, so an offset left in the string would
    // never die away.
    const float mean = std::accumulate(string_.begin(), string_.end(), 0.0f) / string_.size();
    for (float& sample : string_) sample -= mean;
  }

  float String() {
    const float sample = string_[position_];
    // Averaging neighbours wears down high overtones faster than low ones. The all-pass step then
    // adds the missing fraction of a sample, and the result goes back into the slot just read, to
    // be heard one period later.
    const float damped = 0.5f * (sample + std::exchange(lastSample_, sample));
    lastTuned_ = tuning_ * (damped - lastTuned_) + std::exchange(lastDamped_, damped);
    string_[position_] = lastTuned_;
    position_ = (position_ + 1) % string_.size();
    return sample;
  }

  const Tone& tone_;
  std::mt19937 random_;
  Filter band_;
  float step_ = 0;
  float phase_ = 0;
  float fmPhase_ = 0;
  float fmDepth_ = 0;

  Samples string_;
  std::size_t position_ = 0;
  float tuning_ = 0;
  float lastSample_ = 0;
  float lastDamped_ = 0;
  float lastTuned_ = 0;
};

}  // namespace

std::optional<Wave> WaveNamed(std::string_view name) {
  for (const auto& [waveName, wave] : kWaveNames) {
    if (waveName == name) return wave;
  }
  return std::nullopt;
}

Samples Render(const Tone& tone) {
  // Rounds up to whole blocks, with at least one, so that the last block ends at or after the tone
  // does: 100 frames become 112.
  Samples samples((ToFrames(Duration(tone)) / kControlFrames + 1) * kControlFrames);
  Oscillator oscillator(tone);
  Filter lowpass(tone.lowpass);
  // Starting from 0 makes even a tone without attack rise over its first block.
  float level = 0;
  for (std::size_t start = 0; start < samples.size(); start += kControlFrames) {
    const float time = static_cast<float>(start + kControlFrames) / kSampleRate;
    const float nextLevel = LevelAt(tone, time);
    oscillator.MoveTo(time);
    for (std::size_t i = 0; i < kControlFrames; ++i) {
      float sample = oscillator.Next();
      if (tone.lowpass > 0) sample = lowpass.Step(sample).low;
      samples[start + i] = sample * (level + (nextLevel - level) * i / kControlFrames);
    }
    level = nextLevel;
  }
  return samples;
}

}  // namespace mv::bake
