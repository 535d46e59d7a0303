// The older row of pre-game boosters that the booster controller still drives: a full gauge, a
// fast gauge and two more moves. A tap on a booster arms it for the level, or opens the buy panel
// once it has run out; a tap on its count grants more for no gems. No screen that players reach
// has it; the developers' preview scene builds it into a level-enter popup.
#pragma once

#include "engine/ui/builders.h"

namespace mv {

class PreGameBoosterController;

/// Builds the row under `parent` at `place`, bound to `controller`. A tap on a count grants
/// `grant` boosters.
void BuildGaugeAndMovesPanel(Node& parent, const Place& place, PreGameBoosterController& controller,
                             int grant);

}  // namespace mv
