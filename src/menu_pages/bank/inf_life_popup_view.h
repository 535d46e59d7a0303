// The unlimited-lives gift popup as it is drawn, for the screens that tell of unlimited lives that
// a purchase or a gift brought: the bank, and the menu's own gift. What its claim does is the
// caller's.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mv {

class MVButton;
class Text;

struct InfLifePopupView {
  /// Scale this to open and close it.
  Node& root;
  Text& timeText;
  MVButton& claimButton;
};

/// As the last child of `layer`.
InfLifePopupView DrawInfLifePopup(Node& layer);

/// Above half an hour in whole hours, "2h", and else in minutes, "30m", each unit in the
/// player's language.
std::string InfLifeTimeText(int minutes);

}  // namespace mv
