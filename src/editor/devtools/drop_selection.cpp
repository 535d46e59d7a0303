#include "editor/devtools/drop_selection.h"

#include <algorithm>
#include <vector>

namespace mv::devtools {
namespace {

/// The owners alive now, in the order they were made. The game runs on one thread.
std::vector<DropSelectionOwner*>& Owners() {
  static std::vector<DropSelectionOwner*> owners;
  return owners;
}

}  // namespace

DropSelectionOwner::DropSelectionOwner() { Owners().push_back(this); }

DropSelectionOwner::~DropSelectionOwner() { std::erase(Owners(), this); }

void DropSelectionOwner::TakeDropSelection() {
  // A copy: clearing may not add or remove owners, but it must not matter if it does.
  const std::vector<DropSelectionOwner*> owners = Owners();
  for (DropSelectionOwner* owner : owners) {
    if (owner != this && std::ranges::find(Owners(), owner) != Owners().end() &&
        owner->HasDropSelection())
      owner->ClearDropSelection();
  }
}

}  // namespace mv::devtools
