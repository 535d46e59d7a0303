/*
 * Fills the set of element templates and copies them into cells. Small helpers give each family
 * its size, tag and draw order, and FillWithEditorArt assigns their results to the fields, so it
 * has to run before a cell copies a template. Instantiate then builds the picture node from a
 * template, gives it a canvas and a tag, and adds the extra labels or pictures that the template
 * asks for.
 */
#include "editor/tile_child_prefabs.h"

#include "editor/editor_pictures.h"
#include "engine/ui/builders.h"
#include "foundation/sorting_layers.h"

namespace mv::editor {
namespace {

constexpr Vec2 kDropSize{kCellPixels * 0.86f, kCellPixels * 0.86f};
constexpr Vec2 kObstacleSize{kCellPixels * 0.96f, kCellPixels * 0.96f};
constexpr Vec2 kSpawnerSize{kCellPixels * 0.6f, kCellPixels * 0.36f};
// The head is the top left of its block, so the block's middle lies right of and below it.
constexpr Vec2 kSquareBlockOffset{kCellPixels / 2, -kCellPixels / 2};
// Two cells each way. With the offset of (25, -25) the picture spans the head cell and its
// neighbours to the right, below and diagonally between.
constexpr Vec2 kSquareBlockSize{kCellPixels * 2, kCellPixels * 2};
// The block is two cells wide and three high, so its middle is half a cell right of the head's
// middle and a whole cell below it: (25, -50).
constexpr Vec2 kOrangutanOffset{kCellPixels / 2, -kCellPixels};
constexpr Vec2 kOrangutanSize{kCellPixels * 2, kCellPixels * 3};
// The plate of the orangutan's picture, 248 x 372, lies 46 left of its middle and 126 below it.
constexpr Vec2 kOrangutanPlate{-46.f / 248 * kOrangutanSize.x, -126.f / 372 * kOrangutanSize.y};
constexpr Vec2 kOrangutanPlateDrop{kCellPixels * 0.56f, kCellPixels * 0.56f};

// The orders of the element layer: blocks under the drops, cages and cannons over them.
constexpr int kBlockOrder = 0;
// Orders compare across cells, because each copy sorts by its own canvas. A block that reaches
// into neighbouring cells therefore stays under the drops there.
constexpr int kDropOrder = 1;
constexpr int kObstacleOrder = 2;
constexpr int kSpawnerOrder = 3;

// The tag is left at its default, VisualTag::Drop. Obstacle does the same, so the tag does not
// tell drops and obstacles apart.
TileChild Drop(std::string_view picture) {
  return {.picture = std::string(picture), .size = kDropSize, .order = kDropOrder};
}

TileChild Obstacle(std::string_view picture, TileChild::Extra extra = TileChild::Extra::None) {
  return {.picture = std::string(picture),
          .size = kObstacleSize,
          .order = kObstacleOrder,
          .extra = extra};
}

TileChild Spawner(std::string_view picture) {
  return {.picture = std::string(picture),
          .tag = VisualTag::Spawner,
          .size = kSpawnerSize,
          .order = kSpawnerOrder};
}

// Blocks carry no tag, so code that picks visuals by the Drop or Spawner tag passes over them.
TileChild Block(std::string_view picture, Vec2 offset, Vec2 size,
                TileChild::Extra extra = TileChild::Extra::None) {
  return {.picture = std::string(picture),
          .tag = VisualTag::None,
          .position = offset,
          .size = size,
          .order = kBlockOrder,
          .extra = extra};
}

// N comes from the picture table and must equal the size of the field that is assigned, or the
// code does not compile. The order of the table is kept, so it alone decides which level or colour
// each element stands for.
template <std::size_t N>
std::array<TileChild, N> Row(const std::array<std::string_view, N>& pictures,
                             TileChild (*make)(std::string_view)) {
  std::array<TileChild, N> row;
  for (std::size_t i = 0; i < N; ++i) row[i] = make(pictures[i]);
  return row;
}

// Row takes a function of one argument, and a default argument is not part of a function's type.
// Obstacle cannot be passed directly, so Cage and Plain wrap it.
TileChild Cage(std::string_view picture) { return Obstacle(picture, TileChild::Extra::ColorLabel); }
TileChild Plain(std::string_view picture) { return Obstacle(picture); }

void AddExtras(const TileChild& prefab, Image& visual) {
  switch (prefab.extra) {
    case TileChild::Extra::ColourPlate:
      // Red, as a fresh orangutan takes; the panel shows the cell's own colour on it.
      AddImage(visual, "Colour", kColorDrops[0],
               {Anchor::Center, kOrangutanPlate, kOrangutanPlateDrop});
      break;
    case TileChild::Extra::None:
      break;
    case TileChild::Extra::ColorLabel: {
      Image& tag = AddImage(visual, "Tag", kCageTag, {Anchor::TopRight, {-6, -6}, {18, 18}});
      AddLabel(tag, "ColorText", "", Place::Stretch(), 14, TextStyle::Outlined(kBlack, 0.1f));
      break;
    }
    case TileChild::Extra::Basket: {
      // The covers go in before the count's plate, because the basket's parts are known by child
      // index: covers 0 and 1, plate 2. A picture added ahead of them would shift those indexes.
      for (std::string_view cover : kOrangeBasketCovers) {
        AddImage(visual, "Cover", cover, Place::Stretch());
      }
      Image& plate =
          AddImage(visual, "OrangeCount", kOrangeCountTag, {Anchor::Bottom, {0, 10}, {44, 26}});
      // The label starts empty here and in the cage's tag; the template holds no count or colour
      // to show.
      AddLabel(plate, "Count", "", Place::Stretch(), 18, TextStyle::Outlined(kBlack, 0.1f));
      break;
    }
  }
}

}  // namespace

void TileChildPrefabs::FillWithEditorArt() {
  red = Drop(kRed);
  yellow = Drop(kYellow);
  purple = Drop(kPurple);
  blue = Drop(kBlue);
  turquoise = Drop(kTurquoise);
  green = Drop(kGreen);
  random = Drop(kRandom);
  randomSame = Drop(kRandomSame);
  singleFirework = Drop(kSingleFirework);
  doubleHorizontalFirework = Drop(kDoubleHorizontalFirework);
  doubleVerticalFirework = Drop(kDoubleVerticalFirework);
  tripleFirework = Drop(kTripleFirework);
  discoBall = Drop(kDiscoBall);
  normalSpawner = Spawner(kNormalSpawner);
  specialSpawner = Spawner(kSpecialSpawner);
  patternSpawner = Spawner(kPatternSpawner);
  orangutan = Block(kOrangutan, kOrangutanOffset, kOrangutanSize, TileChild::Extra::ColourPlate);
  owlEgg = Drop(kOwlEgg);
  coconut = Block(kCoconutTree, kSquareBlockOffset, kSquareBlockSize);
  orangeBasket =
      Block(kOrangeBasket, kSquareBlockOffset, kSquareBlockSize, TileChild::Extra::Basket);
  leaf = Obstacle(kLeaf);
  emptyBird = Row(kEmptyBird, Cage);
  bird = Row(kBird, Cage);
  randomBird = Row(kRandomBird, Cage);
  emptyFlower = Row(kEmptyFlower, Drop);
  flower = Row(kFlower, Drop);
  randomFlower = Row(kRandomFlower, Drop);
  fireflySingle = Row(kFireflySingle, Drop);
  fireflyFour = Row(kFireflyFour, Drop);
  cheese = Row(kCheese, Drop);
  butterfly = Row(kButterfly, Drop);
  cannons = Row(kCannons, Plain);
  chineseFireworks = Row(kChineseFireworks, Plain);
  moles = Row(kMoles, Plain);
  stones = Row(kStones, Plain);
}

// For a block this is the offset from its head cell; for the other templates filled here it is the
// cell's middle.
Node& TileChildPrefabs::Instantiate(const TileChild& prefab, Node& cell) {
  return Instantiate(prefab, cell, prefab.position);
}

Node& TileChildPrefabs::Instantiate(const TileChild& prefab, Node& cell, Vec2 at) {
  // The picture's name also serves as the node's name.
  Image& visual = AddImage(cell, prefab.picture, prefab.picture, {Anchor::Center, at, prefab.size});
  visual.tint = prefab.tint;
  Node& node = visual.GetNode();
  // The copy needs its own canvas so that the template's order counts over the whole board and not
  // just among the children of one cell.
  node.Add<Canvas>(Sorting{Layer::Drops, prefab.order});
  node.Add<TileVisual>(prefab.tag);
  // The extras become children of the visual, not of the cell, so a copy adds exactly one child to
  // the cell and is removed as a whole.
  AddExtras(prefab, visual);
  return node;
}

}  // namespace mv::editor
