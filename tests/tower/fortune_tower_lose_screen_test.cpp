#include "tower/fortune_tower_lose_screen.h"

#include <cmath>

#include "engine/scene/screen.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/builders.h"
#include "foundation/general_helper.h"
#include "foundation/localization/languages.h"
#include "foundation/localization/localization_manager.h"
#include "support/game_fixture.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

using LoseScreenTexts = GameTest;

// The host counts the floors to the next jackpot floor, and names its kind: 25 and 50 are super.
TEST_F(LoseScreenTexts, TheClaimBubbleCountsTheFloorsToTheNextJackpot) {
  const struct {
    int floor;
    const char* bubble;
  } cases[] = {
      {23, "Only 2 more to the Super Jackpot! Do you really want to go?"},
      {24, "Only 1 more to the Super Jackpot! Do you really want to go?"},
      {25, "You’re on a Super Jackpot floor! No rat here, so pick a card first!"},
      {20, "You’re on a Jackpot floor! No rat here, so pick a card first!"},
      {19, "Only 1 more to the Jackpot! Do you really want to go?"},
      {46, "Only 4 more to the Super Jackpot! Do you really want to go?"},
      {1, "Only 4 more to the Jackpot! Do you really want to go?"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FortuneTowerLoseScreen::ExitBubbleText(c.floor), c.bubble) << c.floor;
    EXPECT_EQ(FortuneTowerLoseScreen::ExitMainText(c.floor),
              "Leave the tower on floor " + std::to_string(c.floor) + " and take your prizes?");
  }
}

// The tower fits itself as every other screen does: on a screen wider than 9:16 by the share
// (r / (16 / 9)) to the power 1.12 of its width, and on the reference and taller screens not at
// all.
TEST_F(LoseScreenTexts, TheTowerFitsTheScreenByTheSharedScale) {
  const struct {
    Vec2 window;
    float scale;
  } cases[] = {
      {{1080, 1920}, 1},
      {{1080, 2520}, 1},
      // 3:4: r / (16 / 9) is 0.75, and the screen is 1440 of the reference's 1080 wide.
      {{1440, 1920}, std::pow(0.75f, 1.12f) * 1440 / 1080},
  };
  for (const auto& c : cases) {
    TheScreen().FitToWindow(c.window);
    GeneralHelper::Instance().safeAreaHeight = TheScreen().Size().y;
    EXPECT_NEAR(FortuneTowerLoseScreen::HandleScale().x, c.scale, 1e-4f) << c.window.x;
  }
}

// The play-on button's caption keeps to the left of its price, and fits there in every language.
TEST_F(LoseScreenTexts, ThePlayOnCaptionStandsClearOfItsPriceInEveryLanguage) {
  Node& canvas = AddCanvas(Scene(), "Canvas").GetNode();
  FortuneTowerLoseScreen::Build(canvas);
  Tick();
  Node& button = *canvas.Find("PlayOnWithGems");
  Text& caption = button.Find("Label")->Require<Text>();
  EXPECT_TRUE(ScreenRect(caption).Intersection(ScreenRect(*button.Find("Price"))).IsEmpty());
  for (const Language& language : kLanguages) {
    LocalizationManager::Instance().ChangeLanguage(language.code);
    Tick();
    EXPECT_TRUE(caption.Layout().fits) << language.code << ": " << caption.PlainText();
  }
}

// The claim confirmation's answers lie inside the cream of its frame, clear of the rim, as the
// answers of every popup of the game do; the question is on the ribbon.
TEST_F(LoseScreenTexts, TheClaimConfirmationsAnswersLieInsideItsFrame) {
  Node& canvas = AddCanvas(Scene(), "Canvas").GetNode();
  FortuneTowerLoseScreen::Build(canvas);
  Node& popup = *canvas.Find("ExitPopup");
  popup.SetActive(true);
  Tick();
  const auto world = [](const Node& node) { return node.Require<RectTransform>().WorldRect(); };
  const Rect cream = world(*popup.Find("Body"));
  for (const char* name : {"Stay", "Claim"}) {
    const Rect button = world(*popup.Find(name));
    EXPECT_TRUE(cream.Contains(button.min) && cream.Contains(button.max))
        << name << " reaches " << cream.min.y - button.min.y << " below the cream";
  }
  const Text& question = popup.Find("Ribbon")->Find("Title")->Require<Text>();
  EXPECT_EQ(question.PlainText(), "Are you sure?");
}

}  // namespace
}  // namespace mv
