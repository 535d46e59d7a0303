// For tests of stored forms.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/content/json.h"

namespace mv {

/// The keys of a JSON record, in their order and joined by blanks.
inline std::string KeysOf(std::string_view json) {
  std::string keys;
  ReadJson(json, [&](JsonFields& record) { keys = fmt::to_string(fmt::join(record.Keys(), " ")); });
  return keys;
}

}  // namespace mv
