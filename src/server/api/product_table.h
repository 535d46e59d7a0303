// The real-money products that the bank sells: what each one gives and what it costs. The game
// shows these rows and the server's grant pays them out, so both read this one table.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace mv::api {

/// The game's own numbers for its products, which the reward screens and the analytics use.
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

/// A store product id is this prefix followed by the product's suffix.
inline constexpr std::string_view kStoreIdPrefix = "com.tollvine.mistvale.";

/// The boosters a product gives, in the order of `Product::boosters`, by the server's ids.
inline constexpr std::array<std::string_view, 7> kProductBoosterIds{
    "HammerLevel1", "HammerLevel2", "HammerLevel3", "Paw", "Disco", "Triple", "Double"};

struct Product {
  /// What follows `kStoreIdPrefix` in the store's id.
  std::string_view suffix;
  MVPurchaseProducts product{};
  int gems = 0;
  /// In the order of `kProductBoosterIds`.
  std::array<int, kProductBoosterIds.size()> boosters{};
  /// Minutes of unlimited lives that come with it when bought in the bank.
  int unlimitedMinutes = 0;
  /// The product's name, as the store's dialog, the bank and the reward screen show it.
  std::string_view nameKey;
  /// As the store's dialog shows it.
  std::string_view price;
};

inline constexpr std::array<Product, 21> kProducts{{
    {"bundlepack1",
     MVPurchaseProducts::BundlePack1,
     150,
     {1, 0, 0, 1, 1, 0, 0},
     30,
     "Shop_Pack1",
     "$1.99"},
    {"bundlepack2",
     MVPurchaseProducts::BundlePack2,
     550,
     {2, 0, 0, 2, 2, 0, 0},
     60,
     "Shop_Pack2",
     "$4.99"},
    {"bundlepack3",
     MVPurchaseProducts::BundlePack3,
     1200,
     {2, 2, 2, 2, 2, 2, 2},
     120,
     "Shop_Pack3",
     "$9.99"},
    {"bundlepack4",
     MVPurchaseProducts::BundlePack4,
     2500,
     {4, 4, 4, 4, 4, 4, 4},
     240,
     "Shop_Pack4",
     "$19.99"},
    {"bundlepack5",
     MVPurchaseProducts::BundlePack5,
     5300,
     {6, 6, 6, 6, 6, 6, 6},
     360,
     "Shop_Pack5",
     "$39.99"},
    {"bundlepack6",
     MVPurchaseProducts::BundlePack6,
     11000,
     {12, 12, 12, 12, 12, 12, 12},
     720,
     "Shop_Pack6",
     "$79.99"},
    {"gempack1", MVPurchaseProducts::GemPack1, 100, {}, 30, "Shop_Gem_Pack", "$0.99"},
    {"gempack2", MVPurchaseProducts::GemPack2, 550, {}, 60, "Shop_Gem_Pack", "$4.99"},
    {"gempack3", MVPurchaseProducts::GemPack3, 1200, {}, 120, "Shop_Gem_Pack", "$9.99"},
    {"gempack4", MVPurchaseProducts::GemPack4, 2500, {}, 240, "Shop_Gem_Pack", "$19.99"},
    {"gempack5", MVPurchaseProducts::GemPack5, 5300, {}, 360, "Shop_Gem_Pack", "$39.99"},
    {"gempack6", MVPurchaseProducts::GemPack6, 11000, {}, 720, "Shop_Gem_Pack", "$79.99"},
    {"kitty1", MVPurchaseProducts::KittyOffer1, 1250, {}, 0, "kittyBank", "$2.99"},
    {"kitty2", MVPurchaseProducts::KittyOffer2, 1450, {}, 0, "kittyBank", "$3.99"},
    {"kitty3", MVPurchaseProducts::KittyOffer3, 2000, {}, 0, "kittyBank", "$4.99"},
    {"adventurerpack1",
     MVPurchaseProducts::AdventurerPack1,
     350,
     {1, 0, 0, 0, 0, 0, 0},
     0,
     "shopAdventurerPack",
     "$1.99"},
    {"halloween1",
     MVPurchaseProducts::HalloweenPack1,
     500,
     {0, 0, 0, 0, 5, 5, 5},
     60,
     "halloweenPack",
     "$2.99"},
    {"blackfriday",
     MVPurchaseProducts::BlackFriday,
     5000,
     {0, 0, 0, 0, 50, 50, 50},
     1440,
     "blackFridayPack",
     "$19.99"},
    {"adventurerpack2",
     MVPurchaseProducts::AdventurerPack2,
     950,
     {3, 0, 0, 0, 3, 0, 0},
     0,
     "shopAdventurerPack",
     "$4.99"},
    {"adventurerpack3",
     MVPurchaseProducts::AdventurerPack3,
     1350,
     {4, 0, 0, 0, 4, 4, 0},
     60,
     "shopAdventurerPack",
     "$6.99"},
    {"internationalcatdayoffer",
     MVPurchaseProducts::CatDayOffer,
     1350,
     {4, 4, 4, 4, 0, 0, 0},
     60,
     "catDayPack",
     "$6.99"},
}};

/// Where a product was bought, which decides its minutes of unlimited lives: the bank pays each
/// row's own, the bank popup of the level, the level-enter popup and the tower pays its table.
/// Every other screen sells at the bank's rows.
enum class MinutesTable { kBank, kBankPopup };

struct PopupMinutes {
  std::string_view suffix;
  int minutes = 0;
};

/// The bank popup's minutes; any product it does not list gets `kBankPopupOtherMinutes`.
inline constexpr std::array kBankPopupMinutes{
    PopupMinutes{"bundlepack1", 30},  PopupMinutes{"gempack1", 30},
    PopupMinutes{"bundlepack2", 60},  PopupMinutes{"gempack2", 60},
    PopupMinutes{"bundlepack3", 120}, PopupMinutes{"gempack3", 120},
    PopupMinutes{"bundlepack4", 240}, PopupMinutes{"gempack4", 240},
    PopupMinutes{"bundlepack5", 360}, PopupMinutes{"gempack5", 360},
};
inline constexpr int kBankPopupOtherMinutes = 720;

/// The row of a suffix, or of a whole store id; none for an unknown product.
constexpr const Product* ProductNamed(std::string_view name) {
  if (name.starts_with(kStoreIdPrefix)) name.remove_prefix(kStoreIdPrefix.size());
  for (const Product& row : kProducts) {
    if (row.suffix == name) return &row;
  }
  return nullptr;
}

constexpr const Product* ProductOf(MVPurchaseProducts product) {
  for (const Product& row : kProducts) {
    if (row.product == product) return &row;
  }
  return nullptr;
}

/// The bank popup sells the bundles and the gem packs, and only these are paid by its table.
constexpr bool IsSoldInBankPopup(const Product& product) {
  return product.product >= MVPurchaseProducts::BundlePack1 &&
         product.product <= MVPurchaseProducts::GemPack6;
}

constexpr int UnlimitedMinutesOf(const Product& product, MinutesTable table) {
  if (table == MinutesTable::kBank) return product.unlimitedMinutes;
  for (const PopupMinutes& row : kBankPopupMinutes) {
    if (row.suffix == product.suffix) return row.minutes;
  }
  return kBankPopupOtherMinutes;
}

/// "bank" and "popup", as a grant names its table.
constexpr std::string_view MinutesTableName(MinutesTable table) {
  return table == MinutesTable::kBank ? "bank" : "popup";
}

constexpr std::optional<MinutesTable> MinutesTableNamed(std::string_view name) {
  if (name == "bank") return MinutesTable::kBank;
  if (name == "popup") return MinutesTable::kBankPopup;
  return std::nullopt;
}

inline std::string StoreIdOf(const Product& product) {
  return std::string(kStoreIdPrefix) + std::string(product.suffix);
}

}  // namespace mv::api
