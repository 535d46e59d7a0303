// The inventory page of the main menu: the boosters the player holds, and the cards that collect
// stickers towards lives, gems and boosters. The chest catalogue redraws every item as the menu
// starts and again a few seconds later, whether or not the page is in view.
#pragma once

#include <vector>

#include "engine/ui/builders.h"

namespace mv {

class ChestRewards;
class MainMenuStickerPageBoosterPrefab;
class MainMenuStickerPageStickerPrefab;
class PageHost;

class MainMenuInventoryPage : public Component {
 public:
  static constexpr std::string_view kNodeName = "InventoryPage";

  /// Fills `page`.
  static MainMenuInventoryPage& Build(RectTransform& page);
  /// That of the menu's pages, built now if it was not.
  static MainMenuInventoryPage& Of(PageHost& pages);

  /// Hands every item to the catalogue that redraws them.
  void Connect(ChestRewards& catalogue);

  std::vector<Ref<MainMenuStickerPageBoosterPrefab>> boosters;
  std::vector<Ref<MainMenuStickerPageStickerPrefab>> stickers;
};

}  // namespace mv
