// Drops fall one tile at a time, in two legs. The target is theirs from the start, so that no two
// aim at one tile; the tile they leave is free from half way, which spaces a falling column out.
#pragma once

#include "board_view/view_lists.h"
#include "play/level_part.h"

namespace mv::BasicMatch3 {

class Gravity : public LevelPart {
 public:
  static constexpr Vec2 kFallStretch{0.9f, 1.1f};

  using LevelPart::LevelPart;

  /// Starts the falls of this tick.
  void TryToMove();

  // The pieces of a fall, which spawning and portals share.

  /// Ends the squash of the drop's last landing.
  static void Stretch(DropView& drop, Vec2 scale);
  /// A straight move at the drop's present speed.
  void Glide(DropView& drop, Vec2 to, std::function<void(DropView&)> onArrival);
  /// Takes the drop off its tile's registry, and books its `targetTileIndex` in the model.
  void Depart(DropView& drop);
  /// Frees, in the model, the tile that the drop has departed from.
  void Vacate(const DropView& drop);
  /// If the drop can fall on from the tile it has reached, leaves it to the next tick at full
  /// speed.
  bool TryToFallOn(DropView& drop);
  /// The dip at the end of a fall. An owl egg that lands on a seat is seated.
  void Land(DropView& drop);
  /// For a drop that something else stops in mid-fall: it rests where it is, without the dip, and
  /// its fall no longer holds the turn.
  void Abandon(DropView& drop);

  // In the show after a win, each new power-up goes off by itself.

  /// Unless it is falling by then, and so goes off when it lands.
  void FireOnceFormed(DropView& powerUp);

 private:
  bool IsAnyTileOpen() const;
  void StartFalls();
  void StartFall(DropView& drop, Vec2 target);
  void PassMidpoint(DropView& drop);
  void Arrive(DropView& drop);
  void EndFall(DropView& drop);
  void LandStrandedDrops();
  void FireAfterLanding(DropView& powerUp);

  /// Those that have been left to fall on, and have not yet.
  DropViews fallingOn_;
};

}  // namespace mv::BasicMatch3
