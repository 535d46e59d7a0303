// The main menu's developer menu: the access code on the hot spots, the cheat button and its
// panel, and the panel's actions that stay on the device.

#include "editor/devtools/menu_cheats_panel.h"

#include <gmock/gmock.h>

#include "editor/devtools/devtools_scenes.h"
#include "engine/core/time.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "foundation/general_helper.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_names.h"
#include "foundation/time/mv_time_manager.h"
#include "platform/preferences.h"
#include "playtest/inspect.h"
#include "shell/main_menu/cheats_main_menu.h"
#include "shell/main_menu/events/halloween_symbol.h"
#include "shell/main_menu/main_menu_scene.h"
#include "support/game_fixture.h"
#include "support/menu_taps.h"

namespace mv {
namespace {

using devtools::MenuCheatsPanel;
using menu_taps::Shown;
using menu_taps::Tap;

// Registers the real main menu with the developer tools on top, and an empty level scene for
// cheats that lead there. Nothing is loaded until a test calls Enter, so settings, cheats and
// player values that the menu reads at its start must be set before that. Player level 12 is the
// known value that the inputs show and that a refused level must leave alone.
class MenuCheats : public GameTest {
 protected:
  MenuCheats() {
    TheWorld().RegisterScene(scenes::kMainMenu, [](Node& root) {
      BuildMainMenuScene(root);
      devtools::AddMainMenuDevTools(root);
    });
    TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
    PlayerDataManager::Instance().SetPlayerLevel(12, false);
  }

  // Each call loads the menu again, so references from an earlier visit must not be used
  // afterwards; tests that enter twice take the new one.
  CheatsMainMenu& Enter() {
    TheWorld().LoadScene(scenes::kMainMenu);
    // Past the start of the visit, while the menu holds taps off.
    RunFor(3);
    return CheatsMainMenu::Of(Scene());
  }
  // Looked up on each call, so it belongs to the menu that is loaded now.
  MenuCheatsPanel& Panel() { return *Scene().GetInChildren<MenuCheatsPanel>(); }

  /// Opens the panel on tab `tab` and lets it grow.
  MenuCheatsPanel& Open(CheatsMainMenu& menu, int tab) {
    // Calls the handlers instead of tapping the button. Tests that go on to tap controls on the
    // page still switch the cheats on before Enter.
    menu.CheatButtonClicked();
    RunFor(0.6f);
    menu.btnClicked(tab);
    return Panel();
  }

  static bool CheatsOn() { return GeneralHelper::Instance().IsCheatsActive(); }
  static void Type(const Ref<editor::NumberInput>& input, std::string_view text) {
    input->SetText(text);
  }
};

TEST_F(MenuCheats, TheCodeIsFoundAnywhereInTheTappedDigitsOnlyWhenOneIsSet) {
  const struct {
    // A code has to be eight digits. The seven-digit code is refused although the taps contain it,
    // and the one with a letter although it has the right length.
    const char* name;
    std::string code;
    std::vector<int> taps;
    bool on;
  } cases[] = {
      {"the code alone", "31415926", {3, 1, 4, 1, 5, 9, 2, 6}, true},
      {"digits before it", "31415926", {7, 7, 3, 1, 4, 1, 5, 9, 2, 6}, true},
      {"one digit wrong", "31415926", {3, 1, 4, 1, 5, 9, 2, 7}, false},
      {"no code set", "", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, false},
      {"seven digits", "3141592", {3, 1, 4, 1, 5, 9, 2, 6}, false},
      {"not digits", "3141592a", {3, 1, 4, 1, 5, 9, 2}, false},
  };
  for (const auto& c : cases) {
    // The cheats flag is also saved in the preferences, so it would carry over from a case that
    // switched it on.
    GeneralHelper::Instance().DeActivateCheats();
    platform.settings.cheatCode = c.code;
    // Loading the menu again must also drop the digits tapped before. The wrong-digit case follows
    // one with the same code, so leftover digits would switch the cheats on.
    Enter();
    for (const int digit : c.taps) {
      Tap(fmt::format("HotSpot{}", digit));
      RunFor(0.1f);
    }
    // Three things have to agree: the flag in memory, the saved preference and the button on the
    // screen.
    EXPECT_EQ(CheatsOn(), c.on) << c.name;
    EXPECT_EQ(Prefs().GetInt(GeneralHelper::kCheatsActiveKey), c.on ? 1 : 0) << c.name;
    EXPECT_EQ(Shown("CheatButton") != nullptr, c.on) << c.name;
  }
}

TEST_F(MenuCheats, TapsAfterTheCodeChangeNothingAndDigitsOutliveASwitchOff) {
  platform.settings.cheatCode = "11112222";
  CheatsMainMenu& menu = Enter();
  for (const int digit : {1, 1, 1, 1, 2, 2, 2, 2}) menu.CheckCheat(digit);
  ASSERT_TRUE(CheatsOn());
  // Once the cheats are on, a tap is not even recorded, so the kept digits end where the code
  // does.
  menu.CheckCheat(5);
  EXPECT_EQ(menu.tryToCheat, "11112222");

  // This clears the flag and hides the button but leaves `tryToCheat` as it was.
  menu.DisableCheats();
  EXPECT_FALSE(CheatsOn());
  EXPECT_EQ(Shown("CheatButton"), nullptr);
  // The digits kept still hold the code: the next tap finds it again.
  menu.CheckCheat(0);
  // The search covers all the kept digits and not just the last eight, so the extra 0 at the end
  // does no harm.
  EXPECT_TRUE(CheatsOn());
}

TEST_F(MenuCheats, TheMenuStartsWithItsButtonAndFilledInputsOnlyInDeveloperMode) {
  Enter();
  EXPECT_EQ(Shown("CheatButton"), nullptr);
  EXPECT_EQ(Shown("ResetQuestButton"), nullptr);

  // Switched on between two visits, because the menu decides at its start whether to show the
  // developer buttons and what to fill in.
  GeneralHelper::Instance().ActivateCheats();
  PlayerDataManager::Instance().SetStarCount(17);
  CheatsMainMenu& menu = Enter();
  EXPECT_NE(Shown("CheatButton"), nullptr);
  EXPECT_NE(Shown("ResetQuestButton"), nullptr);
  EXPECT_EQ(Panel().playerDataLevelIF->GetText(), "12");
  EXPECT_EQ(Panel().playerDataStarIF->GetText(), "17");
  // A count of nothing shows as 0, not as an empty field.
  EXPECT_EQ(Panel().boosterInputs[0]->GetText(), "0");
  EXPECT_FALSE(menu.IsPanelOpen());
}

TEST_F(MenuCheats, ThePanelKeepsItsShareOfTheScreenOnEveryShape) {
  GeneralHelper::Instance().ActivateCheats();
  // Width and height of the screen that the panel covers, as a tall phone shows it.
  const struct {
    Vec2 window;
    // The third window is wider for its height than the phones. A panel shaped like a 1080 by 1920
    // phone spans at most 1080 of its 1440, or 0.75, so the floor is lower there.
    float minWidthShare;
  } cases[] = {{{1080, 1920}, 0.9f}, {{1080, 2340}, 0.9f}, {{1440, 1920}, 0.65f}};
  for (const auto& c : cases) {
    // The screen must have its new shape before Enter, so that the menu is laid out for it.
    TheScreen().FitToWindow(c.window);
    CheatsMainMenu& menu = Enter();
    Tap("CheatButton");
    RunFor(0.6f);
    ASSERT_TRUE(menu.IsPanelOpen());
    const Rect panel = playtest::ScreenRectOf(*menu._cheatsPanel);
    // Taken from the screen after the fit and not from `c.window`, since the panel's rectangle is
    // in the screen's own units.
    const Vec2 screen = TheScreen().Size();
    EXPECT_GE(panel.Size().x / screen.x, c.minWidthShare) << c.window.x << "x" << c.window.y;
    EXPECT_GE(panel.min.x, 0) << c.window.x << "x" << c.window.y;
    EXPECT_LE(panel.max.x, screen.x) << c.window.x << "x" << c.window.y;
    EXPECT_GE(panel.min.y, 0) << c.window.x << "x" << c.window.y;
    EXPECT_LE(panel.max.y, screen.y) << c.window.x << "x" << c.window.y;
    // Closes through the button and waits, so the next shape starts without an open panel.
    Tap("CloseCheats");
    RunFor(0.6f);
  }
}

TEST_F(MenuCheats, ThePanelOpensToItsFitScaleAndClosesAway) {
  GeneralHelper::Instance().ActivateCheats();
  CheatsMainMenu& menu = Enter();
  Tap("CheatButton");
  RunFor(0.6f);
  ASSERT_TRUE(menu.IsPanelOpen());
  // The growth ends at the scale that fits the screen, which need not be 1; by 0.6 seconds it must
  // be there.
  EXPECT_NEAR(menu._cheatsPanel->LocalScale().x, CheatsMainMenu::PanelFitScale(), 1e-4f);
  EXPECT_NE(Shown("CheatPage0"), nullptr);
  Tap("CheatTab6");
  RunFor(0.3f);
  EXPECT_EQ(Shown("CheatPage0"), nullptr);
  EXPECT_NE(Shown("CheatPage6"), nullptr);
  // The star marks the chosen tab. It has 0.3 seconds to reach the seventh place, and half a unit
  // of slack covers the end of its move.
  EXPECT_NEAR(menu.imgStar->Position().x, menu.starLocs[6]->Position().x, 0.5f);

  Tap("CloseCheats");
  RunFor(0.5f);
  EXPECT_FALSE(menu.IsPanelOpen());

  // The back key closes it as it would a popup.
  Tap("CheatButton");
  RunFor(1.5f);
  menu_taps::PressBack();
  RunFor(0.5f);
  EXPECT_FALSE(menu.IsPanelOpen());
}

TEST_F(MenuCheats, InputsReadWholeNumbersWithBlanksAround) {
  // Blanks are dropped around a number but not inside it, and a sign is allowed. 2147483648 is one
  // more than a 32-bit int holds, so it gives no value instead of wrapping to a negative one.
  const struct {
    const char* text;
    std::optional<int> value;
  } cases[] = {{"42", 42},           {"  -7 ", -7},        {"+3", 3},
               {"", std::nullopt},   {"4x", std::nullopt}, {"2147483648", std::nullopt},
               {"1 2", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(devtools::ParseCheatNumber(c.text), c.value) << c.text;
}

TEST_F(MenuCheats, ALevelOutsideTheCampaignIsRefusedWithANotice) {
  GeneralHelper::Instance().ActivateCheats();
  MenuCheatsPanel& panel = Open(Enter(), 0);
  // 0 and 961 are the nearest values outside the campaign. -5 is a valid number, so it is the
  // range check that refuses it, not the parser.
  for (const char* level : {"0", "961", "-5"}) {
    Type(panel.playerDataLevelIF, level);
    Tap("SetPlayerLevel");
    EXPECT_EQ(PlayerDataManager::Instance().GetPlayerLevel(false), 12) << level;
    EXPECT_NE(panel.notice->GetText().find("1 to 960"), std::string::npos) << level;
  }
  // Text that is no number gets a different notice, one that names the input, so the developer can
  // see which field to correct.
  Type(panel.levelIF, "twelve");
  Tap("LoadLevel");
  EXPECT_NE(panel.notice->GetText().find("levelIF"), std::string::npos);
}

TEST_F(MenuCheats, LivesStarsAndChestsChangeOnTheDevice) {
  GeneralHelper::Instance().ActivateCheats();
  CheatsMainMenu& menu = Enter();
  MenuCheatsPanel& panel = Open(menu, 1);
  // The blanks check that the panel's inputs go through the same lenient reading as
  // ParseCheatNumber.
  Type(panel.playerDataLiveIF, " 3 ");
  Tap("SetLifeCount");
  EXPECT_EQ(LivesManager::Instance().GetLifeCount(), 3);
  // Thirty minutes: the least that lives take, where five would give nothing.
  Tap("InfLives");
  EXPECT_EQ(LivesManager::Instance().GetLifeCount(), -999999);

  // A button can be tapped only while its page is shown, so the tab changes before each group of
  // cheats.
  menu.btnClicked(0);
  Type(panel.playerDataStarIF, "8");
  Tap("SetStarCount");
  EXPECT_EQ(PlayerDataManager::Instance().GetStarCount(), 8);

  menu.btnClicked(6);
  // The first two chests; the third's total starts the star bar over, as a won level's would.
  panel.chestToggles[0]->Set(true);
  // Both toggles are set before the single tap that applies them. The star count then goes from
  // the 8 set above to 21.
  panel.chestToggles[1]->Set(true);
  Tap("SetChestOpen");
  EXPECT_EQ(PlayerDataManager::Instance().GetStarCount(), 21);
  // The bar holds taps off while its stars fly, so the panel must not be left over it.
  RunFor(1);
  EXPECT_FALSE(menu.IsPanelOpen()) << "the panel makes way for the star bar and its chest";
}

TEST_F(MenuCheats, TheEventButtonsStepTheirValuesRoundAndRound) {
  GeneralHelper::Instance().ActivateCheats();
  MenuCheatsPanel& panel = Open(Enter(), 5);
  Tap("EnableAcorn");
  std::vector<std::string> acorn;
  // Five taps on a cycle of four values: the 0 after 3 and the 1 after it show that it starts
  // over.
  for (int i = 0; i < 5; ++i) {
    Tap("AcornValueClicked");
    acorn.push_back(panel.textAcornValue->GetText());
  }
  EXPECT_EQ(acorn, (std::vector<std::string>{"1", "2", "3", "0", "1"}));
  // The twentieth tap reaches the top value, 2000, and one more returns to 0.
  for (int i = 0; i < 20; ++i) Tap("KittyValueClicked");
  EXPECT_EQ(panel.textKittyValue->GetText(), "2000");
  Tap("KittyValueClicked");
  EXPECT_EQ(panel.textKittyValue->GetText(), "0");

  std::vector<std::string> festivals;
  // One button steps two things: the value goes 0, 1, 2 and then the next festival begins at 0.
  // Four festivals of three values make 12 steps, so the last tap is back at VictoryFeast0, where
  // the first one set out.
  for (int i = 0; i < 12; ++i) {
    Tap("FireworkValueClicked");
    festivals.push_back(panel.festivalTitle->GetText() + panel.textFireWorkValue->GetText());
  }
  EXPECT_EQ(festivals,
            (std::vector<std::string>{"VictoryFeast1", "VictoryFeast2", "FireworkFestival0",
                                      "FireworkFestival1", "FireworkFestival2", "HiddenTreasure0",
                                      "HiddenTreasure1", "HiddenTreasure2", "RescueMission0",
                                      "RescueMission1", "RescueMission2", "VictoryFeast0"}));

  // The first tap stores day 0 and the second day 1, so the streak's days count from 0.
  Tap("SetDailyGiftStreak");
  EXPECT_EQ(Prefs().GetInt("dailyGiftStreakDay"), 0);
  Tap("SetDailyGiftStreak");
  EXPECT_EQ(Prefs().GetInt("dailyGiftStreakDay"), 1);
}

TEST_F(MenuCheats, TheSeasonalOfferEndsTwelveHoursAheadOnTheClockItsCountdownReads) {
  // The game's clock runs as the server's, hours behind the device's: the offer's countdown
  // reads that one.
  MVTimeManager::Instance().SeedFromDevice();
  GeneralHelper::Instance().ActivateCheats();
  CheatsMainMenu& menu = Enter();
  Open(menu, 5);
  Tap("ActivateHalloween");
  const auto* symbol = Scene().GetInChildren<HalloweenSymbol>();
  ASSERT_NE(symbol, nullptr);
  // Read straight after the tap, with no frames run in between, so the full twelve hours show. An
  // end time taken from the device's clock would be off by the hours between the two clocks.
  EXPECT_EQ(symbol->timer->GetText(), "12:00:00");
}

TEST_F(MenuCheats, TheAdventurerPackStartedHereCountsItsFiveMinutesDownAndEnds) {
  GeneralHelper::Instance().ActivateCheats();
  Open(Enter(), 5);
  Tap("EnableSOAP");
  RunFor(0.1f);
  const Node* counter = Shown("AdventurerPackButton/CounterPill/SOAPCounter");
  ASSERT_NE(counter, nullptr) << "the button shows its time at once";
  // The short run before this may or may not cross a second, so both texts are right.
  EXPECT_THAT(counter->Require<Text>().PlainText(),
              testing::AnyOf(testing::Eq("00:05:00"), testing::Eq("00:04:59")));
  // The device's clock runs with the game here.
  Clock().Advance(std::chrono::seconds(std::chrono::minutes(5) - std::chrono::seconds(4)).count());
  // The clock jumps 300 - 4 = 296 seconds at once, and the last stretch runs in frames so that the
  // button can notice the end by itself.
  RunFor(3);
  // Found through the scene because Shown gives null for a hidden node. This way a button that is
  // hidden can be told from one that is gone.
  const Node* button = Scene().Find("AdventurerPackButton");
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->IsActiveSelf()) << "over as its five minutes end";
}

TEST_F(MenuCheats, NineDecreasesReachATenthAndATenthChangesNothing) {
  GeneralHelper::Instance().ActivateCheats();
  MenuCheatsPanel& panel = Open(Enter(), 7);
  // Nine steps of 0.1 lead from 1 to 0.1. A tenth would reach 0, where scaled time stands still,
  // so it is refused.
  for (int i = 0; i < 9; ++i) Tap("DecreaseGameTimeScale");
  EXPECT_EQ(panel.timeScaleText->GetText(), "0.1");
  Tap("DecreaseGameTimeScale");
  EXPECT_EQ(panel.timeScaleText->GetText(), "0.1");
  Tap("ResetGameTimeScale");
  // Checks the engine's own scale, not just the panel's label.
  EXPECT_EQ(Time().scale, 1);
}

TEST_F(MenuCheats, ARefusedCheatChangesNothingAndSaysWhy) {
  // The game's own server here offers no test operations.
  GeneralHelper::Instance().ActivateCheats();
  MenuCheatsPanel& panel = Open(Enter(), 0);
  // 5000 is a readable number, so the refusal comes from the server's answer and not from the
  // input check.
  Type(panel.playerDataGemIF, "5000");
  Tap("SetGemCount");
  // The answer does not come within the tap, so the game runs on before the result is read. The
  // 300 gems are those from before the tap: the count must not change ahead of a refusal.
  RunFor(1);
  EXPECT_EQ(PlayerDataManager::Instance().GetGemCount(), 300);
  EXPECT_FALSE(panel.notice->GetText().empty());
}

}  // namespace
}  // namespace mv
