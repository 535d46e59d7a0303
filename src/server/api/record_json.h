// Reads and writes the records of `records.h` and `functions.h` as JSON, from their field lists.
// Reading is strict: a missing field, or one of another type, is a `RecordError` that names it.
// Include it only in source files: the JSON library is slow to compile.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "server/api/records.h"

namespace mv::api {

/// Objects keep their keys in the order they were written: a reply reads as its record does.
using Json = nlohmann::ordered_json;

// Its text starts with the path to the faulty value, built up as the read descends, such as
// "statistics[1].value is missing".
class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace record_json {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Matches by shape alone: any type whose static `Fields` accepts a generic visitor is read and
// written field by field, with no base class or registration.
template <class T>
concept Record = requires(T& record) {
  T::Fields(record, [](const char*, auto&) {});
};

template <class Whole>
void ReadWhole(const Json& json, Whole& value, const std::string& name) {
  constexpr auto kLeast = std::numeric_limits<Whole>::min();
  constexpr auto kMost = std::numeric_limits<Whole>::max();
  // The parser stores non-negative whole numbers as unsigned, and `is_number_integer` is true for
  // those too, so this test comes first. For an `int`, 3000000000 exceeds 2147483647 and falls
  // through to the error, while -5 takes the signed branch. A fraction, even 3.0, matches neither.
  if (json.is_number_unsigned()) {
    const auto got = json.get<std::uint64_t>();
    if (got <= static_cast<std::uint64_t>(kMost)) {
      value = static_cast<Whole>(got);
      return;
    }
  } else if (json.is_number_integer()) {
    const auto got = json.get<std::int64_t>();
    if (got >= kLeast && got <= kMost) {
      value = static_cast<Whole>(got);
      return;
    }
  }
  throw RecordError(name + " must be a whole number from " + std::to_string(kLeast) + " to " +
                    std::to_string(kMost));
}

// Declared ahead because `ReadFields` and `Read` call each other for nested records.
template <class T>
void Read(const Json& json, T& value, const std::string& name);

template <class T>
void ReadFields(const Json& json, T& record, const std::string& name) {
  if (!json.is_object())
    throw RecordError(name.empty() ? "the body must be a JSON object"
                                   : name + " must be an object");
  const std::string prefix = name.empty() ? "" : name + ".";
  // Looks up only the listed keys, so extra keys in the JSON are ignored.
  T::Fields(record, [&](const char* key, auto& field) {
    using Field = std::remove_cvref_t<decltype(field)>;
    const auto found = json.find(key);
    // An explicit null counts as absent, even for a `JsonText` field: it empties an optional and
    // makes any other field "missing".
    if (found == json.end() || found->is_null()) {
      if constexpr (IsOptional<Field>::value) {
        field.reset();
        return;
      } else {
        throw RecordError(prefix + key + " is missing");
      }
    }
    Read(*found, field, prefix + key);
  });
}

template <class T>
void Read(const Json& json, T& value, const std::string& name) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) throw RecordError(name + " must be true or false");
    value = json.get<bool>();
  } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>) {
    ReadWhole(json, value, name);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) throw RecordError(name + " must be a text");
    value = json.get<std::string>();
  } else if constexpr (std::is_same_v<T, JsonText>) {
    // Takes any kind of value and keeps it as compact text, so the sender's spacing is lost but
    // the key order stays.
    value.text = json.dump();
  } else if constexpr (IsOptional<T>::value) {
    // The optional needs a value inside before the inner read can fill it by reference.
    value.emplace();
    Read(json, *value, name);
  } else if constexpr (Record<T>) {
    ReadFields(json, value, name);
  } else if constexpr (requires { typename T::mapped_type; }) {
    if (!json.is_object()) throw RecordError(name + " must be an object");
    value.clear();
    // `value[key]` creates the default entry that the nested read then fills.
    for (const auto& [key, item] : json.items()) Read(item, value[key], name + "." + key);
  } else {
    if (!json.is_array()) throw RecordError(name + " must be a list");
    value.clear();
    value.resize(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
      Read(json[i], value[i], name + "[" + std::to_string(i) + "]");
    }
  }
}

template <class T>
Json Write(const T& value) {
  if constexpr (std::is_same_v<T, JsonText>) {
    // Parsed again so that the value is nested as JSON and not as a quoted string; text that is
    // not valid JSON throws the library's own parse error.
    return Json::parse(value.text);
  } else if constexpr (IsOptional<T>::value) {
    return value ? Write(*value) : Json();
  } else if constexpr (Record<T>) {
    // Starts as an object so that a record without fields, such as `Empty`, writes {} and not
    // null.
    Json json = Json::object();
    T::Fields(value, [&](const char* key, const auto& field) {
      using Field = std::remove_cvref_t<decltype(field)>;
      if constexpr (IsOptional<Field>::value) {
        // An empty optional field is left out altogether; null is written only for an empty
        // optional outside a record's fields, such as a list item.
        if (!field) return;
      }
      json[key] = Write(field);
    });
    return json;
  } else if constexpr (requires { typename T::mapped_type; }) {
    Json json = Json::object();
    for (const auto& [key, item] : value) json[key] = Write(item);
    return json;
  } else if constexpr (requires { value.begin(); } && !std::is_same_v<T, std::string>) {
    // Strings also have `begin()`, hence their exclusion above; without it they would be written
    // as lists of characters.
    Json json = Json::array();
    for (const auto& item : value) json.push_back(Write(item));
    return json;
  } else {
    return Json(value);
  }
}

}  // namespace record_json

/// The record that `json` holds, or a `RecordError` that says what is wrong with it.
template <class T>
T ReadRecord(const Json& json, const std::string& name = "") {
  // A failed read throws before the return, so callers never receive a half-filled record.
  T record;
  record_json::ReadFields(json, record, name);
  return record;
}

template <class T>
Json WriteRecord(const T& record) {
  return record_json::Write(record);
}

}  // namespace mv::api
