// A panel that shows one bundle of the shop's bundle table: its picture, its gems and a badge for
// each kind of booster it holds, on one line or on two.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/scene/node.h"
#include "foundation/records/shop_bundle_table.h"

namespace mv {

class Image;
class RectTransform;
class RowLayout;
class Text;

class PopupPurchaseSuccesful : public Component {
 public:
  static constexpr int kSlots = 11;
  /// The panel's height with booster badges, and with gems alone.
  static constexpr float kBoosterHeight = 290.8f;
  static constexpr float kGemHeight = 120;

  /// As the last child of `parent`.
  static PopupPurchaseSuccesful& Build(Node& parent);

  /// The table it shows bundles of.
  void Init(const ShopBundlesData& sbd);
  /// The bundle of a store id: bundle packs and gem packs by the digit at its end, anything else
  /// as bundle pack 1.
  void PurchaseClicked(std::string_view id);
  void PurchaseClicked2(int index);
  void BoosterSettlement();
  void GemSettlement();

  /// The index `PurchaseClicked` shows for a store id.
  static int IndexOf(std::string_view id);

  Ref<Text> gemCount;
  Ref<Image> imgLoot;
  Ref<RowLayout> objRow1, objRow2, objRow3;
  /// Slots 0 to 3 on the first line, 4 to 7 on the second, 8 to 10 on the third.
  std::array<Ref<Node>, kSlots> objChildren;
  Ref<RectTransform> content;
  std::optional<ShopSingleBundle> shopSingleBundle;

 private:
  const ShopBundlesData* shopBundlesData_ = nullptr;
};

}  // namespace mv
