// Sets of cells of the 8 x 8 window in which all matching happens, one bit to a cell. Cell 0 is at
// the bottom left, the cell to the right is +1 and the cell above +8, so shifting a set moves a
// shape, and one AND tries it at every place at once.
#pragma once

#include <bit>
#include <cstdint>

#include "board/records/board_types.h"

namespace mv::BasicMatch3 {

using CellSet = std::uint64_t;

inline constexpr CellSet kAllCells = ~CellSet{0};

constexpr CellSet CellBit(int cell) { return CellSet{1} << cell; }
constexpr bool HasCell(CellSet cells, int cell) { return (cells & CellBit(cell)) != 0; }

/// -1 for an empty set.
constexpr int FirstCell(CellSet cells) { return cells ? std::countr_zero(cells) : -1; }

/// The rectangle of this size in the bottom left corner.
constexpr CellSet CornerCells(int columns, int rows) {
  CellSet cells = 0;
  for (int row = 0; row < rows; ++row) cells |= (CellBit(columns) - 1) << row * kWindowSize;
  return cells;
}

/// For walking a set from its lowest cell up: `for (const int cell : EachCell(cells))`.
class EachCell {
 public:
  explicit constexpr EachCell(CellSet cells) : rest_(cells) {}

  constexpr EachCell begin() const { return *this; }
  constexpr EachCell end() const { return EachCell(0); }
  constexpr int operator*() const { return std::countr_zero(rest_); }
  constexpr void operator++() { rest_ &= rest_ - 1; }
  constexpr bool operator==(const EachCell&) const = default;

 private:
  CellSet rest_;
};

/// Those of `drops`, all of one colour, that stand three in a line or in a 2 x 2 square. Every
/// merge shape holds one of the two.
constexpr CellSet MatchedAmong(CellSet drops) {
  constexpr CellSet kRoomForTwo = CornerCells(kWindowSize - 1, kWindowSize);
  constexpr int kUp = kWindowSize;
  const CellSet pairs = drops & drops >> 1 & kRoomForTwo;
  const CellSet rows = pairs & pairs >> 1;
  const CellSet columns = drops & drops >> kUp & drops >> 2 * kUp;
  const CellSet squares = pairs & pairs >> kUp;
  const CellSet squareSides = squares | squares << kUp;
  return rows | rows << 1 | rows << 2 | columns | columns << kUp | columns << 2 * kUp |
         squareSides | squareSides << 1;
}

}  // namespace mv::BasicMatch3
