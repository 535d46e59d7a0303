// The one selection of the level's developer panels: each panel that places things on the board by
// holding and dragging keeps a selection of its own, and choosing in one clears the others, so
// that only one panel places at a time.
#pragma once

namespace mv::devtools {

class DropSelectionOwner {
 public:
  DropSelectionOwner();
  virtual ~DropSelectionOwner();
  DropSelectionOwner(const DropSelectionOwner&) = delete;
  DropSelectionOwner& operator=(const DropSelectionOwner&) = delete;

  /// The selection goes, and the board takes the player's touches again.
  virtual void ClearDropSelection() = 0;
  /// Whether this owner places when the board is touched.
  virtual bool HasDropSelection() const = 0;

 protected:
  /// Call it before making a selection: every other owner clears its own.
  void TakeDropSelection();
};

}  // namespace mv::devtools
