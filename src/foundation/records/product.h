// The shop page's table of bundles, as its rows show them. What a product gives is the product
// table's, `api::kProducts`.
#pragma once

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

}  // namespace mv
