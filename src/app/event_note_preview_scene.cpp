/*
 * Lays out a canvas with a backdrop, a column for event buttons inside the safe area and a popup
 * layer over both, then has the event controller send its no-internet note once at build time and
 * again on each click.
 */
#include "app/event_note_preview_scene.h"

#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/kit.h"
#include "foundation/widgets/safe_area.h"
#include "shell/main_menu/events/main_menu_event_controller.h"

namespace mv {
namespace {

constexpr Place kColumn{Anchor::TopRight, {-90, -340}, {0, 0}, {0.5f, 1}};
constexpr Place kAgain{Anchor::Bottom, {0, 200}, {420, 150}};

}  // namespace

void BuildEventNotePreviewScene(Node& root) {
  Node& canvas = AddCanvas(root, "Canvas").GetNode();
  AddImage(canvas, "Backdrop", "menu/backdrop", {.size = {1440, 2560}});
  Node& safeArea = AddSafeArea(canvas).GetNode();
  Node& column = AddColumn(safeArea, "EventButtonsRight", kColumn).GetNode();
  Node& layer = AddStretch(canvas, "Popups").GetNode();
  PopupHost::Of(layer).SetLayer(layer);

  MainMenuEventController& events = MainMenuEventController::Create(canvas, column);
  events.buttonSymbolDailyQuest->SetActive(true);
  MVButton& again = AddStyledButton(safeArea, "Again", ButtonColor::Blue, "", kAgain);
  again.GetNode().Find("Label")->Require<Text>().SetText("Again");
  again.onClick.Add(events, [&events] { events.LoseVideoNoInternetConnection(); });
  // Comes last, when the column, the popup layer and the controller are all in place, so the note
  // shows without a click.
  events.LoseVideoNoInternetConnection();
}

}  // namespace mv
