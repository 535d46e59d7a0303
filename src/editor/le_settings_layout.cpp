// The level-wide settings beside the palette: moves, stars, random counts and the two counters,
// and under them the hero cats, each group of three with its recommended and test-play cat.
#include <fmt/format.h>

#include <array>

#include "editor/le_controller.h"
#include "editor/le_palette_layout.h"
#include "editor/widgets/editor_panel.h"
#include "editor/widgets/editor_style.h"
#include "editor/widgets/editor_toggle.h"
#include "editor/widgets/number_input.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/hero_characters.h"
#include "foundation/records/card.h"

namespace mv::editor {
namespace {

constexpr float kColumnWidth = 306;
constexpr float kRowHeight = 44;

/// The hero's still picture, if the game has one.
std::string CatPicture(int cat) {
  // The picture under heroes/ wins over one with the bare character name. With neither the result
  // is an empty string, for which BuildLevelSettings tints the image with the button colour.
  const std::string_view character = HeroCharacter(static_cast<CatType>(cat));
  for (const std::string& name : {fmt::format("heroes/{}", character), std::string(character)}) {
    if (HasPicture(name)) return name;
  }
  return {};
}

// Adds a caption at the left and a number at the right of one line, and returns the number's text
// so that the caller can store it for later updates. The caption must be made first: its node name
// is built from `name`, which the number's node then takes over by move.
Text& AddCounter(RectTransform& body, std::string name, std::string_view label, float y) {
  AddLabel(body, name + "Label", label, {Anchor::TopLeft, {8, y}, {200, 22}, {0, 1}},
           kLabelFontSize, kLabelStyle)
      .format.Edit()
      .alignment = TextAlignment::Left;
  Text& value = AddLabel(body, std::move(name), "0", {Anchor::TopRight, {-10, y}, {90, 22}, {1, 1}},
                         kFieldFontSize, kTitleStyle);
  value.format.Edit().alignment = TextAlignment::Right;
  return value;
}

}  // namespace

// Builds both panels and leaves references to their controls in the controller, whose methods the
// controls call back. The handlers capture the controller by reference, so it has to be the one
// that stays in use with this canvas.
void BuildLevelSettings(Node& canvas, LE_Controller& controller) {
  // The level.
  EditorPanel& level = AddEditorPanel(canvas, "LevelSettings", "Level",
                                      {Anchor::TopLeft,
                                       {kPaletteWidth + 4 + kColumnWidth / 2, -4},
                                       {kColumnWidth, 408},
                                       {0.5f, 1}});
  RectTransform& body = *level.body;
  // One line of the table below: `field` is the controller member that receives the text field,
  // `apply` the method run when its edit ends. The two star inputs share SetStarsCount.
  struct Input {
    const char* name;
    const char* label;
    Ref<TextField> LE_Controller::*field;
    void (LE_Controller::*apply)();
  };
  const std::array<Input, 6> inputs{{
      {"Moves", "Moves", &LE_Controller::movesIF, &LE_Controller::SetLevelSettings},
      {"Star2", "Second star", &LE_Controller::star2CapacityIF, &LE_Controller::SetStarsCount},
      {"Star3", "Third star", &LE_Controller::star3CapacityIF, &LE_Controller::SetStarsCount},
      {"RandomBirds", "Random birds", &LE_Controller::randomBirdsIF,
       &LE_Controller::SetRandomBirdsCount},
      {"RandomFlowers", "Random flowers", &LE_Controller::randomFlowerIF,
       &LE_Controller::SetRandomFlowerCount},
      {"RandomButterflies", "Random butterflies", &LE_Controller::randomButterFliesIF,
       &LE_Controller::SetRandomButterFliesCount},
  }};
  // Runs downwards from the top of the body. Six rows of 44 take it from -4 to -268, the extra gap
  // makes that -272, and the counters follow at -272, -298, -324 and -350.
  float y = -4;
  for (const Input& input : inputs) {
    NumberInput& number = AddNumberInput(body, input.name, input.label,
                                         {Anchor::Top, {0, y}, {kColumnWidth - 16, 42}, {0.5f, 1}},
                                         kColumnWidth * 0.6f);
    // `apply` is copied into the handler because the table is a local that is gone by the time an
    // edit ends.
    number.onEndEdit.Add(controller, [&controller, apply = input.apply] { (controller.*apply)(); });
    controller.*input.field = number.field;
    y -= kRowHeight;
  }
  y -= 4;
  controller.textBoardTotalDamage = AddCounter(body, "TotalDamage", "Damage to the rats", y);
  controller.textBoardTotalElement =
      AddCounter(body, "ElementCount", "Elements of the tool", y - 26);
  controller.textNormalSpawnerTotal = AddCounter(body, "SpawnerTotal", "Spawner chances", y - 52);
  controller.textNormalSpawnerRemaining =
      AddCounter(body, "SpawnerRemaining", "Spawner chances left", y - 78);

  // The hero cats.
  EditorPanel& heroes = AddEditorPanel(canvas, "HeroCats", "Heroes",
                                       {Anchor::TopLeft,
                                        {kPaletteWidth + 4 + kColumnWidth / 2, -416},
                                        {kColumnWidth, 380},
                                        {0.5f, 1}});
  // This panel's top of -416 is the first panel's offset of 4, its height of 408 and a gap of 4; a
  // change of that height has to be carried over here.
  RectTransform& cats = *heroes.body;
  // Cats are numbered from 1 and slots from 0, so cat 9 lands in slot 8. The loop runs before the
  // images below, which take slots 0 to 2.
  for (int cat = 1; cat <= 9; ++cat) controller.catSprts[cat - 1] = CatPicture(cat);
  Button& group = AddEditorButton(cats, "CatGroup", {},
                                  {Anchor::Top, {0, -4}, {kColumnWidth - 16, 42}, {0.5f, 1}});
  controller.catGroupButtonText = AddLabel(
      group, "Name", "Protectors", {.size = {kColumnWidth - 20, 36}}, kTitleFontSize, kTitleStyle);
  group.onClick.Add(controller, [&controller] { controller.SetCatGroup(0); });
  // A third of the width inside 8 units of margin on both sides: 290 / 3, about 96.7. The column
  // centres `x` then fall near 56, 153 and 250.
  const float column = (kColumnWidth - 16) / 3;
  // Pointers to members let one loop fill the controller's numbered fields; entry k of each array
  // belongs to column k.
  const std::array<Ref<Toggle> LE_Controller::*, 3> recommended{
      &LE_Controller::catRecomm1, &LE_Controller::catRecomm2, &LE_Controller::catRecomm3};
  const std::array<Ref<Toggle> LE_Controller::*, 3> play{
      &LE_Controller::catPlay1, &LE_Controller::catPlay2, &LE_Controller::catPlay3};
  const std::array<Ref<TextField> LE_Controller::*, 3> gauges{&LE_Controller::catGaugeCapacity1IF,
                                                              &LE_Controller::catGaugeCapacity2IF,
                                                              &LE_Controller::catGaugeCapacity3IF};
  const std::array<int*, 3> gaugeValues{&LE_Controller::catGaugeCapacity1,
                                        &LE_Controller::catGaugeCapacity2,
                                        &LE_Controller::catGaugeCapacity3};
  for (int k = 0; k < 3; ++k) {
    const float x = 8 + column * (k + 0.5f);
    Image& picture = AddImage(cats, fmt::format("Cat{}", k + 1), controller.catSprts[k],
                              {Anchor::TopLeft, {x, -96}, {column - 8, 88}});
    picture.preserveAspect = true;
    if (!picture.picture) picture.color = kButtonColor;
    controller.CatImgs[k] = picture;
    EditorToggle& recommend = AddEditorToggle(cats, fmt::format("Recommended{}", k + 1), "Best",
                                              {Anchor::TopLeft, {x, -162}, {column - 8, 42}});
    EditorToggle& playWith = AddEditorToggle(cats, fmt::format("Play{}", k + 1), "Play",
                                             {Anchor::TopLeft, {x, -206}, {column - 8, 42}});
    controller.*recommended[k] = recommend;
    controller.*play[k] = playWith;
    NumberInput& gauge = AddNumberInput(cats, fmt::format("Gauge{}", k + 1), {},
                                        {Anchor::TopLeft, {x, -250}, {column - 8, 42}});
    // Shows the value held in the static before the handler is attached. SetCatGauges gets no
    // column, so one handler serves all three inputs.
    gauge.Show(*gaugeValues[k]);
    gauge.onEndEdit.Add(controller, [&controller] { controller.SetCatGauges(); });
    controller.*gauges[k] = gauge.field;
  }
  // Each row chooses one cat: switching one on switches the others of its row off, and the one
  // that is on stays on.
  for (const auto& row : {recommended, play}) {
    // A second pass, because a handler reaches the other two toggles of its row through the
    // controller and all six references must be set by then.
    for (int k = 0; k < 3; ++k) {
      Toggle& toggle = *(controller.*row[k]);
      // `row` is captured by value: it refers to a temporary array that ends with the loop, while
      // the handler lives on.
      toggle.onValueChanged.Add(controller, [&controller, row, k](bool on) {
        Toggle& self = *(controller.*row[k]);
        // With cat 1 on, a click on cat 3 arrives as on and silently clears cats 1 and 2. A second
        // click on cat 3 arrives as off and is silently undone. The silent setter keeps these
        // corrections from running the handler again.
        if (!on) {
          self.SetOnWithoutNotify(true);
        } else {
          for (int other = 0; other < 3; ++other) {
            if (other != k) (controller.*row[other])->SetOnWithoutNotify(false);
          }
        }
        controller.SetCatPanelToggles();
      });
    }
  }
  AddLabel(cats, "GaugeNote", "Gauges", {Anchor::TopLeft, {8, -274}, {120, 18}, {0, 1}},
           kLabelFontSize, kLabelStyle);
  // The hero's level for a test-play, and the button that plays the board as it stands.
  constexpr float kTestButtonWidth = 84;
  // The input's width is what the test button and three gaps of 8 leave: 306 - 24 - 84 = 198.
  NumberInput& catLevel = AddNumberInput(
      cats, "CatLevel", "Hero level",
      {Anchor::TopLeft, {8, -296}, {kColumnWidth - 24 - kTestButtonWidth, 42}, {0, 1}},
      kColumnWidth * 0.36f);
  controller.catLevelIF = catLevel.field;
  AddEditorButton(cats, "TestPlay", "Test",
                  {Anchor::TopRight, {-8, -296}, {kTestButtonWidth, 42}, {1, 1}})
      .onClick.Add(controller, [&controller] { controller.Play_SaveLevel(0); });
  // Comes last, when the pictures, toggles, gauges and level input are all stored in the
  // controller. The group is a static, so it does not depend on this controller object.
  controller.LoadCatGroup(LE_Controller::catGroup);
}

}  // namespace mv::editor
