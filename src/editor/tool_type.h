// The editor's tools, as the palette selects them and the cells apply them. The numbers are the
// palette's slots and never change.
#pragma once

namespace mv::editor {

enum class ToolType {
  none = 0,
  /// The switch that makes the drag box apply the tool to every cell it covers.
  multiplePlace = 1,
  tilePlace = 2,
  tileDelete = 3,
  dropPlaceRed = 4,
  dropPlaceYellow = 5,
  dropPlacePurple = 6,
  dropPlaceBlue = 7,
  dropPlaceTurquoise = 8,
  dropPlaceGreen = 9,
  dropPlaceRandom = 10,
  dropPlaceRandomSame = 11,
  dropPlaceSingleFirework = 12,
  dropPlaceDoubleFireworkHorizontal = 13,
  dropPlaceDoubleFireworkVertical = 14,
  dropPlaceTripleFirework = 15,
  dropPlaceDiscoBall = 16,
  dropPlaceOwlEgg = 17,
  spawnerPlace = 18,
  specialSpawnerPlace = 19,
  patternSpawnerPlace = 20,
  orangutan = 21,
  emptyBird = 22,
  bird = 23,
  randomBird = 24,
  emptyFlower = 25,
  flower = 26,
  randomFlower = 27,
  fireflySingle = 28,
  fireflyFour = 29,
  cheese = 30,
  coconut = 31,
  orangeBasket = 32,
  generator = 33,
  ice = 34,
  butterFly = 35,
  grass = 36,
  sealPack = 37,
  cannon = 38,
  leaf = 39,
  notSpreadable = 40,
  owlNest = 41,
  resin = 42,
  /// Snow areas are drawn with the drag box; a click changes no cell.
  snow = 43,
  ivy = 44,
  portal = 45,
  chineseFirework = 46,
  mole = 47,
  stone = 48,
};
inline constexpr int kToolTypeCount = 49;

}  // namespace mv::editor
