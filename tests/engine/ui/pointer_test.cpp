/*
 * Drives buttons, toggles and hit tests on a canvas through simulated touches. HitName asks which
 * node would take a touch at a point, while the Count references tally button events as the
 * fingers move. Boxes sit in the middle of a 1080 by 1920 screen, so a distance from kMiddle tells
 * whether a touch is inside.
 */
#include "support/ui_fixture.h"

namespace mv {
namespace {

constexpr Vec2 kMiddle{540, 960};
constexpr Place kBox{.size = {200, 200}};

class Pointer : public UiTest {
 protected:
  std::string HitName(Vec2 at = kMiddle) {
    const Node* hit = ThePointer().HitAt(at);
    return hit ? hit->name : "nothing";
  }
};

TEST_F(Pointer, AClickIsAPressAndAReleaseOnTheSameButton) {
  Button& button = AddButton(canvas, "Button", {}, kBox);
  AddBlocker(button, "Icon", {.size = {50, 50}});
  const int &clicks = Count(button.onClick), &ups = Count(button.onUp);
  const int &enters = Count(button.onEnter), &exits = Count(button.onExit);

  Swipe(kMiddle, kMiddle + 80.f, 2);
  EXPECT_EQ(clicks, 1) << "from the icon to the rim";
  Swipe(kMiddle, kMiddle + 300.f, 2);
  Swipe(kMiddle + 300.f, kMiddle, 2);
  // The box reaches 100 from the middle. The second swipe leaves it, giving an up and an exit but
  // no click. The third only enters, because its press began outside.
  EXPECT_EQ(std::tuple(clicks, ups, enters, exits), std::tuple(1, 2, 2, 1));
}

TEST_F(Pointer, InvisibleBlockersTakeTapsAndDecorationDoesNot) {
  AddButton(canvas, "Button", {}, kBox);
  AddImage(canvas, "Glow", {}, Place::Stretch());
  EXPECT_EQ(HitName(), "Button");

  Node& blocker = AddBlocker(canvas, "Blocker").GetNode();
  auto& group = blocker.Add<CanvasGroup>(0);
  EXPECT_EQ(HitName(), "Blocker");
  group.blocksTaps = false;
  EXPECT_EQ(HitName(), "Button");
  group.blocksTaps = true;
  // At no size the blocker covers no point, even though it blocks taps again.
  blocker.SetLocalScale(0);
  EXPECT_EQ(HitName(), "Button");
}

TEST_F(Pointer, ALiftedButtonIsAboveTheShadeUntilItIsPutBack) {
  Node& bar = AddStretch(canvas, "Bar").GetNode();
  bar.Add<Canvas>();
  Node& button = AddButton(bar, "Button", {}, kBox).GetNode();
  Node& shade = AddBlocker(canvas, "Shade").GetNode();
  EXPECT_EQ(HitName(), "Shade");

  Lift(button, {.order = 2});
  EXPECT_EQ(HitName(), "Button");
  // The sorting layer is compared before the order, so -5 on layer 1 beats 2 on the default layer.
  Lift(shade, {SortingLayer{1}, -5});
  EXPECT_EQ(HitName(), "Shade");
  Unlift(shade);
  Unlift(button);
  EXPECT_EQ(HitName(), "Shade");

  Lift(button, {.order = 2});
  Tick();
  EXPECT_EQ(HitName(), "Button") << "lifted again in the tick that put it back";
  Unlift(button);
  Lift(bar, {.order = 1});
  Unlift(bar);
  Tick();
  EXPECT_EQ(HitName(), "Shade");
  // The bar brought its own canvas and keeps it; the button had one only for the lift.
  EXPECT_TRUE(bar.Get<Canvas>());
  EXPECT_FALSE(button.Get<Canvas>());
}

TEST_F(Pointer, AGroupDisablesItsButtonsUnlessTheyIgnoreIt) {
  const int& behind = Count(AddButton(canvas, "Behind", {}, kBox).onClick);
  Node& panel = AddStretch(canvas, "Panel").GetNode();
  panel.Add<CanvasGroup>().interactable = false;
  Button& button = AddButton(panel, "Button", {}, kBox);
  const int& clicks = Count(button.onClick);

  Tap(button);
  // The disabled button still takes the tap, so the one behind it hears nothing either.
  EXPECT_EQ(clicks + behind, 0);
  button.GetNode().Add<CanvasGroup>().ignoreParentGroups = true;
  Tap(button);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, WhatIsClippedAwayCannotBeHit) {
  Node& window = AddRect(canvas, "Window", kBox).GetNode();
  window.Add<RectClip>();
  AddButton(window, "Wide", {}, {.size = {800, 100}});
  EXPECT_EQ(HitName(kMiddle + Vec2(90, 0)), "Wide");
  // The button itself reaches 400 to each side, but the window ends at 100.
  EXPECT_EQ(HitName(kMiddle + Vec2(110, 0)), "nothing");
}

TEST_F(Pointer, AButtonThatVanishesUnderTheFingerLetsGoWithoutAClick) {
  Button& button = AddButton(canvas, "Button", {}, kBox);
  const int &clicks = Count(button.onClick), &ups = Count(button.onUp);
  Press(kMiddle);
  button.GetNode().Destroy();
  Tick();
  Release();
  // The counters are read after the button is gone, so they must not live inside it.
  EXPECT_EQ(std::pair(clicks, ups), std::pair(0, 1));
}

TEST_F(Pointer, AToggleFlipsAndReportsOnlyChanges) {
  Toggle& toggle = AddToggle(canvas, "Toggle", {}, {}, kBox);
  std::vector<bool> values;
  toggle.onValueChanged.Add(scene, [&](bool isOn) { values.push_back(isOn); });
  Tap(toggle);
  // Already on after the tap, so this call reports nothing.
  toggle.SetOn(true);
  EXPECT_TRUE(scene.Find("Checkmark")->IsActiveSelf());
  Tap(toggle);
  EXPECT_THAT(values, testing::ElementsAre(true, false));
  EXPECT_FALSE(scene.Find("Checkmark")->IsActiveSelf());
}

}  // namespace
}  // namespace mv
