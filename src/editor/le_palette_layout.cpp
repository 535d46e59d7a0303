// The palette's layout: the tool buttons in the left strip, with the option panels and the limit
// inputs under them, and the highlight. The three slot groups that the shortcuts use are filled
// here, from the tool buttons and the option buttons of the panels.
#include "editor/le_palette_layout.h"

#include <fmt/format.h>

#include <array>

#include "editor/editor_pictures.h"
#include "editor/le_bird_cage_settings.h"
#include "editor/le_cannon.h"
#include "editor/le_controller.h"
#include "editor/le_generator_settings.h"
#include "editor/le_grass_settings.h"
#include "editor/le_ice_settings.h"
#include "editor/le_ivy_settings.h"
#include "editor/le_orange_basket.h"
#include "editor/le_orangutan_data.h"
#include "editor/le_pattern_spawner_settings.h"
#include "editor/le_portal.h"
#include "editor/le_random_drop.h"
#include "editor/le_seal_pack.h"
#include "editor/le_selection_indicator.h"
#include "editor/le_special_spawner_settings.h"
#include "editor/le_ui_controller.h"
#include "editor/widgets/editor_panel.h"
#include "editor/widgets/editor_style.h"
#include "editor/widgets/number_input.h"
#include "editor/widgets/option_row.h"
#include "engine/scene/screen.h"
#include "engine/text/text.h"

namespace mv::editor {
namespace {

constexpr float kToolSize = 40;
// The 48 buttons make ten rows of five, 400 units high, and the dock starts at 402. A 51st button
// would open an eleventh row and run into the dock, so kOptionDock would have to move with it.
constexpr int kToolsPerRow = 5;
/// Where the option panels open: under the tool buttons, above the limit inputs.
constexpr Place kOptionDock{
    Anchor::TopLeft, {kPaletteWidth / 2, -402}, {kPaletteWidth - 4, 296}, {0.5f, 1}};
constexpr Vec2 kOptionButton{44, 44};
/// The panels too large for the dock: at the right of the board, under the board's controls, over
/// the level type, the boosters and the first three rats, whole, so that the fourth rat shows
/// whole under them.
constexpr Place kRightOfBoard{Anchor::TopRight, {-4, -150}, {306, 438}, {1, 1}};
/// A panel that fills the dock.
constexpr Place kInDock{Anchor::Center, {0, 0}, kOptionDock.size};

// The position in the table decides only where a button stands. Icons and the rects kept for the
// shortcuts are looked up by the value of `tool`, so rows can be reordered without touching
// either.
struct ToolButton {
  ToolType tool;
  /// The node's name, and the caption while the tool has no icon.
  const char* name;
  const char* caption;
};

/// The palette's buttons, row by row, in families.
constexpr std::array kToolButtons{
    ToolButton{ToolType::multiplePlace, "multiplePlace", "Multi"},
    ToolButton{ToolType::tilePlace, "tilePlace", "Tile"},
    ToolButton{ToolType::tileDelete, "tileDelete", "Clear"},
    ToolButton{ToolType::spawnerPlace, "spawnerPlace", "Spawn"},
    ToolButton{ToolType::specialSpawnerPlace, "specialSpawnerPlace", "SpSp"},
    ToolButton{ToolType::patternSpawnerPlace, "patternSpawnerPlace", "PtSp"},
    ToolButton{ToolType::dropPlaceRed, "dropPlaceRed", "Red"},
    ToolButton{ToolType::dropPlaceYellow, "dropPlaceYellow", "Yel"},
    ToolButton{ToolType::dropPlacePurple, "dropPlacePurple", "Pur"},
    ToolButton{ToolType::dropPlaceBlue, "dropPlaceBlue", "Blue"},
    ToolButton{ToolType::dropPlaceTurquoise, "dropPlaceTurquoise", "Turq"},
    ToolButton{ToolType::dropPlaceGreen, "dropPlaceGreen", "Grn"},
    ToolButton{ToolType::dropPlaceRandom, "dropPlaceRandom", "Rnd"},
    ToolButton{ToolType::dropPlaceRandomSame, "dropPlaceRandomSame", "Same"},
    ToolButton{ToolType::dropPlaceSingleFirework, "dropPlaceSingleFirework", "FW"},
    ToolButton{ToolType::dropPlaceDoubleFireworkHorizontal, "dropPlaceDoubleFireworkHorizontal",
               "FW-"},
    ToolButton{ToolType::dropPlaceDoubleFireworkVertical, "dropPlaceDoubleFireworkVertical", "FW|"},
    ToolButton{ToolType::dropPlaceTripleFirework, "dropPlaceTripleFirework", "FW3"},
    ToolButton{ToolType::dropPlaceDiscoBall, "dropPlaceDiscoBall", "Disco"},
    ToolButton{ToolType::dropPlaceOwlEgg, "dropPlaceOwlEgg", "Egg"},
    ToolButton{ToolType::flower, "flower", "Flwr"},
    ToolButton{ToolType::emptyFlower, "emptyFlower", "EFlw"},
    ToolButton{ToolType::randomFlower, "randomFlower", "RFlw"},
    ToolButton{ToolType::fireflySingle, "fireflySingle", "Fly"},
    ToolButton{ToolType::fireflyFour, "fireflyFour", "Fly4"},
    ToolButton{ToolType::cheese, "cheese", "Chse"},
    ToolButton{ToolType::orangutan, "orangutan", "Orng"},
    ToolButton{ToolType::emptyBird, "emptyBird", "Cage"},
    ToolButton{ToolType::bird, "bird", "Bird"},
    ToolButton{ToolType::randomBird, "randomBird", "RBrd"},
    ToolButton{ToolType::coconut, "coconut", "Coco"},
    ToolButton{ToolType::orangeBasket, "orangeBasket", "Bskt"},
    ToolButton{ToolType::cannon, "cannon", "Cann"},
    ToolButton{ToolType::leaf, "leaf", "Leaf"},
    ToolButton{ToolType::chineseFirework, "chineseFirework", "ChFW"},
    ToolButton{ToolType::mole, "mole", "Mole"},
    ToolButton{ToolType::stone, "stone", "Stone"},
    ToolButton{ToolType::ice, "ice", "Ice"},
    ToolButton{ToolType::butterFly, "butterFly", "Bfly"},
    ToolButton{ToolType::grass, "grass", "Grass"},
    ToolButton{ToolType::sealPack, "sealPack", "Pack"},
    ToolButton{ToolType::resin, "resin", "Resin"},
    ToolButton{ToolType::ivy, "ivy", "Ivy"},
    ToolButton{ToolType::owlNest, "owlNest", "Nest"},
    ToolButton{ToolType::notSpreadable, "notSpreadable", "NoSp"},
    ToolButton{ToolType::portal, "portal", "Port"},
    ToolButton{ToolType::generator, "generator", "Gen"},
    ToolButton{ToolType::snow, "snow", "Snow"},
};
// A ToolType added without a row here stops the build. Only the number is compared, so a new row
// has to name a tool that is not listed yet.
static_assert(kToolButtons.size() == kToolTypeCount - 1, "every tool but none has a button");

/// An option panel of the palette's own, in the dock: a row of buttons, each choosing a value.
OptionRow& AddOptionPanel(Node& dock, std::string name, std::string_view title,
                          std::vector<Option> options, Ref<Node>& panelField) {
  // The panel's node is handed back through `panelField`, the palette's own reference to it, while
  // the returned row is what the caller attaches its handler to.
  EditorPanel& panel = AddEditorPanel(dock, std::move(name), title, kInDock);
  panelField = panel.GetNode();
  // Callers pass the entries of the picture tables as they are; they are resolved once here,
  // before the options move into the row, so a caller must not resolve them first.
  for (Option& option : options) option.picture = std::string(EditorPicture(option.picture));
  OptionRow& row = AddOptionRow(*panel.body, "Options", RowPlace(kInDock), std::move(options),
                                kOptionButton, "Option");
  // These panels all fill the same place in the dock, so each starts hidden; left shown, they
  // would lie on top of one another.
  panel.Hide();
  return row;
}

/// Levels from pictures: option k takes value `firstValue` + k and the caption of its level.
std::vector<Option> LevelOptions(std::span<const std::string_view> pictures, int firstValue,
                                 std::span<const int> levels) {
  // `levels` needs at least as many entries as `pictures`, as it is indexed without a check. With
  // firstValue 4 and levels {1, 2, 3, 4}, k = 2 gives the value 6 with the caption L3.
  std::vector<Option> options;
  for (std::size_t k = 0; k < pictures.size(); ++k) {
    options.push_back({firstValue + static_cast<int>(k), fmt::format("L{}", levels[k]),
                       std::string(pictures[k])});
  }
  return options;
}

// The buttons are appended in row order, so a row takes consecutive slots and the order of the
// calls fixes where each row begins in the group.
void AddSlots(std::vector<Ref<RectTransform>>& group, const OptionRow& row) {
  for (const Ref<Button>& button : row.buttons) {
    group.emplace_back(button->GetNode().Require<RectTransform>());
  }
}

// Gives option buttons the same component that the tool buttons get as they are made. The row must
// have its buttons by now, since later ones would not be reached.
void CarryIndicators(const OptionRow& row) {
  for (const Ref<Button>& button : row.buttons) button->GetNode().Add<LE_SelectionIndicator>();
}

}  // namespace

// The order of the steps matters. The palette and the controller are linked first because the
// handlers and panels below use both; the tool buttons fill toolRects and the panels supply their
// option rows, and only then can the slot groups be put together from them. The highlight comes
// last so that it is drawn over the strip.
LE_UIController& BuildPalette(Node& canvas, LE_Controller& controller) {
  EditorPanel& strip = AddEditorPanel(
      canvas, "Palette", {},
      {Anchor::Left, {0, 0}, {kPaletteWidth, kLandscapeReferenceScreen.y}, {0, 0.5f}});
  LE_UIController& palette = strip.GetNode().Add<LE_UIController>();
  palette.levelEditorControllerRef = controller;
  controller.uiContRef = palette;
  palette.sprtToolMultiSingle = std::string(EditorPicture(kToolMultiSingle));
  palette.sprtToolMultiMulti = std::string(EditorPicture(kToolMultiMulti));

  // The tool buttons.
  std::array<Ref<RectTransform>, kToolTypeCount> toolRects;
  for (std::size_t i = 0; i < kToolButtons.size(); ++i) {
    const ToolButton& tool = kToolButtons[i];
    // Places are centres, counted from the strip's top left with y going down. Button 13 is column
    // 3, row 2, so its centre is at (140, -100).
    const int column = static_cast<int>(i) % kToolsPerRow, row = static_cast<int>(i) / kToolsPerRow;
    const std::string_view icon = EditorPicture(kToolIcons[static_cast<int>(tool.tool)]);
    Button& button = AddPictureButton(strip, tool.name, icon,
                                      {Anchor::TopLeft,
                                       {kToolSize * (column + 0.5f), -kToolSize * (row + 0.5f)},
                                       // A hair over the pitch, so that a finger's worth
                                       // of every button shows whatever the rounding.
                                       {kToolSize + 0.25f, kToolSize + 0.25f}},
                                      icon.empty() ? tool.caption : "");
    // A tool without an icon shows its caption over nearly the whole button, 38 by 38.
    // AddPictureButton has to create a "Caption" node whenever it is given a caption, because the
    // result of Find is used unchecked.
    if (icon.empty()) {
      button.GetNode().Find("Caption")->Require<RectTransform>().SetSize(
          {kToolSize - 2, kToolSize - 2});
    }
    button.GetNode().Add<LE_SelectionIndicator>();
    const ToolType type = tool.tool;
    // This button has a handler of its own instead of ToolClicked with a type. Its icon's image is
    // kept for the palette next to the two pictures stored above, and is null when the button has
    // no "Icon" node.
    if (type == ToolType::multiplePlace) {
      button.onClick.Add(palette, [&palette] { palette.MultipleToolClicled(); });
      palette.imgToolMulti =
          button.GetNode().Find("Icon") ? button.GetNode().Find("Icon")->Get<Image>() : nullptr;
    } else {
      button.onClick.Add(palette, [&palette, type] { palette.ToolClicked(type); });
    }
    // Indexed by the tool's value, not by the button's position. The entry of the one tool without
    // a button stays empty, so it must not be asked for below.
    toolRects[static_cast<int>(type)] = button.GetNode().Require<RectTransform>();
  }

  // The option panels, one shown at a time in the dock.
  Node& dock = AddRect(strip, "Options", kOptionDock).GetNode();
  const auto tool = [&](ToolType type) { return toolRects[static_cast<int>(type)]; };

  constexpr std::array<int, 3> kLevels123{1, 2, 3};
  constexpr std::array<int, 4> kLevels1234{1, 2, 3, 4};
  constexpr std::array<int, 4> kLevels4321{4, 3, 2, 1};
  OptionRow& fireflySingle =
      AddOptionPanel(dock, "FireflySinglePanel", "Firefly",
                     LevelOptions(kFireflySingle, 0, kLevels123), palette._fireflySinglePanel);
  OptionRow& fireflyFour =
      AddOptionPanel(dock, "FireflyFourPanel", "Four fireflies",
                     LevelOptions(kFireflyFour, 3, kLevels123), palette._fireflyFourPanel);
  // The temporary array of levels lives until the end of this whole call, and LevelOptions copies
  // what it needs into captions, so no span outlives it.
  OptionRow& cheese =
      AddOptionPanel(dock, "CheesePanel", "Cheese", LevelOptions(kCheese, 0, std::array{1, 2}),
                     palette._cheesePanel);
  // Single fireflies count from 0 and groups of four from 3, so one handler can tell both the kind
  // and the level from the value: 4 is a group of four at L2. A fourth single level would collide
  // with the first group value unless the start of the second row moved.
  for (OptionRow* row : {&fireflySingle, &fireflyFour}) {
    row->onChoose.Add(palette, [&palette](int x) { palette.FireflyLevelClicked(x); });
  }
  cheese.onChoose.Add(palette, [&palette](int x) { palette.CheeseLevelClicked(x); });

  OptionRow& butterFly = AddOptionPanel(
      dock, "ButterFlyPanel", "Butterfly",
      {{0, "Plain", std::string(kButterfly[0])}, {1, "Random", std::string(kButterfly[1])}},
      palette._butterFlyPanel);
  // The options carry 0 and 1 only so that they fit the int of onChoose; the palette gets a bool,
  // true for Random.
  butterFly.onChoose.Add(palette, [&palette](int x) { palette.ButterFlyTypeClicked(x != 0); });

  OptionRow& birdEmpty =
      AddOptionPanel(dock, "BirdEmptyPanel", "Empty cage", LevelOptions(kEmptyBird, 0, kLevels1234),
                     palette._birdEmptyPanel);
  OptionRow& bird = AddOptionPanel(dock, "BirdPanel", "Cage with a bird",
                                   LevelOptions(kBird, 4, kLevels1234), palette._birdPanel);
  OptionRow& birdRandom =
      AddOptionPanel(dock, "BirdRandomPanel", "Random bird",
                     LevelOptions(kRandomBird, 8, kLevels1234), palette._birdRandomPanel);
  // The three rows share one range of values: empty cages from 0, cages with a bird from 4, random
  // birds from 8. The value 6 is thus a cage with a bird at L3, and the single handler needs no
  // word of which row was clicked.
  for (OptionRow* row : {&birdEmpty, &bird, &birdRandom}) {
    row->onChoose.Add(palette, [&palette](int x) { palette.BirdLevelClicked(x); });
    // The row is cut to one line of buttons, 48 high, because the cage colours take the lower part
    // of the same dock.
    row->GetNode().Require<RectTransform>().SetSize({kPaletteWidth - 12, 48});
  }
  // This panel does not fill the dock like the others: it starts 78 below the dock's top and ends
  // at 198 of its 296 units, under the row of cage levels.
  LE_BirdCageSettings& cageColours = LE_BirdCageSettings::Build(
      dock, {Anchor::Top, {0, -78}, {kPaletteWidth - 4, 120}, {0.5f, 1}});
  palette.birdCageColorPanel = cageColours.GetNode();

  OptionRow& flower = AddOptionPanel(dock, "FlowerPanel", "Disco flower",
                                     LevelOptions(kFlower, 0, kLevels4321), palette._flowerPanel);
  OptionRow& flowerEmpty =
      AddOptionPanel(dock, "FlowerEmptyPanel", "Empty flower",
                     LevelOptions(kEmptyFlower, 4, kLevels4321), palette._flowerEmptyPanel);
  OptionRow& flowerRandom =
      AddOptionPanel(dock, "FlowerRandomPanel", "Random flower",
                     LevelOptions(kRandomFlower, 8, kLevels4321), palette._flowerRandomPanel);
  // As with the cages, the start values 0, 4 and 8 tell the rows apart, but here the captions run
  // downwards: value 0 is L4 and value 3 is L1, and 5 is an empty flower at L3. Code that turns a
  // value into a level must count down within each four.
  for (OptionRow* row : {&flower, &flowerEmpty, &flowerRandom}) {
    row->onChoose.Add(palette, [&palette](int x) { palette.FlowerLevelClicked(x); });
  }

  OptionRow& chinese = AddOptionPanel(dock, "ChineseFireworkPanel", "Chain firework",
                                      {{1, "Lying", std::string(kChineseFireworks[0])},
                                       {0, "Standing", std::string(kChineseFireworks[1])}},
                                      palette.chineseFireworkPanel);
  // The value 1 stands first in the row and means lying, so the palette gets true for a lying
  // firework and false for a standing one, whatever the order of the buttons.
  chinese.onChoose.Add(palette, [&palette](int x) { palette.ChineseFireworkTypeClicked(x != 0); });
  OptionRow& mole = AddOptionPanel(
      dock, "MolePanel", "Mole",
      {{1, "L1", std::string(kMoles[0])}, {2, "L2", std::string(kMoles[1])}}, palette.molePanel);
  // The value is the level itself, counted from 1, and is passed on unchanged; the rows made by
  // LevelOptions above carry offsets from 0 instead. The stones below work the same way.
  mole.onChoose.Add(palette, [&palette](int level) { palette.MoleLevelClicked(level); });
  OptionRow& stone = AddOptionPanel(
      dock, "StonePanel", "Stone",
      {{1, "L1", std::string(kStones[0])}, {2, "L2", std::string(kStones[1])}}, palette.stonePanel);
  stone.onChoose.Add(palette, [&palette](int level) { palette.StoneLevelClicked(level); });

  // The element settings panels start shown, register into the cells and hide themselves.
  LE_IceSettings& ice = LE_IceSettings::Build(dock, kInDock);
  LE_GrassSettings& grass = LE_GrassSettings::Build(dock, kInDock);
  LE_IvySettings& ivy = LE_IvySettings::Build(dock, kInDock);
  LE_SealPack& sealPack = LE_SealPack::Build(dock, kInDock);
  LE_GeneratorSettings& generator = LE_GeneratorSettings::Build(dock, kInDock);
  LE_Cannon& cannon = LE_Cannon::Build(dock, kInDock);
  LE_OrangeBasket& basket = LE_OrangeBasket::Build(dock, kInDock);
  LE_Portal& portal = LE_Portal::Build(dock, kInDock);
  LE_RandomDrop& randomDrop = LE_RandomDrop::Build(dock, kInDock);
  LE_RandomSameDrop& randomSameDrop = LE_RandomSameDrop::Build(dock, kInDock);
  // The cannon's colour row belongs to its own panel, but the palette has to hear of a choice as
  // well, as it does for the rows it built itself.
  cannon.colours->onChoose.Add(palette, [&palette](int x) { palette.CannonTypeClicked(x); });
  palette._icePanel = ice.GetNode();
  palette._grassPanel = grass.GetNode();
  palette._ivyPanel = ivy.GetNode();
  palette._sealPackPanel = sealPack.GetNode();
  palette._generatorPanel = generator.GetNode();
  palette._cannonPanel = cannon.GetNode();
  palette._orangeBasketPanel = basket.GetNode();
  palette.portalPanel = portal.GetNode();
  palette._randomDropSettingsPanel = randomDrop.GetNode();
  palette._randomSameDropSettingsPanel = randomSameDrop.GetNode();
  // The two random drop panels are switched off right here, during the build, so they do not cover
  // the dock.
  randomDrop.GetNode().SetActive(false);
  randomSameDrop.GetNode().SetActive(false);
  // The palette keeps the cannon and the basket as components, while the panels that follow go to
  // the controller. The node references above serve a different need: they let the palette handle
  // a panel without knowing its type.
  palette.cannonRef = cannon;
  palette.orangeBasketRef = basket;
  controller.iceRef = ice;
  controller.grassRef = grass;
  controller.ivyRef = ivy;
  controller.sealPackRef = sealPack;
  controller.generatorRef = generator;
  controller.randomDrop = randomDrop;
  controller.randomSameDrop = randomSameDrop;
  // These rows were created inside the Build calls above and are dereferenced unchecked, so each
  // of those calls must have filled its row before returning.
  for (OptionRow* row : {ice.levels.Get(), grass.levels.Get(), ivy.levels.Get(),
                         sealPack.kinds.Get(), cannon.colours.Get()}) {
    CarryIndicators(*row);
  }
  for (OptionRow* row :
       {&fireflySingle, &fireflyFour, &cheese, &butterFly, &birdEmpty, &bird, &birdRandom, &flower,
        &flowerEmpty, &flowerRandom, &chinese, &mole, &stone}) {
    CarryIndicators(*row);
  }

  // The spawner panels open at the right of the board, as the orangutan's does: they are taller
  // than the dock, and the pattern's mini cells take the drop tools, whose options use the dock.
  palette._normalSpawnerSettingsPanel =
      BuildNormalSpawnerSettings(canvas, kRightOfBoard, controller);
  palette._specialSpawnerSettingsPanel =
      LE_SpecialSpawnerSettings::Build(canvas, kRightOfBoard, controller.tileChildPrefabs.Get())
          .GetNode();
  // The controller's templates are read at this moment, as a pointer that may be null; the pattern
  // panel then makes a set of its own. For the mini cells to look like the board's,
  // tileChildPrefabs has to be set before BuildPalette is called.
  palette._patternSpawnerSettingsPanel =
      LE_PatternSpawnerSettings::Build(canvas, kRightOfBoard, controller.tileChildPrefabs.Get())
          .GetNode();

  // The orangutan's panel is taller than the dock: it opens at the right of the board.
  LE_OrangutanData& orangutan =
      LE_OrangutanData::Build(canvas, {Anchor::TopRight, {-4, -150}, {306, 362}, {1, 1}});
  palette._orangutanSettingsPanel = orangutan.GetNode();

  // The limit inputs, under the dock.
  EditorPanel& limits = AddEditorPanel(
      strip, "LimitPanel", "Limits",
      {Anchor::BottomLeft, {kPaletteWidth / 2, 2}, {kPaletteWidth - 4, 112}, {0.5f, 0}});
  palette.limitPanel = limits.GetNode();
  palette._boardLimitInputField =
      AddNumberInput(*limits.body, "BoardLimit", "Board",
                     {Anchor::Top, {0, -2}, {kPaletteWidth - 16, 42}, {0.5f, 1}});
  // The second input starts 46 down, two units below the end of the first, which covers 2 to 44.
  palette._levelLimitInputField =
      AddNumberInput(*limits.body, "LevelLimit", "Level",
                     {Anchor::Top, {0, -46}, {kPaletteWidth - 16, 42}, {0.5f, 1}});
  // The controller gets the inner text fields, the palette the whole inputs, so both work on the
  // same widgets and neither needs to copy a number to the other.
  controller.boardLimitIF = palette._boardLimitInputField->field;
  controller.levelLimitIF = palette._levelLimitInputField->field;
  // Ending an edit in either input runs the same SetLevelSettings, so the handler is not told
  // which of the two limits changed.
  for (NumberInput* input :
       {palette._boardLimitInputField.Get(), palette._levelLimitInputField.Get()}) {
    input->onEndEdit.Add(controller, [&controller] { controller.SetLevelSettings(); });
  }
  palette.BoardLimitLevelClose();

  // The slots the shortcuts send the highlight to.
  for (const ToolType type :
       {ToolType::multiplePlace, ToolType::tilePlace, ToolType::tileDelete, ToolType::spawnerPlace,
        ToolType::specialSpawnerPlace, ToolType::patternSpawnerPlace}) {
    // A slot is known by its position in the group, which follows the order of the pushes here and
    // below. Inserting an entry shifts all the later ones, so whatever counts positions has to
    // change with it.
    palette.toolsTileSpawner.push_back(tool(type));
  }
  // Walks the enum values, not the button table, so the tools from dropPlaceRed to
  // dropPlaceDiscoBall have to stay consecutive in ToolType. A tool inserted between them would
  // take a slot here too and push the later slots on by one.
  for (int type = static_cast<int>(ToolType::dropPlaceRed);
       type <= static_cast<int>(ToolType::dropPlaceDiscoBall); ++type) {
    palette.toolsDrops.push_back(toolRects[type]);
  }
  // The option buttons themselves take the slots, not the tool buttons that open their panels.
  // This lets a shortcut put the highlight straight on a level or kind.
  for (const OptionRow* row : {&fireflySingle, &fireflyFour, &cheese, ice.levels.Get(), &butterFly,
                               grass.levels.Get(), sealPack.kinds.Get()}) {
    AddSlots(palette.toolsDrops, *row);
  }
  palette.toolsDrops.push_back(tool(ToolType::resin));
  // This group mixes tool buttons with option buttons in one run, so the number of buttons in a
  // row decides where the next tool lands: one more cage level would move the coconut and
  // everything after it.
  palette.toolsSupport.push_back(tool(ToolType::orangutan));
  for (const OptionRow* row : {&birdEmpty, &bird, &birdRandom})
    AddSlots(palette.toolsSupport, *row);
  palette.toolsSupport.push_back(tool(ToolType::coconut));
  AddSlots(palette.toolsSupport, *cannon.colours);
  // The egg is taken into this group although its button stands right after the drops in the
  // palette.
  palette.toolsSupport.push_back(tool(ToolType::dropPlaceOwlEgg));
  palette.toolsSupport.push_back(tool(ToolType::orangeBasket));
  palette.toolsSupport.push_back(tool(ToolType::owlNest));
  for (const OptionRow* row : {&flower, &flowerEmpty, &flowerRandom}) {
    AddSlots(palette.toolsSupport, *row);
  }
  palette.toolsSupport.push_back(tool(ToolType::snow));
  // Ivy is the one tool here with both kinds of slot: its tool button comes first and its level
  // buttons follow directly.
  palette.toolsSupport.push_back(tool(ToolType::ivy));
  AddSlots(palette.toolsSupport, *ivy.levels);

  // The highlight, over everything in the strip; it lets clicks through.
  Image& highlight =
      AddImage(canvas, "ToolHighlight", EditorPicture(kToolHighlight),
               {Anchor::TopLeft, {kToolSize / 2, -kToolSize / 2}, {kToolSize + 4, kToolSize + 4}});
  // Without a picture the highlight is a plain tinted square, kept at 45% opacity so that the
  // button under it can still be seen.
  if (!highlight.picture) highlight.color = kChosenColor.WithAlpha(0.45f);
  LE_SelectionIndicator& indicator = highlight.GetNode().Add<LE_SelectionIndicator>();
  // The components on the buttons leave this flag alone; setting it marks this one as the
  // highlight itself, which the palette then holds as its selectionIndicator.
  indicator.isIndicator = true;
  palette.selectionIndicator = indicator;
  return palette;
}

}  // namespace mv::editor
