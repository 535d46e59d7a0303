#include "menu_pages/bank/mv_purchase_success_screen.h"

#include <utility>

#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "foundation/localization/localization_manager.h"
#include "menu_pages/bank/mv_bank.h"

namespace mv {

MVPurchaseSuccessScreen::ImgLootTypes MVPurchaseSuccessScreen::GetLootImgTypeFromProduct(
    MVPurchaseProducts product) {
  const int value = static_cast<int>(product);
  if (value >= 1 && value <= 6) return static_cast<ImgLootTypes>(value);
  if (value >= 7 && value <= 21) return ImgLootTypes::GemPack;
  return ImgLootTypes::Pack1;
}

MVPurchaseSuccessScreen& MVPurchaseSuccessScreen::Create(Node& canvas) {
  // TODO(menu_pages): the product's picture and name, its badges and the fireworks.
  Node& node =
      AddFill(canvas, "PurchaseSuccessfulScreen", Color{0.05f, 0.03f, 0.12f, 0.9f}).GetNode();
  auto& screen = node.Add<MVPurchaseSuccessScreen>();
  AddLabel(node, "Title", Localized("title_congrats"), {Anchor::Center, {0, 200}, {900, 160}}, 90);
  AddButton(node, "TapToContinue", "", Place::Stretch()).onClick.Add(screen, [&screen] {
    screen.ButtonTapped();
  });
  node.SetActive(false);
  return screen;
}

void MVPurchaseSuccessScreen::Init(MVPurchaseProducts currentProduct, MVBank& bank) {
  mvBank_ = bank;
  currentProductType_ = currentProduct;
  GetNode().SetAsLastSibling();
  GetNode().SetActive(true);
}

void MVPurchaseSuccessScreen::ButtonTapped() {
  if (std::exchange(isSkipButtonTapped_, true)) return;
  GetNode().SetActive(false);
  if (mvBank_) mvBank_->PurchaseScreenTapToContinueTapped();
}

}  // namespace mv
