// The purchase reward screen's tree: the title, the product in its glow with its name, a contents
// block for each kind of product, the prompt and the tap. Pixels of the 1080 x 1920 screen, from
// its centre.
#include <array>
#include <vector>

#include "engine/text/text.h"
#include "engine/text/text_effect.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/text_styles.h"
#include "foundation/sorting_layers.h"
#include "foundation/widgets/rays.h"
#include "menu_pages/bank/mv_purchase_success_screen.h"
#include "menu_pages/bank/mv_purchase_success_screen_bundles.h"

namespace mv {
namespace {

using P = MVPurchaseProducts;
using Block = Ref<MVPurchaseSuccessScreenBundles> MVPurchaseSuccessScreen::*;

/// Over the bank, the menu's bars and the level's HUD, wherever the bank stands.
constexpr Sorting kSorting{Layer::Tutorial, 40};
/// The screen stands in the safe area; its dark layer also covers the notch and the system bars.
constexpr float kDimBeyondParent = 400;
constexpr float kDimAlpha = 0.88f;

constexpr Place kTitlePlace{.position = {0, 800}, .size = {980, 170}};
constexpr float kTitleFont = 112;

/// The product's picture is drawn large, and the whole group is shown smaller.
constexpr Vec2 kBundlePlace{0, 110};
constexpr float kBundleScale = 0.7f;
constexpr float kRaysSize = 560;
constexpr Vec2 kPicturePlace{0, 330};
// The picture and glow start with the figures of the `Pack1` layout and are laid out anew once
// `SetBundle` knows the product.
constexpr Vec2 kTemplatePictureSize{950, 800};
constexpr Vec2 kTemplateGlowPlace{0, 240};
constexpr float kTemplateGlowScale = 1.6f;
// In the bundle group's own units: at its scale of 0.7 the width of 1300 becomes 910, which fits
// the 1080 wide screen.
constexpr Place kNamePlace{.position = {0, -150}, .size = {1300, 150}};
constexpr float kNameFont = 104;

constexpr Vec2 kContentsPlace{0, -330};
constexpr Place kPromptPlace{.position = {0, -790}, .size = {900, 110}};
constexpr float kPromptFont = 64;

// In the order of `ImgLootTypes`, from `Pack1` to `GemPack`. The screen picks an entry by its
// position, so swapping two of them swaps the pictures of two kinds.
constexpr std::array<const char*, 7> kProductPictures{"shop/pack1",   "shop/pack2", "shop/pack3",
                                                      "shop/pack4",   "shop/pack5", "shop/pack6",
                                                      "shop/gem_pack"};
constexpr const char* kFirework = "success/firework:triple";

/// Each block shows the boosters of the product it stands for.
struct BlockRow {
  const char* name;
  Block block;
  P shows;
};
// `shows` is one sample product whose boosters decide the badges. Products that share a block must
// therefore give the same kinds of booster: the block built from `BundlePack3` also serves
// `BundlePack4` to `BundlePack6`.
constexpr std::array kBlocks{
    BlockRow{"BundlePack7Booster", &MVPurchaseSuccessScreen::bundlePack7Booster, P::BundlePack3},
    BlockRow{"BundlePack3Boosters", &MVPurchaseSuccessScreen::bundlePack3Boosters, P::BundlePack1},
    BlockRow{"GemPack", &MVPurchaseSuccessScreen::gemPack, P::GemPack1},
    BlockRow{"AdventurerPack1", &MVPurchaseSuccessScreen::adventurerPack1, P::AdventurerPack1},
    BlockRow{"AdventurerPack2", &MVPurchaseSuccessScreen::adventurerPac2, P::AdventurerPack2},
    BlockRow{"AdventurerPack3", &MVPurchaseSuccessScreen::adventurerPac3, P::AdventurerPack3},
    BlockRow{"KittyOffer", &MVPurchaseSuccessScreen::kittyOffer, P::KittyOffer1},
    BlockRow{"CatDayOffer", &MVPurchaseSuccessScreen::catDayOffer, P::CatDayOffer},
    BlockRow{"Halloween", &MVPurchaseSuccessScreen::halloween, P::HalloweenPack1},
};

// Keeps the types with a count above zero, in the order of `kProductBoosters`, which becomes the
// order of the badges. The product's counts are read at the same index, so the two lists must run
// in parallel. A product that is not found gives an empty list, and its block then holds the gem
// badge alone.
std::vector<BoosterType> BoostersOf(P product) {
  std::vector<BoosterType> boosters;
  const api::Product* row = api::ProductOf(product);
  if (!row) return boosters;
  for (std::size_t i = 0; i < kProductBoosters.size(); ++i) {
    if (row->boosters[i] > 0) boosters.push_back(kProductBoosters[i]);
  }
  return boosters;
}

// Children are added in drawing order, and `TransferKittyImage` relies on their indices. A new
// child ahead of the name would shift the place where the kitty goes in.
void AddBundle(Node& root, MVPurchaseSuccessScreen& screen) {
  Node& bundle = AddRect(root, "Bundle", {.position = kBundlePlace}).GetNode();
  bundle.SetLocalScale(kBundleScale);
  screen.bundleCanvasGroup = bundle.Add<CanvasGroup>(0);

  Node& glow = AddRect(bundle, "Glow", {.position = kTemplateGlowPlace}).GetNode();
  // `StartAnimate` fetches this group with `Require` to fade the glow in, separately from the fade
  // of the whole bundle, so it has to exist from the start.
  glow.Add<CanvasGroup>(0);
  AddRays(glow, kRaysSize);
  glow.SetLocalScale(kTemplateGlowScale);
  glow.SetActive(false);
  screen.bundleGlow = glow;

  Image& picture = AddImage(bundle, "Picture", kProductPictures[0],
                            {.position = kPicturePlace, .size = kTemplatePictureSize});
  // The picture changes with the product while its box may not, so it is fitted inside the box
  // instead of being stretched to it.
  picture.preserveAspect = true;
  screen.imgBundle = picture;
  for (const char* name : kProductPictures) screen.sprtBundles.emplace_back(name);

  // The cat-day offer keeps this text; every other product names itself.
  Text& name = AddLocalizedLabel(bundle, "BundleName", "catDayPack", kNamePlace, kNameFont,
                                 TextStyles::kTitle);
  // Names differ in length by product and language. A long one shrinks to fit, down to a size of
  // 56.
  name.format.Edit().autoSize = FontSizeRange{56, kNameFont};
  name.GetNode().Add<TextEffect>(LetterMotion::PopIn);
  screen.textBundleName = name;
}

}  // namespace

MVPurchaseSuccessScreen& MVPurchaseSuccessScreen::Create(Node& canvas) {
  Node& root = AddStretch(canvas, "PurchaseSuccessfulScreen").GetNode();
  root.Add<Canvas>(kSorting);
  auto& screen = root.Add<MVPurchaseSuccessScreen>();
  // The negative padding pushes the layer's edges 400 pixels out beyond the root on each side.
  AddFill(root, "Dim", kBlack.WithAlpha(kDimAlpha),
          Place::Stretch(Padding::All(-kDimBeyondParent)));

  Text& title = AddLocalizedLabel(root, "Title", "title_congrats", kTitlePlace, kTitleFont,
                                  TextStyles::kShinyTitle);
  title.format.Edit().autoSize = FontSizeRange{60, kTitleFont};
  title.GetNode().Add<TextEffect>(LetterMotion::PopIn);
  screen.textCongratsTitle = title;

  AddBundle(root, screen);

  Node& contents = AddRect(root, "Contents", {.position = kContentsPlace}).GetNode();
  // The blocks are all built in advance, hidden and on the same spot. The one that `SetBundle`
  // picks is shown when its badges start.
  for (const BlockRow& row : kBlocks) {
    const std::vector<BoosterType> boosters = BoostersOf(row.shows);
    screen.*row.block = MVPurchaseSuccessScreenBundles::Build(contents, row.name, {}, boosters);
  }

  Text& prompt = AddLocalizedLabel(root, "TapToContinue", "Tap_To_Continue", kPromptPlace,
                                   kPromptFont, TextStyles::kOnDark);
  // Only the alpha is taken away. `ShowTapToContinue` activates the text and tweens the alpha back
  // to 1.
  prompt.color = kWhite.WithAlpha(0);
  prompt.GetNode().SetActive(false);
  screen.textTapToContinue = prompt;

  // Added last and stretched over the root, so it lies above the rest and takes a tap anywhere.
  // While it is inactive, an early tap cannot cut the badges short.
  auto& skip = AddButton(root, "SkipButton", "", Place::Stretch());
  skip.onClick.Add(screen, [&screen] { screen.ButtonTapped(); });
  skip.GetNode().SetActive(false);
  screen.skipButton = skip;

  screen.fireworkRef = kFirework;
  root.SetActive(false);
  return screen;
}

}  // namespace mv
