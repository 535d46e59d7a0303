/*
 * Places the camera and the board mask over a zone and keeps the two together. The mask's position
 * is the source: tweens move the mask, and the camera is set to it plus an offset. That offset
 * depends on the camera's size and the safe area, so both must be known before the camera is
 * placed. The resting zone comes from the model's start row and column.
 */
#include "play/board_camera.h"

#include <algorithm>

#include "board/rules/game_manager.h"
#include "board_view/board_view.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "foundation/general_helper.h"
#include "hud/hud_controller.h"
#include "play/game_scene_controller.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kReferenceSize = 9.6f;
constexpr float kReferenceAspect = 0.5625f;
/// The board sits below the middle of the screen, to leave room for the rats.
constexpr float kHeightAboveBoard = 2.7f;
constexpr float kSweepSecondsPerZone = 0.9f;

// The zone that starts at row 0, column 0 has its centre at the origin, so the start cell times
// the tile size gives the centre of each other zone.
Vec2 ZoneCenter(int startRow, int startColumn) {
  return Vec2(startColumn, startRow) * BoardView::kTileSize;
}

}  // namespace

void BoardCamera::SetPositions() {
  const GameViewModel& model = Model();
  yDiffSafeArea_ = GeneralHelper::Instance().GetSafeAreaBottomHeight() / kPixelsPerUnit;
  ShowOrHideOtherBoardOwlEggs(model.isMultiboard);
  if (model.isMultiboard) {
    EnableGeneratorMasking();
    // The opening sweep begins at this last zone, so the mask waits there with all generators
    // masked.
    gsc.boardMask->SetPosition(CenterOf(model.levelData.multiboard.back()));
  } else {
    CameraAnimationStopped();
    gsc.boardMask->SetPosition(CurrentCenter());
  }
  LiftAboveSafeArea();
  // Comes after the mask is placed, because the camera's position is taken from the mask.
  FitToScreen();
}

void BoardCamera::FollowScreen() {
  if (TheScreen().Size() != fittedScreen_) FitToScreen();
}

// The board keeps its distance from the bottom edge: a taller screen shows more sky.
void BoardCamera::FitToScreen() {
  fittedScreen_ = TheScreen().Size();
  // Keeps the width in view on narrow screens. At an aspect of 0.45 the factor is 0.5625 / 0.45 =
  // 1.25 and the size 12, and 12 * 0.45 equals 9.6 * 0.5625. Wider screens keep 9.6.
  MainCamera().SetOrthographicSize(kReferenceSize *
                                   std::max(1.0f, kReferenceAspect / TheScreen().Aspect()));
  // Must follow the new size, which Offset reads.
  FollowMask();
  RefitCanvases();
}

void BoardCamera::LiftAboveSafeArea() {
  const Vec2 lift{0, yDiffSafeArea_ * kPixelsPerUnit};
  for (const Ref<Node>& node : gsc.safeAreaNodes) {
    RectTransform& rect = node->Require<RectTransform>();
    // Adds to the present position, so a second call would lift the nodes twice.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + lift);
  }
}

Vec2 BoardCamera::CalculateCameraPosition(int startRow, int startColumn) const {
  return ZoneCenter(startRow, startColumn) + Offset();
}

Vec2 BoardCamera::GetCameraPosition() const { return CurrentCenter() + Offset(); }

Vec2 BoardCamera::GetPositionByZone(int zone) const { return Hud().GetPositionByZone(zone); }

TweenHandle BoardCamera::SweepToFirstZone() {
  const std::vector<MultiboardZoneData>& zones = Model().levelData.multiboard;
  std::vector<Vec2> path;
  for (auto zone = zones.rbegin(); zone != zones.rend(); ++zone) path.push_back(CenterOf(*zone));
  // Three zones take 2.7 seconds.
  const float seconds = static_cast<float>(zones.size()) * kSweepSecondsPerZone;
  return Travel(
      Tween(*gsc.boardMask).Path(std::move(path), seconds, PathType::Linear).Ease(Ease::OutSine));
}

TweenHandle BoardCamera::MoveToCurrentZone(float seconds) {
  return Travel(Tween(*gsc.boardMask).Move(CurrentCenter(), seconds).Ease(Ease::Linear));
}

// The mask leads and the camera follows, so that the window may be resized on the way.
TweenHandle BoardCamera::Travel(TweenHandle maskMove) {
  EnableGeneratorMasking();
  ShowOrHideOtherBoardOwlEggs(true);
  return maskMove.OnUpdate([this] { FollowMask(); });
}

void BoardCamera::FollowMask() {
  MainCamera().GetNode().SetPosition(gsc.boardMask->Position() + Offset());
}

void BoardCamera::EnableGeneratorMasking() {
  for (const Ref<TileView>& tile : Board().tileViews) {
    if (tile) tile->EnableMaskingForGenerators();
  }
}

void BoardCamera::CameraAnimationStopped() {
  // Masks everything first, so that generators of a zone just left don't stay unmasked.
  EnableGeneratorMasking();
  for (const int index : Model().currentValidIndexList) {
    if (TileView* tile = Board().GetTileViewByTileIndex(index)) tile->DisableMaskingForGenerators();
  }
}

void BoardCamera::ShowOrHideOtherBoardOwlEggs(bool isVisible) {
  for (const int index : Model().levelData.owlEggSeats) {
    const TileView* tile = Board().GetTileViewByTileIndex(index);
    if (!tile || !tile->owlEggSeat) continue;
    tile->owlEggSeat->SetActive(isVisible || Model().IsIndexValidForMultipleBoard(index));
  }
}

Vec2 BoardCamera::CenterOf(const MultiboardZoneData& zone) const {
  const int columns = Model().maxColumnCount;
  // With 18 columns, a start index of 27 is row 1, column 9.
  return ZoneCenter(zone.startIndex / columns, zone.startIndex % columns);
}

Vec2 BoardCamera::CurrentCenter() const {
  return ZoneCenter(Model().startRow, Model().startColumn);
}

Vec2 BoardCamera::Offset() const {
  // At size 12 the camera stands 2.4 higher than at 9.6, which cancels the extra reach downwards
  // and keeps the bottom edge in place.
  const float extraHeight = std::abs(MainCamera().OrthographicSize() - kReferenceSize);
  return {0, extraHeight + kHeightAboveBoard - yDiffSafeArea_};
}

}  // namespace mv::BasicMatch3
