/*
 * Opens the language popup on a canvas, taps its buttons by node name and checks ticks, labels and
 * the chosen language. A tap only moves the tick; the language changes when SaveButton is clicked,
 * which rewrites the main menu's texts within the click and bound texts a tick later. The menu
 * starts with no texts, so a test gives it those it wants to check.
 */
#include "foundation/localization/language_popup.h"

#include "engine/text/font_list.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/screens/language_main_menu.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

using testing::ElementsAre;

class LanguageChoice : public GameTest {
 protected:
  LanguageChoice() {
    host.SetLayer(canvas);
    RegisterLanguagePopup(host, {}, menu);
  }
  void Open() {
    host.Show(PopupType::LanguagePopup);
    RunFor(1);
  }
  void Click(std::string_view name) { canvas.Find(name)->Require<Button>().Click(); }
  Node& ButtonOf(std::string_view code) { return *canvas.Find(fmt::format("Language_{}", code)); }
  Text& NewText() { return canvas.AddChild("Text").Add<Text>(); }

  // Codes come back in the order of kLanguages, not of the taps, and more than one would show that
  // an old tick was left behind.
  std::vector<std::string_view> Ticked() {
    std::vector<std::string_view> codes;
    for (const Language& language : kLanguages) {
      if (ButtonOf(language.code).Find("Tick")->IsActiveSelf()) codes.push_back(language.code);
    }
    return codes;
  }

  // The menu and the host are both made from the canvas, so it has to be declared before them.
  Node& canvas = AddCanvas(Scene(), "Canvas").GetNode();
  LanguageMainMenu& menu = canvas.Add<LanguageMainMenu>();
  PopupHost& host = PopupHost::Of(canvas);
};

TEST_F(LanguageChoice, OnlyTheLastTappedIsTickedAndClosingChangesNothing) {
  Open();
  EXPECT_THAT(Ticked(), ElementsAre("en"));
  const Node& russian = *ButtonOf("ru").Find("Label");
  const Vec2 rest = russian.LocalPosition();

  // The second tap on ru must not shift its label again: it ends 30 to the left of its rest
  // position, not 60, and the label of de goes back to where it was.
  for (const char* name : {"Language_de", "Language_ru", "Language_ru"}) Click(name);
  EXPECT_THAT(Ticked(), ElementsAre("ru"));
  EXPECT_EQ(russian.LocalPosition(), rest - Vec2(30, 0));
  EXPECT_EQ(RectOf(*ButtonOf("de").Find("Label")).OffsetMax().x, 0);

  Click("CloseButton");
  RunFor(1);
  EXPECT_FALSE(canvas.Find("LanguagePopup")->IsActiveSelf());
  EXPECT_FALSE(host.IsShown(PopupType::LanguagePopup));
  // Russian was ticked but not saved, so the language is still English.
  EXPECT_EQ(LocalizationManager::Instance().GetLanguage(), "en");
}

TEST_F(LanguageChoice, SavingRewritesTheMenuAtOnceAndBoundTextsOnTheNextTick) {
  menu.settingsSign = NewText();
  menu.chest.reward = NewText();
  menu.articles = NewText();
  menu.myTickets = NewText();
  menu.createTicket = NewText();
  const Text& bound = AddLocalizedLabel(canvas, "Bound", "No", {}, 40);
  Open();
  Click("Language_jp");
  Click("SaveButton");
  EXPECT_EQ(menu.settingsSign->GetText(), "設定");
  // This text reads the same in Japanese, unlike the sign above it.
  EXPECT_EQ(menu.chest.reward->GetText(), "REWARD!");
  EXPECT_EQ(menu.articles->GetText(), Localized("Support_Popup_Articles"));
  EXPECT_EQ(menu.myTickets->GetText(), Localized("Support_Popup_MyTickets"));
  EXPECT_EQ(menu.createTicket->GetText(), Localized("Support_Popup_SendTicket"));
  Tick();
  EXPECT_EQ(bound.GetText(), "いいえ");

  // Gives the popup time to finish closing before it is opened again.
  RunFor(1);
  Open();
  EXPECT_THAT(Ticked(), ElementsAre("jp"));
}

TEST_F(LanguageChoice, SavingThePresentLanguageOnlyClosesOnce) {
  int closed = 0;
  AddRect(canvas, "Popup").GetNode().Add<LanguagePopup>().Init(canvas, [&] { ++closed; });
  // Cleared after Init, so that only events caused by the click are left to find.
  Events().clear();
  Click("SaveButton");
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(Events().empty());
}

TEST_F(LanguageChoice, EveryNameCanBeDrawn) {
  Open();
  // Takes in each text under the canvas, including the language names in their own scripts.
  for (const Text* text : canvas.GetAllInChildren<Text>()) {
    EXPECT_EQ(TheFonts().MissingCharacters(text->GetText()), "");
  }
}

}  // namespace
}  // namespace mv
