/*
 * Lays the hero cards out in three clan rows and wires each one to the catalogue and the popups.
 * Build makes the node tree and fills the card array without drawing a hero; Connect then gives
 * each card its catalogue and registers a callback that runs the card's Init. Connect dereferences
 * every entry of the array, so it has to come after Build. Of finds the finished page again by its
 * node name.
 */
#include "menu_pages/heroes/main_menu_hero_page.h"

#include <string>

#include "engine/ui/button.h"
#include "foundation/localization/labels.h"
#include "foundation/screens/page_host.h"
#include "menu_pages/heroes/cat_info_so.h"
#include "menu_pages/heroes/hero_page_card_prefab.h"
#include "rewards/model/chest_rewards.h"
#include "shell/main_menu/main_menu_pages.h"
#include "shell/main_menu/main_menu_popup_controller.h"

namespace mv {
namespace {

constexpr int kClans = 3;
// Integer division: nine cats give three a clan, and a count that three does not divide would
// leave the last entries of the card array unset.
constexpr int kCatsPerClan = kCatCount / kClans;

/// Between the menu's top bars and its tab bar, on the shortest screen.
constexpr Place kClansPlace{Anchor::Center, {0, -44}, {1080, 1341}};
constexpr float kClanHeight = 447;
constexpr Place kShelf{Anchor::Top, {0, -44}, {1040, 398}, {0.5f, 1}};
constexpr Place kNamePlate{Anchor::Top, {0, 0}, {520, 84}, {0.5f, 1}};
constexpr float kNameSize = 46;
constexpr float kCardSpacing = 330;
/// Below the name plate, with room for the level over the card and the bar under it.
constexpr float kCardsY = -25;

}  // namespace

MainMenuHeroPage& MainMenuHeroPage::Build(RectTransform& page) {
  Node& node = AddStretch(page, std::string(kNodeName)).GetNode();
  auto& self = node.Add<MainMenuHeroPage>();
  RectTransform& clans = AddRect(node, "Clans", kClansPlace);
  for (int clan = 0; clan < kClans; ++clan) {
    const CatGroup group = static_cast<CatGroup>(clan + 1);
    RectTransform& row = AddRect(clans, std::string(ClanKey(group)),
                                 {Anchor::Top,
                                  {0, -kClanHeight * static_cast<float>(clan)},
                                  {1080, kClanHeight},
                                  {0.5f, 1}});
    Image& shelf = AddImage(row, "Shelf", "ui/well_dark", kShelf);
    shelf.preserveAspect = false;
    Image& plate = AddImage(row, "NamePlate", "ui/panel_wood", kNamePlate);
    plate.preserveAspect = false;
    AddLocalizedLabel(plate, "Name", ClanKey(group), Place::Stretch(Padding{60, 60, 10, 18}),
                      kNameSize, TextStyles::kOnWood);
    for (int i = 0; i < kCatsPerClan; ++i) {
      // Card numbers run on across the clans: clan 1, place 2 gives 1 * 3 + 2 + 1 = 6, kept at
      // cards[5].
      const int number = clan * kCatsPerClan + i + 1;
      HeroPageCardPrefab& card = HeroPageCardPrefab::Build(shelf, "Card" + std::to_string(number));
      // The middle card is the zero point, so the x values are -330, 0 and 330; the centring holds
      // for three cards a clan.
      RectOf(card).SetAnchoredPosition({kCardSpacing * static_cast<float>(i - 1), kCardsY});
      self.cards[number - 1] = card;
    }
  }
  return self;
}

MainMenuHeroPage& MainMenuHeroPage::Of(PageHost& pages) {
  Node& page = pages.Built(PageIndex(MenuPage::Heroes));
  return page.Find(kNodeName)->Require<MainMenuHeroPage>();
}

void MainMenuHeroPage::Connect(ChestRewards& catalogue, MainMenuPopupController& popups) {
  for (int i = 0; i < kCatCount; ++i) {
    HeroPageCardPrefab& card = *cards[i];
    card.refCR = catalogue;
    catalogue.AddHeroPageCard(card, [&card](int index) { card.Init(index); });
    const Ref<MainMenuPopupController> controller = popups;
    // The popup gets the zero-based index, so card 1 passes 0, unlike Init, which counts from 1.
    card._infoButton->onClick.Add(card, [controller, i] { controller->ShowCatInfoPopup(i); });
  }
}

}  // namespace mv
