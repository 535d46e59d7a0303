/*
 * Builds a row of three booster buttons from a constant table and ties each one to a controller
 * that the caller supplies. Each table row pairs a name and an icon with pointers to the
 * controller's members, so one loop can create the widgets, route their taps and store them in the
 * right fields. The controller holds the picture names and the widget references, and its click
 * handlers run against it by reference, so it has to outlive any tap.
 */
#include "level_entry/legacy/gauge_and_moves_panel.h"

#include <array>

#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/localization/text_styles.h"
#include "foundation/widgets/kit.h"
#include "level_entry/pre_game_booster_controller.h"

namespace mv {
namespace {

constexpr float kButtonSize = 150;
constexpr float kSpacing = 200;
constexpr float kIconSize = 110;
constexpr Vec2 kCountAt{52, -48};
constexpr float kCountSize = 70;

using Controller = PreGameBoosterController;

// `button` and `frame` have the same type, so swapping them in a row still compiles but binds the
// wrong images.
struct Slot {
  const char* name;
  std::string_view icon;
  Ref<Image> Controller::*button;
  Ref<Text> Controller::*count;
  Ref<Image> Controller::*frame;
  void (Controller::*toggle)();
  void (Controller::*grant)(int);
};

// Order here is order on screen, left to right.
constexpr std::array kSlots{
    Slot{"FullGauge", "hud/energy", &Controller::button1Obj, &Controller::countTextFullGauge,
         &Controller::countTextContObjFullGauge, &Controller::BoosterFullGaugeClicked,
         &Controller::BuyFullGaugeClicked},
    Slot{"FastGauge", "hud/energy_fast", &Controller::button2Obj, &Controller::countTextFastGauge,
         &Controller::countTextContObjFastGauge, &Controller::BoosterFasterGaugeClicked,
         &Controller::BuyFastGaugeClicked},
    Slot{"MoreMoves", "popups/extra_moves", &Controller::button3Obj,
         &Controller::countTextMoreMoves, &Controller::countTextContObjMoreMoves,
         &Controller::BoosterMoreMovesClicked, &Controller::BuyMoreMovesClicked},
};

}  // namespace

void BuildGaugeAndMovesPanel(Node& parent, const Place& place, PreGameBoosterController& controller,
                             int grant) {
  // Set before the loop, which reads the unpressed button and the plus badge from the controller.
  controller.imgButtonNotClicked = "ui/round_blue";
  controller.imgButtonClicked = "ui/round_yellow";
  controller.pinkPlus = "boosters/badge_plus";
  controller.pinkEmpty = "boosters/badge_count";
  controller.greenTick = "ui/check";

  Image& plate = AddPanel(parent, "GaugeAndMovesPanel", "ui/panel_wood", place);
  for (int slot = 0; slot < std::ssize(kSlots); ++slot) {
    const Slot& row = kSlots.at(slot);
    // Slots 0, 1 and 2 land at x = -200, 0 and 200; the `- 1` centres exactly three.
    auto& button =
        AddButton<Button>(plate, row.name, controller.imgButtonNotClicked,
                          {.position = {(slot - 1) * kSpacing, 0}, .size = Vec2(kButtonSize)});
    button.onClick.Add(controller, [&controller, toggle = row.toggle] { (controller.*toggle)(); });
    AddImage(button, "Icon", row.icon, {.size = Vec2(kIconSize)});
    auto& frame = AddButton<Button>(button, fmt::format("{}Count", row.name), controller.pinkPlus,
                                    {.position = kCountAt, .size = Vec2(kCountSize)});
    frame.onClick.Add(controller,
                      [&controller, buy = row.grant, grant] { (controller.*buy)(grant); });
    // `.` binds tighter than `.*`, so this reads the member pointer from `row` first and then
    // applies it to `controller`.
    controller.*row.button = button.GetNode().Require<Image>();
    controller.*row.frame = frame.GetNode().Require<Image>();
    controller.*row.count =
        AddLabel(frame, "Count", " ", Place::Stretch(8), 44, TextStyles::kOnRed);
  }
  // Comes last, once all nine references are bound.
  controller.RenderState();
}

}  // namespace mv
