#include "editor/devtools/cheats_controller.h"

#include <fmt/format.h>

#include "board/rules/game_manager.h"
#include "board/rules/touch_helper.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "editor/devtools/data_debug_panel.h"
#include "editor/devtools/game_time_scale.h"
#include "editor/editor_pictures.h"
#include "editor/widgets/editor_panel.h"
#include "editor/widgets/editor_style.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "foundation/screens/scene_hand_over.h"
#include "foundation/screens/scene_names.h"
#include "foundation/sorting_layers.h"
#include "foundation/widgets/safe_area.h"
#include "hud/hud_controller.h"
#include "play/board_input.h"
#include "play/developer_hooks.h"
#include "play/game_scene_controller.h"
#include "pool/pool_manager.h"

namespace mv::devtools {
namespace {

using BasicMatch3::DropType;
using BasicMatch3::TileType;

/// The tiles of the board's first 8 x 8 window.
constexpr int kBoardTiles = 64;

constexpr DropSelectionSprites kDropSprites{
    .clear = "ui/cross",
    .red = editor::kRed,
    .yellow = editor::kYellow,
    .purple = editor::kPurple,
    .blue = editor::kBlue,
    .turquoise = editor::kTurquoise,
    .green = editor::kGreen,
    .singleFirework = editor::kSingleFirework,
    .doubleFireworkHorizontal = editor::kDoubleHorizontalFirework,
    .doubleFireworkVertical = editor::kDoubleVerticalFirework,
    .tripleFirework = editor::kTripleFirework,
    .discoBall = editor::kDiscoBall,
};

// The panel, a strip along the bottom of the screen that leaves the board free to paint on.
constexpr Sorting kCanvasSorting{Layer::HUD, 60};
/// While a popup of the level is open: over the HUD's bars, under the popup and its shade.
constexpr Sorting kUnderPopupSorting{Layer::HUD, 9};
constexpr float kPanelWidth = 1040;
constexpr float kPanelHeight = 168;
constexpr float kPanelBottom = 10;
constexpr float kPad = 10;
constexpr float kDropButton = 76;
constexpr float kDropSpacing = 6;
constexpr float kSelectionWell = 76;
constexpr Vec2 kActionButton{119, 62};
constexpr float kActionSpacing = 8;
constexpr Vec2 kToggleButton{140, 64};
constexpr float kFontScale = 1.6f;

/// The buttons of the second row: each a name, a caption and what it does.
struct ActionButton {
  const char* name;
  const char* caption;
  void (CheatsController::*action)();
};
constexpr ActionButton kActions[] = {
    {"ClearDropSelection", "Clear", &CheatsController::ClearDropSelection},
    {"PlaceSelectedDropToAll", "Fill all", &CheatsController::PlaceSelectedDropToAll},
    {"RestartGame", "Restart", &CheatsController::RestartGame},
    {"FinishGame", "Finish", &CheatsController::FinishGame},
    {"EditorButtonClicked", "Editor", &CheatsController::EditorButtonClicked},
    {"DecreaseGameTimeScale", "Slower", &CheatsController::DecreaseGameTimeScale},
    {"ResetGameTimeScale", "Speed 1", &CheatsController::ResetGameTimeScale},
    {"IncreaseGameTimeScale", "Faster", &CheatsController::IncreaseGameTimeScale},
};

Button& AddLabelledButton(NodeArg parent, std::string name, std::string_view caption,
                          const Place& place) {
  // Named after its button, so that a look at the screen's texts tells the buttons apart.
  const std::string label = name + "Label";
  Button& button = editor::AddEditorButton(parent, std::move(name), {}, place);
  AddLabel(button, label, caption, {.size = place.size - Vec2(6, 4)},
           editor::kButtonFontSize * kFontScale, editor::kLabelStyle);
  return button;
}

}  // namespace

std::string_view DropSelectionSprites::For(int dropNumber) const {
  switch (static_cast<DropType>(dropNumber)) {
    case DropType::Red:
      return red;
    case DropType::Yellow:
      return yellow;
    case DropType::Purple:
      return purple;
    case DropType::Blue:
      return blue;
    case DropType::Turquoise:
      return turquoise;
    case DropType::Green:
      return green;
    case DropType::SingleFirework:
      return singleFirework;
    case DropType::DoubleFireworkHorizontal:
      return doubleFireworkHorizontal;
    case DropType::DoubleFireworkVertical:
      return doubleFireworkVertical;
    case DropType::TripleFirework:
      return tripleFirework;
    case DropType::DiscoBall:
      return discoBall;
    default:
      return {};
  }
}

CheatsController& CheatsController::Build(Node& root, BasicMatch3::GameSceneController& gsc) {
  RootCanvas& layer = AddCanvas(root, "TestGameCheats", kCanvasSorting);
  Node& canvas = layer.GetNode();
  RectTransform& area = AddSafeArea(canvas);
  CheatsController& cheats = canvas.Add<CheatsController>(gsc);
  cheats.canvas_ = layer;
  cheats._dropSprites = kDropSprites;

  // The toggle stays at the lower left, above the panel's strip.
  AddLabelledButton(
      area, "ToggleCheatsPanel", "Test cheats",
      {Anchor::BottomLeft,
       {kPad + kToggleButton.x / 2, kPanelBottom + kPanelHeight + kPad + kToggleButton.y / 2},
       kToggleButton})
      .onClick.Add(cheats, [&cheats] { cheats.ToggleCheatsPanel(); });

  editor::EditorPanel& panel = editor::AddEditorPanel(
      area, "TestCheatsPanel", {},
      {Anchor::Bottom, {0, kPanelBottom}, {kPanelWidth, kPanelHeight}, {0.5f, 0}});
  cheats._cheatsPanel = panel.GetNode();
  RectTransform& body = *panel.body;

  // First row: the selection, then one button a drop.
  const float rowTop = -kPad;
  Image& well = AddFill(body, "DropSelection", kSelectionOffColor,
                        {Anchor::TopLeft,
                         {kPad + kSelectionWell / 2, rowTop - kSelectionWell / 2},
                         {kSelectionWell, kSelectionWell}});
  cheats._dropSelectionPanelImage = well;
  Image& selected = AddImage(well, "SelectedDrop", kDropSprites.clear, Place::Stretch(8));
  selected.preserveAspect = true;
  cheats._selectedDropImage = selected;

  float x = kPad + kSelectionWell + 2 * kDropSpacing + kDropButton / 2;
  for (const DropType drop : kSelectableDrops) {
    const int number = static_cast<int>(drop);
    editor::AddPictureButton(body, fmt::format("SelectDrop{}", number), kDropSprites.For(number),
                             {Anchor::TopLeft,
                              {x, rowTop - (kSelectionWell - kDropButton) / 2 - kDropButton / 2},
                              {kDropButton, kDropButton}})
        .onClick.Add(cheats, [&cheats, number] { cheats.SelectDrop(number); });
    x += kDropButton + kDropSpacing;
  }

  // Second row: the actions.
  const float actionsY = rowTop - kSelectionWell - kPad - kActionButton.y / 2;
  x = kPad + kActionButton.x / 2;
  for (const ActionButton& action : kActions) {
    AddLabelledButton(body, action.name, action.caption,
                      {Anchor::TopLeft, {x, actionsY}, kActionButton})
        .onClick.Add(cheats, [&cheats, call = action.action] { (cheats.*call)(); });
    x += kActionButton.x + kActionSpacing;
  }

  // The time scale shows over the board for a moment after each change.
  Text& readout = AddLabel(area, "TimeScaleText", "", {Anchor::Center, {0, 300}, {420, 160}}, 120,
                           TextStyle::Outlined(Color{0.1f, 0.1f, 0.15f, 1}, 0.12f));
  readout.GetNode().SetActive(false);
  cheats._TimeSacleText = readout;
  return cheats;
}

void CheatsController::OnStart() { ToggleCheatsPanel(); }

BasicMatch3::TouchHelper* CheatsController::TouchInput() const {
  // The board's input stands once the level is loaded.
  if (!_gameSceneController.IsLevelLoaded()) return nullptr;
  return &_gameSceneController.input.GetTouchHelper();
}

bool CheatsController::IsBoardInputEnabled() const {
  const BasicMatch3::TouchHelper* touch = TouchInput();
  return touch && touch->IsEnabled();
}

bool CheatsController::IsVisible() const { return _cheatsPanel->IsActiveInHierarchy(); }

void CheatsController::ToggleCheatsPanel() {
  if (std::exchange(useOnce, false)) return TogglePanel();
  // A selection, or a busy board, holds the board's input: then the panel only closes.
  if (!IsBoardInputEnabled() && !_cheatsPanel->IsActiveSelf()) return;
  TogglePanel();
}

void CheatsController::TogglePanel() {
  if (!_cheatsPanel->IsActiveSelf()) {
    _cheatsPanel->SetActive(true);
    return;
  }
  _cheatsPanel->SetActive(false);
  ClearDropSelection();
}

void CheatsController::SelectDrop(int dropNumber) {
  TakeDropSelection();
  _isDropSelected = true;
  _selectedDrop = static_cast<DropType>(dropNumber);
  if (BasicMatch3::TouchHelper* touch = TouchInput()) touch->Disable();
  _dropSelectionPanelImage->color = kSelectionOnColor;
  if (const std::string_view sprite = _dropSprites.For(dropNumber); !sprite.empty())
    _selectedDropImage->SetPicture(sprite);
}

void CheatsController::ClearDropSelection() {
  // Only a selection holds the board's input here; a board that is busy keeps its own hold, or a
  // swipe could start a move in the middle of a cascade.
  if (BasicMatch3::TouchHelper* touch = TouchInput();
      std::exchange(_isDropSelected, false) && touch)
    touch->Enable();
  _dropSelectionPanelImage->color = kSelectionOffColor;
  _selectedDropImage->SetPicture(_dropSprites.clear);
}

void CheatsController::Update() {
  if (!_isDropSelected || !TheInput().PointerHeld()) return;
  BasicMatch3::TouchHelper* touch = TouchInput();
  if (!touch) return;
  const int tile = touch->GetTileViewIndexForTouchPosition(TheInput().PointerPosition());
  if (tile == -1 || tile == _lastTile) return;
  _lastTile = tile;
  PlaceSelectedDrop(tile);
}

void CheatsController::LateUpdate() {
  // A popup of the level, and its buttons, are not to be covered by the strip.
  if (canvas_) {
    const bool underPopup = _gameSceneController.hudController &&
                            _gameSceneController.hudController->IsAnyPopupActive();
    canvas_->sorting = underPopup ? kUnderPopupSorting : kCanvasSorting;
  }
  // The level runs on under the panel, and the end of a turn that a placement set off gives the
  // board its input back: the selection takes it again before the next frame's swipes are read.
  if (!_isDropSelected) return;
  if (BasicMatch3::TouchHelper* touch = TouchInput(); touch && touch->IsEnabled()) touch->Disable();
}

void CheatsController::PlaceSelectedDrop(int tileIndex) {
  // A drop that cannot be shown would leave the model and the board disagreeing: with nothing
  // chosen, Fill all would empty every cell of the model under its drops.
  if (!_gameSceneController.IsLevelLoaded() || !BasicMatch3::DropView::HasLooks(_selectedDrop))
    return;
  BasicMatch3::BoardView& board = *_gameSceneController.boardView;
  const BasicMatch3::TileView* tile = board.GetTileViewByTileIndex(tileIndex);
  if (!tile || tile->tileType == TileType::Empty) return;
  BasicMatch3::DropView* old = board.GetDropViewByTileIndex(tileIndex);

  _gameSceneController.GetGameManager().SetDropAs(tileIndex, _selectedDrop);
  BasicMatch3::DropView* view = board.CreateDropViewByDropType(_selectedDrop, tileIndex, false, -1);
  if (!view) return;
  view->isBlastable = true;
  view->ShowIdleState();
  board.RegisterDropViewForTileIndex(tileIndex, view);
  if (old) {
    view->GetNode().SetPosition(old->GetNode().Position());
    BasicMatch3::Pool().DeactivateDropView(old);
  }
}

void CheatsController::PlaceSelectedDropToAll() {
  for (int tile = 0; tile < kBoardTiles; ++tile) PlaceSelectedDrop(tile);
}

void CheatsController::RestartGame() {
  BasicMatch3::Pool().ReleaseAllObjects(true);
  TheWorld().LoadScene(scenes::kLevel);
}

void CheatsController::FinishGame() {
  if (_cheatsPanel->IsActiveSelf()) TogglePanel();
  if (FinishGameDelegate) FinishGameDelegate();
}

void CheatsController::EditorButtonClicked() {
  BasicMatch3::Pool().ReleaseAllObjects(true);
  TheWorld().LoadScene(scenes::kLevelEditor);
}

void CheatsController::DecreaseGameTimeScale() {
  devtools::DecreaseGameTimeScale();
  ShowTimeScale();
}

void CheatsController::IncreaseGameTimeScale() {
  devtools::IncreaseGameTimeScale();
  ShowTimeScale();
}

void CheatsController::ResetGameTimeScale() {
  devtools::ResetGameTimeScale();
  ShowTimeScale();
}

void CheatsController::ShowTimeScale() {
  readout_.Kill();
  _TimeSacleText->SetText(GameTimeScaleText());
  _TimeSacleText->GetNode().SetActive(true);
  readout_ = After(kTimeScaleReadoutSeconds, [this] {
               _TimeSacleText->GetNode().SetActive(false);
             }).RealTime();
}

void AddTestGameDevTools(Node& root) {
  auto* gsc = root.GetInChildren<BasicMatch3::GameSceneController>();
  if (!gsc) return;
  const SceneHandOver& handOver = TheSceneHandOver();
  if (handOver.isLevelTesting && handOver.testLevelData) {
    CheatsController& cheats = CheatsController::Build(root, *gsc);
    cheats.FinishGameDelegate = [&gsc = *gsc] { BasicMatch3::FinishGameForCheat(gsc); };
  }
  if (DataDebugPanel::IsWanted()) DataDebugPanel::Create(root, *gsc);
}

}  // namespace mv::devtools
