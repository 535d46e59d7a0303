/*
 * Links drop types to the editor fields that hold their chances and limits, so that other code can
 * go from a drop to its fields without a switch over the types. One constant table pairs a
 * controller input with a tile ratio for each drop, and by level for levelled drops; the other
 * pairs a board limit with a level limit for each type. Two linear searches return a pointer to
 * the matching row, or null. The tables hold pointers to members and no values, so a caller needs
 * a controller or tile to apply them to.
 */
#include "editor/files/drop_tables.h"

namespace mv::editor {

using BasicMatch3::DropType;
using C = LE_Controller;
using T = LE_TileData;

// Level -1 marks a drop whose level does not matter; levelled drops have one row per level. The
// count is written out: too small a number fails to compile, while too large a one compiles and
// adds empty rows at the end.
const std::array<ChanceRow, 28> kChanceRows{{
    {DropType::Red, -1, &C::redRatioIF, &T::redRatio},
    {DropType::Yellow, -1, &C::yellowRatioIF, &T::yellowRatio},
    {DropType::Purple, -1, &C::purpleRatioIF, &T::purpleRatio},
    {DropType::Blue, -1, &C::blueRatioIF, &T::blueRatio},
    {DropType::Turquoise, -1, &C::turquoiseRatioIF, &T::turquoiseRatio},
    {DropType::Green, -1, &C::greenRatioIF, &T::greenRatio},
    {DropType::Firefly, 1, &C::firefly1_1IF, &T::firefly1_1Ratio},
    {DropType::Firefly, 2, &C::firefly1_2IF, &T::firefly1_2Ratio},
    {DropType::Firefly, 3, &C::firefly1_3IF, &T::firefly1_3Ratio},
    {DropType::Firefly4, 1, &C::firefly2_1IF, &T::firefly2_1Ratio},
    {DropType::Firefly4, 2, &C::firefly2_2IF, &T::firefly2_2Ratio},
    {DropType::Firefly4, 3, &C::firefly2_3IF, &T::firefly2_3Ratio},
    {DropType::DiscoFlower, 1, &C::flower1IF, &T::flower1_1Ratio},
    {DropType::DiscoFlower, 2, &C::flower2IF, &T::flower1_2Ratio},
    {DropType::DiscoFlower, 3, &C::flower3IF, &T::flower1_3Ratio},
    {DropType::DiscoFlower, 4, &C::flower4IF, &T::flower1_4Ratio},
    {DropType::DiscoFlowerEmpty, 1, &C::emptyFlower1IF, &T::flowerEmpty1_1Ratio},
    {DropType::DiscoFlowerEmpty, 2, &C::emptyFlower2IF, &T::flowerEmpty1_2Ratio},
    {DropType::DiscoFlowerEmpty, 3, &C::emptyFlower3IF, &T::flowerEmpty1_3Ratio},
    {DropType::DiscoFlowerEmpty, 4, &C::emptyFlower4IF, &T::flowerEmpty1_4Ratio},
    {DropType::Cheese, 1, &C::cheese1IF, &T::cheese1Ratio},
    {DropType::Cheese, 2, &C::cheese2If, &T::cheese2Ratio},
    {DropType::SingleFirework, -1, &C::singleFWRatioIF, &T::singleFWRatio},
    {DropType::DoubleFireworkHorizontal, -1, &C::doubleHorizontalFWRatioIF,
     &T::doubleHorizontalFWRatio},
    {DropType::DoubleFireworkVertical, -1, &C::doubleVerticalFWRatioIF, &T::doubleVerticalFWRatio},
    {DropType::TripleFirework, -1, &C::tripleFWRatioIF, &T::tripleFWRatio},
    {DropType::OwlEgg, -1, &C::owlEggRatioIF, &T::owlEggRatio},
    {DropType::DiscoBall, -1, &C::discoBallRatioIF, &T::discoBallRatio},
}};

// These are the same controller fields that kDropLimitPairs lists by tool, so a changed or added
// limit belongs in both tables.
const std::array<LimitRow, 17> kLimitRows{{
    {DropType::Red, -1, &C::redBoardLimit, &C::redLevelLimit},
    {DropType::Yellow, -1, &C::yellowBoardLimit, &C::yellowLevelLimit},
    {DropType::Purple, -1, &C::purpleBoardLimit, &C::purpleLevelLimit},
    {DropType::Blue, -1, &C::blueBoardLimit, &C::blueLevelLimit},
    {DropType::Turquoise, -1, &C::turqouiseBoardLimit, &C::turqouiseLevelLimit},
    {DropType::Green, -1, &C::greenBoardLimit, &C::greenLevelLimit},
    {DropType::Firefly, -1, &C::fireflySingleBoardLimit, &C::fireflySingleLevelLimit},
    {DropType::Firefly4, -1, &C::fireflyFourBoardLimit, &C::fireflyFourLevelLimit},
    {DropType::DiscoFlower, -1, &C::flowerBoardLimit, &C::flowerLevelLimit},
    {DropType::DiscoFlowerEmpty, -1, &C::emptyFlowerBoardLimit, &C::emptyFlowerLevelLimit},
    {DropType::Cheese, 1, &C::cheeseBoardLimit, &C::cheeseLevelLimit},
    {DropType::SingleFirework, -1, &C::singleFWBoardLimit, &C::singleFWLevelLimit},
    {DropType::DoubleFireworkHorizontal, -1, &C::doubleHorizontalFWBoardLimit,
     &C::doubleHorizontalFWLevelLimit},
    {DropType::DoubleFireworkVertical, -1, &C::doubleVerticalFWBoardLimit,
     &C::doubleVerticalFWLevelLimit},
    {DropType::TripleFirework, -1, &C::tripleFWBoardLimit, &C::tripleFWLevelLimit},
    {DropType::OwlEgg, -1, &C::owlEggBoardLimit, &C::ownEggLevelLimit},
    {DropType::DiscoBall, -1, &C::discoBallBoardLimit, &C::discoBallLevelLimit},
}};

const ChanceRow* ChanceRowOf(const BasicMatch3::DropData& drop) {
  for (const ChanceRow& row : kChanceRows) {
    // A row with level -1 matches on type alone. For a Firefly of level 2, the level 1 row fails
    // the second test and the next one gives firefly1_2IF with firefly1_2Ratio.
    if (row.dropType == drop.dropType && (row.level == -1 || row.level == drop.level)) return &row;
  }
  // Also reached by a known type at an unlisted level, such as Cheese at level 3.
  return nullptr;
}

const LimitRow* LimitRowOf(DropType dropType) {
  for (const LimitRow& row : kLimitRows) {
    // The row's level is not compared, so Cheese of either level gets the one Cheese row.
    if (row.dropType == dropType) return &row;
  }
  // Types without limits, such as Random, end here.
  return nullptr;
}

}  // namespace mv::editor
