// The tower's floor counter: five squares for the block of five floors the player is in, a marker
// that moves from square to square, a star on each square reached, and a row of lamps that chase
// each other while the player stands on a jackpot floor.
#pragma once

#include <array>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mv {

class Image;
class Node;
class Text;

class FortuneTowerCounter : public Component {
 public:
  static constexpr int kSquares = 5;

  /// The counter under `parent`, with the first block's numbers.
  static FortuneTowerCounter& Build(Node& parent);

  /// Only square 0's star and glow shine.
  void Init();
  /// Raises `floor` by one and shows it.
  void NextFloor();
  /// To square `index`, or the run back that starts the next block when it is 0.
  void MoveIndicator(int index);
  /// The light show, on or off by `isJackPotFloor`.
  void JackPotFloor();

  std::array<Ref<Node>, kSquares> shiningStars;
  std::array<Ref<Image>, kSquares> shiningStarGlows;
  std::array<Ref<Node>, kSquares> squares;
  Ref<Node> indicator;
  std::array<Ref<Text>, kSquares> texts;
  /// Each child's first child is its lit lamp.
  Ref<Node> lambsContainer;
  std::string sprtJackPotSquare;
  std::string sprtSuperJackPotSquare;
  /// The floor whose cards are on the table: 0 before the first deal, then 1 to 50.
  int floor = 0;
  bool isJackPotFloor = false;

 private:
  void ShowStar(int square, bool shown);
  void SetLamps(bool evenLit);

  bool lampLight_ = true;
};

}  // namespace mv
