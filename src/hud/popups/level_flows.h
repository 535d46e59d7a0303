// The level's popup flows. A flow added to the level is its own files, its include here and one
// entry of this list.
#pragma once

#include "hud/popups/booster_purchase/booster_purchase_flow.h"
#include "hud/popups/gems/bank_flow.h"
#include "hud/popups/level_ending.h"
#include "hud/popups/out_of_moves/out_of_moves_flow.h"
#include "hud/popups/settings/settings_flow.h"
#include "hud/popups/warning/second_screen.h"

namespace mv::BasicMatch3 {

/// Made in this order, which is also the order in which they update.
using LevelFlows = FlowList<SettingsFlow, OutOfMovesFlow, BoosterPurchaseFlow, BankFlow,
                            SecondScreen, LevelEnding>;

}  // namespace mv::BasicMatch3
