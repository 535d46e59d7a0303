// A place in a level record, and the checks that name it when they refuse the level.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "board/records/level_data.h"
#include "board/records/level_validation.h"

namespace mv::BasicMatch3::checks {

// Far beyond any real level, and small enough that no sum overflows and no loop runs for long.
inline constexpr int kMaxCount = 9'999;
inline constexpr int kMaxHealth = 1'000'000;

/// A place in the record. It is spelled out only when something is wrong there.
struct Field {
  const char* name;
  const Field* parent = nullptr;
  int item = -1;

  Field operator/(const char* member) const { return {member, this}; }

  std::string Path() const {
    const std::string path = parent ? fmt::format("{}.{}", parent->Path(), name) : name;
    return item < 0 ? path : fmt::format("{}[{}]", path, item);
  }
  [[noreturn]] void Fail(std::string_view problem) const {
    throw LevelError(fmt::format("{}: {}", Path(), problem));
  }
};

template <class Number>
void CheckRange(const Field& at, Number value, int low, int high) {
  if (!(value >= low && value <= high)) {
    at.Fail(fmt::format("expected {} to {}, not {}", low, high, value));
  }
}

template <class Enum>
void CheckKnown(const Field& at, Enum value, Enum first, Enum last,
                std::initializer_list<int> unused = {}) {
  const int number = static_cast<int>(value);
  if (value < first || value > last || std::ranges::count(unused, number) > 0) {
    at.Fail(fmt::format("unknown value {}", number));
  }
}

template <class Item, class Checker>
void CheckEach(const Field& list, const std::vector<Item>& items, Checker check) {
  for (int i = 0; i < std::ssize(items); ++i) check(Field{list.name, list.parent, i}, items[i]);
}

template <class Record, class Checker>
void CheckEach(const Field& list, const Slots<Record>& slots, Checker check) {
  for (int i = 0; i < std::ssize(slots); ++i) {
    if (slots[i]) check(Field{list.name, list.parent, i}, *slots[i]);
  }
}

inline void CheckDropType(const Field& at, DropType type) {
  CheckKnown(at, type, DropType::None, DropType::DiscoFlowerEmpty);
}

inline constexpr auto kCheckOwnDropType = [](const Field& at, const auto& record) {
  CheckDropType(at / "dropType", record.dropType);
};

}  // namespace mv::BasicMatch3::checks
