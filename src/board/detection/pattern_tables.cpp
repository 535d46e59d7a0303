/*
 * Turns the stored shapes into the bit patterns that the search lays over the window. Loading
 * reads two JSON tables, one for shapes that stand and one for hints, and makes an entry for each
 * colour a shape can have. Each entry is moved from its own matrix to window cells and checked, so
 * a record that does not fit throws during loading. Sorting by weight comes last.
 */
#include "board/detection/pattern_tables.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "board/records/board_types.h"
#include "engine/content/content.h"
#include "engine/content/json.h"

namespace mv::BasicMatch3 {
namespace {

constexpr int kMMMatrixSize = 6;
constexpr int kHintMatrixSize = 5;
// Indexed by `direction`, so the order must stay up, right, down, left.
constexpr std::array kPartnerSteps{kWindowSize, 1, -kWindowSize, -1};

}  // namespace

void PatternCreateData::Fields(JsonFields& field) {
  field.Required("v", bits);
  field("d", direction);
  field("p", pivot);
  field("i", id);
  field("w", weight);
  field("t", type);
  field.Required("s", size);
}

void PatternsData::Fields(JsonFields& field) { field.Required("patterns", patterns); }

PatternData PatternCreateData::ToPatternData(DropType needle, int matrixSize) const {
  const auto require = [this](bool holds) {
    if (!holds) throw std::runtime_error(fmt::format("pattern {} does not fit its matrix", id));
  };
  const auto toWindow = [=](int cell) {
    // In a matrix of 6, cell 8 is row 1, column 2, and becomes window cell 10; in a matrix of 5 it
    // is column 3, and becomes 11.
    return cell / matrixSize * kWindowSize + cell % matrixSize;
  };
  const int matrixCells = matrixSize * matrixSize;
  const int height = size.at(0) - '0';
  const int width = size.at(2) - '0';
  require(std::min(width, height) >= 1 && std::max(width, height) <= matrixSize);
  require(pivot >= 0 && pivot < matrixCells);

  PatternData pattern{
      .origins = CornerCells(kWindowSize + 1 - width, kWindowSize + 1 - height),
      .tile0 = toWindow(pivot),
      .tile1 = toWindow(pivot) + kPartnerSteps.at(direction),
      .weight = weight,
      .needle = needle,
      .type = type,
      .id = id,
  };
  for (int cell = 0; cell < matrixCells; ++cell) {
    // Cell 0 is the highest bit: in a matrix of 6 it is bit 35, and cell 7 is bit 28.
    if (bits >> (matrixCells - 1 - cell) & 1) pattern.cells |= CellBit(toWindow(cell));
  }
  require(HasCell(pattern.cells, pattern.tile0) && pattern.tile1 >= 0);
  // The origins allow for the box only, so a drop outside it could run over the window's edge into
  // the next row.
  require((pattern.cells & ~CornerCells(width, height)) == 0);
  return pattern;
}

std::vector<PatternData> CreatePatterns(const PatternsData& patternsData, int matrixSize) {
  std::vector<PatternData> table;
  for (const PatternCreateData& shape : patternsData.patterns) {
    if (shape.type == HintType::DiscoDisco) {
      table.push_back(shape.ToPatternData(DropType::DiscoBall, matrixSize));
    } else if (shape.type == HintType::Merge || shape.type == HintType::Match) {
      for (const DropType color : kColors) {
        table.push_back(shape.ToPatternData(color, matrixSize));
      }
    }
  }
  // The sort must be stable, since the search takes the first hit and equal weights are settled by
  // stored order.
  std::ranges::stable_sort(table, std::greater{}, &PatternData::weight);
  return table;
}

PatternTables PatternTables::Load(Content& content, std::string_view folder) {
  const auto load = [&](std::string_view name, int matrixSize) {
    const std::string text = content.Read(fmt::format("{}/{}.json", folder, name));
    return CreatePatterns(FromJson<PatternsData>(text), matrixSize);
  };
  // Both members have the same type, so the compiler would not notice if these two changed places.
  return {load("MMPatterns", kMMMatrixSize), load("HintPatterns", kHintMatrixSize)};
}

}  // namespace mv::BasicMatch3
