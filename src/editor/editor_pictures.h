// The pictures of the level editor, named in one place: what a cell shows, the palette's tool
// icons, and the plates of the editor's panels. The board's elements use the game's own art, so
// a level looks in the editor as it will in play; what only a tool needs lives in editor/.
#pragma once

#include <array>
#include <string_view>

#include "board/records/board_types.h"
#include "engine/core/math.h"

namespace mv::editor {

// ---- The board -------------------------------------------------------------------------------

/// The cell's own image, in the level's checker. Its colour hides it on a hole.
inline constexpr std::string_view kTileDark = "board/tile_dark";
inline constexpr std::string_view kTileLight = "board/tile_light";
/// The tile of a cell at this row and column, in the level board's checker.
constexpr std::string_view TilePicture(int row, int column) {
  return (row + column) % 2 == 0 ? kTileDark : kTileLight;
}
/// A faint socket drawn under every cell, so that a hole still shows where the grid runs.
inline constexpr std::string_view kHole = "editor/board/hole";
/// The dark, gold-rimmed plate under the whole board (sliced).
inline constexpr std::string_view kBoardBack = "editor/board/back";
/// The ring over the cell under the pointer.
inline constexpr std::string_view kCellHover = "editor/board/hover";
/// The outline of a multiboard zone over its cells (sliced), and the tag with its number.
inline constexpr std::string_view kZoneOutline = "editor/board/zone_outline";
inline constexpr std::string_view kZoneTag = "editor/board/zone_tag";
/// The rectangle of the drag box while it is drawn (sliced).
inline constexpr std::string_view kDragBox = "editor/board/drag_box";

// ---- Drops and power-ups (the templates of the drop tools) -----------------------------------

inline constexpr std::string_view kRed = "drops/red";
inline constexpr std::string_view kYellow = "drops/yellow";
inline constexpr std::string_view kPurple = "drops/purple";
inline constexpr std::string_view kBlue = "drops/blue";
inline constexpr std::string_view kTurquoise = "drops/turquoise";
inline constexpr std::string_view kGreen = "drops/green";
/// The six colours, in drop-type order from red.
inline constexpr std::array<std::string_view, 6> kColorDrops{kRed,  kYellow,    kPurple,
                                                             kBlue, kTurquoise, kGreen};
/// A drop of any colour chosen from the level's chances, and one that shares one drawn colour.
inline constexpr std::string_view kRandom = "editor/cell/random";
inline constexpr std::string_view kRandomSame = "editor/cell/random_same";

inline constexpr std::string_view kSingleFirework = "power_ups/single";
inline constexpr std::string_view kDoubleHorizontalFirework = "power_ups/double_horizontal";
inline constexpr std::string_view kDoubleVerticalFirework = "power_ups/double_vertical";
inline constexpr std::string_view kTripleFirework = "power_ups/triple";
inline constexpr std::string_view kDiscoBall = "power_ups/disco_ball";
/// The five power-ups, in drop-type order from the single firework.
inline constexpr std::array<std::string_view, 5> kPowerUps{
    kSingleFirework, kDoubleHorizontalFirework, kDoubleVerticalFirework, kTripleFirework,
    kDiscoBall};

inline constexpr std::string_view kOwlEgg = "owl_egg/egg";

/// The picture of a plain drop or power-up (red to disco ball, and the owl egg); empty for the
/// levelled drops, whose picture depends on their level, and for none.
constexpr std::string_view DropPicture(BasicMatch3::DropType type) {
  using BasicMatch3::DropType;
  const int n = static_cast<int>(type);
  if (BasicMatch3::IsColor(type)) return kColorDrops[n - 1];
  if (BasicMatch3::IsPowerUp(type))
    return kPowerUps[n - static_cast<int>(DropType::SingleFirework)];
  if (type == DropType::Random) return kRandom;
  if (type == DropType::RandomSame) return kRandomSame;
  if (type == DropType::OwlEgg) return kOwlEgg;
  return {};
}

// ---- Levelled drops: element k of each array is the template element k ----------------------

/// Disco flowers: element k is level 4 - k (element 0 is level 4).
inline constexpr std::array<std::string_view, 4> kFlower{
    "disco_flower/full_4", "disco_flower/full_3", "disco_flower/full_2", "disco_flower/full_1"};
inline constexpr std::array<std::string_view, 4> kEmptyFlower{
    "disco_flower/empty_4", "disco_flower/empty_3", "disco_flower/empty_2", "disco_flower/empty_1"};
inline constexpr std::array<std::string_view, 4> kRandomFlower{
    "editor/cell/flower_random_4", "editor/cell/flower_random_3", "editor/cell/flower_random_2",
    "editor/cell/flower_random_1"};
/// Fireflies: element k is level k + 1.
inline constexpr std::array<std::string_view, 3> kFireflySingle{
    "fireflies/single_1", "fireflies/single_2", "fireflies/single_3"};
inline constexpr std::array<std::string_view, 3> kFireflyFour{
    "fireflies/swarm_1", "fireflies/swarm_2", "fireflies/swarm_3"};
/// Cheese: element k is level k + 1.
inline constexpr std::array<std::string_view, 2> kCheese{"cheese/cheese_1", "cheese/cheese_2"};

// ---- Spawners and the generator --------------------------------------------------------------

/// Drawn half a cell above the cell's middle, at the board's top edge where drops enter.
inline constexpr std::string_view kNormalSpawner = "editor/cell/spawner_normal";
inline constexpr std::string_view kSpecialSpawner = "editor/cell/spawner_special";
inline constexpr std::string_view kPatternSpawner = "editor/cell/spawner_pattern";
/// The generator marker with the power-up it makes, for drop types 9 to 13 in order.
inline constexpr std::array<std::string_view, 5> kGenerator{
    "editor/cell/generator_single", "editor/cell/generator_double_horizontal",
    "editor/cell/generator_double_vertical", "editor/cell/generator_triple",
    "editor/cell/generator_disco"};

// ---- Single-cell obstacles -------------------------------------------------------------------

inline constexpr std::string_view kLeaf = "leaves/heap";
/// Bird cages: element k is level k + 1. An empty cage, a cage with a bird, a random bird.
inline constexpr std::array<std::string_view, 4> kEmptyBird{
    "bird_cage/cage/plain_1", "bird_cage/cage/plain_2", "bird_cage/cage/plain_3",
    "bird_cage/cage/plain_4"};
inline constexpr std::array<std::string_view, 4> kBird{
    "editor/cell/cage_bird_1", "editor/cell/cage_bird_2", "editor/cell/cage_bird_3",
    "editor/cell/cage_bird_4"};
inline constexpr std::array<std::string_view, 4> kRandomBird{
    "editor/cell/cage_random_1", "editor/cell/cage_random_2", "editor/cell/cage_random_3",
    "editor/cell/cage_random_4"};
/// The round tag in a cage's corner behind its colour letter.
inline constexpr std::string_view kCageTag = "editor/cell/cage_tag";
/// The butterfly in ice, and the random butterfly.
inline constexpr std::array<std::string_view, 2> kButterfly{"insects/butterfly_whole",
                                                            "editor/cell/butterfly_random"};
/// Cannons: element k is the cannon of colour k + 1 (red to green).
inline constexpr std::array<std::string_view, 6> kCannons{
    "editor/cell/cannon_red",  "editor/cell/cannon_yellow",    "editor/cell/cannon_purple",
    "editor/cell/cannon_blue", "editor/cell/cannon_turquoise", "editor/cell/cannon_green"};
/// Chinese fireworks: element 0 lies horizontally, element 1 stands.
inline constexpr std::array<std::string_view, 2> kChineseFireworks{
    "editor/cell/chinese_firework_horizontal", "editor/cell/chinese_firework_vertical"};
/// Moles and stones: element 0 is level 1, element 1 any other level.
inline constexpr std::array<std::string_view, 2> kMoles{"editor/cell/mole_1", "editor/cell/mole_2"};
inline constexpr std::array<std::string_view, 2> kStones{"stone/cracked", "stone/whole"};

// ---- Multi-cell elements, drawn from the head (top-left) cell over the block -----------------

/// 2 columns by 3 rows, drawn over the middle of its block.
inline constexpr std::string_view kOrangutan = "editor/cell/orangutan";
/// Where the orangutan's colour drop sits on its board, and its size, in cells from the block's
/// middle (y up), as the level seats it.
inline constexpr Vec2 kOrangutanDropAt{-0.37f, -1.02f};
inline constexpr float kOrangutanDropCells = 0.5f;
/// 2 by 2, drawn over the middle of its block.
inline constexpr std::string_view kCoconutTree = "coconut_tree/tree";
/// 2 by 2: the basket, then its two covers (children 0 and 1 of the basket view) over it.
inline constexpr std::string_view kOrangeBasket = "editor/cell/orange_basket";
inline constexpr std::array<std::string_view, 2> kOrangeBasketCovers{
    "editor/cell/orange_basket_cover_1", "editor/cell/orange_basket_cover_2"};
/// The plate behind the basket's orange count (child 2).
inline constexpr std::string_view kOrangeCountTag = "editor/cell/orange_count";
/// A pin in the head cell's corner of every block, so that one sees where its settings live.
inline constexpr std::string_view kBlockHead = "editor/marker/block_head";

// ---- Layer markers (the cell's fixed children) -----------------------------------------------

/// Child 19: ice levels 1 to 6, in level order (the ice panel's pictures).
inline constexpr std::array<std::string_view, 6> kIce{"ice/block_1", "ice/block_2", "ice/block_3",
                                                      "ice/block_4", "ice/block_5", "ice/block_6"};
/// Child 7: grass levels 1 to 3.
inline constexpr std::array<std::string_view, 3> kGrass{"grass/turf_1", "grass/turf_2",
                                                        "grass/turf_3"};
/// Child 13: ivy levels 1 and 2.
inline constexpr std::array<std::string_view, 2> kIvy{"ivy/single", "ivy/double"};
/// Child 11.
inline constexpr std::string_view kResin = "resin/coat";
/// Child 10.
inline constexpr std::string_view kOwlNest = "owl_egg/nest";
/// Child 9: leaves may not spread here.
inline constexpr std::string_view kNotSpreadable = "editor/marker/not_spreadable";
/// Child 6, stretched over the pack: energy and rocket packs, standing and lying (1 x 2 and
/// 2 x 1 cells; the big packs stretch the same pictures over 2 x 4 and 4 x 2).
inline constexpr std::string_view kSealedEnergyVertical = "editor/cell/sealed_energy_vertical";
inline constexpr std::string_view kSealedEnergyHorizontal = "editor/cell/sealed_energy_horizontal";
inline constexpr std::string_view kSealedRocketVertical = "editor/cell/sealed_rocket_vertical";
inline constexpr std::string_view kSealedRocketHorizontal = "editor/cell/sealed_rocket_horizontal";
/// The sealed-pack picture of each kind 1 to 8 (index kind - 1).
inline constexpr std::array<std::string_view, 8> kSealedPacks{
    kSealedEnergyVertical, kSealedEnergyHorizontal, kSealedRocketVertical, kSealedRocketHorizontal,
    kSealedEnergyVertical, kSealedEnergyHorizontal, kSealedRocketVertical, kSealedRocketHorizontal};
/// The portal markers; each carries its pair number as text.
inline constexpr std::string_view kPortalIn = "portal/in";
inline constexpr std::string_view kPortalOut = "portal/out";
/// The pill behind the debug, index and portal labels.
inline constexpr std::string_view kLabelPlate = "editor/marker/label";

/// Children 4, 8, 12, 14 and 22: an arrow onto the cell with what the rat throws. The view tints
/// it white for a target and black otherwise, so each reads as a silhouette too.
inline constexpr std::string_view kThrowCheese = "editor/marker/throw_cheese";
inline constexpr std::string_view kThrowLeaf = "editor/marker/throw_leaf";
inline constexpr std::string_view kThrowResin = "editor/marker/throw_resin";
inline constexpr std::string_view kThrowIvy = "editor/marker/throw_ivy";
inline constexpr std::string_view kThrowStone = "editor/marker/throw_stone";

// ---- Snow areas ------------------------------------------------------------------------------

/// The frosted rectangle over the area's cells (sliced), anchored at its lower left.
inline constexpr std::string_view kSnowArea = "editor/snow/area";
/// The area's controls: the delete button, the well of the target count, the button that opens
/// the colour picker (the drop's picture sits on it), and the picker's plate.
inline constexpr std::string_view kSnowDelete = "editor/snow/delete";
inline constexpr std::string_view kSnowCount = "editor/snow/count";
inline constexpr std::string_view kSnowDropButton = "editor/snow/drop_button";
inline constexpr std::string_view kSnowPicker = "editor/snow/picker";

// ---- The palette -----------------------------------------------------------------------------

/// The multi-select button, off and on.
inline constexpr std::string_view kToolMultiSingle = "editor/tool/multi_single";
inline constexpr std::string_view kToolMultiMulti = "editor/tool/multi_multi";

/// One icon per tool, indexed by the tool's number (none 0 to stone 48). `none` has no button;
/// `multiplePlace` shows its off picture.
inline constexpr std::array<std::string_view, 49> kToolIcons{
    "",                                        // none
    kToolMultiSingle,                          // multiplePlace
    "editor/tool/tile_place",                  // tilePlace
    "editor/tool/tile_delete",                 // tileDelete
    "editor/tool/drop_red",                    // dropPlaceRed
    "editor/tool/drop_yellow",                 // dropPlaceYellow
    "editor/tool/drop_purple",                 // dropPlacePurple
    "editor/tool/drop_blue",                   // dropPlaceBlue
    "editor/tool/drop_turquoise",              // dropPlaceTurquoise
    "editor/tool/drop_green",                  // dropPlaceGreen
    "editor/tool/drop_random",                 // dropPlaceRandom
    "editor/tool/drop_random_same",            // dropPlaceRandomSame
    "editor/tool/single_firework",             // dropPlaceSingleFirework
    "editor/tool/double_firework_horizontal",  // dropPlaceDoubleFireworkHorizontal
    "editor/tool/double_firework_vertical",    // dropPlaceDoubleFireworkVertical
    "editor/tool/triple_firework",             // dropPlaceTripleFirework
    "editor/tool/disco_ball",                  // dropPlaceDiscoBall
    "editor/tool/owl_egg",                     // dropPlaceOwlEgg
    "editor/tool/spawner",                     // spawnerPlace
    "editor/tool/special_spawner",             // specialSpawnerPlace
    "editor/tool/pattern_spawner",             // patternSpawnerPlace
    "editor/tool/orangutan",                   // orangutan
    "editor/tool/empty_bird",                  // emptyBird
    "editor/tool/bird",                        // bird
    "editor/tool/random_bird",                 // randomBird
    "editor/tool/empty_flower",                // emptyFlower
    "editor/tool/flower",                      // flower
    "editor/tool/random_flower",               // randomFlower
    "editor/tool/firefly_single",              // fireflySingle
    "editor/tool/firefly_four",                // fireflyFour
    "editor/tool/cheese",                      // cheese
    "editor/tool/coconut",                     // coconut
    "editor/tool/orange_basket",               // orangeBasket
    "editor/tool/generator",                   // generator
    "editor/tool/ice",                         // ice
    "editor/tool/butterfly",                   // butterFly
    "editor/tool/grass",                       // grass
    "editor/tool/sealed_pack",                 // sealPack
    "editor/tool/cannon",                      // cannon
    "editor/tool/leaf",                        // leaf
    "editor/tool/not_spreadable",              // notSpreadable
    "editor/tool/owl_nest",                    // owlNest
    "editor/tool/resin",                       // resin
    "editor/tool/snow",                        // snow
    "editor/tool/ivy",                         // ivy
    "editor/tool/portal",                      // portal
    "editor/tool/chinese_firework",            // chineseFirework
    "editor/tool/mole",                        // mole
    "editor/tool/stone",                       // stone
};

/// The palette's strip (sliced), the socket under each tool button, the group headings' plate,
/// and the ring that glides to the chosen tool.
inline constexpr std::string_view kPaletteStrip = "editor/palette/strip";
inline constexpr std::string_view kToolSlot = "editor/palette/slot";
inline constexpr std::string_view kPaletteHeader = "editor/palette/header";
inline constexpr std::string_view kToolHighlight = "editor/palette/highlight";

/// The option buttons of the option panels (levels, kinds, colours, directions), off and chosen;
/// on them lies the option's own picture from above (an ice level's block, a cage's level).
inline constexpr std::string_view kOption = "editor/panel/option";
inline constexpr std::string_view kOptionChosen = "editor/panel/option_chosen";
/// Sealed-pack options 1 to 8: the pack over its grid of cells, so small and big differ.
inline constexpr std::array<std::string_view, 8> kSealedPackOptions{
    "editor/option/sealed_1", "editor/option/sealed_2", "editor/option/sealed_3",
    "editor/option/sealed_4", "editor/option/sealed_5", "editor/option/sealed_6",
    "editor/option/sealed_7", "editor/option/sealed_8"};
/// The portal panel's entrance and exit buttons, and the bird-cage panel's "no colour" button
/// (the six colours show their drops).
inline constexpr std::string_view kOptionPortalIn = "editor/option/portal_in";
inline constexpr std::string_view kOptionPortalOut = "editor/option/portal_out";
inline constexpr std::string_view kOptionNoColor = "editor/option/no_color";

// ---- Panels ----------------------------------------------------------------------------------

/// A panel's body (sliced cream in a wooden rim) and its title ribbon (sliced).
inline constexpr std::string_view kPanelPlate = "editor/panel/plate";
inline constexpr std::string_view kPanelTitle = "editor/panel/title";
/// A text input's well (sliced), and the ring it wears while it has the caret.
inline constexpr std::string_view kInputWell = "editor/panel/input";
inline constexpr std::string_view kInputFocus = "editor/panel/input_focus";
/// Buttons (sliced): an ordinary action, a confirming one, a destructive one.
inline constexpr std::string_view kButton = "editor/panel/button";
inline constexpr std::string_view kButtonGreen = "editor/panel/button_green";
inline constexpr std::string_view kButtonRed = "editor/panel/button_red";
/// A toggle's box, off and on, and the close cross in a panel's corner.
inline constexpr std::string_view kToggleOff = "editor/panel/toggle_off";
inline constexpr std::string_view kToggleOn = "editor/panel/toggle_on";
inline constexpr std::string_view kClose = "editor/panel/close";
/// The check mark under the bird-cage panel's chosen colour.
inline constexpr std::string_view kCheckmark = "ui/check";
/// A drop-down list: its closed box (sliced) and the open list's plate (sliced).
inline constexpr std::string_view kDropdown = "editor/panel/dropdown";
inline constexpr std::string_view kDropdownList = "editor/panel/dropdown_list";
/// The level-wide settings' counter row (sliced), one per element count.
inline constexpr std::string_view kCounterRow = "editor/panel/counter_row";

/// The view and file buttons beside the board: the debug and index views, the five throw-target
/// views, the two layer fades, the zones button, the save-and-load panel and the two new boards.
inline constexpr std::string_view kViewDebug = "editor/view/debug";
inline constexpr std::string_view kViewIndex = "editor/view/index";
inline constexpr std::string_view kViewCheese = "editor/view/cheese";
inline constexpr std::string_view kViewLeaf = "editor/view/leaf";
inline constexpr std::string_view kViewResin = "editor/view/resin";
inline constexpr std::string_view kViewIvy = "editor/view/ivy";
inline constexpr std::string_view kViewStone = "editor/view/stone";
inline constexpr std::string_view kFadeDrops = "editor/view/fade_drops";
inline constexpr std::string_view kFadeGrass = "editor/view/fade_grass";
inline constexpr std::string_view kZones = "editor/view/zones";
inline constexpr std::string_view kSaveLoad = "editor/view/save_load";
inline constexpr std::string_view kNewBoard = "editor/view/new_board";
inline constexpr std::string_view kNewMultiboard = "editor/view/new_multiboard";

}  // namespace mv::editor
