// The bank's product rows, filled from the shipped bundle table: each row shows its pack's picture,
// name, gems, booster badges, unlimited-life minutes and price, and its button buys the pack.
//
//   ShopBundlePrefab& row = ShopBundlePrefab::Build(column, bundle);
//   row.buyButton->onClick.Add(*this, [this, &row] { Buy(row.Product()); });
#pragma once

#include <array>
#include <vector>

#include "backend/purchases/product_lookup.h"
#include "engine/scene/node.h"
#include "foundation/records/shop_bundle_table.h"

namespace mv {

class MVButton;
class Text;

/// The size of one row, in pixels of the page.
inline constexpr Vec2 kBundleRowSize{940, 250};

class ShopBundlePrefab : public Component {
 public:
  /// The product that entry `index` of the table sells: bundle packs first, then gem packs.
  static const api::Product& ProductOfEntry(int index);

  /// A row for entry `index` of the shipped table, as the last child of `parent`.
  static ShopBundlePrefab& Build(Node& parent, int index);

  /// Fills the row: the gem count, and for a booster bundle its badges.
  void Init(const ShopSingleBundle& ssb);
  /// Lays out the badges by `LayOutBadges`.
  void BoosterSettlement();

  const api::Product& Product() const { return *product_; }

  Ref<Text> bundleName, gemCount, price, minutes;
  /// The badge lines; the second and third take the badges of five kinds or more.
  Ref<Node> objRow1, objRow2, objRow3;
  /// Slots 0 to 3 sit on the first line, 4 to 7 on the second and 8 to 10 on the third.
  std::vector<Ref<Node>> objChildren;
  Ref<MVButton> buyButton;
  ShopSingleBundle shopSingleBundle;

 private:
  const api::Product* product_ = nullptr;
};

/// The rows of a bank's two pages, filled from the shipped table.
class ShopBundles : public Component {
 public:
  /// The first page's entries of the table: bundle packs 1 and 2, and gem packs 1 to 3.
  static constexpr std::array<int, 5> kFirstOfferEntries{0, 1, 6, 7, 8};

  void InitBundles();

  std::vector<Ref<ShopBundlePrefab>> bundlePrefabsExtended, bundlePrefabsMain;
};

/// Fits a shop container to the screen, as it starts.
class ShopContainer : public Component {
 public:
  /// Taller screens than 9:16 get a scale above 1, wider ones below.
  static float FitScale();
  void HandleScale();
  void OnStart() override { HandleScale(); }
};

}  // namespace mv
