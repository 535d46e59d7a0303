/*
 * Lists the JSON keys of the shop's bundles; the boosters are written as card records with their
 * own keys.
 */
#include "foundation/records/product.h"

#include "engine/content/json.h"

namespace mv {
void ShopSingleBundle::Fields(JsonFields& field) {
  field("bundleID", bundleID);
  field("bundleName", bundleName);
  field("gemCount", gemCount);
  field("boosters", boosters);
}

void ShopBundlesData::Fields(JsonFields& field) { field("shopBundles", shopBundles); }

}  // namespace mv
