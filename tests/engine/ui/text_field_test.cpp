/*
 * Feeds a text field the events that a device would send, and checks the text kept, the text shown
 * and the moments at which editing ends. Type and Compose both go through Send, which pushes one
 * event and runs a tick so that the field has heard it. Settled text and the composition of an
 * input method are held apart: only the first counts as the field's text. Limits, carets and
 * erasing work on characters as the player sees them, which may be several code points each.
 */
#include "engine/ui/text_field.h"

#include "engine/text/text.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

using Kind = InputEvent::Kind;

constexpr Place kFieldPlace{.position = {0, 300}, .size = {700, 130}};
/// A thumb with a skin tone: two code points, one character as the player sees it.
constexpr std::string_view kThumb = "\U0001F44D\U0001F3FD";

std::string Times(std::string_view text, int count) {
  std::string repeated;
  for (int i = 0; i < count; ++i) repeated += text;
  return repeated;
}

class TextFieldTest : public UiTest {
 protected:
  // The field holds at most 14 characters in these tests, and each end of editing adds one entry
  // to the list.
  TextFieldTest() {
    field.characterLimit = 14;
    field.onEndEdit.Add(canvas, [this](const std::string& text) { ended.push_back(text); });
  }

  /// As the device sends it: one event, heard in the next tick.
  void Send(Kind kind, std::string text, int caret = 0) {
    engine.input.Push({kind, {static_cast<float>(caret), 0}, std::move(text)});
    Tick();
  }
  void Type(std::string text) { Send(Kind::TextInput, std::move(text)); }
  void Compose(std::string text) {
    // Puts the caret at the end of the composition, counted in code points and not in bytes.
    const int caret = static_cast<int>(DecodeUtf8(text).size());
    Send(Kind::TextEditing, std::move(text), caret);
  }
  std::string Shown() const { return field.text->GetText(); }

  TextField& field = AddTextField(canvas, "Field", {}, kFieldPlace, 60, {});
  Button& elsewhere =
      AddButton(canvas, "Elsewhere", {}, {.position = {0, -500}, .size = {300, 150}});
  std::vector<std::string> ended;
};

TEST_F(TextFieldTest, StopsAtItsLimitCountedAsThePlayerSeesTheCharacters) {
  // Alexandria takes 10 of the 14 places, so four more characters of the second piece fit.
  // Thirteen characters and a thumb are full, yet a skin tone still gets in because it makes no
  // new character.
  const struct {
    const char* name;
    std::vector<std::string> typed;
    std::string kept;
  } cases[] = {
      {"Latin, one key at a time and pasted", {"Alexandria", " the Great"}, "Alexandria the"},
      {"Korean", {"고양이는정말귀여워요너무좋아요"}, "고양이는정말귀여워요너무좋아"},
      {"emoji with a skin tone", {Times(kThumb, 15)}, Times(kThumb, 14)},
      {"a skin tone joins the thumb before it, at the limit too",
       {"Mistvale Cat ", "👍", "🏽", "x"},
       "Mistvale Cat 👍🏽"},
      {"controls are dropped", {"Tab\tand\nline"}, "Tabandline"},
  };
  for (const auto& c : cases) {
    field.SetText("");
    Tap(field);
    for (const std::string& piece : c.typed) Type(piece);
    EXPECT_EQ(field.GetText(), c.kept) << c.name;
    field.EndEditing();
  }
}

TEST_F(TextFieldTest, ALongPasteIsCutBetweenTheCharactersThatThePlayerSees) {
  // Three signs repeated four times are 12, so two more fit. Into the 8 letters of Mistvale go 6
  // cats. After 13 characters there is one place left, which two regional letters fill together as
  // one flag.
  const struct {
    const char* name;
    std::string before;
    int keysLeft;  // where the caret stands in `before`, counted from its end
    std::string pasted;
    std::string kept;
  } cases[] = {
      {"flags of two letters each", "", 0, Times("\U0001F1EF\U0001F1F5", 40),
       Times("\U0001F1EF\U0001F1F5", 14)},
      {"letters with accents written apart", "", 0, Times("e\u0301", 40), Times("e\u0301", 14)},
      {"kanji and kana", "", 0, Times("霧の谷", 400), Times("霧の谷", 4) + "霧の"},
      {"a family of joined emoji", "", 0, Times("\U0001F468\u200D\U0001F469\u200D\U0001F467", 20),
       Times("\U0001F468\u200D\U0001F469\u200D\U0001F467", 14)},
      {"into the middle", "Mistvale", 4, Times("🐱", 300), "Mist🐱🐱🐱🐱🐱🐱vale"},
      {"an accent joins the letter before the caret, at the limit too", "Mistvale Cat N", 0,
       "\u0301" + Times("o", 100), "Mistvale Cat N\u0301"},
      {"a skin tone joins the thumb after which it lands", "Mi👍a", 1, "🏽" + Times("x", 100),
       "Mi👍🏽xxxxxxxxxxa"},
      {"a lone regional letter pairs with the one pasted after it", "Cats of Mist ", 0,
       Times("\U0001F1EF", 9), "Cats of Mist \U0001F1EF\U0001F1EF"},
  };
  for (const auto& c : cases) {
    field.SetText(c.before);
    field.Focus();
    // Focus leaves the caret at the end of the text, and each key steps back over one whole
    // character.
    for (int i = 0; i < c.keysLeft; ++i) PressKey("Left");
    Type(c.pasted);
    EXPECT_EQ(field.GetText(), c.kept) << c.name;
    field.EndEditing();
  }
}

TEST_F(TextFieldTest, AnInputMethodsCompositionIsShownUnderlinedButIsNotTypedUntilSettled) {
  Tap(field);
  Type("みけ");
  Compose("ねこ");
  EXPECT_EQ(field.GetText(), "みけ");
  EXPECT_EQ(field.Composition(), "ねこ");
  EXPECT_EQ(Shown(), "みけねこ");
  EXPECT_TRUE(field.underline->GetNode().IsActiveInHierarchy());
  PressKey("Backspace");
  EXPECT_EQ(field.GetText(), "みけ") << "the input method has the keys while it composes";

  // Settled text takes the place of the composition instead of joining it.
  Send(Kind::TextInput, "猫");
  EXPECT_EQ(field.GetText(), "みけ猫");
  EXPECT_EQ(field.Composition(), "");
  EXPECT_FALSE(field.underline->GetNode().IsActiveInHierarchy());

  // A composition that would pass the limit is cut as it settles.
  Type("は霧の谷の仲間");
  // Ten characters stand here and five are composing, so the last one is lost when they settle.
  Compose("たちですよ");
  Type("たちですよ");
  EXPECT_EQ(field.GetText(), "みけ猫は霧の谷の仲間たちです");
}

TEST_F(TextFieldTest, AHiddenFieldShowsADotForEachCharacterAndKeepsTheTextItself) {
  field.hidden = true;
  Tap(field);
  Type("cat nap");
  Compose("ね");
  EXPECT_EQ(field.GetText(), "cat nap");
  // Seven typed characters, the blank among them, and one composing. The end of editing drops the
  // composition and leaves seven.
  EXPECT_EQ(Shown(), Times("\u2022", 8)) << "nothing typed or composing shows";
  field.EndEditing();
  EXPECT_EQ(Shown(), Times("\u2022", 7));
}

TEST_F(TextFieldTest, KeysMoveAndEraseByWholeCharacters) {
  Tap(field);
  Type("Mi👍🏽a");
  PressKey("Left");
  PressKey("Backspace");
  EXPECT_EQ(field.GetText(), "Mia") << "the thumb goes with its skin tone";
  // From here the text goes from Mia to [Mia, then [Mia], then Mia] once Delete takes the first
  // bracket. Two steps right put the caret after Mi.
  PressKey("Home");
  Type("[");
  PressKey("End");
  Type("]");
  PressKey("Home");
  PressKey("Delete");
  PressKey("Right");
  PressKey("Right");
  Type("-");
  EXPECT_EQ(field.GetText(), "Mi-a]");
}

TEST_F(TextFieldTest, EditingEndsOnEnterOnATapElsewhereAndAsItGoes) {
  EXPECT_FALSE(engine.input.TextInputArea());
  Tap(field);
  // The area is empty while nobody edits, so this has to stop the test before the next line reads
  // it.
  ASSERT_TRUE(engine.input.TextInputArea()) << "a tap asks the device for text";
  EXPECT_THAT(engine.input.TextInputArea()->Center(), IsAbout(ScreenRect(field).Center()));
  Type("Tom");
  PressKey("Return");
  EXPECT_THAT(ended, ::testing::ElementsAre("Tom"));
  EXPECT_FALSE(engine.input.TextInputArea());
  EXPECT_FALSE(field.caret->GetNode().IsActiveInHierarchy());

  Tap(field);
  // Editing again goes on from the Tom that was kept, with the caret at its end.
  Type("my");
  Compose("ねこ");
  Tap(elsewhere);
  EXPECT_THAT(ended, ::testing::ElementsAre("Tom", "Tommy")) << "a composition is dropped";

  Tap(field);
  Tap(field);
  EXPECT_THAT(ended, ::testing::ElementsAre("Tom", "Tommy")) << "a tap on the field goes on";
  field.GetNode().SetActive(false);
  // Switching the field off ends the editing and reports the text, even though it has not changed
  // since the last report.
  EXPECT_THAT(ended, ::testing::ElementsAre("Tom", "Tommy", "Tommy"));
  EXPECT_FALSE(engine.input.TextInputArea());
}

TEST_F(TextFieldTest, TextTypedBeforeATapReachesTheFieldBeforeTheTapEndsIt) {
  Tap(field);
  // Pushed without ticks in between, unlike Send, so the letters and the tap wait in the queue
  // together and their order matters.
  engine.input.Push({Kind::TextInput, {}, "Zoe"});
  const Vec2 away = ScreenRect(elsewhere).Center();
  engine.input.Push({Kind::PointerDown, away, {}});
  engine.input.Push({Kind::PointerUp, away, {}});
  Tick(3);
  EXPECT_THAT(ended, ::testing::ElementsAre("Zoe"));
}

TEST_F(TextFieldTest, ABytesLimitKeepsWholeCharacters) {
  field.byteLimit = 10;
  field.SetText("abcdefgh👍🏽");
  // The letters take 8 bytes and the toned thumb 8 more. Cutting at 10 would split a code point,
  // so the whole thumb is left out.
  EXPECT_EQ(field.GetText(), "abcdefgh");
}

TEST_F(TextFieldTest, TheCaretStandsAfterWhatIsTypedAndInsideTheComposition) {
  Tap(field);
  Type("ab");
  const float afterB = field.caret->GetNode().Require<RectTransform>().AnchoredPosition().x;
  Type(" ");
  const float afterBlank = field.caret->GetNode().Require<RectTransform>().AnchoredPosition().x;
  EXPECT_GT(afterBlank, afterB) << "a blank at the end moves the caret too";
  // The caret stands after the first of the two kana.
  Send(Kind::TextEditing, "ねこ", 1);
  const float insideComposition =
      field.caret->GetNode().Require<RectTransform>().AnchoredPosition().x;
  EXPECT_GT(insideComposition, afterBlank);
  const auto& underline = field.underline->GetNode().Require<RectTransform>();
  // The underline spans the whole composition, so its right end, half a width from its middle,
  // lies beyond the caret.
  EXPECT_GT(underline.AnchoredPosition().x + underline.Size().x / 2, insideComposition);
}

}  // namespace
}  // namespace mv
