/*
 * Gives each board cell a reference to this panel and turns a button press into a stored drop type
 * and a moved checkmark. Build adds the buttons in drop type order, and OnStart relies on that
 * order when it binds them, then hides the panel.
 */
#include "editor/le_bird_cage_settings.h"

#include <array>

#include "editor/editor_pictures.h"
#include "editor/le_panel_support.h"
#include "editor/widgets/editor_panel.h"
#include "editor/widgets/editor_style.h"

namespace mv::editor {

// With no controller, or one that has no cells yet, cellsFound_ stays false and the next OnEnable
// searches again.
void LE_BirdCageSettings::FindCells() {
  cells_.clear();
  if (LE_Controller* controller = ControllerOf(GetNode())) cells_ = controller->tiles;
  cellsFound_ = !cells_.empty();
}

void LE_BirdCageSettings::Register() {
  for (const Ref<LE_TileData>& tile : cells_) {
    if (tile) tile->birdCageSettings = *this;
  }
}

void LE_BirdCageSettings::OnEnable() {
  if (!cellsFound_) FindCells();
  Register();
}

void LE_BirdCageSettings::OnStart() {
  // The search is repeated here even if OnEnable found cells, so the list matches the controller's
  // at the start.
  FindCells();
  Register();
  for (std::size_t i = 0; i < dropButtons.size(); ++i) {
    if (!dropButtons[i]) continue;
    dropButtons[i]->onClick.Add(
        *this, [this, i] { SetBirdCageDropType(static_cast<DropType>(static_cast<int>(i))); });
  }
  // It shows with the bird tools.
  GetNode().SetActive(false);
}

// The type is stored before the checks, so the choice holds even when there is no button or
// checkmark to show it.
void LE_BirdCageSettings::SetBirdCageDropType(DropType type) {
  _birdCageDropType = type;
  const auto index = static_cast<std::size_t>(type);
  if (!checkmark || index >= dropButtons.size() || !dropButtons[index]) return;
  checkmark->SetParent(dropButtons[index]->GetNode(), Keep::LocalPose);
  checkmark->SetLocalPosition({0, 0});
}

LE_BirdCageSettings& LE_BirdCageSettings::Build(NodeArg parent, const Place& place) {
  EditorPanel& panel = AddEditorPanel(parent, "BirdCageColorPanel", "Cage colour", place);
  LE_BirdCageSettings& settings = panel.GetNode().Add<LE_BirdCageSettings>();
  constexpr Vec2 kButton{42, 42};
  for (int i = 0; i <= 6; ++i) {
    const std::string_view picture =
        i == 0 ? EditorPicture(kOptionNoColor) : EditorPicture(kColorDrops[i - 1]);
    // Four buttons to a row, 44 apart: button 5 falls in column 1 of row 1, at x 68 and y -68.
    const Place at{Anchor::TopLeft, {4 + 20 + (i % 4) * 44.f, -4 - 20 - (i / 4) * 44.f}, kButton};
    static constexpr std::array<const char*, 7> kLetters{"N", "R", "Y", "P", "B", "T", "G"};
    Button& button = AddPictureButton(*panel.body, "Color" + std::to_string(i), picture, at, "");
    // The letter stands in only where there is no picture.
    if (picture.empty()) {
      AddLabel(button, "Letter", kLetters[i], {.size = kButton}, kButtonFontSize, kLabelStyle);
    }
    settings.dropButtons.emplace_back(button);
  }
  // The check begins on button 0, in step with the None that _birdCageDropType starts with.
  Image& check = AddImage(*settings.dropButtons[0], "Checkmark", EditorPicture(kCheckmark),
                          {.size = {30, 30}});
  settings.checkmark = check.GetNode();
  return settings;
}

}  // namespace mv::editor
