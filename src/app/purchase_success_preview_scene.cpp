#include "app/purchase_success_preview_scene.h"

#include <string>

#include "backend/purchases/product_lookup.h"
#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "foundation/sorting_layers.h"
#include "foundation/widgets/kit.h"
#include "menu_pages/bank/mv_bank.h"
#include "menu_pages/bank/mv_purchase_success_screen.h"

namespace mv {
namespace {

constexpr int kProducts = static_cast<int>(api::kProducts.size());
/// Long enough for the slowest screen to reach its prompt and let it fade in.
constexpr float kTourSeconds = 10;
constexpr Vec2 kButtonSize{250, 110};

/// Shows one product's reward screen at a time, as the bank would after a purchase.
class PurchaseSuccessPreview : public Component {
 public:
  void Show(int product) {
    product_ = (product + kProducts - 1) % kProducts + 1;
    if (screen_) screen_->GetNode().Destroy();
    MVPurchaseSuccessScreen& screen = MVPurchaseSuccessScreen::Create(*screens);
    screen_ = screen;
    label->SetText(std::to_string(product_) + " / " + std::to_string(kProducts));
    screen.Init(static_cast<MVPurchaseProducts>(product_), *bank);
  }
  void Step(int by) { Show(product_ + by); }

  /// Every product in its order, one every `kTourSeconds`, with the buttons put away.
  void Tour() {
    bar->SetActive(false);
    for (int i = 0; i < kProducts; ++i) {
      After(kTourSeconds * static_cast<float>(i), [this, i] { Show(i + 1); });
    }
    After(kTourSeconds * kProducts, [this] { bar->SetActive(true); });
    Show(1);
  }

  Ref<Node> screens, bar;
  Ref<Text> label;
  Ref<MVBank> bank;

 private:
  int product_ = 1;
  Ref<MVPurchaseSuccessScreen> screen_;
};

MVButton& AddAction(NodeArg bar, std::string name) {
  MVButton& button = AddStyledButton(bar, name, ButtonColor::Blue, "", {.size = kButtonSize});
  button.GetNode().Find("Label")->Require<Text>().SetText(name);
  return button;
}

}  // namespace

void BuildPurchaseSuccessPreviewScene(Node& root) {
  Node& canvas = AddCanvas(root, "Canvas").GetNode();
  AddImage(canvas, "Backdrop", "menu/backdrop", {.size = {1440, 2560}});
  auto& preview = canvas.Add<PurchaseSuccessPreview>();
  preview.bank = AddStretch(canvas, "Bank").GetNode().Add<MVBank>();
  preview.screens = AddStretch(canvas, "Screens").GetNode();

  RowLayout& bar = AddRow(canvas, "Products", {Anchor::Bottom, {0, 60}, {1060, 110}}, 14);
  // Over the reward screen, which darkens and catches the whole screen.
  bar.GetNode().Add<Canvas>(Sorting{Layer::Tutorial, 60});
  preview.bar = bar.GetNode();
  AddAction(bar, "Prev").onClick.Add(preview, [&preview] { preview.Step(-1); });
  preview.label = AddLabel(bar, "Product", "", {.size = kButtonSize}, 64);
  AddAction(bar, "Next").onClick.Add(preview, [&preview] { preview.Step(1); });
  AddAction(bar, "Tour").onClick.Add(preview, [&preview] { preview.Tour(); });
  preview.Show(1);
}

}  // namespace mv
