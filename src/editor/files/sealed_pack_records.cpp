/*
 * Translates between pack kinds and their records by searching one table in both directions, so
 * the load and the save cannot disagree about a shape.
 */
#include "editor/files/sealed_pack_records.h"

#include <array>

namespace mv::editor {
namespace {

using BasicMatch3::SealedPackDirection;
using BasicMatch3::SealedPackType;
using enum SealedPackEditor;

constexpr auto kHorizontal = SealedPackDirection::Horizontal;
constexpr auto kVertical = SealedPackDirection::Vertical;
constexpr auto kEnergy = SealedPackType::Energy;
constexpr auto kFireworks = SealedPackType::Fireworks;

// Size and pack type together must stay unique among the rows, since SealedPackKindOf takes the
// first match; a second row with the same three values would never be found from a record.
constexpr std::array<SealedPackShape, 8> kShapes{{
    {EnergyVerSmall, 1, 2, kVertical, kEnergy},
    {EnergyHorSmall, 2, 1, kHorizontal, kEnergy},
    {RocketVerSmall, 1, 2, kVertical, kFireworks},
    {RocketHorSmall, 2, 1, kHorizontal, kFireworks},
    {EnergyVerBig, 2, 4, kVertical, kEnergy},
    {EnergyHorBig, 4, 2, kHorizontal, kEnergy},
    {RocketVerBig, 2, 4, kVertical, kFireworks},
    {RocketHorBig, 4, 2, kHorizontal, kFireworks},
}};

}  // namespace

std::optional<SealedPackShape> SealedPackShapeOf(SealedPackEditor kind) {
  for (const SealedPackShape& shape : kShapes) {
    if (shape.kind == kind) return shape;
  }
  return std::nullopt;
}

// A Fireworks pack 4 wide and 2 high is RocketHorBig, while a 2 x 2 pack matches no row and gives
// nothing.
std::optional<SealedPackEditor> SealedPackKindOf(const BasicMatch3::SealedPackData& pack) {
  for (const SealedPackShape& shape : kShapes) {
    if (shape.width == pack.width && shape.height == pack.height && shape.type == pack.type) {
      return shape.kind;
    }
  }
  return std::nullopt;
}

}  // namespace mv::editor
