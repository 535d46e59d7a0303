/*
 * Drives buttons by taps, the back key and passing time, and checks clicks, sounds, scale and
 * popups. A styled button's click comes a moment after the tap, and while its feedback plays,
 * further taps on it or on another styled button are dropped. Expectations therefore depend on how
 * long each case runs between taps.
 */
#include "engine/audio/sound_manager.h"
#include "foundation/widgets/button_effects.h"
#include "foundation/widgets/kit.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

class Buttons : public UiTest {
 protected:
  Buttons() {
    // Keeps the names in the order played, so both the number of sounds and the sounds themselves
    // can be checked.
    Sounds().played.Add(scene, [this](std::string_view name, float) { sounds.emplace_back(name); });
  }
  MVButton& AddGreen(float y) {
    return AddStyledButton(canvas, "Button", ButtonColor::Green, {}, {.position = {0, y}});
  }
  /// A popup that its close button hides.
  Node& OpenPopup() {
    const PopupFrame popup = AddPopupFrame(canvas, "Popup", {900, 900}, {});
    popup.close.GetNode().Add<CloseButton>();
    return popup.root;
  }

  std::vector<std::string> sounds;
};

TEST_F(Buttons, ADoubleTapClicksOnceWithOneSoundAndOneSqueeze) {
  MVButton& button = AddGreen(0);
  const int& clicks = Count(button.onClick);
  Tap(button);
  Tap(button);
  // The click is delayed, so nothing has happened yet. By 0.15 seconds it has fired while the
  // button is still squeezed, and by 0.35 the scale is back at 1 and a new tap counts.
  EXPECT_EQ(clicks, 0);
  RunFor(0.15f);
  EXPECT_EQ(clicks, 1);
  EXPECT_LT(button.GetNode().LocalScale().x, 0.95f);
  RunFor(0.2f);
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(button.GetNode().LocalScale(), IsAbout(Vec2(1)));
  EXPECT_THAT(sounds, testing::ElementsAre("ButtonClick"));

  Tap(button);
  RunFor(0.1f);
  EXPECT_EQ(clicks, 2);
}

TEST_F(Buttons, OneButtonsFeedbackHoldsBackEveryOthers) {
  Node& popup = OpenPopup();
  Tap(AddGreen(-700));
  Tap(*popup.Find("CloseButton"));
  RunFor(1);
  // The second tap is dropped and not put off: a full second later the popup is still open and one
  // sound has played.
  EXPECT_TRUE(popup.IsActiveSelf());
  EXPECT_EQ(sounds.size(), 1);

  Tap(*popup.Find("CloseButton"));
  RunFor(0.35f);
  EXPECT_FALSE(popup.IsActiveSelf());
}

TEST_F(Buttons, EscapeClosesPopupsFromTheNewestDown) {
  Node &first = OpenPopup(), &second = OpenPopup(), &third = OpenPopup(), &hidden = OpenPopup();
  // A hidden popup must not use up a key press, or the third one would stay open a press longer.
  hidden.SetActive(false);
  // This one leaves the back stack in the middle of its own action.
  third.Find("CloseButton")->Require<Button>().onClick.Add(scene, [&] { third.SetActive(false); });
  const auto openAfterEscape = [&] {
    PressKey(kBackKey);
    // Long enough for a click and its feedback to end, so that one press does not hold back the
    // next.
    RunFor(0.6f);
    return std::tuple(first.IsActiveSelf(), second.IsActiveSelf(), third.IsActiveSelf());
  };
  EXPECT_EQ(openAfterEscape(), std::tuple(true, true, true)) << "they have only just opened";
  EXPECT_EQ(openAfterEscape(), std::tuple(true, true, false));
  // The third popup hid itself during its own click, and the second still gets the following
  // press.
  EXPECT_EQ(openAfterEscape(), std::tuple(true, false, false));
  EXPECT_EQ(openAfterEscape(), std::tuple(false, false, false));
}

TEST_F(Buttons, AOneClickButtonWorksAgainOnceItIsShownAgain) {
  Button& button = AddButton(canvas, "Claim", {}, {.size = {200, 200}});
  button.GetNode().Add<OneClickButton>();
  const int& clicks = Count(button.onClick);
  for (int showing = 1; showing <= 2; ++showing) {
    Tap(button);
    Tap(button);
    // No time passes before this check, so this plain button clicks within the tap. The second tap
    // of each showing is ignored until the button has been switched off and on.
    EXPECT_EQ(clicks, showing);
    button.GetNode().SetActive(false);
    button.GetNode().SetActive(true);
  }
}

TEST_F(Buttons, ANewColourKeepsTheSizeTheIconAndTheShine) {
  Node& button = AddStyledButton(canvas, "Buy", ButtonColor::Green, {}, {.size = {400, 85}},
                                 {"ui/plus", ButtonStyle::RightIcon})
                     .GetNode();
  const MVButtonShine& shine = MVButtonShine::AddTo(button);
  const TextStyle green = button.GetInChildren<Text>()->style;
  button.Require<MvButtonSetup>().ChangeColor(ButtonColor::Grey);

  EXPECT_EQ(button.Require<Image>().picture->name, "ui/button_grey");
  EXPECT_NE(button.GetInChildren<Text>()->style, green);
  EXPECT_THAT(RectOf(button).Size(), IsAbout(Vec2(400, 85)));
  // The icon still begins at or beyond the label's right edge, as RightIcon asks.
  EXPECT_GE(ScreenRect(*button.Find("Icon")).min.x, ScreenRect(*button.Find("Label")).max.x);
  EXPECT_EQ(shine.shineImg->LocalPosition().x, shine.startPoint);
}

TEST_F(Buttons, AStoppedShineFinishesItsSweep) {
  MVButtonShine& shine = MVButtonShine::AddTo(AddGreen(0).GetNode());
  // Here speed is a duration: two waits and one and a half sweeps end in the middle of the second
  // sweep.
  RunFor(2 * shine.delay + 1.5f * shine.speed);
  shine.stopAnim = true;
  Tick();
  // Still past the centre after the stop, so the sweep was not cut short. One more full duration
  // covers the half that is left.
  EXPECT_GT(shine.shineImg->LocalPosition().x, 0);
  RunFor(shine.speed);
  EXPECT_EQ(shine.shineImg->LocalPosition().x, shine.startPoint);
  EXPECT_FALSE(IsTweening(*shine.shineImg));
}

}  // namespace
}  // namespace mv
