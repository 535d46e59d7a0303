/*
 * Steps the controller's static levelType through 0, 1 and 2 and shows it on one button. A click
 * changes the number first and then calls LoadLevelType, which only reads it; code that sets the
 * number elsewhere has to call LoadLevelType too for the button to follow.
 */
#include "editor/le_level_type.h"

#include <string_view>

#include "editor/le_controller.h"
#include "editor/widgets/editor_panel.h"
#include "editor/widgets/editor_style.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"

namespace mv::editor {
namespace {

// Indexed by levelType, like the two tables below, so all three must keep the same order.
constexpr std::array<std::string_view, 3> kNames{"Normal", "Hard", "Super Hard"};
/// The level's badge of each type, as the level map shows it.
constexpr std::array<std::string_view, 3> kPictures{
    "editor/panel/level_normal", "editor/panel/level_hard", "editor/panel/level_super_hard"};
/// The button's colour of each type, while the type has no picture.
constexpr std::array<Color, 3> kColours{
    Color{0.27f, 0.32f, 0.40f, 1}, Color{0.74f, 0.36f, 0.16f, 1}, Color{0.62f, 0.12f, 0.22f, 1}};

}  // namespace

void LE_LevelType::LevelTypeChangeButtonClicked() {
  int& type = LE_Controller::levelType;
  if (type < 0 || type > 2) return;
  // From 2 the sum is 3, which leaves 0, so Super Hard goes back to Normal.
  type = (type + 1) % 3;
  LoadLevelType();
}

void LE_LevelType::LoadLevelType() {
  const int type = LE_Controller::levelType;
  if (type < 0 || type > 2) return;
  if (image) {
    if (!sprites[type].empty()) {
      image->SetPicture(sprites[type]);
    } else {
      image->color = kColours[type];
    }
  }
  if (text) text->SetText(kNames[type]);
}

LE_LevelType& LE_LevelType::Build(NodeArg parent, const Place& place) {
  Button& button = AddEditorButton(parent, "LevelType", {}, place);
  LE_LevelType& levelType = button.GetNode().Add<LE_LevelType>();
  for (std::size_t k = 0; k < kPictures.size(); ++k) {
    levelType.sprites[k] = std::string(EditorPicture(kPictures[k]));
  }
  // Relies on the button having a child node named Face.
  levelType.image = button.GetNode().Find("Face")->Get<Image>();
  levelType.text =
      AddLabel(button, "Name", "", {.size = place.size - Vec2{4, 4}}, kTitleFontSize, kLabelStyle);
  button.onClick.Add(levelType, [&levelType] { levelType.LevelTypeChangeButtonClicked(); });
  // Comes last, once the pictures, image and label that it uses are set.
  levelType.LoadLevelType();
  return levelType;
}

}  // namespace mv::editor
