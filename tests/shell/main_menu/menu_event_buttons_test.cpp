/*
 * Covers the table that ties each kind of event to its button in the menu. The first test feeds
 * the check the menu's own table and two spoiled copies of it. The second builds buttons from a
 * small table of its own, whose builders add a named node to the column they are given, so the
 * result can be read from the two columns' children.
 */
#include "shell/main_menu/menu_event_buttons.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <vector>

#include "support/game_fixture.h"

namespace mv {
namespace {

using Buttons = std::vector<MenuEventButton>;
using Side = MenuEventButton::Side;

TEST(MenuEventButtons, EveryKindOfEventHasItsRowOnce) {
  EXPECT_NO_THROW(CheckMenuEventButtons(MenuEventButtons()));

  Buttons withoutBank{MenuEventButtons().begin(), MenuEventButtons().end()};
  std::erase_if(withoutBank, [](const MenuEventButton& button) {
    return button.type == MVEventType::KittyBank;
  });
  Buttons twiceTheRescue{MenuEventButtons().begin(), MenuEventButtons().end()};
  // Only the type is given: the repeated kind is what the check must refuse.
  twiceTheRescue.push_back({MVEventType::RescueMission});
  for (const Buttons& buttons : {withoutBank, twiceTheRescue}) {
    EXPECT_THROW(CheckMenuEventButtons(buttons), std::logic_error);
  }
}

class MenuEventButtonsBuilt : public GameTest {};

// A row's button stands in its own column, and only while its event runs.
TEST_F(MenuEventButtonsBuilt, ARunningEventWithAButtonGetsItOnItsSide) {
  Node& left = Scene().AddChild("Left");
  Node& right = Scene().AddChild("Right");
  const Buttons buttons{
      {MVEventType::KittyBank, Side::Right,
       [](Node& column, const MVGameEvent&) { column.AddChild("KittyBank"); }},
      {MVEventType::VictoryOrFireworkFest, Side::Left,
       [](Node& column, const MVGameEvent&) { column.AddChild("Fest"); }},
      {MVEventType::Streak, Side::Left,
       [](Node& column, const MVGameEvent&) { column.AddChild("Streak"); }},
  };
  // The fest has a row but is not running. Had its button been built, the left column would hold
  // two children instead of one.
  const std::vector<MVGameEvent> running{{.eventType = MVEventType::Streak},
                                         {.eventType = MVEventType::KittyBank}};
  BuildMenuEventButtons(left, right, running, buttons);
  ASSERT_EQ(left.ChildCount(), 1);
  EXPECT_EQ(left.Child(0).name, "Streak");
  ASSERT_EQ(right.ChildCount(), 1);
  EXPECT_EQ(right.Child(0).name, "KittyBank");
}

}  // namespace
}  // namespace mv
