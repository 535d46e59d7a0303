// The kitty bank: each won level puts gems into a bank that the player may buy, up to its
// capacity. Passing one of its milestones brings the bank's popup up at the menu's next visit.
#pragma once

#include <array>
#include <string_view>

#include "foundation/level_type.h"
#include "foundation/records/game_event.h"

namespace mv {

/// What the bank offers at a gem count: its bar, the offer, and the product that sells it.
struct KittyBankTier {
  /// The bar's fill, in the bar's units from its start; hidden at no gems.
  float fillWidth = 0;
  bool fillShown = true;
  /// The gems of the current offer, "-" before the first milestone.
  std::string_view offer = "-";
  /// Empty before the first milestone, where the discount text keeps what it had.
  std::string_view discount;
  /// How many of the milestone marks the bank has passed, and hides.
  int milestonesPassed = 0;
  /// The store product's suffix ("kitty1"), empty while there is nothing to buy.
  std::string_view product;
  /// The bank holds all it can: the full label stands in for the count.
  bool full = false;
};

struct KittyBankEvent {
  static constexpr MVEventType kType = MVEventType::KittyBank;
  static constexpr int kCapacity = 2000;
  static constexpr std::array kMilestones{1250, 1450, kCapacity};
  /// A stored count that means the bank has been bought.
  static constexpr int kTaken = -1;
  /// The menu's symbol shows for a running bank within these counts.
  static constexpr int kSymbolMin = 0, kSymbolMax = 2100;
  /// The preference that holds 1 while the menu's symbol calls for attention; a new week's bank
  /// raises it.
  static constexpr std::string_view kSymbolAttentionKey = "kittyBankSymbolAnimate";

  /// What one won level puts in: more for the harder levels, the least for a replay level.
  static int GemsForWin(LevelType type, bool isRandomLevel);
  /// Whether going from `before` to `after` gems passes a milestone.
  static bool PassesMilestone(int before, int after);
  /// The popup's bar, offer and product at `gems`. A taken bank reads as a nearly empty one.
  static KittyBankTier TierOf(int gems);
  /// The summary's bar at `gems`: the same bands as the popup's, ending at 720.
  static float SummaryBarWidth(int gems);
  static bool ShowsSymbol(int gems) { return gems >= kSymbolMin && gems <= kSymbolMax; }

  /// Its popup waits for the menu's next visit.
  bool canShowKittyBank = false;

  bool IsPopupDue() const { return canShowKittyBank; }
};

}  // namespace mv
