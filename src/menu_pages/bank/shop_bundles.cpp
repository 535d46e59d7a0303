/*
 * Product rows are built from two sources joined by one entry index: the product gives picture,
 * name, price and unlimited minutes, and the shipped bundle table gives gems and boosters.
 * Building makes every badge slot up front, hidden, and then fills the row from its table record;
 * filling again only rewrites the gem count and the badges. Slot numbers run on across the three
 * badge lines, so the lines have to be made in order.
 */
#include "menu_pages/bank/shop_bundles.h"

#include <string>

#include "engine/text/text.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/text_styles.h"
#include "foundation/widgets/booster_pictures.h"
#include "foundation/widgets/kit.h"
#include "foundation/widgets/safe_area.h"
#include "menu_pages/bank/inf_life_popup_view.h"

namespace mv {
namespace {

constexpr int kBundlePackCount = 6;
constexpr int kFirstGemPackIndex = static_cast<int>(api::MVPurchaseProducts::GemPack1) - 1;

constexpr Place kPicture{Anchor::Left, {135, 0}, {240, 220}};
constexpr Place kName{Anchor::TopLeft, {270, -22}, {400, 60}, {0, 1}};
constexpr float kNameSize = 46;
constexpr Place kGemIcon{Anchor::TopLeft, {300, -118}, {70, 66}};
constexpr Place kGemCount{Anchor::TopLeft, {348, -118}, {300, 76}, {0, 0.5f}};
constexpr Place kGemCountAlone{Anchor::Left, {352, -20}, {300, 96}, {0, 0.5f}};
constexpr Place kGemIconAlone{Anchor::Left, {300, -20}, {84, 80}};
constexpr float kGemCountSize = 60;
constexpr float kGemCountAloneSize = 76;

/// The badge lines, under the gems. The first and second lie in the same place: a bundle shows
/// one of them.
constexpr Place kFirstLine{Anchor::TopLeft, {262, -168}, {370, 50}, {0, 1}};
constexpr Place kThirdLine{Anchor::TopLeft, {262, -210}, {370, 46}, {0, 1}};
constexpr float kBadgeGap = 4;
// Four slots and their three gaps take 4 * 88 + 3 * 4 = 364 pixels, which just fits the 370 of a
// line.
constexpr Vec2 kSlotSize{88, 46};
constexpr Place kSlotImage{Anchor::Left, {22, 0}, {44, 44}};
constexpr Place kSlotText{Anchor::Left, {45, -2}, {44, 40}, {0, 0.5f}};
constexpr float kSlotTextSize = 30;
/// The table's margins are for a line twice as wide as ours.
constexpr float kMarginShare = 0.5f;
constexpr int kFirstLineSlots = 4, kSecondLineSlots = 4, kThirdLineSlots = 3;

constexpr Place kLivesHeart{Anchor::TopRight, {-210, -52}, {74, 70}};
constexpr Place kLivesInfinity{Anchor::Center, {0, 2}, {44, 24}};
constexpr Place kLivesTime{Anchor::TopRight, {-160, -52}, {120, 60}, {0, 0.5f}};
constexpr float kLivesTimeSize = 42;
constexpr Place kBuy{Anchor::BottomRight, {-145, 68}, {250, 110}};
constexpr float kPriceSize = 50;

std::string_view PictureOf(api::MVPurchaseProducts product) {
  switch (product) {
    case api::MVPurchaseProducts::BundlePack1:
      return "shop/pack1";
    case api::MVPurchaseProducts::BundlePack2:
      return "shop/pack2";
    case api::MVPurchaseProducts::BundlePack3:
      return "shop/pack3";
    case api::MVPurchaseProducts::BundlePack4:
      return "shop/pack4";
    case api::MVPurchaseProducts::BundlePack5:
      return "shop/pack5";
    case api::MVPurchaseProducts::BundlePack6:
      return "shop/pack6";
    default:
      return "shop/gem_pack";
  }
}

// Appends its slots to `into`, whose size gives the next slot number: after a first line of four,
// the second starts at Slot4. The image has to be child 0 and the text child 1, because
// `BoosterSettlement` reaches them by position.
RectTransform& AddBadgeLine(Node& row, std::string name, const Place& place, int slots,
                            std::vector<Ref<Node>>& into) {
  RowLayout& line = AddRow(row, std::move(name), place, kBadgeGap);
  line.alignment = {0, 0.5f};
  for (int i = 0; i < slots; ++i) {
    Node& slot = AddRect(line, "Slot" + std::to_string(into.size()), {.size = kSlotSize}).GetNode();
    AddImage(slot, "Image", "boosters/paw", kSlotImage);
    AddLabel(slot, "Text", "", kSlotText, kSlotTextSize, TextStyles::kOnDark);
    slot.SetActive(false);
    into.push_back(slot);
  }
  line.GetNode().SetActive(false);
  return RectOf(line);
}

// Without a margin the line keeps the padding and alignment it has, which is flush left as built.
// With one, the badges are centred between equal paddings: a margin of 40 gives 20 on each side.
void SetMargin(Node& line, std::optional<float> margin) {
  if (!margin) return;
  auto& layout = line.Require<RowLayout>();
  layout.padding.left = layout.padding.right = *margin * kMarginShare;
  layout.alignment = {0.5f, 0.5f};
}

}  // namespace

const api::Product& ShopBundlePrefab::ProductOfEntry(int index) {
  // Entries 0 to 5 map to product values 1 to 6. Entry 6 lands on GemPack1 itself and entry 7 on
  // the value after it, so the gem packs' values have to follow each other.
  const int product =
      index < kBundlePackCount ? index + 1 : kFirstGemPackIndex + 1 + (index - kBundlePackCount);
  return *api::ProductOf(static_cast<api::MVPurchaseProducts>(product));
}

ShopBundlePrefab& ShopBundlePrefab::Build(Node& parent, int index) {
  const api::Product& product = ProductOfEntry(index);
  Node& node =
      AddPanel(parent, "Bundle" + std::to_string(index), "bank/row", {.size = kBundleRowSize})
          .GetNode();
  auto& row = node.Add<ShopBundlePrefab>();
  row.product_ = &product;
  AddImage(node, "Picture", PictureOf(product.product), kPicture).preserveAspect = true;
  row.bundleName =
      AddLocalizedLabel(node, "Name", product.nameKey, kName, kNameSize, TextStyles::kOnCream);
  // Chosen by index, whereas `Init` decides on badges by `bundleID`; the two have to agree, or
  // badge lines would appear in a row laid out for gems alone.
  const bool hasBoosters = index < kBundlePackCount;
  AddImage(node, "Gem", "ui/gem", hasBoosters ? kGemIcon : kGemIconAlone);
  row.gemCount = AddLabel(node, "GemCount", "", hasBoosters ? kGemCount : kGemCountAlone,
                          hasBoosters ? kGemCountSize : kGemCountAloneSize, TextStyles::kCounter);
  row.objRow1 = AddBadgeLine(node, "Row1", kFirstLine, kFirstLineSlots, row.objChildren).GetNode();
  row.objRow2 = AddBadgeLine(node, "Row2", kFirstLine, kSecondLineSlots, row.objChildren).GetNode();
  row.objRow3 = AddBadgeLine(node, "Row3", kThirdLine, kThirdLineSlots, row.objChildren).GetNode();
  // For a product without unlimited lives `minutes` stays unset, so check it before use.
  if (product.unlimitedMinutes > 0) {
    Image& heart = AddImage(node, "LivesHeart", "menu_hud/heart", kLivesHeart);
    AddImage(heart, "Infinity", "menu_hud/infinity", kLivesInfinity);
    row.minutes = AddLabel(node, "LivesTime", InfLifeTimeText(product.unlimitedMinutes), kLivesTime,
                           kLivesTimeSize, TextStyles::kCounter);
  }
  row.buyButton =
      AddStyledButton(node, "Buy" + std::to_string(index), ButtonColor::Green, "", kBuy);
  // The button is made with an empty label key because its text is the product's price.
  // Auto-sizing is dropped so that the font size set here holds.
  row.price = row.buyButton->GetNode().Find("Label")->Require<Text>();
  row.price->SetText(std::string(product.price));
  row.price->format.Edit().fontSize = kPriceSize;
  row.price->format.Edit().autoSize.reset();
  // Comes last, since it writes to the gem label and badge lines made above. An index past the
  // table throws here.
  row.Init(ShippedShopBundles().shopBundles.at(index));
  return row;
}

// Keeps its own copy of the record, which `BoosterSettlement` reads. The product, name, picture
// and price stay those of `Build`, so a record of another entry would show contents that the
// button doesn't sell. Gem packs skip the badges, and their lines stay hidden as built.
void ShopBundlePrefab::Init(const ShopSingleBundle& ssb) {
  shopSingleBundle = ssb;
  gemCount->SetText("x" + std::to_string(ssb.gemCount));
  if (ssb.bundleID < kFirstGemPackBundleID) BoosterSettlement();
}

void ShopBundlePrefab::BoosterSettlement() {
  const BadgeLayout layout = LayOutBadges(shopSingleBundle.boosters);
  for (const Ref<Node>& slot : objChildren) slot->SetActive(false);
  objRow1->SetActive(!layout.twoLines);
  objRow2->SetActive(layout.twoLines);
  objRow3->SetActive(layout.twoLines);
  SetMargin(layout.twoLines ? *objRow2 : *objRow1, layout.firstLineMargin);
  SetMargin(*objRow3, layout.thirdLineMargin);
  // Badges fill consecutive slots from here, so the start has to lie on a visible line. Starting
  // at slot 4, seven badges run through slots 4 to 7 and on to 8 to 10; an eighth would need slot
  // 11 and is dropped.
  int slot = layout.firstSlot;
  for (const BadgeLayout::Badge& badge : layout.badges) {
    if (slot >= static_cast<int>(objChildren.size())) break;
    Node& shown = *objChildren[slot++];
    shown.SetActive(true);
    shown.Child(0).Require<Image>().SetPicture(BoosterPicture(BoosterOf(badge.type)));
    shown.Child(1).Require<Text>().SetText("x" + std::to_string(badge.count));
  }
}

// Rows pair with table entries by position, so each list has to be in the order its rows were
// built for. Surplus rows are left as they are: the loops stop at the shorter side.
void ShopBundles::InitBundles() {
  const std::vector<ShopSingleBundle>& table = ShippedShopBundles().shopBundles;
  for (std::size_t i = 0; i < bundlePrefabsExtended.size() && i < table.size(); ++i) {
    bundlePrefabsExtended[i]->Init(table[i]);
  }
  for (std::size_t i = 0; i < bundlePrefabsMain.size() && i < kFirstOfferEntries.size(); ++i) {
    // The third main row, i = 2, takes entry 6, the first gem pack. Unlike the loop above, a table
    // too short for the entry throws.
    bundlePrefabsMain[i]->Init(table.at(kFirstOfferEntries[i]));
  }
}

float ShopContainer::FitScale() { return ScreenFitScale(ScreenFitForm::TallScreen); }

// Replaces the node's scale instead of multiplying it, so repeated calls don't add up.
void ShopContainer::HandleScale() { GetNode().SetLocalScale(FitScale()); }

}  // namespace mv
