/*
 * Checks the frame counter's text, that its label shows only while cheats are active, and that its
 * letters scale with the screen.
 */
#include "foundation/frame_counter.h"

#include "engine/text/text.h"
#include "foundation/general_helper.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

TEST_F(GameTest, TheFrameCounterShowsOnlyInDeveloperMode) {
  // The text is frames per second, then milliseconds per frame: 0.04 s gives 25 and 40.0.
  EXPECT_EQ(FrameCounter::Format(1.0f / 60), "60/16.7");
  EXPECT_EQ(FrameCounter::Format(0.04f), "25/40.0");

  FrameCounter::Create(Scene());
  const auto shown = [] {
    Tick();
    const Node* label = Scene().Find("FrameCounter")->Find("Label");
    // A hidden label reads as empty, so one comparison covers both visibility and text.
    return label->IsActiveInHierarchy() ? label->Require<Text>().GetText() : "";
  };
  EXPECT_EQ(shown(), "");
  GeneralHelper::Instance().ActivateCheats();
  EXPECT_EQ(shown(), "60/16.7");
  // The letters stay a fortieth of the screen's height as the window grows taller.
  const auto fontSize = [] {
    return Scene().Find("FrameCounter")->Find("Label")->Require<Text>().format->fontSize;
  };
  EXPECT_FLOAT_EQ(fontSize(), static_cast<int>(TheScreen().Size().y) / 40);
  TheScreen().FitToWindow({1000, 2600});
  // Called for its tick, which lets the label take up the new height.
  shown();
  ASSERT_GT(TheScreen().Size().y, 2000);
  EXPECT_FLOAT_EQ(fontSize(), static_cast<int>(TheScreen().Size().y) / 40);
  GeneralHelper::Instance().DeActivateCheats();
  EXPECT_EQ(shown(), "");
}

}  // namespace
}  // namespace mv
