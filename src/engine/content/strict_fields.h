// For files that are written by hand, where a misspelt key must not pass unnoticed.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/json.h"

namespace mv {

/// Reads a record's fields as `JsonFields` does, and remembers which were asked for.
class StrictFields {
 public:
  explicit StrictFields(JsonFields& json) : json_(json) { json.Record(); }

  template <class T>
  void operator()(std::string_view key, T& value) {
    known_.push_back(key);
    json_(key, value);
  }

  void Allow(std::string_view key) { known_.push_back(key); }

  /// The keys that were not asked for, in the document's order.
  std::vector<std::string> Others() const {
    std::vector<std::string> keys = json_.Keys();
    std::erase_if(keys, [&](const std::string& key) { return std::ranges::count(known_, key); });
    return keys;
  }

  void RejectOthers() const {
    for (const std::string& key : Others()) json_.Fail("there is no field \"" + key + "\"");
  }

 private:
  JsonFields& json_;
  std::vector<std::string_view> known_;
};

/// A list that may be written as its only item.
template <class T>
struct OneOrMore : std::vector<T> {};

template <class T>
void Transfer(JsonFields& json, OneOrMore<T>& items) {
  if (json.Peek() == JsonFields::Kind::List) {
    Transfer(json, static_cast<std::vector<T>&>(items));
  } else {
    items.resize(1);
    Transfer(json, items.front());
  }
}

/// Calls `read` with each key of the record under `key`, in order, standing at that key's value.
template <class Read>
void ReadEntries(JsonFields& json, std::string_view key, Read&& read) {
  if (!json.EnterKey(key)) return;
  json.Record();
  for (const std::string& name : json.Keys()) {
    if (!json.EnterKey(name)) continue;
    read(name);
    json.Leave();
  }
  json.Leave();
}

}  // namespace mv
