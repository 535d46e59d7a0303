// What follows the last move: the offer, and from there more moves, the bank, or the lost level.
#pragma once

#include "hud/popups/popup_flow.h"

namespace mv::BasicMatch3 {

class OutOfMovesPopup;

class OutOfMovesFlow : public PopupFlow {
 public:
  using PopupFlow::PopupFlow;

  void ShowOutOfMovesPopup();
  /// The offer is up and nothing has been chosen. Only the first choice counts.
  bool IsUndecided() const;
  /// The popup leaves, and the backdrop stays.
  void PutAway();
  /// -1 without a popup.
  int GetOutOfMovesOfferIndex() const;

 private:
  void HandleGiveUp();
  void HandlePlayOn();
  /// False, with nothing taken, if the player has too few gems.
  bool Pay();
  void ThrowRewards();
  void ReturnToBoard();

  Ref<OutOfMovesPopup> popup_;
};

}  // namespace mv::BasicMatch3
