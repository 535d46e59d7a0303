// The spawner panels and the copying of a spawner's settings.
#include <fmt/format.h>

#include <algorithm>

#include "editor/le_copy_paste.h"
#include "editor/le_panel_support.h"
#include "editor/le_pattern_spawner_settings.h"
#include "editor/le_special_spawner_settings.h"
#include "editor/widgets/editor_panel.h"
#include "editor/widgets/editor_style.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_field.h"
#include "foundation/sorting_layers.h"

namespace mv::editor {

using BasicMatch3::DropType;
using S = LE_SpecialSpawnerSettings;
using T = LE_TileData;
using C = LE_Controller;

// One row ties a drop and its level to the places its chance is kept: the cell's number, the
// special panel's input and the controller's text field, followed by the node name and the visible
// label. Level -1 marks drops without levels. kShownOrder refers to rows by position, so inserting
// or moving a row means renumbering it.
const std::array<SpawnerChanceRow, 28> kSpawnerChanceRows{{
    {DropType::Red, -1, &T::redRatio, &S::redRatioIF, &C::redRatioIF, "Red", "Red"},
    {DropType::Yellow, -1, &T::yellowRatio, &S::yellowRatioIF, &C::yellowRatioIF, "Yellow",
     "Yellow"},
    {DropType::Purple, -1, &T::purpleRatio, &S::purpleRatioIF, &C::purpleRatioIF, "Purple",
     "Purple"},
    {DropType::Blue, -1, &T::blueRatio, &S::blueRatioIF, &C::blueRatioIF, "Blue", "Blue"},
    {DropType::Turquoise, -1, &T::turquoiseRatio, &S::turquoiseRatioIF, &C::turquoiseRatioIF,
     "Turquoise", "Turq."},
    {DropType::Green, -1, &T::greenRatio, &S::greenRatioIF, &C::greenRatioIF, "Green", "Green"},
    {DropType::Firefly, 1, &T::firefly1_1Ratio, &S::firefly1_1IF, &C::firefly1_1IF, "Firefly1",
     "Fly 1"},
    {DropType::Firefly, 2, &T::firefly1_2Ratio, &S::firefly1_2IF, &C::firefly1_2IF, "Firefly2",
     "Fly 2"},
    {DropType::Firefly, 3, &T::firefly1_3Ratio, &S::firefly1_3IF, &C::firefly1_3IF, "Firefly3",
     "Fly 3"},
    {DropType::Firefly4, 1, &T::firefly2_1Ratio, &S::firefly2_1IF, &C::firefly2_1IF, "FourFly1",
     "4 fly 1"},
    {DropType::Firefly4, 2, &T::firefly2_2Ratio, &S::firefly2_2IF, &C::firefly2_2IF, "FourFly2",
     "4 fly 2"},
    {DropType::Firefly4, 3, &T::firefly2_3Ratio, &S::firefly2_3IF, &C::firefly2_3IF, "FourFly3",
     "4 fly 3"},
    {DropType::DiscoFlower, 1, &T::flower1_1Ratio, &S::flower1IF, &C::flower1IF, "Flower1",
     "Flwr 1"},
    {DropType::DiscoFlower, 2, &T::flower1_2Ratio, &S::flower2IF, &C::flower2IF, "Flower2",
     "Flwr 2"},
    {DropType::DiscoFlower, 3, &T::flower1_3Ratio, &S::flower3IF, &C::flower3IF, "Flower3",
     "Flwr 3"},
    {DropType::DiscoFlower, 4, &T::flower1_4Ratio, &S::flower4IF, &C::flower4IF, "Flower4",
     "Flwr 4"},
    {DropType::DiscoFlowerEmpty, 1, &T::flowerEmpty1_1Ratio, &S::emptyFlower1IF, &C::emptyFlower1IF,
     "EmptyFlower1", "Empty 1"},
    {DropType::DiscoFlowerEmpty, 2, &T::flowerEmpty1_2Ratio, &S::emptyFlower2IF, &C::emptyFlower2IF,
     "EmptyFlower2", "Empty 2"},
    {DropType::DiscoFlowerEmpty, 3, &T::flowerEmpty1_3Ratio, &S::emptyFlower3IF, &C::emptyFlower3IF,
     "EmptyFlower3", "Empty 3"},
    {DropType::DiscoFlowerEmpty, 4, &T::flowerEmpty1_4Ratio, &S::emptyFlower4IF, &C::emptyFlower4IF,
     "EmptyFlower4", "Empty 4"},
    {DropType::Cheese, 1, &T::cheese1Ratio, &S::cheese1IF, &C::cheese1IF, "Cheese1", "Chs 1"},
    {DropType::Cheese, 2, &T::cheese2Ratio, &S::cheese2IF, &C::cheese2If, "Cheese2", "Chs 2"},
    {DropType::SingleFirework, -1, &T::singleFWRatio, &S::singleFWRatioIF, &C::singleFWRatioIF,
     "SingleFirework", "Single"},
    {DropType::DoubleFireworkHorizontal, -1, &T::doubleHorizontalFWRatio,
     &S::doubleHorizontalFWRatioIF, &C::doubleHorizontalFWRatioIF, "DoubleHorizontal", "Double -"},
    {DropType::DoubleFireworkVertical, -1, &T::doubleVerticalFWRatio, &S::doubleVerticalFWRatioIF,
     &C::doubleVerticalFWRatioIF, "DoubleVertical", "Double |"},
    {DropType::TripleFirework, -1, &T::tripleFWRatio, &S::tripleFWRatioIF, &C::tripleFWRatioIF,
     "TripleFirework", "Triple"},
    {DropType::OwlEgg, -1, &T::owlEggRatio, &S::owlEggIF, &C::owlEggRatioIF, "OwlEgg", "Egg"},
    {DropType::DiscoBall, -1, &T::discoBallRatio, &S::discoBallRatioIF, &C::discoBallRatioIF,
     "DiscoBall", "Disco"},
}};

namespace {

/// The cells are made as the scene starts; the panels register once they are there.
constexpr float kRegisterDelay = 0.1f;

/// The panels show the chances grouped: the colours, the power-ups with the owl egg, the fireflies,
/// the cheese, then the disco flowers and the empty ones; as rows of `kSpawnerChanceRows`.
constexpr std::array<int, 28> kShownOrder{0, 1, 2,  3,  4,  5,  22, 23, 24, 25, 27, 26, 6,  7,
                                          8, 9, 10, 11, 20, 21, 12, 13, 14, 15, 16, 17, 18, 19};
// Two columns make 14 rows of the 28 inputs. The last begins at -2 - 13 * 29 = -379 and is 27
// high, so the list ends 406 below the top of the body.
constexpr float kChanceRowHeight = 29;

/// The drop tools, which are the only ones the pattern's mini cells take.
bool IsDropTool(ToolType tool) {
  // A tool that is not listed falls to the default, and the mini cells then do not react to it; a
  // new drop tool has to be added here as well as to PatternView.
  switch (tool) {
    case ToolType::dropPlaceRed:
    case ToolType::dropPlaceYellow:
    case ToolType::dropPlacePurple:
    case ToolType::dropPlaceBlue:
    case ToolType::dropPlaceTurquoise:
    case ToolType::dropPlaceGreen:
    case ToolType::dropPlaceRandom:
    case ToolType::dropPlaceRandomSame:
    case ToolType::dropPlaceSingleFirework:
    case ToolType::dropPlaceDoubleFireworkHorizontal:
    case ToolType::dropPlaceDoubleFireworkVertical:
    case ToolType::dropPlaceTripleFirework:
    case ToolType::dropPlaceDiscoBall:
    case ToolType::dropPlaceOwlEgg:
    case ToolType::emptyFlower:
    case ToolType::flower:
    case ToolType::randomFlower:
    case ToolType::fireflySingle:
    case ToolType::fireflyFour:
    case ToolType::cheese:
      return true;
    default:
      return false;
  }
}

/// The view of a pattern entry, or null for none: an empty entry, or a level its drop has not.
const TileChild* PatternView(const TileChildPrefabs& views, DropType type, int level) {
  // Finds a level's template in a family of any size. With four flower templates, level 1 takes
  // index 3 and level 4 index 0; a firefly's level 1 takes index 0. Levels 0 and -1 and those
  // above the count give null. The family is taken by reference because the returned pointer
  // points into it.
  const auto levelled = [level](const auto& family, bool fromTop) -> const TileChild* {
    const int count = static_cast<int>(family.size());
    if (level < 1 || level > count) return nullptr;
    // The disco flowers' templates run from the highest level down, as on the board's cells.
    return &family[fromTop ? count - level : level - 1];
  };
  switch (type) {
    case DropType::Red:
      return &views.red;
    case DropType::Yellow:
      return &views.yellow;
    case DropType::Purple:
      return &views.purple;
    case DropType::Blue:
      return &views.blue;
    case DropType::Turquoise:
      return &views.turquoise;
    case DropType::Green:
      return &views.green;
    case DropType::Random:
      return &views.random;
    case DropType::RandomSame:
      return &views.randomSame;
    case DropType::SingleFirework:
      return &views.singleFirework;
    case DropType::DoubleFireworkHorizontal:
      return &views.doubleHorizontalFirework;
    case DropType::DoubleFireworkVertical:
      return &views.doubleVerticalFirework;
    case DropType::TripleFirework:
      return &views.tripleFirework;
    case DropType::DiscoBall:
      return &views.discoBall;
    case DropType::Firefly:
      return levelled(views.fireflySingle, false);
    case DropType::Firefly4:
      return levelled(views.fireflyFour, false);
    case DropType::Cheese:
      return levelled(views.cheese, false);
    case DropType::OwlEgg:
      return &views.owlEgg;
    case DropType::DiscoFlower:
      return levelled(views.flower, true);
    case DropType::DiscoFlowerEmpty:
      return levelled(views.emptyFlower, true);
    // Drops without a picture here, the empty entry among them, leave their mini cell blank.
    default:
      return nullptr;
  }
}

/// The 28 chance inputs in two columns, in the shown order, each with its drop's picture when
/// `views` are given; `made` gets each with its row.
template <class Made>
void AddChanceInputs(RectTransform& body, float width, const TileChildPrefabs* views, Made made) {
  // The 12 covers a margin of 6 on both sides. At a width of 300 a column is 144: the first runs
  // from 6 to 146, the second from 154 to 294.
  const float column = (width - 12) / 2;
  constexpr float kIcon = kChanceRowHeight - 4;
  for (std::size_t i = 0; i < kShownOrder.size(); ++i) {
    const SpawnerChanceRow& row = kSpawnerChanceRows[kShownOrder[i]];
    // Fills left to right and then down: the eighth input, i = 7, goes to column 1 of row 3.
    const int c = static_cast<int>(i) % 2, r = static_cast<int>(i) / 2;
    const Vec2 at{6 + (column + 4) * c, -2 - kChanceRowHeight * r};
    // Without templates, or for a drop that has no view, the icon takes no width and the input
    // spreads over the whole column.
    const TileChild* view = views ? PatternView(*views, row.type, row.level) : nullptr;
    const float iconWidth = view ? kIcon + 2 : 0;
    if (view) {
      AddImage(body, fmt::format("{}Picture", row.name), view->picture,
               {Anchor::TopLeft, at + Vec2{kIcon / 2, -kIcon / 2 - 1}, {kIcon, kIcon}})
          .preserveAspect = true;
    }
    NumberInput& input = AddNumberInput(body, row.name, row.label,
                                        {Anchor::TopLeft,
                                         at + Vec2{iconWidth, 0},
                                         {column - 4 - iconWidth, kChanceRowHeight - 2},
                                         {0, 1}},
                                        (column - iconWidth) * 0.5f);
    // The caller stores the input and attaches its handler here, which lets the special panel and
    // the normal spawner's panel share this layout while writing to different owners.
    made(row, input);
  }
}

/// The pitch of the pattern's mini cells in the panel, and their scale from a board cell.
constexpr float kMiniPitch = 62;
// A mini cell is a board cell of 50 scaled by 1.16 to 58, which leaves 4 between neighbours at a
// pitch of 62.
constexpr float kMiniScale = 58 / kCellPixels;

}  // namespace

// The special spawner.

void LE_SpecialSpawnerSettings::OnStart() {
  // A controller that was assigned beforehand is kept; otherwise it is looked up from the panel's
  // node.
  if (!le_ControllerRef) le_ControllerRef = ControllerOf(GetNode());
  // The panel stays active through the delay and hides itself only after it has been registered
  // with the cells.
  After(kRegisterDelay, [this] {
    RegisterIntoCells(*this, &LE_TileData::specialSpawnerSettings);
    GetNode().SetActive(false);
  });
}

// Makes `tile` the cell that the panel edits and fills the inputs from it. The order matters: open
// edits are ended first, then the selection changes, then the new numbers are shown.
void LE_SpecialSpawnerSettings::InitializeSpawnerData(LE_TileData& tile) {
  // A number being typed belongs to the spawner it was typed for.
  for (const SpawnerChanceRow& row : kSpawnerChanceRows) {
    if (const Ref<NumberInput>& input = this->*row.panelInput; input && input->IsEditing()) {
      input->EndEditing();
    }
  }
  // The edits above had to end before this line, since SetSpawnerData, the handler of onEndEdit,
  // writes all the inputs into whichever cell is selected. After the switch it would put the
  // previous cell's numbers into the new one.
  selectedSpawner = tile;
  if (header && le_ControllerRef) {
    const int across = std::max(le_ControllerRef->xTilesCount, 1);
    const int up = std::max(le_ControllerRef->yTilesCount, 1);
    header->SetText(fmt::format("Special Spawner ({0}x{1})", tile.tileIndex % across + 1,
                                tile.tileIndex / up + 1));
  }
  // Inputs that were never assigned are skipped, so a panel with only some of the rows works too.
  for (const SpawnerChanceRow& row : kSpawnerChanceRows) {
    if (const Ref<NumberInput>& input = this->*row.panelInput) input->Show(tile.*row.cell);
  }
}

// Writes the whole panel into the selected cell after any one input's edit ends, so the inputs
// have to show that cell's numbers at all times. Without a selected cell it does nothing.
void LE_SpecialSpawnerSettings::SetSpawnerData() {
  if (!selectedSpawner) return;
  // Down the panel, as it is read.
  for (const int shown : kShownOrder) {
    const SpawnerChanceRow& row = kSpawnerChanceRows[shown];
    const Ref<NumberInput>& input = this->*row.panelInput;
    // The first input that fails to read ends the pass. If that is Blue, fourth in the shown
    // order, then Red, Yellow and Purple have been written, while Turquoise and all that follow
    // keep the cell's old numbers.
    if (input && !input->Read((*selectedSpawner).*row.cell)) return;
  }
}

LE_SpecialSpawnerSettings& LE_SpecialSpawnerSettings::Build(NodeArg parent, const Place& place,
                                                            const TileChildPrefabs* views) {
  EditorPanel& panel = AddEditorPanel(parent, "SpecialSpawnerPanel", "Special spawner", place);
  MakeOpaque(panel);
  LE_SpecialSpawnerSettings& settings = panel.GetNode().Add<LE_SpecialSpawnerSettings>();
  // The panel's own title serves as the header that InitializeSpawnerData rewrites for each cell,
  // so the panel needs a child named Title that carries a Text.
  settings.header = panel.GetNode().Find("Title")->Get<Text>();
  AddChanceInputs(*panel.body, place.size.x, views,
                  [&settings](const SpawnerChanceRow& row, NumberInput& input) {
                    // Each input is stored in the member its row names, through which the
                    // initialising and writing loops find it again.
                    settings.*row.panelInput = input;
                    input.onEndEdit.Add(settings, [&settings] { settings.SetSpawnerData(); });
                  });
  return settings;
}

// Unlike the special panel this one has no component of its own: its text fields are stored in the
// controller, and the end of any edit runs the controller's ControlNormalSpawnerChances. If the
// controller has no templates, the inputs appear without pictures.
Node& BuildNormalSpawnerSettings(NodeArg parent, const Place& place, LE_Controller& controller) {
  EditorPanel& panel = AddEditorPanel(parent, "NormalSpawnerPanel", "Spawner chances", place);
  MakeOpaque(panel);
  AddChanceInputs(*panel.body, place.size.x, controller.tileChildPrefabs.Get(),
                  [&controller](const SpawnerChanceRow& row, NumberInput& input) {
                    controller.*row.levelInput = input.field;
                    input.onEndEdit.Add(
                        controller, [&controller] { controller.ControlNormalSpawnerChances(); });
                  });
  // No cell has to be told about this panel, so it can hide at once instead of after the delay.
  panel.Hide();
  return panel.GetNode();
}

// The pattern spawner.

void LE_PatternSpawnerSettings::OnStart() {
  ApplyDrawingRule();
  After(kRegisterDelay, [this] {
    RegisterIntoCells(*this, &LE_TileData::patternSpawnerSettings);
    // The mini cells get the panel too, besides the cells that RegisterIntoCells reaches. When one
    // of them then asks for its pattern to be opened, InitializePatternSpawnerData recognises it
    // and returns.
    for (const Ref<LE_TileData>& tile : tiles) {
      if (tile) tile->patternSpawnerSettings = *this;
    }
    GetNode().SetActive(false);
  });
}

// Finds the mini cell under the pointer and gives it, and only it, the mouse control. None is
// chosen while the pointer's hit lies outside this panel or the selected tool is not a drop tool.
void LE_PatternSpawnerSettings::Update() {
  LE_TileData* under = nullptr;
  const Vec2 pointer = TheInput().PointerPosition();
  const Node* hit = ThePointer().HitAt(pointer);
  // The hit test comes before the rectangles because these know nothing of what lies on top:
  // something covering the panel takes the hit, and the mini cells beneath stay inactive.
  if (hit && (hit == &GetNode() || hit->IsUnder(GetNode())) &&
      IsDropTool(LE_Controller::selectedTool)) {
    // The cells' rectangles are in world units, so the pointer's screen position has to be
    // converted first.
    const Vec2 world = MainCamera().ScreenToWorld(pointer);
    for (const Ref<LE_TileData>& tile : tiles) {
      if (tile && tile->GetNode().Require<RectTransform>().WorldRect().Contains(world)) {
        under = tile.Get();
      }
    }
  }
  // Control is switched only when the cell changes, not every frame, and the old cell gives it up
  // before the new one gets it.
  if (under == pointerCell_.Get()) return;
  if (pointerCell_) pointerCell_->ToggleMouseActionControl(false);
  pointerCell_ = under;
  if (under) under->ToggleMouseActionControl(true);
}

void LE_PatternSpawnerSettings::OnDisable() {
  // A hidden panel no longer compares the pointer with its cells, so the control is taken back
  // here; clearing the reference lets the next Update after reopening start afresh.
  if (pointerCell_) pointerCell_->ToggleMouseActionControl(false);
  pointerCell_ = nullptr;
}

// Opens a cell's pattern in the mini grid: entry i of the cell's two lists goes to mini cell i,
// whose visual is then rebuilt. A call with one of the mini cells itself changes nothing.
void LE_PatternSpawnerSettings::InitializePatternSpawnerData(LE_TileData& tile) {
  for (const Ref<LE_TileData>& mini : tiles) {
    // A mini cell edits the pattern; it holds none of its own.
    if (mini.Get() == &tile) return;
  }
  selectedPatternTile = tile;
  // The lists are only ever lengthened, so every entry can be indexed below. Added levels are 0,
  // for which the levelled drops have no view.
  if (tile.pattern16Drops.size() < kPatternEntries) tile.pattern16Drops.resize(kPatternEntries);
  if (tile.pattern16DropsLevels.size() < kPatternEntries) {
    tile.pattern16DropsLevels.resize(kPatternEntries);
  }
  for (int i = 0; i < kPatternEntries; ++i) {
    if (!tiles[i]) continue;
    tiles[i]->dropType = tile.pattern16Drops[i];
    tiles[i]->dropLevel = tile.pattern16DropsLevels[i];
    // The old visual goes even when the new entry has none; otherwise an empty entry would still
    // show the previous cell's drop.
    tiles[i]->ClearAllVisuals();
  }
  if (selectedType) selectedType->ShowChosen(tile.patternType);
  for (int i = 0; i < kPatternEntries; ++i) {
    if (!tiles[i] || !tiles[i]->child) continue;
    if (const TileChild* view =
            PatternView(*tiles[i]->child, tiles[i]->dropType, tiles[i]->dropLevel)) {
      tiles[i]->AddVisual(*view);
    }
  }
  // Runs after the visuals are added, so that the canvases they bring are covered as well.
  ApplyDrawingRule();
}

// The way back from InitializePatternSpawnerData: copies drops, levels and the chosen type from
// the panel into the selected cell. An entry without a mini cell keeps what the cell had, and with
// no cell selected nothing is written.
void LE_PatternSpawnerSettings::SetPatternSpawnerData() {
  if (!selectedPatternTile) return;
  LE_TileData& cell = *selectedPatternTile;
  if (cell.pattern16Drops.size() < kPatternEntries) cell.pattern16Drops.resize(kPatternEntries);
  if (cell.pattern16DropsLevels.size() < kPatternEntries) {
    cell.pattern16DropsLevels.resize(kPatternEntries);
  }
  for (int i = 0; i < kPatternEntries; ++i) {
    if (!tiles[i]) continue;
    cell.pattern16Drops[i] = tiles[i]->dropType;
    cell.pattern16DropsLevels[i] = tiles[i]->dropLevel;
  }
  if (selectedType) cell.patternType = selectedType->Chosen();
  ApplyDrawingRule();
}

// Puts every canvas under the panel on the Tutorial layer and gives its image the default
// material. It affects just the canvases that exist at the time of the call, so it has to be
// repeated whenever visuals were added.
void LE_PatternSpawnerSettings::ApplyDrawingRule() {
  for (Canvas* canvas : GetNode().GetAllInChildren<Canvas>()) {
    canvas->sorting.Edit().layer = Layer::Tutorial;
    if (Image* picture = canvas->GetNode().Get<Image>()) picture->material = Material{};
  }
}

LE_PatternSpawnerSettings& LE_PatternSpawnerSettings::Build(NodeArg parent, const Place& place,
                                                            TileChildPrefabs* boardTemplates) {
  EditorPanel& panel = AddEditorPanel(parent, "PatternSpawnerPanel", "Pattern spawner", place);
  MakeOpaque(panel);
  LE_PatternSpawnerSettings& settings = panel.GetNode().Add<LE_PatternSpawnerSettings>();
  TileChildPrefabs* templates = boardTemplates;
  // Without the board's templates the panel makes its own. They are a component on the panel's
  // node, so they last as long as the mini cells that draw from them.
  if (!templates) {
    templates = &panel.GetNode().Add<TileChildPrefabs>();
    templates->FillWithEditorArt();
  }
  RectTransform& body = *panel.body;
  // Entry 0 at the top left, then along the row and down, as the pattern is read.
  const float gridWidth = kMiniPitch * 4;
  RectTransform& grid =
      AddRect(body, "Entries", {Anchor::Top, {0, -4}, {gridWidth, gridWidth}, {0.5f, 1}});
  for (int i = 0; i < kPatternEntries; ++i) {
    // Entry 6 is column 2 of row 1, so its centre lies at (62 * 2.5, -62 * 1.5) = (155, -93) from
    // the grid's top left corner.
    const int column = i % 4, row = i / 4;
    // Inside this loop `place` is the entry's rectangle and hides the parameter of that name,
    // which the code after the loop uses again.
    RectTransform& place = AddRect(grid, fmt::format("Entry{}", i + 1),
                                   {Anchor::TopLeft,
                                    {kMiniPitch * (column + 0.5f), -kMiniPitch * (row + 0.5f)},
                                    {kCellPixels, kCellPixels}});
    place.GetNode().SetLocalScale(kMiniScale);
    // Each entry is a full LE_TileData, the same type as a board cell, with its own drop and
    // level. Its tileIndex is the position in the pattern and not a cell of the board.
    LE_TileData& mini = LE_TileData::Create(place.GetNode(), *templates);
    mini.tileIndex = i;
    mini.tileType = TileType::Normal;
    mini.SetTileColor(kWhite);
    AddLabel(place, "Number", fmt::format("{}", i + 1),
             {Anchor::TopLeft, {3, -1}, {20, 14}, {0, 1}}, 11, TextStyle::Outlined(kBlack, 0.15f))
        .format.Edit()
        .alignment = TextAlignment::Left;
    settings.tiles[i] = mini;
  }
  // Below the grid of 4 * 62 = 248: -4 - 248 - 8 = -260. The option row starts 22 lower, at -282.
  const float typeTop = -4 - gridWidth - 8;
  AddLabel(body, "TypeLabel", "After the last drop",
           {Anchor::TopLeft, {8, typeTop}, {place.size.x - 16, 18}, {0, 1}}, kLabelFontSize,
           kLabelStyle)
      .format.Edit()
      .alignment = TextAlignment::Left;
  const float width = place.size.x - 12;
  // The numbers 0 to 3 are what ends up in the cell's patternType. Two options of 42 and a gap of
  // 4 fill the height of 88, and the same gap separates the two columns.
  settings.selectedType =
      AddOptionRow(body, "PatternType", {Anchor::TopLeft, {6, typeTop - 22}, {width, 88}, {0, 1}},
                   {{0, "Once"}, {1, "Loop"}, {2, "Shuffle after"}, {3, "Shuffle before"}},
                   {(width - 4) / 2, 42}, "Type");
  settings.selectedType->ShowChosen(0);
  // The type is written as soon as it is chosen: a save right after it keeps it.
  settings.selectedType->onChoose.Add(settings,
                                      [&settings](int) { settings.SetPatternSpawnerData(); });
  return settings;
}

// Copy and paste.

void LE_CopyPaste::OnStart() {
  // The lists have their full length from the start, so a paste before any copy gives a pattern of
  // empty entries at level 0.
  pattern16Drops.assign(kPatternEntries, DropType::None);
  pattern16DropsLevels.assign(kPatternEntries, 0);
}

// The steps run in a fixed order: modifier presses, then C and V, then modifier releases. A
// modifier that goes down or up in the same frame as the letter therefore still counts.
void LE_CopyPaste::Update() {
  const Input& input = TheInput();
  constexpr std::array<std::string_view, 4> kModifiers{"Left Ctrl", "Right Ctrl", "Left GUI",
                                                       "Right GUI"};
  for (std::string_view key : kModifiers) {
    // The flag carries the held state over to later frames, until a release clears it.
    if (input.KeyPressed(key)) cmdPressed = true;
  }
  // Control and C or V in an input copy or paste its text, not a spawner's settings.
  const auto typing = [this] {
    // Climbs to the top of the scene tree and looks at all text fields below it, since the focused
    // input may belong to a panel elsewhere. The search runs only when C or V was pressed with a
    // modifier, because it stands last in the conditions.
    const Node* root = &GetNode();
    while (root->Parent()) root = root->Parent();
    for (const TextField* field : const_cast<Node*>(root)->GetAllInChildren<TextField>()) {
      if (field->IsFocused()) return true;
    }
    return false;
  };
  if (cmdPressed && input.KeyPressed("C") && !typing()) Copy();
  if (cmdPressed && input.KeyPressed("V") && !typing()) Paste();
  for (std::string_view key : kModifiers) {
    if (input.KeyReleased(key)) cmdPressed = false;
  }
}

void LE_CopyPaste::Copy() {
  if (!currentTile) return;
  LE_TileData& tile = *currentTile;
  // A cell marked as both kinds counts as a special spawner, here and in Paste; a cell of neither
  // kind leaves the stored settings alone.
  if (tile.isSpecialSpawner) {
    // Both this class and the cell carry the chances in SpecialSpawnerRatios, so assigning through
    // that type copies the chances and nothing else of the cell.
    static_cast<SpecialSpawnerRatios&>(*this) = tile;
    LogInfo("copied special spawner");
  } else if (tile.isPatternSpawner) {
    pattern16Drops = tile.pattern16Drops;
    pattern16DropsLevels = tile.pattern16DropsLevels;
    LogInfo("copied pattern spawner");
  }
}

void LE_CopyPaste::Paste() {
  if (!currentTile) return;
  LE_TileData& tile = *currentTile;
  // The kind of the target decides what is pasted, not what was copied last: the chances and the
  // pattern are stored apart, and copying one kind leaves the other in place.
  if (tile.isSpecialSpawner) {
    static_cast<SpecialSpawnerRatios&>(tile) = *this;
    // Called after the assignment, so that it already works on the pasted chances; the pattern
    // branch keeps the same order.
    tile.SpawnerSpecialLeftClick();
    LogInfo("pasted special spawner");
  } else if (tile.isPatternSpawner) {
    tile.pattern16Drops = pattern16Drops;
    tile.pattern16DropsLevels = pattern16DropsLevels;
    tile.SpawnerPatternLeftClick();
    LogInfo("pasted pattern spawner");
  }
}

}  // namespace mv::editor
