/*
 * Drives the level editor through a running session: it opens a board, turns clicks and box drags
 * into input events with ticks between them, reports the editor's state as JSON and replays input
 * from a file. The gestures work on screen pixels, which EditorCellPoint supplies for a cell of
 * the open board. A box left held is remembered in this file until EditorReleaseBox ends it.
 */
#include "playtest/editor/editor_session.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <utility>

#include "editor/le_controller.h"
#include "editor/le_tile_data.h"
#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "engine/text/text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/screens/scene_names.h"
#include "playtest/script.h"

namespace mv::playtest {

void OpenEditorBoard(Session& session, int size) {
  using editor::LE_Controller;
  if (size != editor::kSmallBoardSize && size != editor::kMultiboardSize) {
    throw std::invalid_argument(fmt::format("the editor makes boards of {} or {}",
                                            editor::kSmallBoardSize, editor::kMultiboardSize));
  }
  // These are static, so they can be set before the scene and its controller exist.
  LE_Controller::levelNum = -1;
  LE_Controller::rows = LE_Controller::colums = size;
  session.Running().world.LoadScene(scenes::kLevelEditor);
  if (!session.WaitUntil([] { return TheWorld().FindScene(scenes::kLevelEditor) != nullptr; }, 5)) {
    throw std::runtime_error("the editor did not open");
  }
  session.Tick(2);
}

void EditorClick(Session& session, Vec2 screenPixel, bool right) {
  using Kind = InputEvent::Kind;
  session.Push({Kind::PointerMove, screenPixel});
  session.Tick();
  // The right button travels as a key with a name of its own, the left one as a pointer press, so
  // press and release must take the same branch.
  if (right) {
    session.Push({Kind::KeyDown, screenPixel, std::string(kRightMouseButton)});
  } else {
    session.Push({Kind::PointerDown, screenPixel});
  }
  session.Tick(3);
  if (right) {
    session.Push({Kind::KeyUp, screenPixel, std::string(kRightMouseButton)});
  } else {
    session.Push({Kind::PointerUp, screenPixel});
  }
  session.Tick(2);
}

namespace {
/// Where a box that is still held lets go.
std::optional<Vec2> heldBoxEnd;
}  // namespace

void EditorBox(Session& session, Vec2 from, Vec2 to, bool release) {
  using Kind = InputEvent::Kind;
  // A little past both points, so that the cells at the corners lie inside.
  constexpr float kPast = 8;
  // From (100, 200) to (300, 120) this is (8, -8), so the drag runs from (92, 208) to (308, 112).
  const Vec2 outward = glm::sign(to - from) * kPast;
  from -= outward;
  to += outward;
  session.Push({Kind::PointerMove, from});
  session.Tick();
  session.Push({Kind::PointerDown, from});
  session.Tick(2);
  constexpr int kSteps = 6;
  for (int step = 1; step <= kSteps; ++step) {
    // From x 92 to 308 the pointer moves 36 pixels a tick, and the sixth move lands on the end
    // itself.
    session.Push({Kind::PointerMove, from + (to - from) * (static_cast<float>(step) / kSteps)});
    session.Tick();
  }
  if (!release) {
    // This is the end already moved outward, so the later release comes where the pointer last
    // was.
    heldBoxEnd = to;
    return;
  }
  session.Push({Kind::PointerUp, to});
  session.Tick(2);
}

void EditorReleaseBox(Session& session) {
  if (!heldBoxEnd) throw std::runtime_error("no box is held");
  // The exchange empties the held end, so a second release without a new held box throws.
  session.Push({InputEvent::Kind::PointerUp, *std::exchange(heldBoxEnd, std::nullopt)});
  session.Tick(2);
}

// Throws while the editor is closed or when the index is off the board. The point holds for the
// camera and board as they are now, so ask again after either has moved.
Vec2 EditorCellPoint(int index) {
  using editor::LE_Controller;
  const Node* scene = TheWorld().FindScene(scenes::kLevelEditor);
  const LE_Controller* editor = scene ? scene->Get<LE_Controller>() : nullptr;
  if (!editor) throw std::runtime_error("the editor is not open");
  if (index < 0 || index >= static_cast<int>(editor->tiles.size())) {
    throw std::invalid_argument(fmt::format("the board has no cell {}", index));
  }
  return MainCamera().WorldToScreen(editor->tiles[index]->GetNode().Position());
}

Json EditorState() {
  using editor::LE_Controller;
  const Node* scene = TheWorld().FindScene(scenes::kLevelEditor);
  const LE_Controller* editor = scene ? scene->Get<LE_Controller>() : nullptr;
  // Unlike EditorCellPoint, a closed editor is no error here, so the state can be asked for on any
  // screen.
  if (!editor || !editor->_board) return Json::object();
  int tiles = 0, drops = 0, spawners = 0;
  for (const Ref<editor::LE_TileData>& cell : editor->tiles) {
    if (!cell) continue;
    // The three counts are independent: a normal tile that holds a drop and is a spawner adds one
    // to each.
    tiles += cell->tileType == BasicMatch3::TileType::Normal;
    drops += cell->dropType != BasicMatch3::DropType::None;
    spawners += cell->isSpawner;
  }
  const Vec2 position = editor->_board->AnchoredPosition();
  const bool isErrorShown = editor->objError && editor->objError->IsActiveInHierarchy();
  const std::string shownErrors =
      isErrorShown && editor->ErrorText ? editor->ErrorText->PlainText() : "";
  return {{"editor",
           {{"columns", LE_Controller::colums},
            {"rows", LE_Controller::rows},
            {"tiles", tiles},
            {"drops", drops},
            {"spawners", spawners},
            {"zoom", std::round(editor->_board->GetNode().LocalScale().x * 100) / 100.0},
            {"position", {std::round(position.x), std::round(position.y)}},
            {"canInput", editor->canInput},
            {"tool", static_cast<int>(LE_Controller::selectedTool)},
            {"levelNum", LE_Controller::levelNum},
            {"isLevelTesting", static_cast<bool>(LE_Controller::isLevelTesting)},
            {"errors", shownErrors}}}};
}

std::vector<TimedInput> ReadEditorInput(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::vector<TimedInput> inputs;
  int number = 0;
  for (std::string line; std::getline(file, line);) {
    // Blank and comment lines count too, so the number in an error is the line's number in the
    // file.
    ++number;
    Arguments words(line);
    if (words.IsUsedUp()) continue;
    const std::string first = words.Next();
    if (first.starts_with('#')) continue;
    try {
      if (first != "at") throw std::invalid_argument("expected \"at TICK KIND ...\"");
      inputs.push_back(ReadTimedInput(words.Rest()));
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}:{}: {}", path, number, error.what()));
    }
  }
  return inputs;
}

// The frame callback must advance the session's tick, or the loop never reaches a later input.
// Inputs are taken in list order, so one stamped earlier than its predecessor waits for it: ticks
// 5 and 3 both go in at 5.
void ReplayEditorInput(Session& session, const std::vector<TimedInput>& inputs,
                       const std::function<void()>& frame) {
  const std::int64_t start = session.Running().time.tick;
  std::size_t next = 0;
  while (next < inputs.size()) {
    const std::int64_t now = session.Running().time.tick - start;
    while (next < inputs.size() && inputs[next].tick <= now) session.Push(inputs[next++].event);
    frame();
  }
  // One more frame follows the one that took the last input; an empty list gets just this one.
  frame();
}

}  // namespace mv::playtest
