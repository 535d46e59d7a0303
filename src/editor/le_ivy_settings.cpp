/*
 * Carries an ivy level from a row of two buttons to the cells. A chosen button reaches SetIvyData,
 * and the level and picture stored there are what InitializeIvyData stamps. InitImgs needs the
 * controller, since it goes through all its cells, and without one it does nothing.
 */
#include "editor/le_ivy_settings.h"

#include "editor/editor_pictures.h"
#include "editor/le_panel_support.h"
#include "editor/widgets/editor_panel.h"
#include "editor/widgets/editor_style.h"

namespace mv::editor {
namespace {

/// The cells are made as the scene starts; the panel registers once they are there.
constexpr float kRegisterDelay = 0.1f;

}  // namespace

void LE_IvySettings::OnStart() {
  After(kRegisterDelay, [this] {
    RegisterIntoCells(*this, &LE_TileData::ivySettings);
    GetNode().SetActive(false);
  });
}

// A refused level leaves the row's mark where it was; the test of levels covers a panel that has
// no row.
void LE_IvySettings::SetIvyData(int level) {
  if (PickChoice(level, kIvy, selectedIvyLevel, selectedsprite) && levels) {
    levels->ShowChosen(level);
  }
}

// The cell takes the level as the panel holds it, which is 0 until a choice is made.
void LE_IvySettings::InitializeIvyData(LE_TileData& tile) {
  tile.ivyLevel = selectedIvyLevel;
  SetLayerPicture(tile, Slot::ivy, selectedsprite);
}

void LE_IvySettings::InitImgs() {
  LE_Controller* controller = ControllerOf(GetNode());
  if (!controller) return;
  for (const Ref<LE_TileData>& tile : controller->tiles) {
    if (!tile || !tile->isIvy) continue;
    if (const std::string_view picture = PictureOf(tile->ivyLevel, kIvy); !picture.empty()) {
      SetLayerPicture(*tile, Slot::ivy, picture);
    }
    tile->ShowSlot(Slot::ivy, true);
  }
}

LE_IvySettings& LE_IvySettings::Build(NodeArg parent, const Place& place) {
  EditorPanel& panel = AddEditorPanel(parent, "IvyPanel", "Ivy", place);
  LE_IvySettings& settings = panel.GetNode().Add<LE_IvySettings>();
  std::vector<Option> options;
  for (int level = 1; level <= 2; ++level) {
    options.push_back({level, std::to_string(level), std::string(kIvy[level - 1])});
  }
  for (Option& option : options) option.picture = std::string(EditorPicture(option.picture));
  settings.levels =
      AddOptionRow(*panel.body, "Levels", RowPlace(place), std::move(options), {44, 44}, "Level");
  // The handler keeps a reference to settings, so the component must outlive any click on the row.
  settings.levels->onChoose.Add(settings, [&settings](int level) { settings.SetIvyData(level); });
  return settings;
}

}  // namespace mv::editor
