/*
 * Parses shapes drawn in text, expands each into its distinct turns and mirror images, and writes
 * every variant as a JSON record with its cells packed into one integer. BakeTable reads a source
 * and leaves the work to Table, which runs ParseShapes, Variants and Record in turn. Pictures hold
 * their rows bottom up throughout, and both the cell numbers and the swap directions depend on
 * that.
 */
#include "bake/patterns.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <sstream>
#include <stdexcept>

namespace mv::bake {
namespace {

/// Rows from the bottom up, as the game counts them.
using Picture = std::vector<std::string>;

struct Shape {
  int type = 0;
  int firstId = 0;
  int weight = 0;
  Picture picture;
};

/// "merge id 9 weight 71"
Shape ParseHeading(const std::string& line) {
  Shape shape;
  std::istringstream words(line);
  std::string type, label;
  // `label` swallows the words "id" and "weight" without checking them. A missing or malformed
  // number leaves the stream failed, which is caught below.
  words >> type >> label >> shape.firstId >> label >> shape.weight;
  shape.type = type == "merge" ? 1 : type == "match" ? 2 : type == "discos" ? 3 : 0;
  if (!words || shape.type == 0) throw std::runtime_error("not a shape's heading: " + line);
  return shape;
}

std::vector<Shape> ParseShapes(const std::string& text) {
  std::vector<Shape> shapes;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line.starts_with(';')) continue;
    // A line made up of marks alone is a row of the current picture; anything else must be a
    // heading. A row before the first heading is parsed as one too, and so is refused.
    if (shapes.empty() || line.find_first_not_of(".#O*@") != std::string::npos) {
      shapes.push_back(ParseHeading(line));
      continue;
    }
    Picture& picture = shapes.back().picture;
    if (!picture.empty() && picture[0].size() != line.size()) {
      throw std::runtime_error("a row of another length than the one above: " + line);
    }
    // The text runs from the top down, so each new row goes below those already read.
    picture.insert(picture.begin(), line);
  }
  return shapes;
}

// A quarter turn counterclockwise: each column, read from the top down, becomes a row. The single
// row "O#" becomes "O" with "#" above it. The picture must have a row, which Table checks first.
Picture Turned(const Picture& picture) {
  Picture turned(picture[0].size());
  for (auto row = picture.rbegin(); row != picture.rend(); ++row) {
    for (std::size_t column = 0; column < row->size(); ++column) turned[column] += (*row)[column];
  }
  return turned;
}

/// What tells two variants apart. Which drop is marked counts only where it moves into a gap.
Picture Essence(Picture picture) {
  const auto hasGap = [](const std::string& row) { return row.find('*') != std::string::npos; };
  // Without a gap, "O##" and "##O" both become "###" and count as one variant; with a gap the
  // marks stay and keep them apart.
  if (std::ranges::any_of(picture, hasGap)) return picture;
  for (std::string& row : picture) {
    for (char& mark : row) mark = mark == '.' ? '.' : '#';
  }
  return picture;
}

/// The distinct turns and mirror images, starting with the picture itself.
std::vector<Picture> Variants(Picture picture) {
  std::vector<Picture> variants;
  std::set<Picture> seen;
  for (int side = 0; side < 2; ++side) {
    for (int turn = 0; turn < 4; ++turn) {
      if (seen.insert(Essence(picture)).second) variants.push_back(picture);
      // Four turns bring the picture back to where it began, so the flip below mirrors the
      // original. "###" yields 2 variants, a square of four 1, and a shape without symmetry 8.
      picture = Turned(picture);
    }
    std::ranges::reverse(picture);
  }
  return variants;
}

/// One record of the stored table; `PatternCreateData` in the game explains the keys.
std::string Record(const Shape& shape, const Picture& picture, int id, int matrixSize) {
  const int height = static_cast<int>(picture.size());
  const int width = static_cast<int>(picture[0].size());
  if (std::max(height, width) > matrixSize) {
    throw std::runtime_error(fmt::format("shape {} is too large", id));
  }
  std::int64_t bits = 0;
  int pivot = -1;
  int partner = -1;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const char mark = picture[row][column];
      const int cell = row * matrixSize + column;
      if (mark == 'O') pivot = cell;
      if (mark == '*' || mark == '@') partner = cell;
      if (mark != '.' && mark != '*') {
        // Cell 0, at the bottom left, takes the highest bit. In a matrix of 5, "###" there sets
        // bits 24, 23 and 22. A matrix of 6 needs 36 bits, hence the 64-bit type.
        bits |= std::int64_t{1} << (matrixSize * matrixSize - 1 - cell);
      }
    }
  }
  // The index is the swap's direction: 0 up, 1 right, 2 down, 3 left. In a matrix of 6, an O in
  // cell 1 and its partner in cell 7 differ by 6, which is 0. Without a partner it is 0 as well.
  const std::vector steps{matrixSize, 1, -matrixSize, -1};
  const auto step = partner < 0 ? steps.begin() : std::ranges::find(steps, partner - pivot);
  if (pivot < 0 || step == steps.end()) {
    throw std::runtime_error(fmt::format("shape {} lacks its O, or swaps it too far", id));
  }
  return fmt::format(R"({{"v":{},"d":{},"p":{},"i":{},"w":{},"t":{},"s":"{}x{}"}})", bits,
                     step - steps.begin(), pivot, id, shape.weight, shape.type, height, width);
}

std::string Table(const std::string& source, int matrixSize) {
  std::vector<std::string> records;
  for (const Shape& shape : ParseShapes(source)) {
    int id = shape.firstId;
    if (shape.picture.empty()) throw std::runtime_error(fmt::format("shape {} is blank", id));
    for (const Picture& variant : Variants(shape.picture)) {
      // Ids count up in the order that Variants gives: a first id of 9 and four variants take 9 to
      // 12. Another order there would renumber the records.
      records.push_back(Record(shape, variant, id++, matrixSize));
    }
  }
  return fmt::format("{{\"patterns\":[\n{}\n]}}\n", fmt::join(records, ",\n"));
}

void BakeTable(const Folders& folders, const std::string& name, int matrixSize) {
  const std::string source = ReadFile(folders.source / "tables" / (name + ".shapes"));
  const fs::path output = folders.baked / "patterns" / (name + ".json");
  try {
    BakeIfStale(folders, output, source, [&] { WriteFile(output, Table(source, matrixSize)); });
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}.shapes: {}", name, error.what()));
  }
}

}  // namespace

void BakePatterns(const Folders& folders) {
  BakeTable(folders, "MMPatterns", 6);
  BakeTable(folders, "HintPatterns", 5);
}

}  // namespace mv::bake
