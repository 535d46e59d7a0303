/*
 * Each step changes a whole stereo mix in place, and the last turns it into the bytes of a WAV
 * file. Echo and reverb lengthen the mix to hold what rings on, which can then be wrapped round
 * for a loop or trimmed with a fade. Setting the loudness measures the mix as it stands, so
 * anything that changes its level afterwards undoes the result. It also bends peaks under full
 * scale, which the encoder needs since it does not clamp.
 */
#include "bake/sounds/mastering.h"

#include <array>
#include <cstdint>

namespace mv::bake {
namespace {

/// Eight delay lines that feed each other. Their lengths are primes, so no echoes pile up.
class Room {
 public:
  explicit Room(float seconds) {
    constexpr std::array<std::size_t, 8> kLengths{1123, 1381, 1607, 1873, 2131, 2423, 2729, 3089};
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      lines_[i].samples.resize(kLengths[i]);
      // Each line loses in one pass what its length calls for, so that all fade by 60 dB in the
      // same time. For one second, the shortest line keeps about 0.84 and the longest about 0.62.
      lines_[i].feedback = Decay(static_cast<float>(kLengths[i]) / kSampleRate, seconds);
    }
    constexpr std::array<std::size_t, 3> kSmears{149, 379, 587};
    for (std::size_t i = 0; i < diffusers_.size(); ++i) diffusers_[i].samples.resize(kSmears[i]);
  }

  /// Left and right.
  std::array<float, 2> Step(float input) {
    constexpr float kBrightness = 0.55f;
    input = Diffuse(lowCut_.Step(input).high);
    float sum = 0;
    for (Delay& line : lines_) {
      // Moves only part of the way to the new value, a simple low-pass, so high tones die sooner
      // than low ones.
      line.damped += kBrightness * (line.Oldest() * line.feedback - line.damped);
      sum += line.damped;
    }
    std::array<float, 2> output{};
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      // Even lines go left and odd ones right. Every second pair is inverted, so the two sides
      // differ. The oldest sample must be read before Push overwrites it.
      output[i % 2] += (i % 4 < 2 ? 0.35f : -0.35f) * lines_[i].Oldest();
      // Taking a quarter of the sum from each of eight reordered values keeps their total energy,
      // so only feedback and damping make the room fade. The sum must therefore be complete before
      // this loop.
      lines_[i].Push(input + lines_[(i + 3) % lines_.size()].damped - sum / 4);
    }
    return output;
  }

 private:
  struct Delay {
    // This is also the slot that Push fills next, so the delay equals the buffer's length.
    float Oldest() const { return samples[position]; }
    void Push(float sample) {
      samples[position] = std::abs(sample) < 1e-15f ? 0 : sample;  // denormals are very slow
      if (++position == samples.size()) position = 0;
    }

    Samples samples;
    std::size_t position = 0;
    float feedback = 0;
    float damped = 0;
  };

  // A chain of all-pass filters: it smears a click over time but leaves the balance of frequencies
  // alone.
  float Diffuse(float sample) {
    for (Delay& diffuser : diffusers_) {
      const float fed = sample + 0.6f * diffuser.Oldest();
      sample = diffuser.Oldest() - 0.6f * fed;
      diffuser.Push(fed);
    }
    return sample;
  }

  Filter lowCut_{220};
  std::array<Delay, 3> diffusers_;
  std::array<Delay, 8> lines_;
};

float PeakAt(const Stereo& mix, std::size_t frame) {
  return std::max(std::abs(mix.left[frame]), std::abs(mix.right[frame]));
}

float Peak(const Stereo& mix) {
  float peak = 0;
  for (std::size_t i = 0; i < mix.Frames(); ++i) peak = std::max(peak, PeakAt(mix, i));
  return peak;
}

float LoudestRms(const Stereo& mix, std::size_t window) {
  constexpr float kEarLowCut = 100;
  Filter left(kEarLowCut);
  Filter right(kEarLowCut);
  Samples powers(mix.Frames());
  // Kept in double, since a running sum that adds and subtracts for many frames would drift in
  // float.
  double sum = 0;
  double loudest = 0;
  for (std::size_t i = 0; i < mix.Frames(); ++i) {
    const float l = left.Step(mix.left[i]).high;
    const float r = right.Step(mix.right[i]).high;
    powers[i] = (l * l + r * r) / 2;
    // Once the window is full, the frame that leaves it is taken off again. A sound shorter than
    // the window is still divided by the whole window and so counts as quieter.
    sum += powers[i] - (i >= window ? powers[i - window] : 0);
    loudest = std::max(loudest, sum);
  }
  return static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
}

void AppendLittleEndian(std::string& bytes, std::size_t value, int size) {
  // The lowest byte comes first: 44100 in four bytes is 44 AC 00 00 in hex.
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

void AddEcho(Stereo& mix, float amount, float delaySeconds) {
  constexpr int kRepeats = 5;
  if (amount <= 0) return;
  // Made from the dry mix before any repeat is added, so repeats do not echo each other.
  Samples echo(mix.Frames());
  Filter darken(3500);
  for (std::size_t i = 0; i < echo.size(); ++i) {
    echo[i] = darken.Step(mix.left[i] + mix.right[i]).low * 0.7f;
  }
  for (int repeat = 1; repeat <= kRepeats; ++repeat) {
    // With an amount of 0.5 the gains are 0.5, 0.25, 0.125 and so on, the first to the right.
    mix.Add(echo, ToFrames(delaySeconds * repeat), std::pow(amount, static_cast<float>(repeat)),
            repeat % 2 == 0 ? -0.6f : 0.6f);
  }
}

void AddReverb(Stereo& mix, float amount, float roomSeconds) {
  if (amount <= 0) return;
  // The added silence gives the room time to ring out after the mix has ended.
  mix.Resize(mix.Frames() + ToFrames(roomSeconds));
  Room room(roomSeconds);
  for (std::size_t i = 0; i < mix.Frames(); ++i) {
    const auto [left, right] = room.Step((mix.left[i] + mix.right[i]) / 2);
    mix.left[i] += amount * left;
    mix.right[i] += amount * right;
  }
}

void RemoveRumble(Stereo& mix) {
  for (Samples* side : {&mix.left, &mix.right}) {
    // A filter remembers past samples, so each side needs a fresh one.
    Filter lowCut(35);
    for (float& sample : *side) sample = lowCut.Step(sample).high;
  }
}

// `frames` must be above 0. In a loop of 100 frames, frame 230 is added to frame 30, so even a
// tail longer than the loop is kept. A shorter mix is filled up with silence.
void WrapTail(Stereo& mix, std::size_t frames) {
  for (Samples* side : {&mix.left, &mix.right}) {
    for (std::size_t i = frames; i < side->size(); ++i) (*side)[i % frames] += (*side)[i];
  }
  mix.Resize(frames);
}

void TrimTail(Stereo& mix) {
  constexpr float kInaudible = 0.003f;
  const float floor = kInaudible * Peak(mix);
  std::size_t end = mix.Frames();
  while (end > 0 && PeakAt(mix, end - 1) < floor) --end;
  const std::size_t fade = ToFrames(0.04f);
  // The fade lies after the last audible frame, over what quiet tail is left there or over added
  // silence.
  mix.Resize(end + fade);
  for (Samples* side : {&mix.left, &mix.right}) {
    for (std::size_t i = 0; i < fade; ++i) (*side)[end + i] *= 1 - SoftRamp((i + 1.0f) / fade);
  }
}

bool SetLoudness(Stereo& mix, float decibels, float windowSeconds) {
  constexpr float kKnee = 0.7f;
  constexpr float kRoomAboveKnee = 0.19f;
  constexpr float kHighestPeak = 1.25f;
  // `decibels` is negative for a level below full scale: -20 aims at an RMS of 0.1.
  const float gain = std::pow(10.0f, decibels / 20) / LoudestRms(mix, ToFrames(windowSeconds));
  // Zero times infinity is NaN, which fails every such comparison, hence the negated test. The mix
  // is still untouched here.
  if (!(Peak(mix) * gain <= kHighestPeak)) return false;  // silence too: its gain is infinite
  for (Samples* side : {&mix.left, &mix.right}) {
    for (float& sample : *side) {
      sample *= gain;
      if (const float over = std::abs(sample) - kKnee; over > 0) {
        // The curve leaves the knee at the same slope and never passes 0.89: a peak of 1.25 ends
        // just below that.
        sample = std::copysign(kKnee + kRoomAboveKnee * std::tanh(over / kRoomAboveKnee), sample);
      }
    }
  }
  return true;
}

std::string EncodeWav(const Stereo& mix) {
  constexpr std::size_t kFrameBytes = 4;
  const std::size_t dataBytes = mix.Frames() * kFrameBytes;
  std::string bytes = "RIFF";
  // Counts all that follows this field: 36 more bytes of header and the samples.
  AppendLittleEndian(bytes, 36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, 16, 4);  // the size of the fields below
  AppendLittleEndian(bytes, 1, 2);   // uncompressed
  AppendLittleEndian(bytes, 2, 2);   // channels
  AppendLittleEndian(bytes, kSampleRate, 4);
  AppendLittleEndian(bytes, kSampleRate * kFrameBytes, 4);
  AppendLittleEndian(bytes, kFrameBytes, 2);
  AppendLittleEndian(bytes, 16, 2);  // bits to a sample
  bytes += "data";
  AppendLittleEndian(bytes, dataBytes, 4);
  for (std::size_t i = 0; i < mix.Frames(); ++i) {
    for (const float sample : {mix.left[i], mix.right[i]}) {
      // The cast keeps the two's complement bits, so -1 is written as 0x8001. Samples must lie
      // within -1 to 1.
      AppendLittleEndian(bytes, static_cast<std::uint16_t>(std::lround(sample * 32767)), 2);
    }
  }
  return bytes;
}

}  // namespace mv::bake
