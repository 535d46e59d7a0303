// One 8 x 8 board in the making. Whatever is drawn on it is mirrored, left to right.
#pragma once

#include <array>
#include <functional>
#include <map>

#include "engine/core/random.h"
#include "levelgen/design.h"

namespace mv::levelgen {

/// The hand-drawn half boards of content/campaign/pieces.txt, by kind.
using Pieces = std::map<std::string, std::vector<Words>>;
Pieces ReadPieces(const std::string& text);

class Sketch {
 public:
  static constexpr int kSize = BasicMatch3::kWindowSize;

  /// Columns count from the left and rows from the bottom.
  struct Spot {
    int column;
    int row;

    Spot Mirrored(int width = 1) const { return {kSize - width - column, row}; }
    std::string Name() const { return {char('a' + column), char('1' + row)}; }
  };

  /// A random shape.
  Sketch(const Pieces& pieces, Random& random);

  const std::string& At(Spot spot) const { return cells_.at(spot.row).at(spot.column); }
  void Set(Spot spot, std::string token) { cells_.at(spot.row).at(spot.column) = std::move(token); }
  void SetBoth(Spot spot, const std::string& token);

  /// On the board, with an ordinary drop and nothing else.
  bool IsFree(Spot spot) const;
  bool IsFree(Spot bottomLeft, int width, int height) const;
  bool IsHole(Spot spot) const;
  /// How many drops the player can move at the start.
  int OpenCellCount() const;

  /// Draws a random piece of that kind that fits, asking for the token of each depth from 1 to 3.
  /// False if none has between `fewest` and `most` cells and finds them free.
  bool Stamp(const std::string& kind, int fewest, int most,
             const std::function<std::string(int depth)>& token);
  /// The bottom left of a free rectangle that rests on something, in the left half or the middle.
  std::optional<Spot> FindFooting(int width, int height);
  /// Fills the rectangle and its mirror image, with `anchor` at the top left of each.
  void SetBody(Spot bottomLeft, int width, int height, const std::string& anchor,
               const std::string& rest);

  /// The cells of a column that are not holes: its highest and its lowest.
  Spot Top(int column) const;
  Spot Bottom(int column) const;

  /// The picture, and then the lines that go with it.
  std::vector<Words> Lines() const;
  std::vector<Words> features;

 private:
  const Pieces* pieces_;
  Random* random_;
  std::array<std::array<std::string, kSize>, kSize> cells_;
};

}  // namespace mv::levelgen
