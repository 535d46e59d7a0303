#include "editor/editor_board_fixture.h"

#include <fmt/format.h>

#include "editor/editor_pictures.h"
#include "editor/le_bird_cage_settings.h"
#include "editor/le_cannon.h"
#include "editor/le_generator_settings.h"
#include "editor/le_grass_settings.h"
#include "editor/le_ice_settings.h"
#include "editor/le_ivy_settings.h"
#include "editor/le_orange_basket.h"
#include "editor/le_orangutan_data.h"
#include "editor/le_pattern_spawner_settings.h"
#include "editor/le_portal.h"
#include "editor/le_seal_pack.h"
#include "editor/le_special_spawner_settings.h"
#include "editor/level_editor_scene.h"
#include "editor/tile_child_prefabs.h"
#include "engine/ui/builders.h"
#include "foundation/sorting_layers.h"

namespace mv::editor {
namespace {

/// The art of the editor's own pictures may still be on its way; the tools do not depend on it.
bool IsMissingEditorPicture(const std::string& error) {
  return error.starts_with("There is no picture \"editor/");
}

template <class Panel>
Ref<Panel> AddHiddenPanel(Node& parent, std::string name) {
  Node& node = parent.AddChild(std::move(name));
  node.SetActive(false);
  return node.Add<Panel>();
}

}  // namespace

EditorBoardTest::EditorBoardTest() {
  LE_Controller::selectedTool = ToolType::none;
  LE_Controller::multipleSelectActive = false;
  LE_Controller::snowPlacementActive = false;
}

EditorBoardTest::~EditorBoardTest() {
  for (const std::string& error : errors.Take()) {
    if (!IsMissingEditorPicture(error)) ADD_FAILURE() << "Unexpected error: " << error;
  }
  LE_Controller::rows = LE_Controller::colums = kSmallBoardSize;
  LE_Controller::selectedTool = ToolType::none;
  LE_Controller::multipleSelectActive = false;
  LE_Controller::snowPlacementActive = false;
  LE_Controller::flowerType = LE_Controller::fireflyType = LE_Controller::cheeseType = 0;
  LE_Controller::birdType = 0;
  LE_Controller::cannonType = 1;
  LE_Controller::moleLevel = LE_Controller::stoneLevel = 0;
  LE_Controller::bfIsRandom = false;
  LE_Controller::isChineseFireworkHorizontal = false;
}

void EditorBoardTest::Build(int size) {
  if (root_) {
    root_->Destroy();
    Tick();
  }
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
  made.tileChildPrefabs = templates;
  made._board = board.GetNode().Require<RectTransform>();
  made.CreateLevel(size, size);
  controller = made;

  Node& holder = root.AddChild("Panels");
  panels = holder;
  const auto special = AddHiddenPanel<LE_SpecialSpawnerSettings>(holder, "SpecialSpawner");
  const auto pattern = AddHiddenPanel<LE_PatternSpawnerSettings>(holder, "PatternSpawner");
  const auto generator = AddHiddenPanel<LE_GeneratorSettings>(holder, "Generator");
  const auto ice = AddHiddenPanel<LE_IceSettings>(holder, "Ice");
  const auto grass = AddHiddenPanel<LE_GrassSettings>(holder, "Grass");
  const auto ivy = AddHiddenPanel<LE_IvySettings>(holder, "Ivy");
  const auto sealPack = AddHiddenPanel<LE_SealPack>(holder, "SealPack");
  const auto portal = AddHiddenPanel<LE_Portal>(holder, "Portal");
  const auto cage = AddHiddenPanel<LE_BirdCageSettings>(holder, "BirdCage");
  const auto orangutan = AddHiddenPanel<LE_OrangutanData>(holder, "Orangutan");
  const auto cannon = AddHiddenPanel<LE_Cannon>(holder, "Cannon");
  const auto basket = AddHiddenPanel<LE_OrangeBasket>(holder, "OrangeBasket");
  for (const Ref<LE_TileData>& tile : made.tiles) {
    tile->specialSpawnerSettings = special;
    tile->patternSpawnerSettings = pattern;
    tile->generatorSettings = generator;
    tile->iceSettings = ice;
    tile->grassSettings = grass;
    tile->ivySettings = ivy;
    tile->sealPackSettings = sealPack;
    tile->portalSettings = portal;
    tile->birdCageSettings = cage;
    tile->orangutanSettings = orangutan;
    tile->cannonSettings = cannon;
    tile->orangeBasketSEttings = basket;
  }
  Tick();
}

void EditorBoardTest::BuildToolParts() {
  Node& canvas = AddCanvas(*root_, "ToolParts", Sorting{Layer::HUD, 0}).GetNode();
  BuildEditorToolParts(canvas, *controller);
}

std::vector<std::string> EditorBoardTest::Visuals(const LE_TileData& cell) {
  std::vector<std::string> names;
  const Node& node = cell.GetNode();
  for (int i = kFixedChildCount; i < node.ChildCount(); ++i) {
    const Node& visual = node.Child(i);
    if (!visual.IsDoomed() && visual.name != "SelectionCircle") names.push_back(visual.name);
  }
  return names;
}

std::string EditorBoardTest::Describe(const LE_TileData& c) {
  std::string text = c.tileType == TileType::Normal ? "tile" : "hole";
  if (c.dropType != DropType::None) text += fmt::format(" drop{}", static_cast<int>(c.dropType));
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
  for (int slot = 4; slot < kFixedChildCount; ++slot) {
    if (c.ChildAt(slot).IsActiveSelf()) text += fmt::format(" #{}", slot);
  }
  for (const std::string& visual : Visuals(c)) text += " " + visual;
  return text;
}

void EditorBoardTest::Left(LE_TileData& cell, ToolType tool) {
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
    if (hovered_ && hovered_.Get() != under) hovered_->ToggleMouseActionControl(false);
    hovered_ = under;
    if (under) under->ToggleMouseActionControl(true);
  });
  Tick();
  engine.inputRead.Remove(*controller);
}

}  // namespace mv::editor
