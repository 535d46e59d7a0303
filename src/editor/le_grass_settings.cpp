/*
 * Holds the grass level chosen on the panel and writes it, with its picture, to the cells. A click
 * in the option row goes through SetGrassData, which stores the choice; InitializeGrassData copies
 * it to a cell, while InitImgs works from each cell's own level instead.
 */
#include "editor/le_grass_settings.h"

#include "editor/editor_pictures.h"
#include "editor/le_panel_support.h"
#include "editor/widgets/editor_panel.h"
#include "editor/widgets/editor_style.h"

namespace mv::editor {
namespace {

/// The cells are made as the scene starts; the panel registers once they are there.
constexpr float kRegisterDelay = 0.1f;

}  // namespace

void LE_GrassSettings::OnStart() {
  After(kRegisterDelay, [this] {
    RegisterIntoCells(*this, &LE_TileData::grassSettings);
    GetNode().SetActive(false);
  });
}

// The row marks the level only if PickChoice accepts it, so the mark and the stored choice agree.
void LE_GrassSettings::SetGrassData(int level) {
  if (PickChoice(level, kGrass, selectedGrassLevel, selectedsprite) && levels) {
    levels->ShowChosen(level);
  }
}

void LE_GrassSettings::InitializeGrassData(LE_TileData& tile) {
  tile.grassLevel = selectedGrassLevel;
  SetLayerPicture(tile, Slot::grass, selectedsprite);
}

void LE_GrassSettings::InitImgs() {
  LE_Controller* controller = ControllerOf(GetNode());
  if (!controller) return;
  for (const Ref<LE_TileData>& tile : controller->tiles) {
    if (!tile || !tile->isGrass) continue;
    if (const std::string_view picture = PictureOf(tile->grassLevel, kGrass); !picture.empty()) {
      SetLayerPicture(*tile, Slot::grass, picture);
    }
    tile->ShowSlot(Slot::grass, true);
  }
}

LE_GrassSettings& LE_GrassSettings::Build(NodeArg parent, const Place& place) {
  EditorPanel& panel = AddEditorPanel(parent, "GrassPanel", "Grass", place);
  LE_GrassSettings& settings = panel.GetNode().Add<LE_GrassSettings>();
  std::vector<Option> options;
  for (int level = 1; level <= 3; ++level) {
    // The table starts at 0, so level 3 takes entry 2.
    options.push_back({level, std::to_string(level), std::string(kGrass[level - 1])});
  }
  // The names must be turned into pictures here, before std::move gives the options away to the
  // row.
  for (Option& option : options) option.picture = std::string(EditorPicture(option.picture));
  settings.levels =
      AddOptionRow(*panel.body, "Levels", RowPlace(place), std::move(options), {44, 44}, "Level");
  settings.levels->onChoose.Add(settings, [&settings](int level) { settings.SetGrassData(level); });
  return settings;
}

}  // namespace mv::editor
