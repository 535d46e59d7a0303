/*
 * Checks the table that maps a kind of event to the function showing its panel on the summary. The
 * first test runs the table's own check on the game's rows and on spoilt copies; the second passes
 * a small table of its own to ShowEventPanels and reads the result from the stage's children.
 */
#include "level_flow/summary/summary_event_panels.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <vector>

#include "level_flow/match3_scene_game_event_controller.h"
#include "support/game_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using Panels = std::vector<SummaryEventPanel>;

// A copy, so that a test can drop or add rows without touching the game's table.
Panels GamePanels() { return {SummaryEventPanels().begin(), SummaryEventPanels().end()}; }

TEST(SummaryEventPanels, EveryKindOfEventHasItsRowOnce) {
  EXPECT_NO_THROW(CheckSummaryEventPanels(SummaryEventPanels()));

  Panels withoutTreasure = GamePanels();
  std::erase_if(withoutTreasure, [](const SummaryEventPanel& panel) {
    return panel.type == MVEventType::HiddenTreasure;
  });
  Panels twiceTheBank = GamePanels();
  // The function is null, yet the row still counts as a second one for its kind.
  twiceTheBank.push_back({MVEventType::KittyBank, nullptr});
  for (const Panels& panels : {withoutTreasure, twiceTheBank}) {
    EXPECT_THROW(CheckSummaryEventPanels(panels), std::logic_error);
  }
}

// Named apart from the suite above because GoogleTest does not allow TEST and TEST_F to share a
// suite name.
class SummaryEventPanelsShown : public GameTest {};

// A kind's panel is one row: the summary puts on its stage whatever the row shows, in the list's
// order, and passes over a kind that shows nothing.
TEST_F(SummaryEventPanelsShown, EachRowShowsItsPanelOnTheStageInTheListsOrder) {
  Node& stage = Scene().AddChild("Stage");
  auto& events = Scene().AddChild("Events").Add<Match3SceneGameEventController>();
  const Panels panels{
      {MVEventType::KittyBank,
       [](Node& on, Match3SceneGameEventController&) { on.AddChild("KittyBankBar"); }},
      {MVEventType::Streak, nullptr},
      {MVEventType::RescueMission,
       [](Node& on, Match3SceneGameEventController&) { on.AddChild("RescueBar"); }},
  };
  ShowEventPanels(stage, events, panels);
  // Three rows give two children: the null row for Streak is skipped and leaves no gap.
  ASSERT_EQ(stage.ChildCount(), 2);
  EXPECT_EQ(stage.Child(0).name, "KittyBankBar");
  EXPECT_EQ(stage.Child(1).name, "RescueBar");
}

}  // namespace
}  // namespace mv::BasicMatch3
