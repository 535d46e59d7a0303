// What turns a dry mix into a finished file: its room, its ends and its level.
#pragma once

#include <cstddef>
#include <string>

#include "bake/sounds/dsp.h"

namespace mv::bake {

/// Repeats that bounce between left and right, each `amount` as loud as the one before.
void AddEcho(Stereo& mix, float amount, float delaySeconds);
void AddReverb(Stereo& mix, float amount, float roomSeconds);

/// Takes out what no speaker can play and would only use up headroom.
void RemoveRumble(Stereo& mix);

/// Lays what rings on past `frames` over the beginning, where a loop would have it.
void WrapTail(Stereo& mix, std::size_t frames);
/// Fades out where the tail can no longer be heard.
void TrimTail(Stereo& mix);

/// Brings the loudest stretch of `windowSeconds` to `decibels` below full scale, counting little of
/// the deep bass, as the ear does. Stray peaks are rounded off. False if that would be heard.
[[nodiscard]] bool SetLoudness(Stereo& mix, float decibels, float windowSeconds);

/// 16-bit stereo.
std::string EncodeWav(const Stereo& mix);

}  // namespace mv::bake
