// The slide-in banks: when each close ends, and the level-enter popup's trip aside and back.

#include "menu_pages/bank/slide_in_bank_popups.h"

#include "engine/ui/builders.h"
#include "foundation/player/player_data_manager.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

// Fixture with only a canvas; each test builds the bank it needs on it and steps through the slide
// by time.
class SlideIn : public GameTest {
 protected:
  Node& canvas = AddCanvas(Scene(), "Canvas").GetNode();
};

TEST_F(SlideIn, EachCloseEndsAsItsLastRowArrives) {
  // Each close is checked just before and just after its end. Out of moves should end at 0.28 +
  // 0.4 = 0.68 seconds, so the popup is active at 0.63 and gone at 0.73; the booster bank's end at
  // 0.78 is checked at 0.73 and 0.83.
  const struct {
    const char* name;
    void (BankPopup::*show)();
    void (BankPopup::*hide)();
    float hiddenAt;
  } cases[] = {
      {"out of moves", &BankPopup::ShowOutOfMoves, &BankPopup::HideOutOfMoves, 0.28f + 0.4f},
      {"booster", &BankPopup::ShowBooster, &BankPopup::HideBooster, 0.28f + 0.5f},
  };
  for (const auto& c : cases) {
    BankPopup& popup = BankPopup::Build(canvas);
    (popup.*c.show)();
    RunFor(1.6f);
    (popup.*c.hide)();
    RunFor(c.hiddenAt - 0.05f);
    EXPECT_TRUE(popup.GetNode().IsActiveSelf()) << c.name;
    RunFor(0.1f);
    EXPECT_FALSE(popup.GetNode().IsActiveSelf()) << c.name;
    popup.GetNode().Destroy();
  }
}

TEST_F(SlideIn, TheMenusBankPutsTheLevelEnterPopupAsideAndBringsItBack) {
  Node& levelEnter = AddStretch(canvas, "LevelEnter").GetNode();
  Node& hero = AddRect(levelEnter, "HeroPanel", {.size = {600, 600}}).GetNode();
  MainMenuBankPopup& popup = MainMenuBankPopup::Build(canvas);
  // The popup reaches the level-enter popup and its hero panel only through these references, so
  // they are set before it is shown.
  popup.levelEnterPopupRef = levelEnter;
  popup.heroSelectionPanel = hero;

  popup.ShowPopup();
  RunFor(1.6f);
  EXPECT_FALSE(levelEnter.IsActiveSelf()) << "aside while the bank is open";
  EXPECT_NEAR(popup.imgFade->color->a, MainMenuBankPopup::kAsideFadeAlpha, 1e-4f);

  popup.HidePopup();
  // The close is read at three moments: at 0.45 seconds the level-enter popup is still aside, at
  // 0.55 it is back while the bank is still leaving, and at 0.95 the bank is gone and the hero
  // panel stands at x 0 again.
  RunFor(0.45f);
  EXPECT_FALSE(levelEnter.IsActiveSelf());
  RunFor(0.1f);
  EXPECT_TRUE(levelEnter.IsActiveSelf()) << "back as the first row leaves";
  EXPECT_TRUE(popup.bankPopup->IsActiveSelf());
  RunFor(0.4f);
  EXPECT_FALSE(popup.bankPopup->IsActiveSelf()) << "gone as the last row leaves";
  EXPECT_NEAR(hero.LocalPosition().x, 0, 1e-3f);
}

// The button credits the gems within the click itself, and the label is redrawn in the same call:
// both are checked without a frame in between.
TEST_F(SlideIn, TheBuyGemButtonAddsAThousandGems) {
  const int before = PlayerDataManager::Instance().GetGemCount();
  MainMenuBankPopup& popup = MainMenuBankPopup::Build(canvas);
  popup.ShowPopup();
  popup.BuyGemClicked();
  EXPECT_EQ(PlayerDataManager::Instance().GetGemCount(), before + 1000);
  EXPECT_EQ(popup.gemCount->GetText(), std::to_string(before + 1000));
}

}  // namespace
}  // namespace mv
