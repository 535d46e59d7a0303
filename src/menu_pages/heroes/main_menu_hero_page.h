// The heroes page of the main menu: the nine hero cats by clan, a card each, in the order of
// their card numbers. The chest catalogue draws the cards as the menu starts, whether or not the
// page is in view, and an owned hero's card opens that hero's info popup.
#pragma once

#include <array>

#include "engine/ui/builders.h"
#include "foundation/records/card.h"

namespace mv {

class ChestRewards;
class HeroPageCardPrefab;
class MainMenuPopupController;
class PageHost;

class MainMenuHeroPage : public Component {
 public:
  /// The node that the menu finds the page by.
  static constexpr std::string_view kNodeName = "HeroPage";

  /// Fills `page`.
  static MainMenuHeroPage& Build(RectTransform& page);
  /// That of the menu's pages, built now if it was not.
  static MainMenuHeroPage& Of(PageHost& pages);

  /// Hands the cards to the catalogue that draws them, and their taps to the popups.
  void Connect(ChestRewards& catalogue, MainMenuPopupController& popups);

  /// In card order: card 1 first.
  std::array<Ref<HeroPageCardPrefab>, kCatCount> cards;
};

}  // namespace mv
