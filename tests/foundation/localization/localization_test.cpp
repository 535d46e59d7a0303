/*
 * Follows a language choice from the stored preference or the device through LocalizationManager
 * to the texts on screen. Bound texts and titles are refreshed on the tick after a change, which
 * is why Speak ticks once after ChangeLanguage. The tests then look at wording, fonts and styles,
 * line breaks and the nodes shown. Most compare several languages, since Latin and other scripts
 * are treated differently.
 */
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/mv_text_fx_asian_fix.h"
#include "foundation/localization/screens/level_texts.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Localization : public GameTest {
 protected:
  static LocalizationManager& Manager() { return LocalizationManager::Instance(); }
  static void Speak(std::string_view code) {
    Manager().ChangeLanguage(code);
    Tick();
  }
};

TEST_F(Localization, StartsInTheStoredLanguageOrElseTheDevices) {
  const struct {
    std::string device, storedBefore, storedAfter, yes;
    bool isLatin;
  } cases[] = {
      {"pt", "", "pt", "Sim", true},    {"ja", "", "jp", "はい", false},
      {"nl", "", "en", "Yes", true},    {"pt", "ru", "ru", "Да", false},
      {"pt", "xx", "xx", "Yes", false},
  };
  for (const auto& c : cases) {
    platform.systemLanguage = c.device;
    // Without this the language stored by the previous case would win over the device's.
    Prefs().DeleteAll();
    if (!c.storedBefore.empty()) Prefs().SetString("cur_language", c.storedBefore);
    Restart();
    EXPECT_EQ(Localized("Yes"), c.yes);
    EXPECT_EQ(Prefs().GetString("cur_language"), c.storedAfter);
    EXPECT_EQ(Manager().IsLatin(), c.isLatin) << c.storedAfter;
  }
}

TEST_F(Localization, UnknownKeysAndCodesDoNoHarm) {
  EXPECT_EQ(Localized("no such key"), "no such key");
  // Take also empties the list, so the check after KEY sees only errors raised since.
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("\"no such key\"")));
  EXPECT_EQ(Localized("KEY"), "KEY");
  EXPECT_THAT(errors.Take(), IsEmpty());
  Speak("de");
  // An unknown code switches the texts to English but leaves GetLanguage at the last good one.
  Speak("../tables/x");
  EXPECT_EQ(Localized("Yes"), "Yes");
  EXPECT_EQ(Manager().GetLanguage(), "de");
}

TEST_F(Localization, ABoundTextKeepsItsTrimmingsAcrossKeysAndLanguages) {
  Text& text = Scene().AddChild("Text").Add<Text>();
  auto& binding = BindText(text, "Yes");
  binding.SetKey("amountDay", true, TextReplacement::Amount(1), "left", "+");
  EXPECT_EQ(text.GetText(), "+1 day left");
  // With the last two arguments left out, the binding keeps the + and the word left from the call
  // before. Neither is translated, so both also survive the change to German.
  binding.SetKey("amountDays", true, TextReplacement::Amount(3));
  Speak("de");
  EXPECT_EQ(text.GetText(), "+3 Tage left");
  EXPECT_THAT(Events(), testing::Contains(
                            RecordedEvents::Event{EventChannel::CrashMetadata, "Language", "de"}));
}

TEST_F(Localization, TitlesTakeEachScriptsLetteringUnlessTheyHaveTheirOwn) {
  Text& shiny = AddLocalizedTitle(Scene(), "Shiny", "reward", {}, 80, TextStyles::kShinyTitle);
  Text& green = AddLocalizedTitle(Scene(), "Green", "reward", {}, 80, TextStyles::kOnGreen);
  Speak("kr");
  EXPECT_EQ(shiny.format->font, "korean");
  // Korean has its own shiny style: it differs from the Latin one but still counts as shiny.
  // Returning to a Latin language has to bring back the exact original.
  EXPECT_NE(shiny.style, TextStyles::kShinyTitle);
  EXPECT_TRUE(Manager().IsMatShiny(shiny.style));
  EXPECT_EQ(green.style, TextStyles::kOnGreen);
  Speak("fr");
  EXPECT_EQ(shiny.format->font, "latin");
  EXPECT_EQ(shiny.style, TextStyles::kShinyTitle);
}

TEST_F(Localization, OnlyLatinLanguagesGetTheAnimatedTitle) {
  const struct {
    const char* code;
    // When the plain title takes no part, neither node is touched, so both stay active even in
    // Chinese.
    bool plainTakesPart, animatedShows, plainShows;
  } cases[] = {{"tr", true, true, false}, {"ch", true, false, true}, {"ch", false, true, true}};
  for (const auto& c : cases) {
    Speak(c.code);
    Node& animated = Scene().AddChild("Animated");
    Node& plain = Scene().AddChild("Plain");
    Scene().AddChild("Title").Add<MVTextFxAsianFix>(animated, plain, c.plainTakesPart);
    // Read without a tick in between: the component sets the nodes as soon as it is added.
    EXPECT_EQ(animated.IsActiveSelf(), c.animatedShows) << c.code;
    EXPECT_EQ(plain.IsActiveSelf(), c.plainShows) << c.code;
  }
}

TEST_F(Localization, LinesEndWhereTheLanguageAllows) {
  const struct {
    const char* code;
    const char* content;
    // The sample text sets the width of the box. In Japanese it has room for nine letters, but the
    // line ends after eight, because the ninth would be cut from the word it begins.
    const char* roomFor;
    const char* lines;
  } cases[] = {
      {"jp", "ネズミを追い出すことになります。", "ネズミを追い出すこ",
       "ネズミを追い出す|ことになります。"},
      {"kr", "쥐들이 우리 계곡을!", "쥐들이 우리 계곡", "쥐들이우리|계곡을!"},
      {"ch", "打败全部四只就能获胜！", "打败全部四只就能获", "打败全部四只就能|获胜！"},
  };
  Text& text = Scene().AddChild("Text").Add<Text>("", 100);
  text.format.Edit().wordWrap = true;
  for (const auto& c : cases) {
    Speak(c.code);
    // Clears the width left by the previous case, which could otherwise wrap the sample while it
    // is measured.
    text.worldBox.Edit().x = 0;
    text.SetText(c.roomFor);
    text.worldBox.Edit().x = text.PreferredSize().x + 1;
    text.SetText(c.content);
    std::u32string lines;
    for (int line = 0; const PlacedLetter& letter : text.Layout().letters) {
      // Adds one bar for each line moved down since the previous letter and none within a line.
      // Spaces do not appear among the placed letters, which is why the expected Korean text has
      // none.
      lines.append(letter.line - std::exchange(line, letter.line), '|');
      lines += letter.code;
    }
    EXPECT_EQ(EncodeUtf8(lines), c.lines) << c.code;
  }
}

TEST_F(Localization, AScreenWritesTheTextsItHasWhenItStarts) {
  Speak("es");
  auto& screen = Scene().AddChild("Level").Add<LanguageMatch3>();
  // The texts are attached after the component is added but before the first tick, when the screen
  // writes them. Its other texts stay unset and are passed over.
  screen.dailyQuestTitle = Scene().AddChild("Title").Add<Text>();
  screen.unlocksAtLevel.hero = Scene().AddChild("Hero").Add<Text>();
  Tick();
  EXPECT_EQ(screen.dailyQuestTitle->GetText(), "Misiones diarias");
  EXPECT_EQ(screen.unlocksAtLevel.hero->GetText(), "Misiones de héroe desde el nivel 21");
}

}  // namespace
}  // namespace mv
