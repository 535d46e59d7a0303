// One number over time, as clips and effects write it: "0.2:-12 0.5:30:OutBack 100%:- wave(2,3)".
// docs/content.md explains the notation.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/tween/ease.h"

namespace mv {

class JsonFields;

struct Timeline {
  struct Key {
    float time = 0;
    /// `time` is a share of the whole length, until `Fit` turns it into seconds.
    bool isShare = false;
    /// Without one, the rest value.
    std::optional<float> value;
    /// How the value gets here. Without one, it jumps.
    std::optional<Ease> ease;
  };
  struct Wave {
    float amplitude = 0;
    /// In the whole length.
    float cycles = 1;
    float phase = 0;
  };
  using ValueParser = std::function<float(std::string_view)>;

  /// Reads the text or number that `json` stands at. Keys that name no ease get `defaultEase`.
  static Timeline Read(JsonFields& json, std::optional<Ease> defaultEase, const ValueParser& parse);

  /// The time of the last key that is given in seconds.
  float End() const;
  void SpeedUp(float speed);
  /// Settles the keys that are shares of `length`. `At` needs this to be done.
  void Fit(float length);
  float At(float time, float length, float rest) const;

  std::vector<Key> keys;
  std::vector<Wave> waves;
};

/// These throw if the text is anything else.
float ParseNumber(std::string_view text);
Color ParseColor(std::string_view text);

/// The pieces between separators, without empty ones.
std::vector<std::string_view> Pieces(std::string_view text, char separator);

}  // namespace mv
