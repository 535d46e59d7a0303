/*
 * Builds a symmetric board of text tokens from half boards. The constructor lays down the shape,
 * and Stamp and FindFooting then look for free cells in it, so what is drawn earlier limits what
 * fits later. Stamp draws what it finds, while FindFooting only proposes a place for SetBody to
 * fill. Lines gives the result from the top row down, though the cells are stored from the bottom
 * up.
 */
#include "levelgen/sketch.h"

#include "levelgen/cell.h"

namespace mv::levelgen {
namespace {

constexpr int kHalf = Sketch::kSize / 2;

}  // namespace

Pieces ReadPieces(const std::string& text) {
  Pieces pieces;
  for (const std::string& line : SplitWords(text, '\n')) {
    // "roof ..../#..." adds one roof of two rows. A kind without a piece throws at `words.at(1)`.
    const Words words = SplitWords(line.substr(0, line.find("//")));
    if (!words.empty()) pieces[words[0]].push_back(SplitWords(words.at(1), '/'));
  }
  return pieces;
}

Sketch::Sketch(const Pieces& pieces, Random& random) : pieces_(&pieces), random_(&random) {
  // The three pieces stack downwards and need kSize rows between them: one row more throws in Set,
  // one fewer leaves cells with empty tokens, which are neither holes nor free.
  int row = kSize;
  for (const char* kind : {"roof", "waist", "floor"}) {
    for (const std::string& half : random.Pick(pieces.at(kind))) {
      --row;
      for (int column = 0; column < kHalf; ++column) SetBoth({column, row}, {half.at(column)});
    }
  }
}

void Sketch::SetBoth(Spot spot, const std::string& token) {
  Set(spot, token);
  Set(spot.Mirrored(), token);
}

bool Sketch::IsHole(Spot spot) const {
  return spot.column < 0 || spot.column >= kSize || spot.row < 0 || spot.row >= kSize ||
         At(spot) == "#";
}

bool Sketch::IsFree(Spot spot) const { return !IsHole(spot) && At(spot) == "."; }

bool Sketch::IsFree(Spot bottomLeft, int width, int height) const {
  for (int i = 0; i < width * height; ++i) {
    if (!IsFree({bottomLeft.column + i % width, bottomLeft.row + i / width})) return false;
  }
  return true;
}

int Sketch::OpenCellCount() const {
  int count = 0;
  for (const auto& row : cells_) {
    count += std::ranges::count_if(row, [](const std::string& t) { return Cell(t).HasAny(".gu"); });
  }
  return count;
}

bool Sketch::Stamp(const std::string& kind, int fewest, int most,
                   const std::function<std::string(int depth)>& token) {
  std::vector<Words> choices = pieces_->at(kind);
  random_->Shuffle(choices);
  for (const Words& piece : choices) {
    std::vector<std::pair<Spot, int>> marks;
    int inHoles = 0, taken = 0;
    for (int i = 0; i < kSize * kHalf; ++i) {
      const char depth = piece.at(i / kHalf).at(i % kHalf);
      const Spot spot{i % kHalf, kSize - 1 - i / kHalf};
      if (depth == '.') continue;
      if (IsFree(spot)) marks.emplace_back(spot, depth - '0');
      inHoles += IsHole(spot);
      taken += !IsHole(spot) && !IsFree(spot);
    }
    // The board's edge may trim a piece a little, but it must stay recognisable.
    const int count = 2 * std::ssize(marks);
    // `inHoles` counts one half and `count` both, so up to a third as many cells may be lost as
    // are drawn: with 9 marks, 3 in holes pass (18 > 18 is false) and 4 do not.
    if (taken > 0 || inHoles * 6 > count || count < fewest || count > most) continue;
    for (const auto& [spot, depth] : marks) SetBoth(spot, token(depth));
    return true;
  }
  return false;
}

std::optional<Sketch::Spot> Sketch::FindFooting(int width, int height) {
  std::vector<Spot> spots;
  for (int column = 0; 2 * column + width <= kSize; ++column) {
    // A rectangle may cross the middle only if it is its own mirror image: width 2 fits at column
    // 3, but width 3 at column 2 would collide with its copy.
    const bool overlapsItsMirror = column + width > kHalf && 2 * column + width != kSize;
    for (int row = 0; row + height <= kSize - 3 && !overlapsItsMirror; ++row) {
      // Below row 0 counts as a hole, so the board's floor supports too. One supported bottom
      // corner is enough.
      const bool rests = !IsFree({column, row - 1}) || !IsFree({column + width - 1, row - 1});
      if (!IsFree({column, row}, width, height) || !rests) continue;
      spots.push_back({column, row});
      break;
    }
  }
  return spots.empty() ? std::nullopt : std::optional(random_->Pick(spots));
}

void Sketch::SetBody(Spot bottomLeft, int width, int height, const std::string& anchor,
                     const std::string& rest) {
  // SetBoth would put the second anchor at the top right, so each copy is filled by itself. Width
  // 2 at column 1 has its copy at column 5; a centred body is written twice alike.
  for (const Spot corner : {bottomLeft, bottomLeft.Mirrored(width)}) {
    for (int i = 0; i < width * height; ++i) {
      Set({corner.column + i % width, corner.row + i / width}, rest);
    }
    Set({corner.column, corner.row + height - 1}, anchor);
  }
}

Sketch::Spot Sketch::Top(int column) const {
  // In a column of holes alone this stops at row 0, which is itself a hole.
  Spot spot{column, kSize - 1};
  while (spot.row > 0 && IsHole(spot)) --spot.row;
  return spot;
}

Sketch::Spot Sketch::Bottom(int column) const {
  Spot spot{column, 0};
  while (spot.row < kSize - 1 && IsHole(spot)) ++spot.row;
  return spot;
}

std::vector<Words> Sketch::Lines() const {
  std::vector<Words> lines;
  for (int row = kSize - 1; row >= 0; --row)
    lines.emplace_back(cells_[row].begin(), cells_[row].end());
  lines.insert(lines.end(), features.begin(), features.end());
  return lines;
}

}  // namespace mv::levelgen
