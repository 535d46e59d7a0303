/*
 * Reads the shipped bundle table and works out how a bundle's booster badges are spread over the
 * lines.
 */
#include "foundation/records/shop_bundle_table.h"

#include "engine/content/json.h"
#include "foundation/stored_record.h"

namespace mv {

void ShopSingleBundle::Fields(JsonFields& field) {
  field("bundleID", bundleID);
  field("bundleName", bundleName);
  field("gemCount", gemCount);
  field("boosters", boosters);
}

void ShopBundlesData::Fields(JsonFields& field) { field("shopBundles", shopBundles); }

const ShopBundlesData& ShippedShopBundles() { return Table<ShopBundlesData>("ShopBundles"); }

BadgeLayout LayOutBadges(const std::vector<CardData>& boosters) {
  BadgeLayout layout;
  for (const CardData& booster : boosters)
    if (booster.count > 0) layout.badges.push_back({booster.type, booster.count});
  const auto kinds = layout.badges.size();
  // One or two kinds keep the margins as they are, and so does an empty list.
  if (kinds < 5) {
    if (kinds == 4) layout.firstLineMargin = 80;
    if (kinds == 3) layout.firstLineMargin = 120;
    return layout;
  }
  // From five kinds on, the badges start at slot 4: seven kinds take slots 4 to 10, and only they
  // change the third line's margin.
  layout.twoLines = true;
  layout.firstLineMargin = 80;
  if (kinds == 7) layout.thirdLineMargin = 100;
  layout.firstSlot = 4;
  return layout;
}

}  // namespace mv
