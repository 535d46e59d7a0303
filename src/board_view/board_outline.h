// The gold frame round the floor of a board of any shape. It is made of pieces that are each drawn
// round a corner of a cell, and reach to the middle of the two edges that meet there.
#pragma once

namespace mv::BasicMatch3 {

class BoardView;

/// Puts the pieces into the corner containers of the board's tiles.
void CreateCorners(const BoardView& board);

}  // namespace mv::BasicMatch3
