#include "editor/le_controller.h"

#include "editor/editor_pictures.h"
#include "editor/le_random_drop.h"
#include "editor/le_tile_data.h"
#include "editor/tile_child_prefabs.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "foundation/general_helper.h"
#include "foundation/player/player_data_manager.h"

namespace mv::editor {
namespace {

/// The gems a designer has while the editor is open, so that test-plays can buy what they need.
constexpr int kEditorGems = 9999;

constexpr float kGridLayoutSeconds = 0.1f;

// The multiboard's zoom: it opens zoomed out, and each notch of the wheel zooms a fifth.
constexpr float kMinZoom = 0.45f;
constexpr float kMaxZoom = 1;
constexpr float kZoomPerNotch = 0.2f;
constexpr float kZoomSeconds = 0.01f;

// The pan: the board moves by 120 times the mouse axes, where a unit of the axes is 120 window
// pixels of mouse movement, so the board follows the mouse and stays under it.
constexpr float kPanFactor = 120;
constexpr float kWindowPixelsPerAxisUnit = 120;
constexpr float kPanSeconds = 0.1f;
/// How much of the board stays inside the area right of the palette, however far it is panned.
constexpr float kPanKeepsOnScreen = 120;

/// The pitch of the cells on each board: the small board fills the height, the multiboard opens
/// whole at the smallest zoom.
constexpr float kSmallBoardPitch = 84;
constexpr float kMultiboardPitch = 40;

}  // namespace

void LE_Controller::OnStart() {
  GeneralHelper::Instance().isLevelEditor = true;
  CheckBoardType();
  SetResolution();
  SetLimits();
  QuickFixControls();
  PlayerDataManager::Instance().SetGemCountForCheats(kEditorGems);
  CreateLevel(rows, colums);
  LoadLevel(0);
  if (zonesButton) zonesButton->SetActive(colums >= kMultiboardColumns);
  if (colums < kMultiboardColumns || !_board) return;
  _board->GetNode().SetLocalScale(kMinZoom);
  _board->SetAnchoredPosition(kBoardHome);
}

void LE_Controller::CheckBoardType() {
  _levelData.reset();
  if (isLevelTesting && testLevelData) {
    rows = testLevelData->rowCount;
    colums = testLevelData->columnCount;
    return;
  }
  if (levelNum == -1) return;
  std::vector<std::string> problems;
  _levelData = ReadEditorLevel(levelNum, problems);
  if (!problems.empty()) {
    // Shown once the board and its panels stand.
    After(0, [this, problems] { ShowLoadProblems(problems); });
  }
  if (!_levelData) return;
  rows = _levelData->rowCount;
  colums = _levelData->columnCount;
}

void LE_Controller::SetResolution() {
  TheScreen().Pick(kLandscapeScreen);
  TheScreen().RequestWindowSize(kLandscapeReferenceScreen);
}

void LE_Controller::SetLimits() {
  for (int* limit : {&redBoardLimit,
                     &redLevelLimit,
                     &yellowBoardLimit,
                     &yellowLevelLimit,
                     &purpleBoardLimit,
                     &purpleLevelLimit,
                     &blueBoardLimit,
                     &blueLevelLimit,
                     &turqouiseBoardLimit,
                     &turqouiseLevelLimit,
                     &greenBoardLimit,
                     &greenLevelLimit,
                     &singleFWBoardLimit,
                     &singleFWLevelLimit,
                     &doubleHorizontalFWBoardLimit,
                     &doubleHorizontalFWLevelLimit,
                     &doubleVerticalFWBoardLimit,
                     &doubleVerticalFWLevelLimit,
                     &tripleFWBoardLimit,
                     &tripleFWLevelLimit,
                     &discoBallBoardLimit,
                     &discoBallLevelLimit,
                     &owlEggBoardLimit,
                     &ownEggLevelLimit,
                     &fireflySingleBoardLimit,
                     &fireflySingleLevelLimit,
                     &fireflyFourBoardLimit,
                     &fireflyFourLevelLimit,
                     &cheeseBoardLimit,
                     &cheeseLevelLimit,
                     &flowerBoardLimit,
                     &flowerLevelLimit,
                     &emptyFlowerBoardLimit,
                     &emptyFlowerLevelLimit}) {
    *limit = -1;
  }
  if (randomSameDrop) randomSameDrop->ShowRatios({});
}

float LE_Controller::CellPitch() const {
  return colums >= kMultiboardColumns ? kMultiboardPitch : kSmallBoardPitch;
}

void LE_Controller::CreateLevel(int xCount, int yCount) {
  xTilesCount = xCount;
  yTilesCount = yCount;
  tiles.assign(static_cast<std::size_t>(xCount) * yCount, nullptr);
  const float pitch = CellPitch();
  if (_board) _board->SetSize(Vec2(yCount, xCount) * pitch);
  const Vec2 origin = -Vec2(yCount, xCount) * pitch / 2.f;
  const auto centre = [&](int i) { return origin + (Vec2(i % yCount, i / yCount) + 0.5f) * pitch; };
  // Under the cells, so that a hole still shows where the grid runs.
  Node& sockets = _board->GetNode().AddChild("Sockets");
  for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
    LE_TileData& tile = LE_TileData::Create(_board->GetNode(), *tileChildPrefabs);
    tile.socket =
        AddImage(sockets, "Socket", kHole, {Anchor::Center, centre(i), Vec2(pitch)}).GetNode();
    tile.socket->SetActive(false);
    tiles[i] = tile;
    tile.tileIndex = i;
    tile.tileType = TileType::Normal;
    tile.le_ControllerRef = *this;
    tile.obstacleType = ObstacleType::None;
    // Row 0 at the bottom, as the level record counts.
    Node& node = tile.GetNode();
    node.SetLocalPosition(centre(i));
    node.SetLocalScale(pitch / kCellPixels);
    tile.image->SetPicture(TilePicture(i / yCount, i % yCount));
  }
  if (catGroupButtonText) catGroupButtonText->SetText("Protectors");
  DisableGridLayout();
  SetCatPlay();
}

void LE_Controller::DisableGridLayout() {
  After(kGridLayoutSeconds, [this] {
    if (_boardGridLayout) _boardGridLayout->SetEnabled(false);
  });
}

void LE_Controller::SelectTool(ToolType toolType) { selectedTool = toolType; }

void LE_Controller::Update() {
  FollowPointer();
  ZoomAndPan();
}

LE_TileData* LE_Controller::CellUnderPointer(Vec2 screenPixel) const {
  if (!_board || tiles.empty() || screenPixel.x < kPaletteWidth) return nullptr;
  // Panels lie over the board and take the pointer from it.
  const Node* hit = ThePointer().HitAt(screenPixel);
  if (!hit || !hit->IsUnder(_board->GetNode())) return nullptr;
  const Node& board = _board->GetNode();
  const Vec2 local = board.WorldToLocal(MainCamera().ScreenToWorld(screenPixel));
  const Vec2 size = _board->Size();
  const Vec2 cell = glm::floor((local + size / 2.f) / CellPitch());
  if (cell.x < 0 || cell.y < 0 || cell.x >= yTilesCount || cell.y >= xTilesCount) return nullptr;
  return tiles[static_cast<int>(cell.y) * yTilesCount + static_cast<int>(cell.x)].Get();
}

void LE_Controller::FollowPointer() {
  LE_TileData* under = CellUnderPointer(TheInput().PointerPosition());
  if (under == pointerCell_.Get()) return;
  if (pointerCell_) pointerCell_->ToggleMouseActionControl(false);
  pointerCell_ = under;
  if (under) under->ToggleMouseActionControl(true);
}

void LE_Controller::ZoomAndPan() {
  const Input& input = TheInput();
  const Vec2 pointer = input.PointerPosition();
  const Vec2 pointerMoved = pointer - lastPointer_;
  lastPointer_ = pointer;
  if (!canInput || !_board || colums < kMultiboardColumns) return;
  Node& board = _board->GetNode();

  const float scale = board.LocalScale().x;
  if (scale >= kMinZoom && scale <= kMaxZoom) {
    const float zoomed = std::clamp(scale + input.Wheel().y * kZoomPerNotch, kMinZoom, kMaxZoom);
    Tween(board).Scale(zoomed, kZoomSeconds);
  }
  if (input.KeyHeld(kMiddleMouseButton)) {
    // Each frame's movement adds to where the board is heading, not to where the last frame's
    // short tween has brought it so far, so that the board keeps up with the pointer.
    const Vec2 anchored = _board->AnchoredPosition();
    if (!panTarget_) panTarget_ = anchored;
    const Vec2 axes = pointerMoved * WindowPixelsPerScreenPixel() / kWindowPixelsPerAxisUnit;
    const Vec2 moved = kPanFactor * axes / WindowPixelsPerScreenPixel();
    panTarget_ = KeptOnScreen(*panTarget_ + moved);
    Tween(board).MoveLocal(board.LocalPosition() + (*panTarget_ - anchored), kPanSeconds);
  } else {
    panTarget_.reset();
  }
  if (input.KeyHeld("O")) Tween(board).Scale(kMaxZoom, kZoomSeconds);
}

Vec2 LE_Controller::WindowPixelsPerScreenPixel() {
  const Screen& screen = TheScreen();
  return screen.Viewport().Size() / screen.Size();
}

Vec2 LE_Controller::KeptOnScreen(Vec2 boardPosition) const {
  // The board's middle, from the middle of the screen, may go only so far that a strip of the
  // board still lies inside the area right of the palette.
  const Vec2 screen = TheScreen().Size();
  const Vec2 half = _board->Size() * _board->GetNode().LocalScale() / 2.f;
  const Vec2 areaMin{kPaletteWidth - screen.x / 2, -screen.y / 2};
  const Vec2 areaMax = screen / 2.f;
  const Vec2 least = areaMin - half + Vec2(kPanKeepsOnScreen);
  const Vec2 most = areaMax + half - Vec2(kPanKeepsOnScreen);
  return glm::clamp(boardPosition, least, most);
}

}  // namespace mv::editor
