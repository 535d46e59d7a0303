// Turns the rules' verdict on a swap into a move: shows the swap, spends the move, commits it to
// the board, and sets off what it has made.
#pragma once

#include "board/detection/swap_data.h"
#include "play/level_part.h"

namespace mv::BasicMatch3 {

class DropView;

class MoveHandling : public LevelPart {
 public:
  using LevelPart::LevelPart;

  // The rules' delegates. Model and views still show the board as it was before the swap.
  void PossibleLegalSwapHandler(const SwapData& swapData);
  void IllegalSwapHandler(int firstTileIndex, Vec2 swapDirection);

  /// Spends one move, and tells everything that counts them.
  void OnPlayerMoved();

  /// Makes two cells exchange their drops, in the model and in the views' registry. One may be
  /// empty. No view is moved.
  void CommitSwap(int firstTile, int secondTile);

  /// Sets off a swap that has been committed, and gives the seconds of the last thing it started.
  /// With `pawActive` a swapped power-up does not go off.
  float RunSwapData(const SwapData& swapData, bool pawActive = false,
                    bool isComboFireworkCombo = false);

  /// A rat is about to attack, and shows it at the next quiet moment.
  bool canPlaySpecialRatAnimation = false;

 private:
  void HandleSwapData();
  void HandleMoveData();
  float RunDiscoSwap(const SwapData& swapData, bool pawActive, bool isComboFireworkCombo);
  float RunPlainSwap(const SwapData& swapData, bool pawActive, bool isComboFireworkCombo);
  void RevealMerge(DropView& powerUp, int tile);

  SwapData swapData_;
};

}  // namespace mv::BasicMatch3
