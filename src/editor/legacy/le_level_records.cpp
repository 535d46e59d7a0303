#include "editor/legacy/le_level_records.h"

#include "editor/le_controller.h"
#include "engine/scene/world.h"
#include "foundation/screens/scene_names.h"

namespace mv::editor {
namespace {

/// The three steps of the way to the main menu: 0.5 s, 0.1 s and 0.5 s.
constexpr float kLoginSteps[] = {0.5f, 0.1f, 0.5f};

}  // namespace

void LE_util::CloseNewMovesObj() {
  if (newMovesObj) newMovesObj->SetActive(false);
}

void LE_LevelList::ListLevels() {
  for (const Ref<Node>& button : _levelButtons) {
    if (button) button->Destroy();
  }
  _levelButtons.clear();
}

void LE_DebugTool::Update() {
  if (le_ControllerRef) tiles = le_ControllerRef->tiles;
}

void LE_Login::OnStart() {
  // The engine steps at 60 a second whatever the display does, so the frame rate needs no setting.
  After(kLoginSteps[0], [this] {
    After(kLoginSteps[1],
          [this] { After(kLoginSteps[2], [] { TheWorld().LoadScene(scenes::kMainMenu); }); });
  });
}

}  // namespace mv::editor
