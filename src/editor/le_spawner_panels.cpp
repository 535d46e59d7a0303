// The spawner panels and the copying of a spawner's settings.
#include "editor/le_copy_paste.h"
#include "editor/le_pattern_spawner_settings.h"
#include "editor/le_special_spawner_settings.h"
#include "engine/input/input.h"

namespace mv::editor {

// TODO(editor): the special spawner's chances; the panel opens empty.
void LE_SpecialSpawnerSettings::InitializeSpawnerData(LE_TileData& /*tile*/) {}

// TODO(editor): the pattern's mini cells; the panel opens empty and copies nothing.
void LE_PatternSpawnerSettings::InitializePatternSpawnerData(LE_TileData& /*tile*/) {}
void LE_PatternSpawnerSettings::SetPatternSpawnerData() {}

// TODO(editor): copying and pasting a spawner's settings with C and V.
void LE_CopyPaste::Update() {
  const Input& input = TheInput();
  cmdPressed = false;
  for (std::string_view key : {"Left Ctrl", "Right Ctrl", "Left GUI", "Right GUI"}) {
    cmdPressed = cmdPressed || input.KeyHeld(key);
  }
}

}  // namespace mv::editor
