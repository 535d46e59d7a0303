// The screen that celebrates a purchase from the bank: the product's name and picture in a glow,
// what it gave as badges that pop in one after another, fireworks, and a tap to continue that
// hands back to the bank.
//
//   MVPurchaseSuccessScreen& screen = MVPurchaseSuccessScreen::Create(canvas);
//   screen.Init(MVPurchaseProducts::BundlePack1, bank);
#pragma once

#include <string>
#include <vector>

#include "backend/purchases/product_lookup.h"
#include "engine/scene/node.h"

namespace mv {

class CanvasGroup;
class Image;
class KittyBankWholeImage;
class MVBank;
class Button;
class MVPurchaseSuccessScreenBundles;
class Text;

class MVPurchaseSuccessScreen : public Component {
 public:
  /// The picture kind of a product.
  enum class ImgLootTypes { Pack1 = 1, Pack2, Pack3, Pack4, Pack5, Pack6, GemPack };

  static ImgLootTypes GetLootImgTypeFromProduct(MVPurchaseProducts product);

  /// Hidden, as the last child of `canvas`, until `Init`.
  static MVPurchaseSuccessScreen& Create(Node& canvas);

  /// Shows what `currentProduct` gave; the tap hands back to `bank`. Until the tap the back key
  /// does nothing, so that the purchase cannot be left half-shown.
  void Init(MVPurchaseProducts currentProduct, MVBank& bank);

  /// The tap to continue. Only the first one counts.
  void ButtonTapped();

  /// The steps of `Init`.
  void SetBundle();
  /// Lays out the product picture and its glow for that kind; any other value leaves them as they
  /// stand.
  void SetImgLootTransform(ImgLootTypes kind);
  void TransferKittyImage();
  void StartAnimate();
  void ShowTapToContinue();
  void PlayFireWorks(int count);

  Ref<Text> textCongratsTitle, textBundleName, textTapToContinue;
  Ref<MVPurchaseSuccessScreenBundles> bundlePack7Booster, bundlePack3Boosters, gemPack,
      adventurerPack1, adventurerPac2, adventurerPac3, kittyOffer, catDayOffer, halloween;
  Ref<Image> imgBundle;
  /// By picture kind, from `Pack1`.
  std::vector<std::string> sprtBundles;
  /// The kitty bank's own picture, which breaks open in place of the product's. Set by the bank
  /// for a kitty offer, before `Init`.
  Ref<KittyBankWholeImage> kittyBankImage;
  Ref<CanvasGroup> bundleCanvasGroup;
  Ref<Node> bundleGlow;
  /// The tap to continue, shown with the prompt.
  Ref<Button> skipButton;
  /// The effect a firework plays.
  std::string fireworkRef;

 private:
  MVPurchaseSuccessScreenBundles* BundleOf(MVPurchaseProducts product) const;
  void HoldBackKey();

  ImgLootTypes currentImgLootType_ = ImgLootTypes::Pack1;
  Ref<MVPurchaseSuccessScreenBundles> currentSuccessScreenBundle_;
  /// What the music comes back to at the tap: where it stood, or was heading, at `Init`.
  float oldPlaylistVolume_ = 0.2f;
  Ref<MVBank> mvBank_;
  MVPurchaseProducts currentProductType_{};
  bool isSkipButtonTapped_ = false;
};

}  // namespace mv
