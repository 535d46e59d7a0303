/*
 * Builds a panel with a fixed set of badge slots once, then refits it to whichever bundle is asked
 * for. A store id becomes an index into the table given to `Init`, the row found there is copied,
 * and its bundle ID decides between the tall form with booster badges and the low one with gems
 * alone. `Init` has to come before the first bundle is shown, and the table must outlive the
 * panel, which keeps only a pointer to it.
 */
#include "menu_pages/bank/popup_purchase_succesful.h"

#include <fmt/format.h>

#include "engine/ui/builders.h"
#include "engine/ui/layout.h"
#include "foundation/localization/text_styles.h"
#include "foundation/widgets/booster_pictures.h"
#include "menu_pages/bank/bank_popup_art.h"

namespace mv {
namespace {

constexpr int kFirstLineSlots = 4;
constexpr int kSecondLineSlots = 4;
constexpr Vec2 kSlotSize{140, 130};
constexpr float kLineHeight = 130;
constexpr float kWidth = 760;

RowLayout& AddLine(Node& parent, std::string name, float y) {
  RowLayout& line =
      AddRow(parent, std::move(name), {.position = {0, y}, .size = {kWidth, kLineHeight}}, 8);
  return line;
}

void SetMargins(RowLayout& line, float margin) {
  line.padding.left = margin;
  line.padding.right = margin;
  line.Rebuild();
}

}  // namespace

int PopupPurchaseSuccesful::IndexOf(std::string_view id) {
  // Only the last character counts: an id ending in "gempack3" gives 3 + 5 = 8, and one ending in
  // "bundlepack12" is read as pack 2, index 1. A last character that is no digit falls outside 1
  // to 6.
  const int digit = id.empty() ? 0 : id.back() - '0';
  if (digit < 1 || digit > 6) return 0;
  if (id.find("bundlepack") != std::string_view::npos) return digit - 1;
  if (id.find("gempack") != std::string_view::npos) return digit + 5;
  return 0;
}

PopupPurchaseSuccesful& PopupPurchaseSuccesful::Build(Node& parent) {
  Image& plate = AddPanel(parent, "PopupPurchaseSuccesful", "ui/panel_cream",
                          {.position = {0, -40}, .size = {kWidth + 60, kBoosterHeight + 520}});
  auto& panel = plate.GetNode().Add<PopupPurchaseSuccesful>();
  panel.imgLoot = AddImage(plate, "Loot", bank_popup_art::kLootPictures[0],
                           {Anchor::Top, {0, -30}, {420, 360}, {0.5f, 1}});
  panel.imgLoot->preserveAspect = true;
  RectTransform& gems = AddRect(plate, "Gems", {Anchor::Top, {0, -430}, {kWidth, 110}});
  AddImage(gems, "Gem", "ui/gem", {.position = {-120, 0}, .size = Vec2(96)});
  panel.gemCount = AddLabel(gems, "GemCount", "", {.position = {60, 0}, .size = {300, 100}}, 80,
                            TextStyles::kCounter);
  // Anchored and pivoted at its bottom edge, so a change of height in the two settlements moves
  // only its top.
  panel.content =
      AddRect(plate, "Content", {Anchor::Bottom, {0, 30}, {kWidth, kBoosterHeight}, {0.5f, 0}});
  // The single line stands in the middle, the other two 65 above and below it, so that their rows
  // of height 130 meet without overlapping.
  panel.objRow1 = AddLine(panel.content->GetNode(), "Row1", 0);
  panel.objRow2 = AddLine(panel.content->GetNode(), "Row2", kLineHeight * 0.5f);
  panel.objRow3 = AddLine(panel.content->GetNode(), "Row3", -kLineHeight * 0.5f);
  for (int slot = 0; slot < kSlots; ++slot) {
    RowLayout& line = slot < kFirstLineSlots                      ? *panel.objRow1
                      : slot < kFirstLineSlots + kSecondLineSlots ? *panel.objRow2
                                                                  : *panel.objRow3;
    RectTransform& badge = AddRect(line, fmt::format("Slot{}", slot), {.size = kSlotSize});
    // The picture goes in first and the count second: `BoosterSettlement` finds them as children 0
    // and 1.
    AddImage(badge, "Picture", BoosterPicture(BoosterType::HammerLevel1),
             {.position = {-24, 0}, .size = Vec2(96)})
        .preserveAspect = true;
    AddLabel(badge, "Count", "", {.position = {40, -30}, .size = {90, 60}}, 44,
             TextStyles::kCounter);
    badge.GetNode().SetActive(false);
    panel.objChildren[slot] = badge.GetNode();
  }
  return panel;
}

void PopupPurchaseSuccesful::Init(const ShopBundlesData& sbd) { shopBundlesData_ = &sbd; }

void PopupPurchaseSuccesful::PurchaseClicked(std::string_view id) { PurchaseClicked2(IndexOf(id)); }

void PopupPurchaseSuccesful::PurchaseClicked2(int index) {
  // Without a table, or with an index outside it, the panel keeps what it showed before.
  if (!shopBundlesData_ || index < 0 || index >= std::ssize(shopBundlesData_->shopBundles)) return;
  shopSingleBundle = shopBundlesData_->shopBundles[index];
  gemCount->SetText(std::to_string(shopSingleBundle->gemCount));
  // The row's own bundle ID, not its index, tells booster bundles from gem packs.
  if (shopSingleBundle->bundleID < kFirstGemPackBundleID) {
    imgLoot->SetPicture(bank_popup_art::LootPictureOf(index));
    BoosterSettlement();
  } else {
    GemSettlement();
    imgLoot->SetPicture(bank_popup_art::kLootPictures.back());
  }
}

void PopupPurchaseSuccesful::BoosterSettlement() {
  content->SetSizeDelta({content->SizeDelta().x, kBoosterHeight});
  const BadgeLayout layout = LayOutBadges(shopSingleBundle->boosters);
  objRow1->GetNode().SetActive(!layout.twoLines);
  objRow2->GetNode().SetActive(layout.twoLines);
  objRow3->GetNode().SetActive(layout.twoLines);
  // A line whose margin the layout leaves unset keeps the one it had.
  if (layout.firstLineMargin) SetMargins(*objRow1, *layout.firstLineMargin);
  if (layout.thirdLineMargin) SetMargins(*objRow3, *layout.thirdLineMargin);
  for (const Ref<Node>& slot : objChildren) slot->SetActive(false);
  // Slots run on from line to line: starting at slot 4, the fifth badge gets slot 8, the first of
  // the third line, and seven badges fit before the slots run out.
  int slot = layout.firstSlot;
  for (const BadgeLayout::Badge& badge : layout.badges) {
    if (slot >= kSlots) break;
    Node& shown = *objChildren[slot++];
    shown.SetActive(true);
    shown.Child(0).Require<Image>().SetPicture(BoosterPicture(BoosterOf(badge.type)));
    shown.Child(1).Require<Text>().SetText(fmt::format("x{}", badge.count));
  }
}

void PopupPurchaseSuccesful::GemSettlement() {
  // Hiding the lines hides their badges too, whatever state those are in; `BoosterSettlement` sets
  // both afresh.
  objRow1->GetNode().SetActive(false);
  objRow2->GetNode().SetActive(false);
  objRow3->GetNode().SetActive(false);
  content->SetSizeDelta({content->SizeDelta().x, kGemHeight});
}

}  // namespace mv
