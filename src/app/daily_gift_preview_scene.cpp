/*
 * Shows the daily gift screen in several states, one for each button, with a real
 * `MainMenuEventController` as its owner. All modes but "Skipped" go through `fresh`, which
 * replaces the controller's screen with a new one; "Skipped" calls the controller on whatever is
 * there. The first mode runs as soon as the scene is built.
 */
#include "app/daily_gift_preview_scene.h"

#include <functional>

#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/kit.h"
#include "foundation/widgets/safe_area.h"
#include "shell/main_menu/events/daily_gift_screen.h"
#include "shell/main_menu/events/main_menu_event_controller.h"

namespace mv {
namespace {

constexpr Place kModes{Anchor::Bottom, {0, 40}, {1040, 110}};
// Five buttons of 200 with four gaps of 10 take up exactly the 1040 of `kModes`.
constexpr Vec2 kModeSize{200, 100};

}  // namespace

void BuildDailyGiftPreviewScene(Node& root) {
  Node& canvas = AddCanvas(root, "Canvas").GetNode();
  AddImage(canvas, "Backdrop", "menu/backdrop", {.size = {1440, 2560}});
  AddFill(canvas, "Dim", Color(0, 0, 0, 0.78f), Place::Stretch());
  Node& column = AddColumn(canvas, "EventButtonsRight", {}).GetNode();
  Node& layer = AddStretch(canvas, "Popups").GetNode();
  PopupHost::Of(layer).SetLayer(layer);
  MainMenuEventController& events = MainMenuEventController::Create(canvas, column);

  // The handlers run after this function has returned, so they capture these references by value
  // and not the locals above.
  const Ref<MainMenuEventController> owner = events;
  const Ref<Node> screens = layer;
  // Each mode starts from a fresh screen, as the menu makes one for each opening.
  const auto fresh = [owner, screens]() -> DailyGiftScreen& {
    if (owner->dailyGiftObj) owner->dailyGiftObj->GetNode().Destroy();
    DailyGiftScreen& screen = DailyGiftScreen::Build(*screens, *owner);
    // Stored on the controller, which is where the next call looks for the screen to destroy.
    owner->dailyGiftObj = screen;
    return screen;
  };
  const std::pair<const char*, std::function<void()>> modes[] = {
      {"Today",
       [fresh] {
         DailyGiftScreen& screen = fresh();
         // The state is set before the screen is shown, and the other modes keep to the same
         // order.
         screen.InitState(3);
         screen.Show();
       }},
      {"Failed",
       [fresh] {
         DailyGiftScreen& screen = fresh();
         screen.InitState(1);
         screen.GetNode().SetActive(true);
         screen.ShowVideoFailed();
       }},
      {"Bonus",
       [fresh] {
         DailyGiftScreen& screen = fresh();
         screen.InitState(2);
         screen.GetNode().SetActive(true);
         screen.ShowBonusScene2();
       }},
      {"Skipped", [owner] { owner->DailyGiftVideoSkipped(); }},
      {"Done",
       [fresh] {
         DailyGiftScreen& screen = fresh();
         screen.InitCompletedState();
         screen.ShowCompletedState();
       }},
  };
  Node& row = AddRow(AddSafeArea(canvas), "Modes", kModes, 10).GetNode();
  for (const auto& [name, run] : modes) {
    MVButton& button = AddStyledButton(row, name, ButtonColor::Blue, "", {.size = kModeSize});
    button.GetNode().Find("Label")->Require<Text>().SetText(name);
    button.onClick.Add(events, run);
  }
  // Opens "Today" at once, which also gives the controller a screen before "Skipped" can be
  // tapped.
  modes[0].second();
}

}  // namespace mv
