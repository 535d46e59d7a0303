/*
 * Builds the board controls of the level editor and answers their clicks and keys. `BuildUIHandle`
 * creates the control bar, the save and load panel, the confirmation and the zone panels, stores
 * references to them in the handle and binds each button to a handle method, so it has to run
 * before those methods have anything to act on. Clicks and the keys polled in `Update` end in the
 * same view methods, which switch the board through the controller and then mark the buttons from
 * the cells. Loading a level or starting a new board writes the static level number and size of
 * `LE_Controller` and then loads the editor scene again, so the choice outlives the scene in those
 * statics.
 */
#include "editor/le_ui_handle.h"

#include <fmt/format.h>

#include <array>

#include "editor/editor_pictures.h"
#include "editor/files/le_cache.h"
#include "editor/le_board_views.h"
#include "editor/le_controller.h"
#include "editor/le_palette_layout.h"
#include "editor/le_tile_data.h"
#include "editor/le_zone_data.h"
#include "editor/widgets/editor_panel.h"
#include "editor/widgets/editor_style.h"
#include "editor/widgets/number_input.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "foundation/screens/scene_names.h"
#include "foundation/sorting_layers.h"

namespace mv::editor {
namespace {

/// A fade button's image while its layer is faded.
constexpr float kDimmedButtonAlpha = 0.5f;

// Pairs a key name with the method it runs. The method is a member pointer without arguments, so
// `Update` can call any entry the same way.
struct ViewKey {
  std::string_view key;
  void (LE_UIHandle::*mode)();
};
/// In the order they are tested; they act even while an input has the caret.
constexpr std::array kViewKeys{
    ViewKey{"Down", &LE_UIHandle::IvyMode},   ViewKey{"Up", &LE_UIHandle::CheeseMode},
    ViewKey{"Right", &LE_UIHandle::LeafMode}, ViewKey{"Left", &LE_UIHandle::ResinMode},
    ViewKey{".", &LE_UIHandle::IndexMode},    ViewKey{",", &LE_UIHandle::StoneMode},
};

}  // namespace

// Puts the panels into a known state, whatever state they were in when the scene started.
void LE_UIHandle::OnStart() {
  if (saveLoadPanel) saveLoadPanel->SetActive(false);
  // Twice: every zone panel takes the state of the first.
  ToggleZonesButton();
  // The second call undoes the first for the leading panel, and the rest follow it: with that
  // panel hidden, the first call shows them all and this one hides them all, headings included.
  ToggleZonesButton();
}

void LE_UIHandle::Update() {
  const Input& input = TheInput();
  for (const ViewKey& view : kViewKeys) {
    // The tests are independent, so two view keys pressed in the same frame both act, in table
    // order.
    if (input.KeyPressed(view.key)) (this->*view.mode)();
  }
}

void LE_UIHandle::SaveLoad_ButtonClicked() {
  if (saveLoadPanel) saveLoadPanel->SetActive(true);
}

void LE_UIHandle::SaveLoad_CancelButtonClicked() {
  if (saveLoadPanel) saveLoadPanel->SetActive(false);
}

// Reads the number for both saving and loading. Text that does not parse is reported here under
// the caller's heading, so a caller that gets no value only has to stop.
std::optional<int> LE_UIHandle::TypedLevelNumber(std::string_view heading) const {
  const std::string text = saveLoadLevelNoIF ? saveLoadLevelNoIF->GetText() : std::string();
  const std::optional<int> number = ParseWholeNumber(text);
  if (!number && controllerRef) {
    controllerRef->ShowLoadProblems(
        {fmt::format("The level number \"{}\" is not a whole number", text)}, heading);
  }
  return number;
}

void LE_UIHandle::SaveLoad_SaveClicked() {
  const std::optional<int> number = TypedLevelNumber("The level cannot be saved");
  if (number && controllerRef) controllerRef->Play_SaveLevel(*number);
}

// Reads the level before it touches the editor's statics, so a level with problems leaves the
// number and size of the current board as they were and the scene stays open.
void LE_UIHandle::SaveLoad_LoadClicked() {
  const std::optional<int> number = TypedLevelNumber("The level cannot be loaded");
  if (!number || !controllerRef) return;
  std::vector<std::string> problems;
  // Problems and a missing level are separate outcomes: a filled list stops the load, while an
  // empty list with no data goes on as a new board under the typed number.
  _levelData = LE_Controller::ReadEditorLevel(*number, problems);
  if (!problems.empty()) return controllerRef->ShowLoadProblems(problems);
  LE_Controller::levelNum = *number;
  // A number with no level opens a new board of the size at hand.
  if (_levelData) {
    LE_Controller::rows = _levelData->rowCount;
    LE_Controller::colums = _levelData->columnCount;
  }
  // Running tweens are stopped before the scene whose objects they may be animating is replaced.
  KillAllTweens();
  TheWorld().LoadScene(scenes::kLevelEditor);
}

void LE_UIHandle::New_ButtonClicked() {
  if (areYouSurePanel) areYouSurePanel->SetActive(true);
  // Kept until Yes is clicked, which picks the board size by it. Both opening buttons set it, so a
  // choice left from a cancelled confirmation never carries over to the next one.
  isMulti = false;
}

void LE_UIHandle::New_MultiBoardClicked() {
  if (areYouSurePanel) areYouSurePanel->SetActive(true);
  isMulti = true;
}

void LE_UIHandle::CloseAreYouSurePanel() {
  if (areYouSurePanel) areYouSurePanel->SetActive(false);
}

// Starts a square board: after "New 30x30" both `rows` and `colums` become `kMultiboardSize`,
// otherwise both become `kSmallBoardSize`. The size has to be set before `LoadScene`, since
// building the controls again reads `colums` to decide on the zones button.
void LE_UIHandle::AreYouSureYesClicked() {
  if (controllerRef) controllerRef->LoadLevel(-1);
  LE_Controller::levelNum = -1;
  LE_Controller::rows = LE_Controller::colums = isMulti ? kMultiboardSize : kSmallBoardSize;
  KillAllTweens();
  TheWorld().LoadScene(scenes::kLevelEditor);
}

// Gives all zone panels and their headings the opposite of the first panel's state. With no
// panels, or an empty first reference, nothing changes, not even the headings.
void LE_UIHandle::ToggleZonesButton() {
  if (zones.empty() || !zones.front()) return;
  // Read once before the loop, because the loop's first step already changes the panel that is
  // asked.
  const bool shown = zones.front()->GetNode().IsActiveInHierarchy();
  for (const Ref<LE_ZoneData>& zone : zones) {
    if (zone) zone->GetNode().SetActive(!shown);
  }
  if (zoneHeadings) zoneHeadings->SetActive(!shown);
}

// Switches one view of the board and then refreshes the view buttons. The cells are read after the
// switch, so the buttons show the result; on a board without cells the marks stay as they were.
void LE_UIHandle::ToggleView(BoardView view) {
  if (!controllerRef) return;
  ToggleBoardView(*controllerRef, view);
  // The buttons show which views the board is in, by its first cell, since all cells switch.
  const LE_TileData* first =
      controllerRef->tiles.empty() ? nullptr : controllerRef->tiles.front().Get();
  if (!first) return;
  const std::array<std::pair<BoardView, bool>, 7> modes{{
      {BoardView::Debug, first->debugMode},
      {BoardView::Index, first->indexMode},
      {BoardView::Cheese, first->cheeseMode},
      {BoardView::Leaf, first->leafMode},
      {BoardView::Resin, first->resinMode},
      {BoardView::Ivy, first->ivyMode},
      {BoardView::Stone, first->stoneMode},
  }};
  // All seven buttons are marked, not just the one for `view`, so a mark also follows if the
  // switch changed another view. `viewButtons` is indexed by the enum's value, so a new
  // `BoardView` needs a slot there and a row in this table.
  for (const auto& [shown, on] : modes) {
    if (const Ref<Button>& button = viewButtons[static_cast<int>(shown)]) MarkChosen(*button, on);
  }
}

// These wrappers fix the view so that the key table and the button table can hold them as member
// pointers of one type. The debug view has a button but no key.
void LE_UIHandle::DebugModeClicked() { ToggleView(BoardView::Debug); }
void LE_UIHandle::IvyMode() { ToggleView(BoardView::Ivy); }
void LE_UIHandle::CheeseMode() { ToggleView(BoardView::Cheese); }
void LE_UIHandle::LeafMode() { ToggleView(BoardView::Leaf); }
void LE_UIHandle::ResinMode() { ToggleView(BoardView::Resin); }
void LE_UIHandle::IndexMode() { ToggleView(BoardView::Index); }
void LE_UIHandle::StoneMode() { ToggleView(BoardView::Stone); }

// Goes by the parity of the count, not by how the layer looks: at 0 it hides, at 1 it shows, at 2
// it hides again. `HideDropLayer` and `ShowDropLayer` do not move the count, so calling them
// directly does not change what the next click does.
void LE_UIHandle::ToogleDropLayer() {
  if (dropLayerCount % 2 == 1) {
    ShowDropLayer();
  } else {
    HideDropLayer();
  }
  ++dropLayerCount;
}

// Works by parity as the drop layer does, with a count of its own, so the two layers fade
// independently.
void LE_UIHandle::ToogleGrassLayer() {
  if (dropGrassCount % 2 == 1) {
    ShowGrassLayer();
  } else {
    HideGrassLayer();
  }
  ++dropGrassCount;
}

// Fades the layer and dims its button together. Without a board root only the button changes.
void LE_UIHandle::HideDropLayer() {
  if (boardRoot) FadeBoardLayer(*boardRoot, Layer::Drops, true);
  if (toogleDrop) toogleDrop->color = kWhite.WithAlpha(kDimmedButtonAlpha);
}

void LE_UIHandle::ShowDropLayer() {
  if (boardRoot) FadeBoardLayer(*boardRoot, Layer::Drops, false);
  if (toogleDrop) toogleDrop->color = kWhite;
}

void LE_UIHandle::HideGrassLayer() {
  if (boardRoot) FadeBoardLayer(*boardRoot, Layer::Grass, true);
  if (toggleGrass) toggleGrass->color = kWhite.WithAlpha(kDimmedButtonAlpha);
}

void LE_UIHandle::ShowGrassLayer() {
  if (boardRoot) FadeBoardLayer(*boardRoot, Layer::Grass, false);
  if (toggleGrass) toggleGrass->color = kWhite;
}

// Builds everything under `canvas` and links the handle and the controller to each other. The
// returned handle is a component of the control bar's node, so that node owns it.
LE_UIHandle& BuildUIHandle(Node& canvas, LE_Controller& controller) {
  // The size fits four columns and three rows of buttons: 4 * 72 + 3 * 2 + 2 * 6 = 306 wide and 3
  // * 42 + 2 * 2 + 2 * 6 = 142 high. A thirteenth button would need a taller bar.
  EditorPanel& bar =
      AddEditorPanel(canvas, "BoardControls", {}, {Anchor::TopRight, {-4, -4}, {306, 142}, {1, 1}});
  LE_UIHandle& handle = bar.GetNode().Add<LE_UIHandle>();
  handle.controllerRef = controller;
  controller.uiHandleRef = handle;
  // The board has to be set on the controller by now, or the fade buttons have no layer to act on.
  if (controller._board) handle.boardRoot = controller._board->GetNode();

  struct ControlButton {
    const char* name;
    const char* label;
    std::string_view picture;
    void (LE_UIHandle::*action)();
    // Set for the view buttons only; these are the ones `ToggleView` marks.
    std::optional<BoardView> view{};
  };
  const std::array<ControlButton, 12> buttons{{
      {"NewBoard", "New 8x8", kNewBoard, &LE_UIHandle::New_ButtonClicked},
      {"NewMultiboard", "New 30x30", kNewMultiboard, &LE_UIHandle::New_MultiBoardClicked},
      {"Zones", "Zones", kZones, &LE_UIHandle::ToggleZonesButton},
      {"FadeDrops", "Drops", kFadeDrops, &LE_UIHandle::ToogleDropLayer},
      {"FadeGrass", "Grass", kFadeGrass, &LE_UIHandle::ToogleGrassLayer},
      {"DebugView", "Debug", kViewDebug, &LE_UIHandle::DebugModeClicked, BoardView::Debug},
      {"IndexView", "Index .", kViewIndex, &LE_UIHandle::IndexMode, BoardView::Index},
      {"CheeseView", "Cheese Up", kViewCheese, &LE_UIHandle::CheeseMode, BoardView::Cheese},
      {"LeafView", "Leaf Right", kViewLeaf, &LE_UIHandle::LeafMode, BoardView::Leaf},
      {"ResinView", "Resin Left", kViewResin, &LE_UIHandle::ResinMode, BoardView::Resin},
      {"IvyView", "Ivy Down", kViewIvy, &LE_UIHandle::IvyMode, BoardView::Ivy},
      {"StoneView", "Stone ,", kViewStone, &LE_UIHandle::StoneMode, BoardView::Stone},
  }};
  constexpr Vec2 kButton{72, 42};
  // A fade button dims its picture, or its face while it has none.
  const auto dimmed = [](Button& button) {
    Node* icon = button.GetNode().Find("Icon");
    return (icon ? icon : button.GetNode().Find("Face"))->Get<Image>();
  };
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const ControlButton& control = buttons[i];
    const std::string_view picture = EditorPicture(control.picture);
    // Places the centre of button `i`, four to a row. For `i` = 5 that is column 1, row 1: x = 6 +
    // 36 + 74 = 116 and y = -6 - 21 - 44 = -71.
    const Place at{Anchor::TopLeft,
                   {6 + kButton.x / 2 + (i % 4) * (kButton.x + 2.f),
                    -6 - kButton.y / 2 - (i / 4) * (kButton.y + 2.f)},
                   kButton};
    Button& button = AddPictureButton(bar, control.name, picture, at, control.label);
    if (picture.empty()) {
      // With no picture the caption gets nearly the whole button, 68 by 38.
      button.GetNode().Find("Caption")->Require<RectTransform>().SetSize(kButton - Vec2{4, 4});
    }
    // The action is copied into the callback because `buttons` is gone once this function returns.
    // The handle is captured by reference and has to live as long as the button can be clicked.
    button.onClick.Add(handle, [&handle, action = control.action] { (handle.*action)(); });
    if (control.view) handle.viewButtons[static_cast<int>(*control.view)] = button;
    // The special buttons are recognised by their action, so giving one of them another method in
    // the table also means changing its test here.
    if (control.action == &LE_UIHandle::ToggleZonesButton)
      controller.zonesButton = button.GetNode();
    if (control.action == &LE_UIHandle::ToogleDropLayer) handle.toogleDrop = dimmed(button);
    if (control.action == &LE_UIHandle::ToogleGrassLayer) handle.toggleGrass = dimmed(button);
  }
  // The zones button shows on a multiboard only; the controller decides as it starts.
  controller.zonesButton->SetActive(LE_Controller::colums >= kMultiboardColumns);

  // The button that opens the save and load panel, at the bottom right beside the snow's.
  // The number of the level last loaded stands beside it.
  EditorPanel& corner = AddEditorPanel(canvas, "FileControls", {},
                                       {Anchor::BottomRight, {-88, 4}, {250, 50}, {1, 0}});
  AddLabel(corner, "LevelCaption", "Level", {Anchor::Left, {8, 9}, {76, 20}, {0, 0.5f}},
           kLabelFontSize, kLabelStyle);
  controller.textLevelNum =
      AddLabel(corner, "LevelNumber", "0", {Anchor::Left, {8, -10}, {76, 24}, {0, 0.5f}},
               kTitleFontSize, kTitleStyle);
  AddEditorButton(corner, "SaveLoad", "Save or load",
                  {Anchor::Right, {-4, 0}, {156, 42}, {1, 0.5f}})
      .onClick.Add(handle, [&handle] { handle.SaveLoad_ButtonClicked(); });

  // The save and load panel, over the board.
  EditorPanel& files = AddEditorPanel(canvas, "SaveLoadPanel", "Save or load a level",
                                      {Anchor::Center, {kPaletteWidth / 2, 0}, {380, 200}});
  handle.saveLoadLevelNoIF = AddNumberInput(*files.body, "LevelNumber", "Level number",
                                            {Anchor::Top, {0, -6}, {340, 48}, {0.5f, 1}}, 150);
  const std::array<std::pair<const char*, void (LE_UIHandle::*)()>, 3> fileButtons{{
      {"Save", &LE_UIHandle::SaveLoad_SaveClicked},
      {"Load", &LE_UIHandle::SaveLoad_LoadClicked},
      {"Cancel", &LE_UIHandle::SaveLoad_CancelButtonClicked},
  }};
  for (std::size_t i = 0; i < fileButtons.size(); ++i) {
    const auto& [name, action] = fileButtons[i];
    // The cast comes before the subtraction because `i` is unsigned and 0 - 1 would wrap. The
    // offsets come out as -116, 0 and 116, which leaves 10 between buttons 106 wide.
    AddEditorButton(*files.body, name, name,
                    {Anchor::Bottom, {(static_cast<float>(i) - 1) * 116, 62}, {106, 44}, {0.5f, 0}})
        .onClick.Add(handle, [&handle, action] { (handle.*action)(); });
  }
  // So that a test-play can start as a new player.
  LE_cache& cache = files.GetNode().Add<LE_cache>();
  AddEditorButton(*files.body, "DeleteCache", "Forget the player's save",
                  {Anchor::Bottom, {0, 12}, {338, 40}, {0.5f, 0}})
      .onClick.Add(cache, [&cache] { cache.DeleteCache(); });
  handle.saveLoadPanel = files.GetNode();
  files.Hide();

  // The confirmation, over the board.
  EditorPanel& sure = AddEditorPanel(canvas, "AreYouSurePanel", "Start a new board?",
                                     {Anchor::Center, {kPaletteWidth / 2, 0}, {360, 130}});
  AddLabel(*sure.body, "Warning", "What is not saved is lost.",
           {Anchor::Top, {0, -6}, {340, 24}, {0.5f, 1}}, kLabelFontSize, kLabelStyle);
  AddEditorButton(*sure.body, "Yes", "Yes", {Anchor::Bottom, {-70, 12}, {110, 44}, {0.5f, 0}})
      .onClick.Add(handle, [&handle] { handle.AreYouSureYesClicked(); });
  AddEditorButton(*sure.body, "No", "No", {Anchor::Bottom, {70, 12}, {110, 44}, {0.5f, 0}})
      .onClick.Add(handle, [&handle] { handle.CloseAreYouSurePanel(); });
  handle.areYouSurePanel = sure.GetNode();
  sure.Hide();

  // The zone panels, under the board, two columns of them under their headings.
  RectTransform& zoneArea = AddRect(
      canvas, "ZonePanels", {Anchor::Bottom, {kPaletteWidth / 2 + 40, 2}, {680, 260}, {0.5f, 0}});
  // Both columns of headings share one parent, so a single `SetActive` switches them with the
  // panels.
  Node& headings = AddStretch(zoneArea, "Headings").GetNode();
  for (int column = 0; column < 2; ++column) {
    AddZoneHeadings(headings, {Anchor::TopLeft, {column * 342.f + 168, -9}, {336, 18}});
  }
  handle.zoneHeadings = headings;
  headings.SetActive(false);
  // Fills the first column with five panels, then the second. Panel 7 is column 1, row 2, with its
  // centre at x = 342 + 168 = 510 and y = -94 - 42 = -136. Ten panels fit the 680 by 260 area; an
  // eleventh would start a third column outside its width.
  for (int i = 0; i < kZonePanelCount; ++i) {
    const Place at{Anchor::TopLeft, {(i / 5) * 342.f + 168, -(i % 5) * 47.f - 42}, {336, 44}};
    LE_ZoneData& zone = AddZonePanel(zoneArea, i, at, controller);
    // Starts hidden like the headings, so panels and headings agree before the first toggle.
    zone.GetNode().SetActive(false);
    // The order counts: the panel added first is the one `ToggleZonesButton` asks for the current
    // state.
    handle.zones.emplace_back(zone);
  }
  return handle;
}

}  // namespace mv::editor
