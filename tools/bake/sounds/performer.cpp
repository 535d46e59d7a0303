/*
 * Plays recipes into stereo mixes. A line names either a wave, which is synthesised, or a voice,
 * whose own lines are played in turn and mixed to mono. For a sound, the lines are placed directly
 * in seconds. For music, each line pairs a voice with a phrase, which is first read into notes
 * timed in bars and then repeated over the piece. Finished voices are kept by recipe, pitch and
 * hold for as long as one performer lives.
 */
#include "bake/sounds/performer.h"

#include <fmt/format.h>

#include <random>
#include <span>
#include <tuple>

#include "bake/sounds/tone.h"

namespace mv::bake {
namespace {

// A line that plays a voice may use only these keys; a line that plays a wave may use the tone
// keys as well.
constexpr std::string_view kPlacingKeys = "at step gain fade pan spread ratio hold";
constexpr std::string_view kToneKeys =
    "attack decay release from to glide fm fmratio fmdecay vibrato tremolo rate q lowpass";
constexpr float kShortestAttack = 0.002f;
// Ends the recursion of a voice that names itself, directly or through others.
constexpr int kDeepestVoice = 8;

/// What a voice is asked to play.
struct Note {
  // The pitch of sounds and hits that name none.
  float hertz = 440;
  // In seconds.
  float hold = 0;
};

// The value is read after the check, so this relies on Fail not returning.
float PitchOf(const RecipeLine& line, std::string_view word) {
  const std::optional<float> hertz = ParsePitch(word);
  if (!hertz || *hertz <= 0) line.Fail(fmt::format("\"{}\" is no pitch", word));
  return *hertz;
}

// `word` is the position in the line of the name to look up; `kind` serves only the messages. The
// result refers into the book, whose recipes must stay where they are.
const Recipe& Find(const RecipeBook::Chapter& chapter, std::string_view kind,
                   const RecipeLine& line, std::size_t word) {
  if (word >= line.words.size()) line.Fail(fmt::format("a {} is missing", kind));
  const auto found = chapter.find(line.words[word]);
  if (found == chapter.end()) line.Fail(fmt::format("no {} \"{}\"", kind, line.words[word]));
  return found->second;
}

Tone ToneOf(const RecipeLine& line, Wave wave, Note note, std::uint32_t seed) {
  line.Allow(fmt::format("{} {}", kPlacingKeys, kToneKeys));
  const Tone tone{.wave = wave,
                  .hertz = note.hertz,
                  .attack = std::max(line.Get("attack", 0.004f), kShortestAttack),
                  .decay = line.Get("decay", 0),
                  .hold = note.hold,
                  .release = line.Get("release", 0),
                  .from = line.Get("from", 1),
                  .to = line.Get("to", 1),
                  .glide = line.Get("glide", 0),
                  .fm = line.Get("fm", 0),
                  .fmRatio = line.Get("fmratio", 1),
                  .fmDecay = line.Get("fmdecay", 0),
                  .vibrato = line.Get("vibrato", 0),
                  .tremolo = line.Get("tremolo", 0),
                  .rate = line.Get("rate", 5),
                  .q = line.Get("q", 1),
                  .lowpass = line.Get("lowpass", 0),
                  .seed = seed};
  if (tone.decay <= 0 && tone.release <= 0) line.Fail("a wave needs a decay or a release");
  // A written pitch is already known to be above 0, so it is a ratio that brings hertz down to 0
  // or below.
  if (std::min({tone.hertz, tone.from, tone.to, tone.q}) <= 0) {
    line.Fail("ratio, from, to and q must be above 0");
  }
  return tone;
}

class Performer {
 public:
  explicit Performer(const RecipeBook& book) : book_(book) {}

  /// Calls `put(samples, start, gain, pan)` for each note of the line. Where it has no pitch, or an
  /// "x" for one, it plays the note that its voice was given.
  template <class Put>
  void PlayLine(const RecipeLine& line, Note given, int depth, const Put& put) {
    // The first word is the wave or voice and the rest are pitches. A line with no pitches still
    // plays once.
    const std::size_t count = std::max<std::size_t>(line.words.size() - 1, 1);
    float gain = line.Get("gain", 1);
    // With a gain of 1 and a fade of 0.5, three notes get 1, 0.5 and 0.25.
    for (std::size_t i = 0; i < count; ++i, gain *= line.Get("fade", 1)) {
      const bool ownPitch = line.words.size() > 1 && line.words[i + 1] != "x";
      const float hertz = ownPitch ? PitchOf(line, line.words[i + 1]) : given.hertz;
      const Note note{hertz * line.Get("ratio", 1), line.Get("hold", given.hold)};
      // Notes start `step` seconds apart, counted from `at`, and `spread` sends them left and
      // right in turn. The samples may be a temporary, so `put` must use them before it returns.
      put(PlayNote(line, note, depth), ToFrames(line.Get("at", 0) + line.Get("step", 0) * i), gain,
          line.Get("pan", 0) + line.Get("spread", 0) * (i % 2 == 0 ? -1 : 1));
    }
  }

  /// Music repeats a few notes many times, so each is synthesised once.
  const Samples& PlayVoice(const Recipe& voice, Note note, int depth) {
    if (depth > kDeepestVoice) voice.heading.Fail("this voice is made of itself");
    // The recipe's address stands for the voice, and the floats must match exactly for a kept note
    // to be found.
    const std::tuple key(&voice, note.hertz, note.hold);
    if (const auto found = played_.find(key); found != played_.end()) return found->second;
    Samples mix;
    for (const RecipeLine& line : voice.lines) {
      // The pan is dropped, since a voice is mono; only the outermost lines place it between the
      // sides.
      PlayLine(line, note, depth + 1, [&](const Samples& part, std::size_t at, float gain, float) {
        MixInto(mix, part, at, gain);
      });
    }
    // Stored only once all its lines are played. A map does not move its entries, so references
    // given out earlier stay good while more are added.
    return played_[key] = std::move(mix);
  }

 private:
  Samples PlayNote(const RecipeLine& line, Note note, int depth) {
    // Wave names are tried first, so a voice of the same name would not be reached from here.
    if (const std::optional<Wave> wave = WaveNamed(line.words[0])) {
      // Seeds count up in the order of synthesis, so the same recipe gets the same ones on every
      // run.
      return Render(ToneOf(line, *wave, note, ++seed_));
    }
    const Recipe& voice = Find(book_.voices, "voice", line, 0);
    line.Allow(kPlacingKeys);
    return PlayVoice(voice, note, depth);
  }

  const RecipeBook& book_;
  std::map<std::tuple<const Recipe*, float, float>, Samples> played_;
  std::uint32_t seed_ = 0;
};

/// One note of a phrase, timed in bars.
struct ScoreNote {
  float hertz;
  float start;
  float length;
  float gain;
  int placeInChord;
};

struct Score {
  std::vector<ScoreNote> notes;
  int bars = 0;
};

/// The words of a bar share it evenly. `sounding` counts the last notes, which a "-" lengthens.
void ReadBar(const RecipeLine& line, std::span<const std::string> words, Score& score,
             std::size_t& sounding) {
  constexpr float kSoftGain = 0.5f;
  const float slot = 1.0f / static_cast<float>(words.size());
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i] == "-") {
      for (ScoreNote& note : std::span(score.notes).last(sounding)) note.length += slot;
      continue;
    }
    // Set to 0 before the rest is handled, so a "-" after a "." lengthens nothing.
    sounding = 0;
    if (words[i] == ".") continue;
    for (std::size_t begin = 0; begin < words[i].size();) {
      // Cuts a chord such as "C4+E4" into its names. At the last one find gives npos, and substr
      // then stops at the end of the word.
      const std::string name = words[i].substr(begin, words[i].find('+', begin) - begin);
      const bool isHit = name == "x" || name == "o";
      score.notes.push_back({.hertz = isHit ? Note().hertz : PitchOf(line, name),
                             .start = score.bars + slot * i,
                             .length = slot,
                             .gain = name == "o" ? kSoftGain : 1,
                             .placeInChord = static_cast<int>(sounding++)});
      begin += name.size() + 1;
    }
  }
  ++score.bars;
}

Score ReadPhrase(const Recipe& phrase) {
  Score score;
  std::size_t sounding = 0;
  for (const RecipeLine& line : phrase.lines) {
    for (auto begin = line.words.begin(); begin != line.words.end();) {
      const auto end = std::find(begin, line.words.end(), "|");
      // Empty stretches are skipped, so a bar line at either end of a line adds no bar. The end of
      // a line also ends its bar.
      if (begin != end) ReadBar(line, {begin, end}, score, sounding);
      begin = end == line.words.end() ? end : end + 1;
    }
  }
  return score;
}

float BarSeconds(const Recipe& music) {
  // Four beats at a tempo of 100 last 2.4 seconds.
  return music.heading.Get("beats", 4) * 60 / music.heading.Get("tempo", 100);
}

}  // namespace

Stereo PerformSound(const RecipeBook& book, const Recipe& sound) {
  Performer performer(book);
  Stereo mix;
  for (const RecipeLine& line : sound.lines) {
    // Passes the four values on to Stereo::Add as they come. A line without a pitch plays the
    // default note.
    performer.PlayLine(line, Note(), 0, [&](const auto&... placed) { mix.Add(placed...); });
  }
  return mix;
}

Stereo PerformMusic(const RecipeBook& book, const Recipe& music) {
  // No two notes of a player are quite alike.
  constexpr float kLooseSeconds = 0.008f;
  constexpr float kLooseGain = 0.2f;
  // Left at its default seed, so every run draws the same numbers and gives the same music.
  std::mt19937 random;
  const auto chance = [&] { return static_cast<float>(random()) / 4294967296.0f; };

  Performer performer(book);
  Stereo mix;
  const float bar = BarSeconds(music);
  for (const RecipeLine& line : music.lines) {
    line.Allow("bar times gain pan spread ratio step");
    const Recipe& voice = Find(book.voices, "voice", line, 0);
    const Score score = ReadPhrase(Find(book.phrases, "phrase", line, 1));
    // Recipes count bars from 1, the code from 0.
    const float begin = line.Get("bar", 1) - 1;
    // A phrase of 4 bars played twice from bar 3 runs from 2 to 10, so the music needs at least 10
    // bars.
    const float end = begin + line.Get("times", 1) * score.bars;
    if (end > music.heading.Get("bars", 0)) line.Fail("this runs past the music's last bar");
    // A phrase without bars makes begin and end equal, so the loop does not run at all.
    for (float first = begin; first < end; first += score.bars) {
      for (const ScoreNote& note : score.notes) {
        // `step` strums a chord by delaying each note by its place in it. Chance adds up to 8 ms
        // here and takes up to a fifth off the gain below.
        const float late = line.Get("step", 0) * note.placeInChord + kLooseSeconds * chance();
        const float gain = line.Get("gain", 1) * note.gain * (1 - kLooseGain * chance());
        const float side = line.Get("spread", 0) * (note.placeInChord % 2 == 0 ? -1 : 1);
        // Chance changes only the start and the gain, not this note, so repeated notes are still
        // found among the finished ones.
        const Note played{note.hertz * line.Get("ratio", 1), note.length * bar};
        mix.Add(performer.PlayVoice(voice, played, 0), ToFrames((first + note.start) * bar + late),
                gain, line.Get("pan", 0) + side);
      }
    }
  }
  return mix;
}

// Taken from the heading and not from the mix, whose last notes may ring on past the loop. Eight
// bars of 2.4 seconds are 846720 frames.
std::size_t LoopFrames(const Recipe& music) {
  return ToFrames(music.heading.Get("bars", 0) * BarSeconds(music));
}

}  // namespace mv::bake
