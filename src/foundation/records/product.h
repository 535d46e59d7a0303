// What the shop's products contain.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/booster.h"

namespace mv {

enum class MVPurchaseProducts {
  BundlePack1 = 1,
  BundlePack2,
  BundlePack3,
  BundlePack4,
  BundlePack5,
  BundlePack6,
  GemPack1,
  GemPack2,
  GemPack3,
  GemPack4,
  GemPack5,
  GemPack6,
  AdventurerPack1,
  AdventurerPack2,
  AdventurerPack3,
  HalloweenPack1,
  KittyOffer1,
  KittyOffer2,
  KittyOffer3,
  CatDayOffer,
  BlackFriday,
};

struct PurchaseSuccessData {
  static constexpr std::array kBoosterTypes{BoosterType::HammerLevel1, BoosterType::HammerLevel2,
                                            BoosterType::HammerLevel3, BoosterType::Paw,
                                            BoosterType::Disco,        BoosterType::Triple,
                                            BoosterType::Double};

  /// The store's name for the product.
  std::string_view id;
  int gem = 0;
  /// In the order of `kBoosterTypes`.
  std::array<int, kBoosterTypes.size()> boosterCounts{};
  MVPurchaseProducts currentProduct{};
  /// Minutes of unlimited lives.
  int infLifeMinutes = 0;
};

std::span<const PurchaseSuccessData> ProductContents();

/// `BundlePack1` for an unknown id.
MVPurchaseProducts GetProductFromProductID(std::string_view productID);
int GetGemCountFromProductType(MVPurchaseProducts product);
/// The largest of its booster counts.
int GetBoosterCountFromProductType(MVPurchaseProducts product);
int GetFreeLifeMinutesFromProductType(MVPurchaseProducts product);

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
