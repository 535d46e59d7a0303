/*
 * Turns a run's record into lines of text and back. WriteInputRecord puts the settings first, then
 * each act followed by its inputs. ReadInputRecord hands one line at a time to ReadLine, which
 * picks a field by the first word and fills the record as it goes, so an input joins whichever act
 * was read last. The writing and reading halves share one table of kind names but spell out the
 * order of words separately, so a change to one needs the same change in the other.
 */
#include "playtest/level/input_record.h"

#include <fmt/format.h>

#include <array>
#include <fstream>

#include "board/records/level_loader.h"
#include "engine/content/json.h"
#include "playtest/script.h"

namespace mv::playtest {
namespace {

using Kind = InputEvent::Kind;

// `isKey` picks what follows the name on the line: the key's text if true, two coordinates if
// false. Composing text has a form of its own, tested before this flag.
struct KindName {
  Kind kind;
  std::string_view name;
  bool isKey;
};
constexpr std::array kKindNames{
    KindName{Kind::PointerDown, "down", false},     KindName{Kind::PointerMove, "move", false},
    KindName{Kind::PointerUp, "up", false},         KindName{Kind::Wheel, "wheel", false},
    KindName{Kind::KeyDown, "key-down", true},      KindName{Kind::KeyUp, "key-up", true},
    KindName{Kind::KeyRepeat, "key-repeat", true},  KindName{Kind::TextInput, "typed", true},
    KindName{Kind::TextEditing, "composing", true},
};

// The result is dereferenced without a check, so every kind that can be recorded needs a row in
// the table.
const KindName& NameOf(Kind kind) { return *std::ranges::find(kKindNames, kind, &KindName::kind); }

const KindName& KindNamed(std::string_view name) {
  const auto found = std::ranges::find(kKindNames, name, &KindName::name);
  if (found == kKindNames.end()) throw std::invalid_argument(fmt::format("no input is {}", name));
  return *found;
}

// Floats are written at their shortest, which reads back as the very same number.
void WriteInput(std::ostream& out, const TimedInput& input) {
  const KindName& kind = NameOf(input.event.kind);
  out << fmt::format("  at {} {} ", input.tick, kind.name);
  // This has to come before the `isKey` test, which also holds for composing text and would drop
  // the number kept in `position.x`.
  if (input.event.kind == Kind::TextEditing) {
    out << fmt::format("{} {}\n", input.event.position.x, input.event.key);
  } else if (kind.isKey) {
    out << input.event.key << '\n';
  } else {
    out << fmt::format("{} {}\n", input.event.position.x, input.event.position.y);
  }
}

TimedInput ReadInput(Arguments& words) {
  TimedInput input{.tick = words.Next<std::int64_t>()};
  const KindName& kind = KindNamed(words.Next());
  input.event.kind = kind.kind;
  if (kind.kind == Kind::TextEditing) {
    input.event.position.x = words.Next<float>();
    // A composition can be empty, which leaves nothing on the line after its number.
    input.event.key = words.IsUsedUp() ? std::string() : words.Rest();
  } else if (kind.isKey) {
    input.event.key = words.Rest();
  } else {
    const float x = words.Next<float>();
    input.event.position = {x, words.Next<float>()};
  }
  return input;
}

}  // namespace

TimedInput ReadTimedInput(const std::string& words) {
  Arguments arguments(words);
  return ReadInput(arguments);
}

namespace {

// A record is read line by line, so a failure message with a line break would spill into a line
// that ReadLine rejects.
std::string OneLine(std::string text) {
  std::ranges::replace(text, '\n', ' ');
  return text;
}

void WriteAct(std::ostream& out, const PlayerAct& act) {
  out << fmt::format("{} {}", act.answersPopup ? "popup" : "turn", act.endTick);
  if (act.givesUp) out << " gives-up";
  // The failure goes last because ReadAct takes all the remaining words as its text; a "gives-up"
  // after it would become part of the message.
  if (!act.failure.empty()) out << " fails " << OneLine(act.failure);
  out << '\n';
  for (const TimedInput& input : act.inputs) WriteInput(out, input);
}

PlayerAct ReadAct(bool answersPopup, Arguments& words) {
  PlayerAct act{.answersPopup = answersPopup, .endTick = words.Next<std::int64_t>()};
  while (!words.IsUsedUp()) {
    const std::string word = words.Next();
    if (word == "gives-up") {
      act.givesUp = true;
    } else if (word == "fails") {
      act.failure = words.Rest();
    } else {
      throw std::invalid_argument("expected gives-up or fails, not " + word);
    }
  }
  return act;
}

void ReadLine(InputRecord& record, Arguments& words) {
  const std::string name = words.Next();
  if (name.starts_with('#')) return;
  if (name == "level") {
    record.level = words.Next<int>();
    if (record.level < 1) throw std::invalid_argument("levels count from 1");
  } else if (name == "seed") {
    record.seed = words.Next<std::uint64_t>();
  } else if (name == "hero") {
    const int hero = words.Next<int>();
    if (hero < 0 || hero > kCatCount) throw std::invalid_argument("no such cat");
    record.hero = CatType{hero};
  } else if (name == "player") {
    const std::string player = words.Next();
    if (player != "greedy" && player != "monkey") throw std::invalid_argument("no such player");
    record.isMonkey = player == "monkey";
  } else if (name == "level-data") {
    record.levelData = BasicMatch3::ParseLevel(words.Rest());
  } else if (name == "turn" || name == "popup") {
    record.acts.push_back(ReadAct(name == "popup", words));
  } else if (name == "at") {
    // Inputs do not name their act, so a turn or popup line has to come first.
    if (record.acts.empty()) throw std::invalid_argument("an input comes before any turn");
    PlayerAct& act = record.acts.back();
    const TimedInput input = ReadInput(words);
    // Ticks may repeat but not go back, nor pass the act's end. In "turn 1240" with a last input
    // at 1210, another at 1210 is accepted, while 1209 and 1241 throw.
    const std::int64_t earliest = act.inputs.empty() ? 0 : act.inputs.back().tick;
    if (input.tick < earliest || input.tick > act.endTick) {
      throw std::invalid_argument("an input is out of its turn's order");
    }
    act.inputs.push_back(input);
  } else {
    throw std::invalid_argument("no line begins with " + name);
  }
  // Catches leftovers such as the 4 in "seed 3 4". Comment lines have returned before this.
  if (!words.IsUsedUp()) throw std::invalid_argument("the line goes on too long");
}

}  // namespace

void WriteInputRecord(const InputRecord& record, const std::string& path,
                      std::string_view comment) {
  std::ofstream out(path);
  const std::string_view player = record.isMonkey ? "monkey" : "greedy";
  out << fmt::format(
      "# A {} run of level {} with seed {}, for mistvale-playtest levels --replay.\n", player,
      record.level, record.seed);
  if (!comment.empty()) out << "# " << comment << '\n';
  out << fmt::format("level {}\nseed {}\nhero {}\nplayer {}\n", record.level, record.seed,
                     int(record.hero), player);
  if (record.levelData) out << "level-data " << ToJson(*record.levelData) << '\n';
  for (const PlayerAct& act : record.acts) WriteAct(out, act);
  // A stream that failed to open or to write stays failed, so this one check at the end covers
  // every step above.
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

InputRecord ReadInputRecord(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  InputRecord record;
  std::string line;
  // The count goes up for blank and comment lines too, so the number in an error matches the one
  // an editor shows.
  for (int number = 1; std::getline(file, line); ++number) {
    Arguments words(line);
    if (words.IsUsedUp()) continue;
    try {
      ReadLine(record, words);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}:{}: {}", path, number, error.what()));
    }
  }
  return record;
}

}  // namespace mv::playtest
