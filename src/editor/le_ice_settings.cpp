/*
 * Links a row of six level buttons to the ice on the cells. The chosen level and its picture are
 * kept together in the panel, set by SetIceData and copied to a cell by InitializeIceData.
 * InitImgs leaves that choice alone and redraws the iced cells from the levels they hold.
 */
#include "editor/le_ice_settings.h"

#include "editor/editor_pictures.h"
#include "editor/le_panel_support.h"
#include "editor/widgets/editor_panel.h"
#include "editor/widgets/editor_style.h"

namespace mv::editor {
namespace {

/// The cells are made as the scene starts; the panel registers once they are there.
constexpr float kRegisterDelay = 0.1f;

}  // namespace

// Registering and hiding both wait for the delay, in that order, so the panel stays active until
// it has been registered.
void LE_IceSettings::OnStart() {
  After(kRegisterDelay, [this] {
    RegisterIntoCells(*this, &LE_TileData::iceSettings);
    GetNode().SetActive(false);
  });
}

void LE_IceSettings::SetIceData(int level) {
  if (PickChoice(level, kIce, selectedIceLevel, selectedsprite) && levels) {
    levels->ShowChosen(level);
  }
}

void LE_IceSettings::InitializeIceData(LE_TileData& tile) {
  tile.iceLevel = selectedIceLevel;
  SetLayerPicture(tile, Slot::ice, selectedsprite);
}

void LE_IceSettings::InitImgs() {
  LE_Controller* controller = ControllerOf(GetNode());
  if (!controller) return;
  for (const Ref<LE_TileData>& tile : controller->tiles) {
    if (!tile || !tile->isIce) continue;
    // A level without a picture keeps what the slot has; the slot is shown either way.
    if (const std::string_view picture = PictureOf(tile->iceLevel, kIce); !picture.empty()) {
      SetLayerPicture(*tile, Slot::ice, picture);
    }
    tile->ShowSlot(Slot::ice, true);
  }
}

LE_IceSettings& LE_IceSettings::Build(NodeArg parent, const Place& place) {
  EditorPanel& panel = AddEditorPanel(parent, "IcePanel", "Ice", place);
  LE_IceSettings& settings = panel.GetNode().Add<LE_IceSettings>();
  std::vector<Option> options;
  for (int level = 1; level <= 6; ++level) {
    // Button 6, the last, takes entry 5 of kIce.
    options.push_back({level, std::to_string(level), std::string(kIce[level - 1])});
  }
  for (Option& option : options) option.picture = std::string(EditorPicture(option.picture));
  settings.levels =
      AddOptionRow(*panel.body, "Levels", RowPlace(place), std::move(options), {44, 44}, "Level");
  settings.levels->onChoose.Add(settings, [&settings](int level) { settings.SetIceData(level); });
  return settings;
}

}  // namespace mv::editor
