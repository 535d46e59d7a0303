// The show after a win, in which the moves that are left turn into fireworks and stars. The story
// credits the win as it starts; the summary credits the stars beyond the first as it opens, which
// happens once, whether the show runs to its end or is skipped.
#pragma once

#include <array>
#include <vector>

#include "play/level_part.h"

namespace mv::BasicMatch3 {

class DropView;
class LevelSuccessStory;
class LevelSummary;

/// What the summary is handed: the stars won, and how the three looked.
struct StarResult {
  int count = 0;
  std::array<float, 3> fill{1, 1, 1};
  std::array<float, 3> scale{1, 1, 1};
};

/// The stars of a skip, from what the story holds and the little stars that the power-ups left on
/// the board are worth. `topsUp` levels always end with three.
StarResult SkippedStars(int filledStars, int starsOnBoard, int star2Capacity, int star3Capacity,
                        bool topsUp);

class SuccessSequence : public LevelPart {
 public:
  using LevelPart::LevelPart;

  void ShowLevelSuccessStory();
  /// Once the level editor has opened, a won level goes back to it in place of the story: with no
  /// summary, no record of the result and no analytics. Only the acorn streak and the kitty bank
  /// count the win.
  void ReturnToEditor();
  /// After each search for matches: ends the show if nothing is left to fire.
  void CheckGameEnd();
  /// Sets off a power-up of the show, which sends little stars into the story. Null is ignored.
  void PlayLevelSuccessFireworkForPowerUp(DropView* drop);
  /// The player tapped to skip: the stars are counted from what is left on the board.
  void SkipSuccess();
  /// Hands the stars to the summary and opens it. Only the first call counts.
  void ShowWellDone();

  /// The tiles of the zone in play, shuffled.
  std::vector<int> GetOrderedTileIndexListForExplosion() const;
  /// Fires the power-ups on these tiles one by one, and then lets the board refill.
  void TriggerConvertedPowerUps(std::vector<int> tiles);

  /// From now on a power-up fires as soon as it is made or lands.
  bool canExplodeItselfAfterFallingFinished = false;
  /// The spawners draw all colours alike.
  bool normalizedSpawnerChances = false;
  bool levelSuccessSkipped = false;
  /// Stops the board for good.
  bool isMergingAfterDiscoDropBlast = false;
  /// The show has ended, by itself or by a skip.
  bool hasEnded = false;
  int collectedLittleStarCount = 0;

  // Set by the scene's builder.
  Ref<LevelSuccessStory> story;
  Ref<LevelSummary> summary;

 private:
  void OnStar0Filled();
  void ConvertMovesIntoPowerUps();
  void CreditWin();
  void CloseThePlayRecord();
  bool IsBoardSettled() const;
  void EndShow();
  /// Covers the board, and then puts it away.
  void HideBoard(bool withHud);
  int LevelNumber() const;
  bool TopsUp() const;

  int currentStarIndex_ = 1;
  /// Little stars that have yet to land and show in their star.
  int starsInFlight_ = 0;
  bool canCheckGameEnd_ = true;
  bool isEndPending_ = false;
  bool isSummaryShown_ = false;
};

}  // namespace mv::BasicMatch3
