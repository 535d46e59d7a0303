// The timed events' buttons on the main menu, down either side under the progress bar: one row for
// each kind of event, with the side its button stands on and its builder. A kind whose button is
// still to come has a row without one.
#pragma once

#include <span>

#include "foundation/records/game_event.h"

namespace mv {

class Node;

struct MenuEventButton {
  enum class Side { Left, Right };

  MVEventType type = MVEventType::None;
  Side side = Side::Left;
  /// Puts the running event's button at the end of its column.
  void (*build)(Node& column, const MVGameEvent& running) = nullptr;
};

/// In the order in which each column stacks them.
std::span<const MenuEventButton> MenuEventButtons();
/// Throws `std::logic_error` unless each kind of event has exactly one row. The game checks its own
/// list as it starts.
void CheckMenuEventButtons(std::span<const MenuEventButton> buttons);

/// Builds, in the list's order, the button of each running event whose kind has one.
void BuildMenuEventButtons(Node& left, Node& right, std::span<const MVGameEvent> running,
                           std::span<const MenuEventButton> buttons = MenuEventButtons());

}  // namespace mv
