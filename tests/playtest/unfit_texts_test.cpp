/*
 * Lays out three labels and checks that UnfitTexts lists just the one that overflows, by its node
 * path and its quoted text.
 */
#include "engine/engine.h"
#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "foundation/sorting_layers.h"
#include "playtest/inspect.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST_F(LevelTest, TheUnfitTextsAreThoseThatSpillOutOfTheirBoxes) {
  Play(BoardPicture({"R."}));
  Node& canvas = AddCanvas(*TheWorld().ActiveScene(), "Labels", {Layer::Loading}).GetNode();
  AddLabel(canvas, "Roomy", "Play", {.size = {400, 100}}, 40);
  // Text of size 40 is taller than this box of 30, so it could not fit even on one line.
  AddLabel(canvas, "Cramped", "Much too long for this", {.size = {60, 30}}, 40);
  Text& shrinking = AddLabel(canvas, "Shrinking", "Long, but it shrinks", {.size = {200, 40}}, 40);
  // The size may now drop from 40 to as little as 8. The wait below gives the change time to take
  // effect before the report is read.
  shrinking.format.Edit().autoSize = FontSizeRange{8, 40};
  session.Wait(0.1f);

  const std::string unfit = playtest::UnfitTexts();
  EXPECT_THAT(unfit, HasSubstr("Labels/Cramped \"Much too long for this\""));
  EXPECT_THAT(unfit, Not(HasSubstr("Roomy")));
  EXPECT_THAT(unfit, Not(HasSubstr("Shrinking")));
}

}  // namespace
}  // namespace mv::BasicMatch3
