// A level's list of things that can go away during play. What goes leaves an empty slot, so
// positions and the length stay as they were.
#pragma once

#include <optional>
#include <vector>

namespace mv::BasicMatch3 {

template <class Record>
using Slots = std::vector<std::optional<Record>>;

/// The first record on that tile, or null. Good until the list grows or the slot is cleared.
template <class List>
auto* FindAt(List& slots, int tileIndex) {
  for (auto& slot : slots) {
    if (slot && slot->index == tileIndex) return &*slot;
  }
  return decltype(&*slots.front()){};
}

/// Empties the first slot whose record fits.
template <class Record, class Predicate>
void ClearFirst(Slots<Record>& slots, Predicate fits) {
  for (std::optional<Record>& slot : slots) {
    if (slot && fits(*slot)) return slot.reset();
  }
}

template <class Record>
void ClearAt(Slots<Record>& slots, int tileIndex) {
  ClearFirst(slots, [=](const Record& record) { return record.index == tileIndex; });
}

}  // namespace mv::BasicMatch3
