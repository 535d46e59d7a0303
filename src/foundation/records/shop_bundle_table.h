// The shop page's table of bundles, as its rows show them. What a product gives is the product
// table's, `api::kProducts`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/records/booster.h"

namespace mv {

struct ShopSingleBundle {
  int bundleID = 0;
  std::string bundleName;
  int gemCount = 0;
  std::vector<CardData> boosters;

  void Fields(JsonFields& field);
};

/// The table "ShopBundles".
struct ShopBundlesData {
  std::vector<ShopSingleBundle> shopBundles;

  void Fields(JsonFields& field);
};

/// A booster bundle's `bundleID` is below this, a gem pack's this or above.
inline constexpr int kFirstGemPackBundleID = 51;

/// The table as the game ships it: entries 0 to 5 are the bundle packs 1 to 6, 6 to 11 the gem
/// packs 1 to 6.
const ShopBundlesData& ShippedShopBundles();

/// Where a bundle's booster badges go. Up to four kinds sit on the first line; more fill the
/// second and third lines, from slot 4.
struct BadgeLayout {
  struct Badge {
    CardType type = CardType::None;
    int count = 0;
  };

  bool twoLines = false;
  /// The lines' left and right margins, where the count of kinds changes them.
  std::optional<float> firstLineMargin;
  std::optional<float> thirdLineMargin;
  /// The slot of the first badge; the others follow it.
  int firstSlot = 0;
  /// Every booster with a count, in the table's order.
  std::vector<Badge> badges;
};

BadgeLayout LayOutBadges(const std::vector<CardData>& boosters);

}  // namespace mv
