// Records as JSON. A record lists its fields once, and reading and writing both follow the list:
//
//   struct Card {
//     int id = 0;
//     std::vector<int> caps;
//     void Fields(JsonFields& field) {
//       field("id", id);
//       field("caps", caps);
//     }
//   };
//
// Keys are written in that order. In reading, a missing or null key keeps the field's value and an
// unknown key is ignored. A field may be a bool, a number, a string, an enumeration (as its
// number), a `Vec2` ([x, y]), a `Color` ("#rrggbb" or "#rrggbbaa"), another record, or a vector,
// array, optional, shared pointer or string-keyed map of those. For any other type, declare
// `void Transfer(JsonFields&, Type&)` beside it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"

namespace mv {

/// Its message names the field: "tiles[3].type: expected a whole number".
class JsonError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// A position in a document that is being read or written.
class JsonFields {
 public:
  enum class Kind { Null, Bool, Number, String, List, Record };

  virtual ~JsonFields() = default;

  template <class T>
  void operator()(std::string_view key, T& value) {
    if (!EnterKey(key)) return;
    Transfer(*this, value);
    Leave();
  }

  /// As above, but reading fails if the key is missing.
  template <class T>
  void Required(std::string_view key, T& value) {
    if (!EnterKey(key)) Fail(std::string(key).append(" is missing"));
    Transfer(*this, value);
    Leave();
  }

  virtual bool IsReading() const = 0;
  /// Throws a `JsonError` that names the present position.
  [[noreturn]] virtual void Fail(std::string_view problem) const = 0;

  // The rest is for writing a `Transfer`.

  /// When reading, what stands here; for a field that may take several forms.
  virtual Kind Peek() const = 0;
  virtual void Scalar(bool& value) = 0;
  virtual void Scalar(std::int64_t& value) = 0;
  virtual void Scalar(double& value) = 0;
  virtual void Scalar(float& value) = 0;
  virtual void Scalar(std::string& value) = 0;
  /// Makes this a list, and gives its length: `size` when writing.
  virtual std::size_t List(std::size_t size) = 0;
  /// Makes this a record.
  virtual void Record() = 0;
  /// When reading a record, its keys in the document's order.
  virtual std::vector<std::string> Keys() const = 0;
  virtual bool EnterKey(std::string_view key) = 0;
  virtual void EnterItem(std::size_t index) = 0;
  virtual void Leave() = 0;
};

inline void Transfer(JsonFields& json, bool& value) { json.Scalar(value); }
inline void Transfer(JsonFields& json, std::int64_t& value) { json.Scalar(value); }
inline void Transfer(JsonFields& json, double& value) { json.Scalar(value); }
inline void Transfer(JsonFields& json, float& value) { json.Scalar(value); }
inline void Transfer(JsonFields& json, std::string& value) { json.Scalar(value); }
void Transfer(JsonFields& json, int& value);
void Transfer(JsonFields& json, Vec2& value);
void Transfer(JsonFields& json, Color& value);

template <class Enum>
requires std::is_enum_v<Enum>
void Transfer(JsonFields& json, Enum& value) {
  int number = static_cast<int>(value);
  Transfer(json, number);
  value = static_cast<Enum>(number);
}

template <class Record>
requires requires(Record record, JsonFields& json) { record.Fields(json); }
void Transfer(JsonFields& json, Record& record) {
  json.Record();
  record.Fields(json);
}

template <class T>
void TransferItem(JsonFields& json, std::size_t index, T& item) {
  json.EnterItem(index);
  Transfer(json, item);
  json.Leave();
}

template <class T>
void Transfer(JsonFields& json, std::vector<T>& items) {
  const std::size_t size = json.List(items.size());
  if (json.IsReading()) items = std::vector<T>(size);
  for (std::size_t i = 0; i < size; ++i) TransferItem(json, i, items[i]);
}

template <class T, std::size_t Size>
void Transfer(JsonFields& json, std::array<T, Size>& items) {
  if (json.List(Size) != Size) json.Fail("expected " + std::to_string(Size) + " items");
  for (std::size_t i = 0; i < Size; ++i) TransferItem(json, i, items[i]);
}

template <class T, class Less>
void Transfer(JsonFields& json, std::map<std::string, T, Less>& items) {
  json.Record();
  for (std::string& key : json.Keys()) items[std::move(key)];
  for (auto& [key, item] : items) json(key, item);
}

template <class T>
void Transfer(JsonFields& json, std::optional<T>& value) {
  if (json.IsReading() && json.Peek() != JsonFields::Kind::Null) value.emplace();
  if (value) Transfer(json, *value);
}

template <class T>
void Transfer(JsonFields& json, std::shared_ptr<T>& value) {
  if (json.IsReading() && json.Peek() != JsonFields::Kind::Null) value = std::make_shared<T>();
  if (value) Transfer(json, *value);
}

std::string WriteJson(const std::function<void(JsonFields&)>& transfer, int indent = -1);
/// Throws `JsonError`. Comments are allowed in `text`.
void ReadJson(std::string_view text, const std::function<void(JsonFields&)>& transfer);

/// One line, unless an indent is given.
template <class T>
std::string ToJson(const T& value, int indent = -1) {
  // One list of fields serves both ways, so it cannot be const; writing changes nothing.
  return WriteJson([&](JsonFields& json) { Transfer(json, const_cast<T&>(value)); }, indent);
}

/// Reads over `defaults`. Throws `JsonError`.
template <class T>
T FromJson(std::string_view text, T defaults = {}) {
  ReadJson(text, [&](JsonFields& json) { Transfer(json, defaults); });
  return defaults;
}

}  // namespace mv
