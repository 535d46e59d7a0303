#include "playtest/fuzz/level_mutator.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <map>

namespace mv::playtest {
namespace {

using Json = nlohmann::ordered_json;
using Pointer = Json::json_pointer;

/// A value somewhere in the level, and the name of its field; a list's items go by the list's.
struct Place {
  Pointer at = Pointer();
  std::string field;
  /// The level's own field that it lies in.
  std::string top;
};

// What level files have been seen to hold by mistake: the edges of each range, the other kinds'
// numbers, a tile past the board, and the largest and smallest numbers there are.
constexpr std::array kHostileNumbers{-2147483648.0, -1.0, 0.0,  1.0,   2.0,   3.0,         4.0,
                                     7.0,           8.0,  9.0,  13.0,  14.0,  19.0,        20.0,
                                     30.0,          63.0, 64.0, 100.0, 999.0, 2147483647.0};
constexpr std::array kHostileShares{0.0, 1.0, 100.0, -1.0, 0.5, 1e-9, 1e9};

Json AsNumber(double value) {
  if (value == static_cast<double>(static_cast<std::int64_t>(value))) {
    return static_cast<std::int64_t>(value);
  }
  return value;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool IsLevelOrCount(const Json& value, std::string_view field) {
  constexpr std::string_view kCounts[] = {"health",        "armor", "coolDown",
                                          "startCoolDown", "width", "height"};
  return value.is_number_integer() &&
         (field == "level" || EndsWith(field, "Count") || EndsWith(field, "count") ||
          std::ranges::count(kCounts, field) > 0);
}

bool IsType(const Json& value, std::string_view field) {
  constexpr std::string_view kKinds[] = {"gravityDirection",
                                         "showAfter",
                                         "direction",
                                         "type",
                                         "highlightedObjects",
                                         "powerUpTypes",
                                         "lockedPreGameBoosters"};
  return value.is_number_integer() &&
         (EndsWith(field, "Type") || std::ranges::count(kKinds, field) > 0);
}

Json OtherNumber(const Json& old, std::string_view field, Random& random) {
  const double before = old.get<double>();
  if (random.Value() < 0.6f) {
    return AsNumber(field == "ratio" ? random.Pick(kHostileShares) : random.Pick(kHostileNumbers));
  }
  const double nearby[] = {before + 1, before - 1, before * 2, -before};
  return AsNumber(random.Pick(nearby));
}

Json RaisedOrLowered(const Json& old, Random& random) {
  const std::int64_t before = old.get<std::int64_t>();
  const std::int64_t after[] = {
      before + 1, before - 1, before + random.Range(2, 20), before * 10, 0, -1, 2147483647};
  return random.Pick(after);
}

/// Mostly a value that the same field has elsewhere in the level, so that kinds trade places.
Json OtherType(const Json& level, const std::vector<Place>& places, const Place& place,
               Random& random) {
  std::vector<Json> seen;
  for (const Place& other : places) {
    if (other.field == place.field && level.at(other.at) != level.at(place.at)) {
      seen.push_back(level.at(other.at));
    }
  }
  if (!seen.empty() && random.Value() < 0.5f) return random.Pick(seen);
  return random.Range(-1, 22);
}

void ListPlaces(const Json& value, const Place& place, std::vector<Place>& places) {
  places.push_back(place);
  const std::string& top = place.at.empty() ? "" : place.top;
  if (value.is_object()) {
    for (const auto& [key, item] : value.items()) {
      ListPlaces(item, {place.at / key, key, top.empty() ? key : top}, places);
    }
  } else if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i) {
      ListPlaces(value[i], {place.at / i, place.field, top}, places);
    }
  }
}

bool IsFilledList(const Json& value, std::string_view) {
  return value.is_array() && !value.empty();
}

/// One kind of change: where it can be made, and how.
struct Change {
  bool (*fits)(const Json& value, std::string_view field);
  /// Changes `level` at `place`, and says how; empty if it could not change it.
  std::string (*make)(Json& level, const std::vector<Place>& places, const Place& place,
                      Random& random);
};

/// Empty if the value was there already.
std::string Replace(Json& level, const Place& place, Json value) {
  Json& old = level.at(place.at);
  if (old == value) return {};
  std::string line = fmt::format("{}: {} -> {}", place.at.to_string(), old.dump(), value.dump());
  old = std::move(value);
  return line;
}

const Change kChanges[] = {
    // A number.
    {[](const Json& value, std::string_view) { return value.is_number(); },
     [](Json& level, const auto&, const Place& place, Random& random) {
       return Replace(level, place, OtherNumber(level.at(place.at), place.field, random));
     }},
    // A level or a count raised or lowered.
    {IsLevelOrCount,
     [](Json& level, const auto&, const Place& place, Random& random) {
       return Replace(level, place, RaisedOrLowered(level.at(place.at), random));
     }},
    // A type swapped for another.
    {IsType,
     [](Json& level, const auto& places, const Place& place, Random& random) {
       return Replace(level, place, OtherType(level, places, place, random));
     }},
    // A flag.
    {[](const Json& value, std::string_view) { return value.is_boolean(); },
     [](Json& level, const auto&, const Place& place, Random&) {
       return Replace(level, place, !level.at(place.at).get<bool>());
     }},
    // An item dropped.
    {IsFilledList,
     [](Json& level, const auto&, const Place& place, Random& random) {
       Json& list = level.at(place.at);
       const auto item = list.begin() + random.Range(0, static_cast<int>(list.size()));
       const std::string line = fmt::format("{}/{}: {} -> gone", place.at.to_string(),
                                            item - list.begin(), item->dump());
       list.erase(item);
       return line;
     }},
    // An item repeated.
    {IsFilledList,
     [](Json& level, const auto&, const Place& place, Random& random) {
       Json& list = level.at(place.at);
       const int from = random.Range(0, static_cast<int>(list.size()));
       const int to = random.Range(0, static_cast<int>(list.size()) + 1);
       const Json copy = list[from];
       list.insert(list.begin() + to, copy);
       return fmt::format("{}/{}: added {}, a copy of item {}", place.at.to_string(), to,
                          copy.dump(), from);
     }},
    // A list emptied.
    {IsFilledList, [](Json& level, const auto&, const Place& place,
                      Random&) { return Replace(level, place, Json::array()); }},
    // A blank record added, to a list of records or to an empty one.
    {[](const Json& value, std::string_view) {
       return value.is_array() && (value.empty() || value.front().is_object());
     },
     [](Json& level, const auto&, const Place& place, Random&) {
       Json& list = level.at(place.at);
       list.push_back(Json::object());
       return fmt::format("{}/{}: added {{}}", place.at.to_string(), list.size() - 1);
     }},
    // A field left out.
    {[](const Json& value, std::string_view) { return value.is_object() && !value.empty(); },
     [](Json& level, const auto&, const Place& place, Random& random) {
       Json& record = level.at(place.at);
       auto field = record.begin();
       std::advance(field, random.Range(0, static_cast<int>(record.size())));
       const std::string line =
           fmt::format("{}/{}: {} -> gone", place.at.to_string(), field.key(), field->dump());
       record.erase(field);
       return line;
     }},
};

/// Picks the level's field first, so that the tiles, which are most of a level, get no more turns
/// than a short list.
const Place* Pick(const Json& level, const std::vector<Place>& places, const Change& change,
                  Random& random) {
  std::map<std::string, std::vector<const Place*>> byField;
  for (const Place& place : places) {
    if (!place.at.empty() && change.fits(level.at(place.at), place.field)) {
      byField[place.top].push_back(&place);
    }
  }
  if (byField.empty()) return nullptr;
  auto field = byField.begin();
  std::advance(field, random.Range(0, static_cast<int>(byField.size())));
  return random.Pick(field->second);
}

}  // namespace

Mutant Mutate(std::string_view level, int count, Random& random) {
  Json json = Json::parse(level);
  Mutant mutant;
  // A level with nothing to change is no level, but must not hang the run either.
  constexpr int kMostTries = 1000;
  for (int tries = 0; std::ssize(mutant.changes) < count && tries < kMostTries; ++tries) {
    std::vector<Place> places;
    ListPlaces(json, Place{}, places);
    const Change& change = random.Pick(kChanges);
    const Place* place = Pick(json, places, change, random);
    if (std::string line = place ? change.make(json, places, *place, random) : ""; !line.empty()) {
      mutant.changes.push_back(std::move(line));
    }
  }
  mutant.text = json.dump();
  return mutant;
}

bool NamesAField(std::string_view message, std::string_view mutant, std::string_view original) {
  const std::size_t end = message.find_first_of(": ");
  if (end == 0 || end == message.npos) return false;
  // "tiles[24].dropData.level" as "/tiles/24/dropData/level".
  std::string pointer = "/";
  for (const char c : message.substr(0, end)) {
    if (c == '[' || c == '.') {
      pointer += '/';
    } else if (c != ']') {
      pointer += c;
    }
  }
  try {
    const Pointer at(pointer);
    const Json spoilt = Json::parse(mutant);
    if (spoilt.contains(at) || Json::parse(original).contains(at)) return true;
    // What a blank record leaves out is there at its default: the named record must be.
    for (Pointer record = at.parent_pointer(); !record.empty(); record = record.parent_pointer()) {
      if (spoilt.contains(record)) return spoilt.at(record).is_object();
    }
    return false;
  } catch (const Json::exception&) {
    return false;
  }
}

}  // namespace mv::playtest
