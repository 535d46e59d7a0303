/*
 * Builds a small working level editor for tests and gives them ways to click its cells and read
 * them back. Build makes the node tree in order: templates, board, controller with its grid, and
 * then the panels that refer to the controller. Left, Right and Step feed clicks and pointer
 * events to the cells, and Describe turns a cell's state into one comparable line. The chosen
 * tool, the board size and the element options are static fields of LE_Controller, so the
 * constructor and destructor reset them to keep tests apart.
 */
#include "editor/editor_board_fixture.h"

#include <fmt/format.h>

#include "editor/editor_pictures.h"
#include "editor/level_editor_scene.h"
#include "editor/tile_child_prefabs.h"
#include "engine/ui/builders.h"
#include "foundation/sorting_layers.h"

namespace mv::editor {
namespace {

/// The art of the editor's own pictures may still be on its way; the tools do not depend on it.
bool IsMissingEditorPicture(const std::string& error) {
  // Matches only names under "editor/", so an absent picture from any other folder still fails the
  // test.
  return error.starts_with("There is no picture \"editor/");
}

}  // namespace

EditorBoardTest::EditorBoardTest() {
  LE_Controller::selectedTool = ToolType::none;
  LE_Controller::multipleSelectActive = false;
  LE_Controller::snowPlacementActive = false;
}

EditorBoardTest::~EditorBoardTest() {
  // Takes the errors that the test has not taken itself. A test that provokes an error on purpose
  // must therefore call Take() before it ends.
  for (const std::string& error : errors.Take()) {
    if (!IsMissingEditorPicture(error)) ADD_FAILURE() << "Unexpected error: " << error;
  }
  LE_Controller::rows = LE_Controller::colums = kSmallBoardSize;
  LE_Controller::selectedTool = ToolType::none;
  LE_Controller::multipleSelectActive = false;
  LE_Controller::snowPlacementActive = false;
  LE_Controller::flowerType = LE_Controller::fireflyType = LE_Controller::cheeseType = 0;
  LE_Controller::birdType = 0;
  // The cannon's type goes back to 1, while the other element types go back to 0.
  LE_Controller::cannonType = 1;
  LE_Controller::moleLevel = LE_Controller::stoneLevel = 0;
  LE_Controller::bfIsRandom = false;
  LE_Controller::isChineseFireworkHorizontal = false;
}

void EditorBoardTest::Build(int size) {
  if (root_) {
    // The tick lets the old tree be removed before the new one is added, so two controllers and
    // two sets of cells do not live side by side.
    root_->Destroy();
    Tick();
  }
  // Cell(row, column) computes row * colums + column from this static, so it has to match the grid
  // being built. At size 5, row 2 and column 3 give cell 13.
  LE_Controller::rows = LE_Controller::colums = size;
  Node& root = scene.AddChild("Editor");
  root_ = root;
  Node& canvas = AddCanvas(root, "Canvas").GetNode();
  TileChildPrefabs& templates = canvas.Add<TileChildPrefabs>();
  templates.FillWithEditorArt();
  Image& board = AddPanel(canvas, "Board", kBoardBack, {Anchor::Center, {100, 0}, {1, 1}});
  LE_Controller& made = root.AddChild("Controller").Add<LE_Controller>();
  // Its start would load a board of its own; the test builds the grid itself.
  made.SetEnabled(false);
  // With the controller's start held back, its templates and board are put in by hand, before
  // CreateLevel makes the cells.
  made.tileChildPrefabs = templates;
  made._board = board.GetNode().Require<RectTransform>();
  made.CreateLevel(size, size);
  controller = made;

  Node& panels = AddCanvas(root, "Panels", Sorting{Layer::HUD, 0}).GetNode();
  BuildEditorToolParts(panels, made);
  BuildEditorPanels(panels, made);
  // Read after the panels are built, and still inside Build, so a rebuilt board replaces the
  // palette along with the controller.
  palette = made.uiContRef;
  // The panels register into the cells as they start.
  RunFor(0.2f);
}

std::vector<std::string> EditorBoardTest::Visuals(const LE_TileData& cell) {
  std::vector<std::string> names;
  const Node& node = cell.GetNode();
  // A cell's first kFixedChildCount children are its permanent parts, and element visuals follow
  // them. Destroyed nodes stay among the children until the tick ends, so they are skipped, as is
  // the selection marker.
  for (int i = kFixedChildCount; i < node.ChildCount(); ++i) {
    const Node& visual = node.Child(i);
    if (!visual.IsDoomed() && visual.name != "SelectionCircle") names.push_back(visual.name);
  }
  return names;
}

// The parts come in a fixed order and defaults are left out, so equal cells give equal text. A
// normal tile with dropLevel 2 and ice, and nothing else, reads "tile level2 ice".
std::string EditorBoardTest::Describe(const LE_TileData& c) {
  std::string text = c.tileType == TileType::Normal ? "tile" : "hole";
  if (c.dropType != DropType::None) text += fmt::format(" drop{}", static_cast<int>(c.dropType));
  // -1 means no level, so a level of 0 is written out.
  if (c.dropLevel != -1) text += fmt::format(" level{}", c.dropLevel);
  if (c.obstacleType != ObstacleType::None) {
    text += fmt::format(" obstacle{}", static_cast<int>(c.obstacleType));
  }
  const std::pair<bool, const char*> flags[] = {
      {c.isSpawner, "spawner"},
      {c.isSpecialSpawner, "special"},
      {c.isPatternSpawner, "pattern"},
      {c.isGenerator, "generator"},
      {c.isOrangutanHead, "orangutan"},
      {c.isCoconutHead, "coconut"},
      {c.isOrangeBasket, "basket"},
      {c.isBirdCage, "cage"},
      {c.isCannon, "cannon"},
      {c.isIce, "ice"},
      {c.isGrass, "grass"},
      {c.isSealPackHead, "pack"},
      {c.isLeaf, "leaf"},
      {c.isResin, "resin"},
      {c.isIvy, "ivy"},
      {c.isDiscoFlowerRandom, "randomFlower"},
      {c.isNotSpredable, "notSpreadable"},
      {c.isOwlNest, "nest"},
      {c.isPortal, "portal"},
      {c.isChineseFirework, "chinese"},
      {c.isMole, "mole"},
      {c.isStone, "stone"},
      {c.butterFlyContains != 0, "butterfly"},
  };
  for (const auto& [set, name] : flags) {
    if (set) text += fmt::format(" {}", name);
  }
  // Slots 0 to 3 are left out, so a change in one of those does not show in the text.
  for (int slot = 4; slot < kFixedChildCount; ++slot) {
    if (c.ChildAt(slot).IsActiveSelf()) text += fmt::format(" #{}", slot);
  }
  for (const std::string& visual : Visuals(c)) text += " " + visual;
  return text;
}

void EditorBoardTest::Left(LE_TileData& cell, ToolType tool) {
  // The tool stays selected after the click, and later Step calls work with it too.
  LE_Controller::selectedTool = tool;
  cell.MultiClickLeft();
}

void EditorBoardTest::Right(LE_TileData& cell, ToolType tool) {
  LE_Controller::selectedTool = tool;
  cell.MultiClickRight();
}

Vec2 EditorBoardTest::ScreenOf(const LE_TileData& cell) const {
  return MainCamera().WorldToScreen(cell.GetNode().Position());
}

void EditorBoardTest::Step(std::vector<InputEvent> events) {
  for (InputEvent& event : events) engine.input.Push(std::move(event));
  // The controller follows the pointer as the tick's input is read, before the cells' updates.
  engine.inputRead.Add(*controller, [this] {
    LE_TileData* under = controller->CellUnderPointer(engine.input.PointerPosition());
    // The cell left behind is switched off before the new one is switched on, so two cells do not
    // both take the mouse. The reference is tested first, as the cell may have been destroyed by a
    // rebuild. Off the board, `under` is null and no cell is hovered.
    if (hovered_ && hovered_.Get() != under) hovered_->ToggleMouseActionControl(false);
    hovered_ = under;
    if (under) under->ToggleMouseActionControl(true);
  });
  Tick();
  // The listener lasts for this one tick. Left in place, a second one would join it at the next
  // Step.
  engine.inputRead.Remove(*controller);
}

}  // namespace mv::editor
