// The synthesiser: one wave with its envelope, pitch curve and filters.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "bake/sounds/dsp.h"

namespace mv::bake {

enum class Wave {
  Sine,
  Saw,
  Pluck,    ///< a plucked string
  Noise,    ///< a band of noise round the pitch
  Crackle,  ///< sparks ringing round the pitch, `rate` of them a second
};

std::optional<Wave> WaveNamed(std::string_view name);

/// Times are in seconds. A setting of 0 switches its feature off.
struct Tone {
  Wave wave = Wave::Sine;
  float hertz = 440;
  float attack = 0;
  float decay = 0;    ///< dies away in this time once the attack is over
  float hold = 0;     ///< from its start until it is let go
  float release = 0;  ///< dies away in this time once it is let go
  float from = 1;     ///< the pitch slides between these two multiples of `hertz`
  float to = 1;
  float glide = 0;  ///< how long the slide takes; the whole tone if 0
  float fm = 0;     ///< depth of a sine's modulation, which makes bells and mallets
  float fmRatio = 1;
  float fmDecay = 0;
  float vibrato = 0;  ///< semitones
  float tremolo = 0;  ///< 0 to 1
  float rate = 0;     ///< of vibrato, tremolo and sparks, per second
  float q = 1;        ///< how narrow a band of noise is
  float lowpass = 0;  ///< hertz
  std::uint32_t seed = 1;
};

/// Starts and ends on silence. The tone needs a decay or a release.
Samples Render(const Tone& tone);

}  // namespace mv::bake
