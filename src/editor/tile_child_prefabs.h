// The templates from which the editor's cells make their element visuals: one entry per drop,
// spawner, obstacle and level. The cells copy them as children of their own (see `LE_TileData`).
#pragma once

#include <array>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace mv::editor {

/// The side of a cell as its templates and panels measure it ("cell pixels"). A board lays its
/// cells out at a pitch of its own and scales them to it, visuals and all.
inline constexpr float kCellPixels = 50;

/// How the tools tell the visuals of a cell apart when they clear some of them.
enum class VisualTag { None, Drop, Spawner };

/// Marks an element visual of a cell with its tag.
class TileVisual : public Component {
 public:
  explicit TileVisual(VisualTag visualTag = VisualTag::None) : tag(visualTag) {}
  VisualTag tag;
};

/// One template.
struct TileChild {
  /// What the copy holds besides its picture.
  enum class Extra {
    None,
    /// A label "ColorText" for the colour of a bird cage.
    ColorLabel,
    /// The basket's two covers, children 0 and 1, and its orange count's label, child 2.
    Basket,
    /// A picture "Colour" on the orangutan's plate, of the colour of the drops it takes.
    ColourPlate,
  };

  std::string picture;
  VisualTag tag = VisualTag::Drop;
  /// The template's own place in the cell, in cell pixels: the block visuals lie right of and
  /// below the head cell that holds them.
  Vec2 position{0, 0};
  /// In cell pixels; zero takes the picture's own size scaled to the cell.
  Vec2 size{0, 0};
  /// Its copies draw at this order of the editor's element layer, over every cell.
  int order = 0;
  Extra extra = Extra::None;
  /// A picture's tint, for templates that share a picture.
  Color tint = kWhite;
};

/// The set, one per editor scene; every cell reaches it through its field `child`.
class TileChildPrefabs : public Component {
 public:
  TileChild red, yellow, purple, blue, turquoise, green;
  TileChild random, randomSame;
  TileChild singleFirework, doubleHorizontalFirework, doubleVerticalFirework, tripleFirework,
      discoBall;
  TileChild normalSpawner, specialSpawner, patternSpawner;
  /// Drawn over its 2 x 3 block.
  TileChild orangutan;
  TileChild owlEgg;
  /// Drawn over its 2 x 2 block.
  TileChild coconut;
  /// Drawn over its 2 x 2 block, with its covers and its orange count.
  TileChild orangeBasket;
  TileChild leaf;
  /// Element k is level k + 1.
  std::array<TileChild, 4> emptyBird, bird, randomBird;
  /// Element k is level 4 - k.
  std::array<TileChild, 4> emptyFlower, flower, randomFlower;
  /// Element k is level k + 1.
  std::array<TileChild, 3> fireflySingle, fireflyFour;
  std::array<TileChild, 2> cheese;
  /// The butterfly, then the random butterfly.
  std::array<TileChild, 2> butterfly;
  /// Element k is the cannon of colour k + 1.
  std::array<TileChild, 6> cannons;
  /// Horizontal, then vertical.
  std::array<TileChild, 2> chineseFireworks;
  /// Level 1, then any other level.
  std::array<TileChild, 2> moles, stones;

  /// The game's pictures for every template.
  void FillWithEditorArt();

  /// A copy of `prefab` as the new last child of `cell`, at `at` in cell pixels (the template's
  /// own position when `at` is not given), drawn over the cells with its own sorting.
  static Node& Instantiate(const TileChild& prefab, Node& cell);
  static Node& Instantiate(const TileChild& prefab, Node& cell, Vec2 at);
};

}  // namespace mv::editor
