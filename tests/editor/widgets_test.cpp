/*
 * Checks how the editor's text, toggle and choice widgets turn taps and typed text into values.
 * The two number tests call the parsing and formatting functions directly. The others share a
 * fixture that puts a panel with two inputs on the canvas, then drive it with taps, pushed input
 * events and ticks. Input events take effect on the next Tick, so the tests tick before they look
 * at the result.
 */
#include "editor/widgets/editor_panel.h"
#include "editor/widgets/editor_toggle.h"
#include "editor/widgets/number_input.h"
#include "editor/widgets/option_row.h"
#include "support/ui_fixture.h"

namespace mv::editor {
namespace {

// The whole text has to be a number: spaces, exponents, a second sign or trailing letters give no
// value. The two parsers part ways on "12.5" and on 99999999999, which is too large for an int but
// fits a double.
TEST(EditorNumbers, AreReadStrictly) {
  const struct {
    std::string_view text;
    std::optional<int> whole;
    std::optional<double> decimal;
  } cases[] = {
      {"12", 12, 12},     {"-1", -1, -1},  {"+7", 7, 7},    {"0", 0, 0},
      {"12.5", {}, 12.5}, {".5", {}, 0.5}, {"", {}, {}},    {" 3", {}, {}},
      {"3 ", {}, {}},     {"3a", {}, {}},  {"1e3", {}, {}}, {"inf", {}, {}},
      {"1.2.3", {}, {}},  {"-", {}, {}},   {".", {}, {}},   {"99999999999", {}, 99999999999.0},
      {"+-5", {}, {}},    {"-+5", {}, {}}, {"++5", {}, {}}, {"+", {}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseWholeNumber(c.text), c.whole) << c.text;
    EXPECT_EQ(ParseDecimalNumber(c.text), c.decimal) << c.text;
  }
}

// Zero and negative limits both turn into empty text, while a plain number keeps its minus sign.
// Percentages are scaled by 100 and shortened, which also hides float error: 0.2f is slightly more
// than 0.2 and still shows as "20".
TEST(EditorNumbers, ShowZeroAndNoLimitAsEmptyText) {
  EXPECT_EQ(NumberText(0), "");
  EXPECT_EQ(NumberText(-3), "-3");
  EXPECT_EQ(LimitText(-1), "");
  EXPECT_EQ(LimitText(0), "");
  EXPECT_EQ(LimitText(4), "4");
  EXPECT_EQ(PercentText(0.125), "12.5");
  EXPECT_EQ(PercentText(0.2f), "20");
  EXPECT_EQ(PercentText(1.0 / 3), "33.333");
  EXPECT_EQ(PercentText(0), "");
}

class EditorWidgetsTest : public UiTest {
 protected:
  // Members are initialised in the order they are declared, so the panel has to come before the
  // inputs that are placed in its body.
  EditorPanel& panel =
      AddEditorPanel(canvas, "Panel", "Settings", {.position = {0, 200}, .size = {300, 200}});
  NumberInput& first =
      AddNumberInput(*panel.body, "First", "First", {Anchor::Top, {0, -20}, {260, 30}});
  NumberInput& second =
      AddNumberInput(*panel.body, "Second", "Second", {Anchor::Top, {0, -60}, {260, 30}});
};

TEST_F(EditorWidgetsTest, ANumberThatIsNotOneStopsTheReadingThereWithALogEntry) {
  std::vector<std::string> warnings;
  LogListener listener([&](LogLevel level, std::string_view message) {
    if (level == LogLevel::Warning) warnings.emplace_back(message);
  });
  int a = 5, b = 6, limit = 9;
  first.SetText("");
  second.SetText("8");
  EXPECT_TRUE(first.Read(a) && second.Read(b));
  EXPECT_EQ(a, 5) << "empty text keeps the value";
  EXPECT_EQ(b, 8);

  first.SetText("3");
  second.SetText("x");
  // The && chain is what stops the reading: once second.Read fails on "x", first.Read(limit) is
  // not called and limit stays 9.
  const auto apply = [&] { return first.Read(a) && second.Read(b) && first.Read(limit); };
  EXPECT_FALSE(apply());
  EXPECT_EQ(a, 3) << "what came before stays applied";
  EXPECT_EQ(b, 8);
  EXPECT_EQ(limit, 9) << "what comes after is not applied";
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], testing::HasSubstr("Second"));
  EXPECT_THAT(warnings[0], testing::HasSubstr("\"x\""));

  // A limit treats empty text as a value, unlike Read, which leaves the variable alone: "" and "0"
  // both store -1.
  for (const auto& [text, expected] : {std::pair{"", -1}, {"0", -1}, {"4", 4}}) {
    first.SetText(text);
    ASSERT_TRUE(first.ReadLimit(limit));
    EXPECT_EQ(limit, expected) << text;
  }
  float chance = 0.5f;
  first.SetText("12.5");
  ASSERT_TRUE(first.ReadPercent(chance));
  EXPECT_FLOAT_EQ(chance, 0.125f);
}

TEST_F(EditorWidgetsTest, AnInputKeepsItsTextWhileItsPanelIsHidden) {
  Tap(*first.field);
  engine.input.Push({InputEvent::Kind::TextInput, {}, "42"});
  Tick();
  ASSERT_TRUE(first.IsEditing());
  // Hiding ends the editing but keeps the typed text, and showing the panel again does not bring
  // the caret back.
  panel.Hide();
  Tick();
  panel.Show();
  Tick();
  EXPECT_EQ(first.GetText(), "42");
  EXPECT_FALSE(first.IsEditing());

  first.SetEditable(false);
  Tap(*first.field);
  EXPECT_FALSE(first.IsEditing()) << "a read-only input takes no caret";
}

TEST_F(EditorWidgetsTest, PanelsBlockPaintingUnderThemWhileShown) {
  Tick();
  const Vec2 over = ScreenRect(panel).Center();
  const Vec2 beside = ScreenRect(panel).Center() + Vec2{0, -400};
  EXPECT_TRUE(PaintingBlockedAt(over));
  EXPECT_TRUE(PaintingBlockedAt(ScreenRect(*first.field).Center()));
  EXPECT_FALSE(PaintingBlockedAt(beside));
  panel.Hide();
  // No Tick comes between Hide and this check, so the block has to lift at once.
  EXPECT_FALSE(PaintingBlockedAt(over));
}

TEST_F(EditorWidgetsTest, ATogglesHandlerRunsWheneverCodeSetsIt) {
  EditorToggle& toggle =
      AddEditorToggle(*panel.body, "Toggle", "Play", {Anchor::Bottom, {0, 10}, {200, 30}});
  std::vector<bool> heard;
  toggle.onValueChanged.Add(panel, [&](bool on) { heard.push_back(on); });
  toggle.Set(true);
  // Setting the value it already has still runs the handler, hence two trues before the tap turns
  // the toggle off.
  toggle.Set(true);
  Tick();
  Tap(toggle);
  EXPECT_EQ(heard, (std::vector<bool>{true, true, false}));
  EXPECT_FALSE(toggle.IsOn());
}

TEST_F(EditorWidgetsTest, AnOptionRowChoosesByClickAndMarksTheChoice) {
  OptionRow& row = AddOptionRow(*panel.body, "Levels", {Anchor::Bottom, {0, 10}, {260, 40}},
                                {{1, "1"}, {2, "2"}, {3, "3"}}, {60, 40}, "Level");
  std::vector<int> chosen;
  row.onChoose.Add(panel, [&](int value) { chosen.push_back(value); });
  Tick(2);
  Tap(*row.ButtonOf(2));
  EXPECT_EQ(chosen, std::vector<int>{2});
  EXPECT_EQ(row.Chosen(), 2);
  row.ShowChosen(3);
  EXPECT_EQ(chosen, std::vector<int>{2}) << "showing a choice runs nothing";
  // Buttons are found by their value, not their position, and a value without a button gives null.
  // Node names join the last argument of AddOptionRow and the value, as in "Level1".
  EXPECT_EQ(row.ButtonOf(7), nullptr);
  EXPECT_EQ(row.ButtonOf(1)->GetNode().name, "Level1");
}

}  // namespace
}  // namespace mv::editor
