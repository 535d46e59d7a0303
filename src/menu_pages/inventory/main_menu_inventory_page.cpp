/*
 * Builds two titled shelves, one of boosters and one of sticker cards, and hands their items to
 * the catalogue for drawing. Build places the items in centred rows and keeps them in two vectors
 * in display order; Connect walks those vectors, so it has nothing to register until Build has
 * run. Each item draws itself in its own Init, which the catalogue reaches through the registered
 * callback.
 */
#include "menu_pages/inventory/main_menu_inventory_page.h"

#include <array>

#include "foundation/localization/labels.h"
#include "foundation/screens/page_host.h"
#include "menu_pages/inventory/main_menu_sticker_page_booster_prefab.h"
#include "menu_pages/inventory/main_menu_sticker_page_sticker_prefab.h"
#include "rewards/model/chest_rewards.h"
#include "shell/main_menu/main_menu_pages.h"

namespace mv {
namespace {

// The order here is the order on the shelf: four in the first row, then the remaining three.
constexpr std::array kBoosters{BoosterType::HammerLevel1, BoosterType::HammerLevel2,
                               BoosterType::HammerLevel3, BoosterType::Paw,
                               BoosterType::Disco,        BoosterType::Triple,
                               BoosterType::Double};
/// The cards that collect stickers, in card order: lives, gems, then boosters.
constexpr CardType kFirstCard = CardType::Lives30Min;
constexpr CardType kLastCard = CardType::BoosterDouble;

/// Between the menu's top bars and its tab bar, on the shortest screen.
constexpr Place kContent{Anchor::Center, {0, -40}, {1080, 1320}};
constexpr Place kShelf{Anchor::Top, {0, -78}, {1040, 0}, {0.5f, 1}};
constexpr float kBoosterShelfHeight = 440;
constexpr float kCardShelfHeight = 700;
// The booster shelf ends 78 + 440 = 518 below the top of the content, so the sticker section
// starts 14 beneath it.
constexpr float kCardsTop = -532;
constexpr Place kNamePlate{Anchor::Top, {0, -6}, {520, 96}, {0.5f, 1}};
constexpr float kNameSize = 50;

constexpr int kBoostersPerRow = 4;
constexpr Vec2 kBoosterCell{230, 210};
constexpr int kCardsPerRow = 5;
constexpr Vec2 kCardCell{200, 218};
// Shrinks a card of 228 to about 192, which fits the 200 wide cell.
constexpr float kCardScale = 0.84f;

/// The x of item `column` of a row of `count` centred in cells `width` apart.
float ColumnX(int column, int count, float width) {
  // Four items 230 apart land at -345, -115, 115 and 345, and three at -230, 0 and 230. Halving as
  // a float keeps the half step that an even count needs.
  return (static_cast<float>(column) - static_cast<float>(count - 1) / 2) * width;
}

RectTransform& AddSection(Node& parent, std::string name, float top, float shelfHeight,
                          std::string_view titleKey) {
  // The extra 80 covers the 78 by which the shelf hangs below the section's top, where the name
  // plate overlaps it.
  RectTransform& section = AddRect(parent, std::move(name),
                                   {Anchor::Top, {0, top}, {1080, shelfHeight + 80}, {0.5f, 1}});
  Place shelf = kShelf;
  shelf.size.y = shelfHeight;
  AddImage(section, "Shelf", "ui/well_dark", shelf).preserveAspect = false;
  Image& plate = AddImage(section, "NamePlate", "ui/panel_wood", kNamePlate);
  plate.preserveAspect = false;
  AddLocalizedLabel(plate, "Name", titleKey, Place::Stretch(Padding{60, 60, 12, 20}), kNameSize,
                    TextStyles::kOnWood);
  return section;
}

}  // namespace

MainMenuInventoryPage& MainMenuInventoryPage::Build(RectTransform& page) {
  Node& node = AddStretch(page, std::string(kNodeName)).GetNode();
  auto& self = node.Add<MainMenuInventoryPage>();
  Node& content = AddRect(node, "Content", kContent).GetNode();

  RectTransform& boosters =
      AddSection(content, "Boosters", 0, kBoosterShelfHeight, "boosters_Sign");
  const int boosterCount = static_cast<int>(kBoosters.size());
  for (int i = 0; i < boosterCount; ++i) {
    const int row = i / kBoostersPerRow, column = i % kBoostersPerRow;
    // A short last row is centred on its own count: with seven boosters, row 1 gets min(4, 7 - 4)
    // = 3.
    const int inRow = std::min(kBoostersPerRow, boosterCount - row * kBoostersPerRow);
    auto& item = MainMenuStickerPageBoosterPrefab::Build(boosters, kBoosters[i]);
    RectTransform& rect = RectOf(item);
    rect.SetAnchor(Anchor::Top);
    rect.SetAnchoredPosition(
        {ColumnX(column, inRow, kBoosterCell.x), -190 - kBoosterCell.y * static_cast<float>(row)});
    self.boosters.push_back(item);
  }

  RectTransform& cards =
      AddSection(content, "Stickers", kCardsTop, kCardShelfHeight, "Inventory_Page_Stickers");
  // Each value between the two ends becomes a card, so the enum must keep these card types
  // contiguous; a type added between them appears here by itself.
  const int first = static_cast<int>(kFirstCard), last = static_cast<int>(kLastCard);
  const int cardCount = last - first + 1;
  for (int i = 0; i < cardCount; ++i) {
    const int row = i / kCardsPerRow, column = i % kCardsPerRow;
    const int inRow = std::min(kCardsPerRow, cardCount - row * kCardsPerRow);
    auto& item = MainMenuStickerPageStickerPrefab::Build(cards, static_cast<CardType>(first + i));
    RectTransform& rect = RectOf(item);
    rect.SetAnchor(Anchor::Top);
    rect.SetAnchoredPosition(
        {ColumnX(column, inRow, kCardCell.x), -200 - kCardCell.y * static_cast<float>(row)});
    item.GetNode().SetLocalScale(kCardScale);
    self.stickers.push_back(item);
  }
  return self;
}

MainMenuInventoryPage& MainMenuInventoryPage::Of(PageHost& pages) {
  Node& page = pages.Built(PageIndex(MenuPage::Inventory));
  return page.Find(kNodeName)->Require<MainMenuInventoryPage>();
}

void MainMenuInventoryPage::Connect(ChestRewards& catalogue) {
  // The callback holds its own copy of the Ref, so it does not depend on the vector's storage.
  for (const Ref<MainMenuStickerPageBoosterPrefab>& booster : boosters) {
    catalogue.AddInventoryItem(*booster, [item = booster] { item->Init(); });
  }
  for (const Ref<MainMenuStickerPageStickerPrefab>& sticker : stickers) {
    // Set before the callback is registered, because the sticker's Init looks up its cap through
    // this reference and falls back to default card data without it.
    sticker->refCR = catalogue;
    catalogue.AddInventoryItem(*sticker, [item = sticker] { item->Init(); });
  }
}

}  // namespace mv
