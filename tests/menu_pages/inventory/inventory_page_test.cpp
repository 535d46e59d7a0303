// The inventory page: its boosters, locked below their level and counted from it, and its sticker
// cards, which show their progress once the player has met them; redrawn as the menu starts and
// again a little later.

#include "engine/render/picture.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/page_host.h"
#include "foundation/screens/scene_names.h"
#include "menu_pages/inventory/main_menu_inventory_page.h"
#include "menu_pages/inventory/main_menu_sticker_page_booster_prefab.h"
#include "menu_pages/inventory/main_menu_sticker_page_sticker_prefab.h"
#include "rewards/card_art.h"
#include "rewards/model/chest_rewards.h"
#include "shell/main_menu/main_menu_pages.h"
#include "shell/main_menu/main_menu_scene.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

// Fixture that runs the inventory page inside the real main menu. Changes to the player's records
// reach the page only through a redraw, be it an item's Init or the menu's timed one, and the
// tests rely on that gap.
class InventoryPage : public GameTest {
 protected:
  InventoryPage() {
    TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
    TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
  }

  static void Enter(int level) {
    // Comes before the load, because the page is first drawn from the player's data while the menu
    // starts.
    PlayerDataManager::Instance().SetPlayerLevel(level, false);
    TheWorld().LoadScene(scenes::kMainMenu);
    RunFor(1);
  }
  static MainMenuInventoryPage& Page() {
    return MainMenuInventoryPage::Of(
        TheWorld().FindScene(scenes::kMainMenu)->Find("MenuSlider")->Require<PageHost>());
  }
  // Finds the item by its type, so the tests do not depend on the page's order. A missing one
  // throws and ends the test with a message, where a null would have to be checked by each caller.
  static MainMenuStickerPageBoosterPrefab& Booster(BoosterType type) {
    for (const auto& item : Page().boosters) {
      if (item->boosterType == type) return *item;
    }
    throw std::runtime_error("the page has no such booster");
  }
  static MainMenuStickerPageStickerPrefab& Sticker(CardType type) {
    for (const auto& item : Page().stickers) {
      if (item->cardType == type) return *item;
    }
    throw std::runtime_error("the page has no such card");
  }
};

TEST_F(InventoryPage, ABoosterIsLockedBelowItsUnlockLevelAndCountedFromIt) {
  // Levels are given relative to each booster's own unlock level, so the cases hold whatever that
  // level is: -1 is the last locked level and 0 the first open one. The locked picture's size
  // differs by booster and is left empty where the item is open, since it is not compared there.
  const struct {
    BoosterType type;
    int levelFromUnlock;
    bool locked;
    Vec2 lockedSize;
  } cases[] = {
      {BoosterType::Paw, -1, true, {132, 132}},
      {BoosterType::Paw, 0, false, {}},
      {BoosterType::Triple, -1, true, {175, 175}},
      {BoosterType::Double, -1, true, {167, 167}},
      {BoosterType::HammerLevel2, -1, true, {150, 150}},
      {BoosterType::HammerLevel2, 3, false, {}},
  };
  Enter(40);
  PlayerDataManager& player = PlayerDataManager::Instance();
  for (const auto& c : cases) {
    const std::string name =
        std::string(ToString(c.type)) + " at unlock " + std::to_string(c.levelFromUnlock);
    BoosterItemData& record = *player.GetBoosterDataByType(c.type);
    record.count = 4;
    // The player is placed relative to the record's unlock level, and Init then has to redraw the
    // item, as setting the level alone does not.
    player.SetPlayerLevel(record.unlockLevel + c.levelFromUnlock, false);
    MainMenuStickerPageBoosterPrefab& item = Booster(c.type);
    item.Init();
    EXPECT_EQ(item.IsLocked(), c.locked) << name;
    EXPECT_EQ(item.imgLock->GetNode().IsActiveSelf(), c.locked) << name;
    // The lock and the count exclude each other: a locked booster hides its count even though the
    // player holds four.
    EXPECT_EQ(item.textBoosterCount->GetNode().IsActiveSelf(), !c.locked) << name;
    EXPECT_EQ(item.imgTextBase->GetNode().IsActiveSelf(), !c.locked) << name;
    EXPECT_EQ(item.imgBooster->material->kind == Material::Kind::Grey, c.locked) << name;
    if (c.locked) {
      EXPECT_EQ(RectOf(*item.imgBooster).Size(), c.lockedSize) << name;
    } else {
      EXPECT_EQ(item.textBoosterCount->PlainText(), "4") << name;
    }
  }
}

TEST_F(InventoryPage, ACardShowsItsStickersOnceSeenOrHeldAndOnlyItsQuestionMarkBefore) {
  // The first two rows use the same card in this order on purpose: it is drawn as a question mark
  // and then as itself, which is what the size check after the loop needs. An empty value means
  // that the text over the picture is hidden, as it is for a booster card and for a card never
  // met.
  const struct {
    const char* name;
    CardType card;
    bool seen;
    int count;
    bool barShown;
    std::string countText, value;
  } cases[] = {
      {"never met", CardType::Lives1Hour, false, 0, false, "", ""},
      {"seen, empty", CardType::Lives1Hour, true, 0, true, "0/10", "1h"},
      {"held, not seen", CardType::Gem250, false, 3, true, "3/20", "250"},
      {"a booster card", CardType::BoosterPaw, true, 12, true, "12/40", ""},
  };
  Enter(40);
  for (const auto& c : cases) {
    CardData& record = PlayerDataManager::Instance().GetCard(c.card);
    record.isSeen = c.seen;
    record.count = c.count;
    MainMenuStickerPageStickerPrefab& item = Sticker(c.card);
    item.Init();
    // Holding stickers is enough to know a card: with 3 stickers and isSeen false it still shows
    // its face and its bar.
    const bool known = c.seen || c.count > 0;
    EXPECT_EQ(item.imgCardType->picture,
              FindPicture(known ? CardFace(c.card) : "hero_page/question_mark"))
        << c.name;
    EXPECT_EQ(item.imgBaseBase->GetNode().IsActiveSelf(), c.barShown) << c.name;
    if (c.barShown) {
      EXPECT_EQ(item.textCardCount->PlainText(), c.countText) << c.name;
    }
    EXPECT_EQ(item.textGemLive->GetNode().IsActiveSelf(), !c.value.empty()) << c.name;
    if (!c.value.empty()) {
      EXPECT_EQ(item.textGemLive->PlainText(), c.value) << c.name;
    }
    // The sign for unlimited lives needs both conditions, so a lives card behind its question mark
    // does not give itself away.
    EXPECT_EQ(item.imgImmortal->GetNode().IsActiveSelf(), known && IsLivesCard(c.card)) << c.name;
  }
  // Met once more after its question mark, the card is back at the size it was laid out at.
  EXPECT_EQ(RectOf(*Sticker(CardType::Lives1Hour).imgCardType).Size(),
            Sticker(CardType::Lives1Hour).orgSize);
}

TEST_F(InventoryPage, TheMenuRedrawsThePageAsItStartsAndAgainSixSecondsLaterUnseen) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  // Set before the menu loads, so the 2 on the page can only come from the redraw at the start.
  player.GetBoosterDataByType(BoosterType::Disco)->count = 2;
  Enter(40);
  ASSERT_NE(
      TheWorld().FindScene(scenes::kMainMenu)->Find("MenuSlider")->Require<PageHost>().Selected(),
      PageIndex(MenuPage::Inventory))
      << "the menu opens on the play page";
  const Text& count = *Booster(BoosterType::Disco).textBoosterCount;
  EXPECT_EQ(count.PlainText(), "2");

  // The record changes behind the page's back. Enter has already used one second, so the first run
  // ends 5.5 seconds after the load with the old 2 still shown, and the second ends at 7, past the
  // redraw at 6.
  player.GetBoosterDataByType(BoosterType::Disco)->count = 5;
  RunFor(ChestRewards::kInventoryRedrawSeconds - 1.5f);
  EXPECT_EQ(count.PlainText(), "2");
  RunFor(1.5f);
  EXPECT_EQ(count.PlainText(), "5");
}

// A second call a few seconds after the first keeps the first one's later redraw: each call
// redraws the page again six seconds after itself.
TEST_F(InventoryPage, EachCallRedrawsThePageAgainSixSecondsAfterItself) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  player.GetBoosterDataByType(BoosterType::Disco)->count = 2;
  Enter(40);
  // Past the redraw of the menu's own start.
  RunFor(ChestRewards::kInventoryRedrawSeconds);
  // The catalogue belongs to the running menu's controller, so it can be fetched only after Enter.
  ChestRewards& catalogue = *MainMenuSceneController::Current()->crRef;
  const Text& count = *Booster(BoosterType::Disco).textBoosterCount;
  // Counting from this call, the next comes at 3 seconds and their later redraws at 6 and 9. The 5
  // is read at 6.1 and the 7 at 9.1. Had the second call replaced the first one's timer, the page
  // would still show 2 at 6.1.
  catalogue.InitInventoryPage();
  RunFor(3);
  catalogue.InitInventoryPage();
  EXPECT_EQ(count.PlainText(), "2");

  player.GetBoosterDataByType(BoosterType::Disco)->count = 5;
  RunFor(ChestRewards::kInventoryRedrawSeconds - 3 + 0.1f);
  EXPECT_EQ(count.PlainText(), "5") << "the first call's redraw";
  // Changed after the first redraw has passed, so that only a second, separate redraw can bring
  // the 7.
  player.GetBoosterDataByType(BoosterType::Disco)->count = 7;
  RunFor(3);
  EXPECT_EQ(count.PlainText(), "7") << "the second call's redraw";
}

}  // namespace
}  // namespace mv
