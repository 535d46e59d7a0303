/*
 * Reads a number's course over time from words of text and works out its value at a given moment.
 * Read turns each word into a wave or a key, whose time is in seconds or a share of the length.
 * Fit settles the shares once the length is known, and At then interpolates between the keys and
 * adds the waves.
 */
#include "engine/anim/timeline.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/content/json.h"

namespace mv {
namespace {

constexpr std::string_view kWavePrefix = "wave(";

std::string ReadText(JsonFields& json) {
  // A bare number is turned into text, so 5 takes the same path as "5" and becomes a key at time
  // 0.
  if (json.Peek() == JsonFields::Kind::Number) {
    float number = 0;
    json.Scalar(number);
    return fmt::format("{}", number);
  }
  std::string text;
  json.Scalar(text);
  return text;
}

Timeline::Wave ParseWave(std::string_view word) {
  // For a bare "wave(" the count wraps round, substr stops at the end of the word, and the check
  // for the closing bracket then throws.
  const auto numbers =
      Pieces(word.substr(kWavePrefix.size(), word.size() - kWavePrefix.size() - 1), ',');
  if (!word.ends_with(')') || numbers.empty() || numbers.size() > 3) {
    throw std::invalid_argument("expected wave(amplitude,cycles,phase), without spaces");
  }
  Timeline::Wave wave{ParseNumber(numbers[0])};
  if (numbers.size() > 1) wave.cycles = ParseNumber(numbers[1]);
  if (numbers.size() > 2) wave.phase = ParseNumber(numbers[2]);
  return wave;
}

Timeline::Key ParseKey(std::string_view word, std::optional<Ease> defaultEase,
                       const Timeline::ValueParser& parse) {
  std::vector<std::string_view> pieces = Pieces(word, ':');
  if (pieces.size() == 1) pieces.insert(pieces.begin(), "0");
  if (pieces.size() != 2 && pieces.size() != 3) throw std::invalid_argument("expected time:value");

  Timeline::Key key{.isShare = pieces[0].ends_with('%'), .ease = defaultEase};
  key.time = key.isShare ? ParseNumber(pieces[0].substr(0, pieces[0].size() - 1)) / 100
                         : ParseNumber(pieces[0]);
  if (pieces[1] != "-") key.value = parse(pieces[1]);
  if (pieces.size() == 3) {
    key.ease = pieces[2] == "Step" ? std::nullopt : std::optional(EaseNamed(pieces[2]));
  }
  return key;
}

void Append(Timeline& timeline, const Timeline::Key& key) {
  // KeyedValue starts from the first key, so that one must stand at time 0. For "0.2:-12" a key
  // without a value is put before it, and the number moves from rest to -12.
  if (timeline.keys.empty() && key.time > 0) timeline.keys.emplace_back();
  const Timeline::Key& before = timeline.keys.empty() ? key : timeline.keys.back();
  // Seconds and shares cannot be compared before the length is known, so mixed neighbours pass.
  // Equal times pass too.
  if (key.time < 0 || (key.isShare == before.isShare && key.time < before.time)) {
    throw std::invalid_argument("the times must rise");
  }
  timeline.keys.push_back(key);
}

float KeyedValue(const std::vector<Timeline::Key>& keys, float time, float rest) {
  if (keys.empty()) return rest;
  std::size_t next = 1;
  while (next < keys.size() && keys[next].time <= time) ++next;

  const Timeline::Key& from = keys[next - 1];
  if (next == keys.size() || !keys[next].ease) return from.value.value_or(rest);
  const Timeline::Key& to = keys[next];
  // The loop above stopped at a key later than the time asked for, so the divisor is above 0 for
  // times from 0 on.
  const float progress = Clamp01((time - from.time) / (to.time - from.time));
  return Lerp(from.value.value_or(rest), to.value.value_or(rest), Evaluate(*to.ease, progress));
}

}  // namespace

Timeline Timeline::Read(JsonFields& json, std::optional<Ease> defaultEase,
                        const ValueParser& parse) {
  const std::string text = ReadText(json);
  Timeline timeline;
  for (const std::string_view word : Pieces(text, ' ')) {
    try {
      if (word.starts_with(kWavePrefix)) {
        timeline.waves.push_back(ParseWave(word));
      } else {
        Append(timeline, ParseKey(word, defaultEase, parse));
      }
    } catch (const std::exception& error) {
      json.Fail(fmt::format("\"{}\": {}", word, error.what()));
    }
  }
  return timeline;
}

float Timeline::End() const {
  float end = 0;
  for (const Key& key : keys) {
    if (!key.isShare) end = std::max(end, key.time);
  }
  return end;
}

void Timeline::SpeedUp(float speed) {
  for (Key& key : keys) {
    if (!key.isShare) key.time /= speed;
  }
}

void Timeline::Fit(float length) {
  for (Key& key : keys) {
    // With a length of 2, 50% becomes 1 second. Clearing the flag keeps a second call from scaling
    // it again.
    if (key.isShare) key.time *= length;
    key.isShare = false;
  }
}

float Timeline::At(float time, float length, float rest) const {
  float value = KeyedValue(keys, time, rest);
  const float share = length > 0 ? time / length : 0;
  for (const Wave& wave : waves) {
    // Phase counts in turns: wave(2,3) adds 2 a twelfth of the way through, and a phase of 0.25
    // would start it at -2.
    value += wave.amplitude * std::sin(2 * kPi * (wave.cycles * share - wave.phase));
  }
  return value;
}

float ParseNumber(std::string_view text) {
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops at the first character that does not fit and accepts "inf" and "nan", so
  // "5px" and "inf" need checks of their own.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
    throw std::invalid_argument("expected a number");
  }
  return number;
}

Color ParseColor(std::string_view text) { return FromJson<Color>(fmt::format("\"{}\"", text)); }

std::vector<std::string_view> Pieces(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const std::size_t length = std::min(text.find(separator), text.size());
    if (length > 0) pieces.push_back(text.substr(0, length));
    // The last piece has no separator after it, so the step past it must stop at the end of the
    // text.
    text.remove_prefix(std::min(length + 1, text.size()));
  }
  return pieces;
}

}  // namespace mv
