// The little that the rules must know of the board's views and of falling drops. The level scene
// answers, so that the rules include no view.
#pragma once

namespace mv::BasicMatch3 {

class BoardViewState {
 public:
  /// What the drop view registered at a tile says of itself; all false where there is none.
  struct Drop {
    bool exists = false;
    bool isLocked = false;
    bool isValidForDiscoBlast = false;
    bool hasResin = false;
  };

  virtual ~BoardViewState() = default;

  virtual Drop DropViewAt(int tileIndex) const = 0;
  virtual bool HasGrassView(int tileIndex) const = 0;
  /// Whether a drop of any colour can still come down to this tile, the way into a portal. The
  /// answer may ask `GameManager::IsTileSpawner` in turn.
  virtual bool CanDropReach(int tileIndex) const = 0;
};

}  // namespace mv::BasicMatch3
