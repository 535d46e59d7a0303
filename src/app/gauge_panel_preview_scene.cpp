#include "app/gauge_panel_preview_scene.h"

#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/kit.h"
#include "level_entry/legacy/gauge_and_moves_panel.h"
#include "level_entry/level_enter_popup_spawn.h"

namespace mv {
namespace {

/// Below the hero panel, inside the popup so that its click blocker covers the row too.
constexpr Place kPanel{.position = {0, -880}, .size = {700, 170}};
/// Each tap on a count grants three passes of three.
constexpr int kGrant = 9;
constexpr Place kOpen{Anchor::Top, {0, -90}, {300, 110}};

}  // namespace

void BuildGaugePanelPreviewScene(Node& root) {
  Node& canvas = AddCanvas(root, "Canvas").GetNode();
  AddImage(canvas, "Backdrop", "menu/backdrop", {.size = {1440, 2560}});
  MVButton& open = AddStyledButton(canvas, "Open", ButtonColor::Blue, "", kOpen);
  open.GetNode().Find("Label")->Require<Text>().SetText("Open");

  Node& layer = AddStretch(canvas, "Popups").GetNode();
  PopupHost::Of(layer).SetLayer(layer);
  auto& spawn = LevelEnterPopupSpawn::Create(canvas, LevelEnterPopup::kMainMenu);
  LevelEnterPopup& popup = spawn.InstantiateLevelEnter(LevelEnterPopup::kMainMenu);
  BuildGaugeAndMovesPanel(*popup.levelEnterContainer, kPanel, *popup.preGameBoosterController,
                          kGrant);
  open.onClick.Add(popup, [&popup] { popup.Show(); });
  popup.Show();
}

}  // namespace mv
