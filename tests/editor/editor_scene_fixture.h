// The level editor's scene opened on a board of either size, as the editor's tests need it.
#pragma once

#include "editor/le_controller.h"
#include "editor/le_tile_data.h"
#include "editor/level_editor_scene.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "foundation/screens/scene_names.h"
#include "support/game_fixture.h"

namespace mv::editor {

class EditorScene : public GameTest {
 protected:
  /// A new board of `size` x `size`, as the new-board buttons leave the editor's state.
  LE_Controller& Open(int size) {
    LE_Controller::rows = LE_Controller::colums = size;
    LE_Controller::levelNum = -1;
    LE_Controller::isLevelTesting = false;
    LE_Controller::selectedTool = ToolType::none;
    TheWorld().RegisterScene(scenes::kLevelEditor, BuildLevelEditorScene);
    TheWorld().LoadScene(scenes::kLevelEditor);
    Tick(3);
    controller_ = TheWorld().FindScene(scenes::kLevelEditor)->Get<LE_Controller>();
    return *controller_;
  }

  LE_TileData& Cell(int index) const { return *controller_->tiles.at(index); }
  int CountCells(TileType type) const {
    int count = 0;
    for (const Ref<LE_TileData>& tile : controller_->tiles) count += tile->tileType == type;
    return count;
  }

  /// What the error panel's title says.
  static std::string ErrorTitle(const LE_Controller& editor) {
    const Node* title = editor.objError ? editor.objError->Find("Title") : nullptr;
    return title && title->Get<Text>() ? title->Get<Text>()->GetText() : std::string();
  }

  static void Push(InputEvent::Kind kind, Vec2 position = {}, std::string key = {}) {
    TheInput().Push({kind, position, std::move(key)});
  }
  static void Scroll(float notches) { Push(InputEvent::Kind::Wheel, {0, notches}); }
  static void PointAt(Vec2 at) { Push(InputEvent::Kind::PointerMove, at); }
  static void Key(bool down, std::string key) {
    Push(down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, {}, std::move(key));
  }

  Ref<LE_Controller> controller_;
};

}  // namespace mv::editor
