// The look that the menu's event buttons share: the event's picture, and the time left on a dark
// pill below it.
#pragma once

#include <string>
#include <string_view>

namespace mv {

class Button;
class Image;
class Node;
class Text;

struct EventButtonParts {
  Button& button;
  /// What a press squeezes.
  Image& icon;
  Image& pill;
};

/// A button called `name` at the end of `column`, which draws nothing of its own when pressed.
EventButtonParts AddEventButton(Node& column, std::string name, std::string_view picture);
/// A line of text filling the pill: the countdown, or the days left.
Text& AddEventButtonLabel(Image& pill, std::string name);

}  // namespace mv
