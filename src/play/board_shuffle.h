// Deals a board with no move left anew, under a banner.
#pragma once

#include "play/level_part.h"

namespace mv::BasicMatch3 {

class BoardShuffle : public LevelPart {
 public:
  using LevelPart::LevelPart;

  /// The banner, switched off, as a child of `canvas`.
  static Node& BuildBanner(Node& canvas);

  /// Freezes the board for the length of the show. A board that has a move keeps its colours.
  void ShuffleBoard();
  bool IsShuffling() const { return isShuffling_; }
  int GetSuccessfullShuffleCount() const { return successfullShuffleCount_; }
  /// A shuffle found no move and no place for a firework, and the board is still like that: more
  /// moves would be of no use.
  bool IsBoardClosed() const;

 private:
  void ShowBanner();
  void ReplaceDropViews();
  /// Turns a colour drop, resined or not, into a firework, or else puts one on an empty cell. False
  /// if there is no place where the player could tap it.
  bool OfferWayOut();
  int FindPlaceForWayOut() const;
  void RunWaitingAttacks();

  bool isShuffling_ = false;
  int successfullShuffleCount_ = 0;
  bool hasFoundNoWayOut_ = false;
};

}  // namespace mv::BasicMatch3
