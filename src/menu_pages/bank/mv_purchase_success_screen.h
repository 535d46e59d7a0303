// The screen that celebrates a purchase from the bank: the product's name and picture, what it
// gave as badges, fireworks, and a tap to continue that hands back to the bank.
//
//   MVPurchaseSuccessScreen& screen = MVPurchaseSuccessScreen::Create(canvas);
//   screen.Init(MVPurchaseProducts::BundlePack1, bank);
#pragma once

#include "backend/purchases/products.h"
#include "engine/scene/node.h"

namespace mv {

class MVBank;

class MVPurchaseSuccessScreen : public Component {
 public:
  /// The picture kind of a product.
  enum class ImgLootTypes { Pack1 = 1, Pack2, Pack3, Pack4, Pack5, Pack6, GemPack };

  static ImgLootTypes GetLootImgTypeFromProduct(MVPurchaseProducts product);

  /// Hidden, as the last child of `canvas`, until `Init`.
  static MVPurchaseSuccessScreen& Create(Node& canvas);

  /// Shows what `currentProduct` gave; the tap hands back to `bank`.
  void Init(MVPurchaseProducts currentProduct, MVBank& bank);

  /// The tap to continue, taken once.
  void ButtonTapped();

 private:
  Ref<MVBank> mvBank_;
  MVPurchaseProducts currentProductType_{};
  bool isSkipButtonTapped_ = false;
};

}  // namespace mv
