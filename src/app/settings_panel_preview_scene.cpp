/*
 * Stands the older settings panel over a backdrop with two buttons that drive it. The cog is made
 * first, because the panel is handed its icon at Build and changes that image as it opens and
 * closes.
 */
#include "app/settings_panel_preview_scene.h"

#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "foundation/widgets/kit.h"
#include "menu_pages/settings/legacy/settings_panel_controller.h"

namespace mv {
namespace {

constexpr Place kCog{Anchor::TopRight, {-110, -110}, {150, 150}};
constexpr Place kClose{Anchor::Bottom, {0, 300}, {360, 140}};

}  // namespace

void BuildSettingsPanelPreviewScene(Node& root) {
  Node& canvas = AddCanvas(root, "Canvas").GetNode();
  AddImage(canvas, "Backdrop", "menu/backdrop", {.size = {1440, 2560}});
  MVButton& cog = AddRoundButton(canvas, "Cog", ButtonColor::Blue, "hud/gear", kCog);
  SettingsPanelController& panel =
      SettingsPanelController::Build(canvas, cog.GetNode().Find("Icon")->Require<Image>());
  MVButton& close = AddStyledButton(canvas, "Close", ButtonColor::Red, "", kClose);
  close.GetNode().Find("Label")->Require<Text>().SetText("Close");
  close.onClick.Add(panel, [&panel] { panel.CloseSettingsPanel(); });
  // Sets the scale along with the active state, so the panel shows at full size whatever scale it
  // was left at.
  cog.onClick.Add(panel, [&panel] {
    panel.GetNode().SetActive(true);
    panel.GetNode().SetLocalScale(1);
    panel.SetSettingsButtonImageToClose();
  });
  // A second handler on the same button: one press both closes the panel and changes the cog's
  // image.
  close.onClick.Add(panel, [&panel] { panel.SetSettingsButtonImageToOpen(); });
}

}  // namespace mv
