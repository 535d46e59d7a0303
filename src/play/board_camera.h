// Fits the camera to the screen, and carries it and the board's mask from zone to zone.
#pragma once

#include "engine/core/math.h"
#include "play/level_part.h"

namespace mv::BasicMatch3 {

struct MultiboardZoneData;

class BoardCamera : public LevelPart {
 public:
  using LevelPart::LevelPart;

  /// Once, as the level starts. On a large board the camera starts over the last zone.
  void SetPositions();
  /// Follows a window that has changed its shape.
  void FollowScreen();

  /// Where the camera rests over the zone that starts at that cell.
  Vec2 CalculateCameraPosition(int startRow, int startColumn) const;
  /// Where it rests over the present zone.
  Vec2 GetCameraPosition() const;
  /// Just above the rat of that zone, in the world.
  Vec2 GetPositionByZone(int zone) const;

  // These two mask all generators and show all owl-egg seats for the way.

  /// The opening of a large board: from the last zone back through all to the first.
  TweenHandle SweepToFirstZone();
  TweenHandle MoveToCurrentZone(float seconds);

  void EnableGeneratorMasking();
  /// Only the present zone's generators show beyond the mask.
  void CameraAnimationStopped();
  void ShowOrHideOtherBoardOwlEggs(bool isVisible);

 private:
  void FitToScreen();
  Vec2 CenterOf(const MultiboardZoneData& zone) const;
  Vec2 CurrentCenter() const;
  /// From the centre of the zone on screen to the camera.
  Vec2 Offset() const;
  TweenHandle Travel(TweenHandle maskMove);
  void FollowMask();
  void LiftAboveSafeArea();

  float yDiffSafeArea_ = 0;
  Vec2 fittedScreen_{0, 0};
};

}  // namespace mv::BasicMatch3
