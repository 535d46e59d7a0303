#include "foundation/records/product.h"

#include "engine/content/json.h"

namespace mv {
namespace {

using enum MVPurchaseProducts;

constexpr PurchaseSuccessData kProductContents[] = {
    {"com.tollvine.mistvale.bundlepack1", 150, {1, 0, 0, 1, 1, 0, 0}, BundlePack1, 30},
    {"com.tollvine.mistvale.bundlepack2", 550, {2, 0, 0, 2, 2, 0, 0}, BundlePack2, 60},
    {"com.tollvine.mistvale.bundlepack3", 1200, {2, 2, 2, 2, 2, 2, 2}, BundlePack3, 120},
    {"com.tollvine.mistvale.bundlepack4", 2500, {4, 4, 4, 4, 4, 4, 4}, BundlePack4, 240},
    {"com.tollvine.mistvale.bundlepack5", 5300, {6, 6, 6, 6, 6, 6, 6}, BundlePack5, 360},
    {"com.tollvine.mistvale.bundlepack6", 11000, {12, 12, 12, 12, 12, 12, 12}, BundlePack6, 720},
    {"com.tollvine.mistvale.gempack1", 100, {}, GemPack1, 30},
    {"com.tollvine.mistvale.gempack2", 550, {}, GemPack2, 60},
    {"com.tollvine.mistvale.gempack3", 1200, {}, GemPack3, 120},
    {"com.tollvine.mistvale.gempack4", 2500, {}, GemPack4, 240},
    {"com.tollvine.mistvale.gempack5", 5300, {}, GemPack5, 360},
    {"com.tollvine.mistvale.gempack6", 11000, {}, GemPack6, 720},
    {"com.tollvine.mistvale.kitty1", 1250, {}, KittyOffer1, 0},
    {"com.tollvine.mistvale.kitty2", 1450, {}, KittyOffer2, 0},
    {"com.tollvine.mistvale.kitty3", 2000, {}, KittyOffer3, 0},
    {"com.tollvine.mistvale.adventurerpack1", 350, {1, 0, 0, 0, 0, 0, 0}, AdventurerPack1, 0},
    {"com.tollvine.mistvale.halloween1", 500, {0, 0, 0, 0, 5, 5, 5}, HalloweenPack1, 60},
    {"com.tollvine.mistvale.blackfriday", 5000, {0, 0, 0, 0, 50, 50, 50}, BlackFriday, 1440},
    {"com.tollvine.mistvale.adventurerpack2", 950, {3, 0, 0, 0, 3, 0, 0}, AdventurerPack2, 0},
    {"com.tollvine.mistvale.adventurerpack3", 1350, {4, 0, 0, 0, 4, 4, 0}, AdventurerPack3, 60},
    {"com.tollvine.mistvale.internationalcatdayoffer", 1350, {4, 4, 4, 4}, CatDayOffer, 60},
};

/// Empty for an unknown product.
PurchaseSuccessData ContentsOf(MVPurchaseProducts product) {
  const auto* row =
      std::ranges::find(kProductContents, product, &PurchaseSuccessData::currentProduct);
  return row != std::end(kProductContents) ? *row : PurchaseSuccessData{};
}

}  // namespace

std::span<const PurchaseSuccessData> ProductContents() { return kProductContents; }

MVPurchaseProducts GetProductFromProductID(std::string_view productID) {
  const auto* row = std::ranges::find(kProductContents, productID, &PurchaseSuccessData::id);
  return row != std::end(kProductContents) ? row->currentProduct : BundlePack1;
}

int GetGemCountFromProductType(MVPurchaseProducts product) { return ContentsOf(product).gem; }

int GetBoosterCountFromProductType(MVPurchaseProducts product) {
  return std::ranges::max(ContentsOf(product).boosterCounts);
}

int GetFreeLifeMinutesFromProductType(MVPurchaseProducts product) {
  return ContentsOf(product).infLifeMinutes;
}

void ShopSingleBundle::Fields(JsonFields& field) {
  field("bundleID", bundleID);
  field("bundleName", bundleName);
  field("gemCount", gemCount);
  field("boosters", boosters);
}

void ShopBundlesData::Fields(JsonFields& field) { field("shopBundles", shopBundles); }

}  // namespace mv
