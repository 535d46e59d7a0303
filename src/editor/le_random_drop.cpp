/*
 * Ties six number inputs to six ratios through one table of member pointers, so that reading,
 * showing and building are each a single loop over it. An edit in one input reads them all again.
 * The inputs are used without a null check, so BuildInputs must run before SetRandomDrop or
 * ShowRatios.
 */
#include "editor/le_random_drop.h"

#include "editor/widgets/editor_panel.h"

namespace mv::editor {

using C = LE_ColourChances;
// The order here is also the order of the arrays in ShowRatios and Ratios, with red at 0 and green
// at 5. Moving a row changes which colour a caller's number belongs to, as well as the layout.
const std::array<C::Colour, 6> LE_ColourChances::kColours{{
    {&C::redRatioIF, &C::redRatio, "Red"},
    {&C::yellowRatioIF, &C::yellowRatio, "Yellow"},
    {&C::purpleRatioIF, &C::purpleRatio, "Purple"},
    {&C::blueRatioIF, &C::blueRatio, "Blue"},
    {&C::turqoiseRatioIF, &C::turqoiseRatio, "Turquoise"},
    {&C::greenRatioIF, &C::greenRatio, "Green"},
}};

void LE_ColourChances::SetRandomDrop() {
  for (const Colour& colour : kColours) {
    // The first failed read ends the pass: if blue fails, red, yellow and purple are already
    // stored, while turquoise and green keep their old ratios.
    if (!(this->*colour.input)->ReadPercent(this->*colour.ratio)) return;
  }
}

void LE_ColourChances::ShowRatios(const std::array<float, 6>& ratios) {
  for (std::size_t i = 0; i < kColours.size(); ++i) {
    this->*kColours[i].ratio = ratios[i];
    (this->*kColours[i].input)->ShowPercent(ratios[i]);
  }
}

std::array<float, 6> LE_ColourChances::Ratios() const {
  std::array<float, 6> ratios{};
  for (std::size_t i = 0; i < kColours.size(); ++i) ratios[i] = this->*kColours[i].ratio;
  return ratios;
}

void LE_ColourChances::BuildInputs(RectTransform& body, float width) {
  float y = -4;
  for (const Colour& colour : kColours) {
    NumberInput& input =
        AddNumberInput(body, std::string(colour.name) + "Ratio", std::string(colour.name) + " %",
                       {Anchor::Top, {0, y}, {width, 42}, {0.5f, 1}});
    input.onEndEdit.Add(*this, [this] { SetRandomDrop(); });
    this->*colour.input = input;
    y -= 44;
  }
}

LE_RandomDrop& LE_RandomDrop::Build(NodeArg parent, const Place& place) {
  EditorPanel& panel = AddEditorPanel(parent, "RandomDropPanel", "Random drop %", place);
  LE_RandomDrop& chances = panel.GetNode().Add<LE_RandomDrop>();
  chances.BuildInputs(*panel.body, place.size.x - 16);
  return chances;
}

LE_RandomSameDrop& LE_RandomSameDrop::Build(NodeArg parent, const Place& place) {
  EditorPanel& panel = AddEditorPanel(parent, "RandomSameDropPanel", "Random same %", place);
  LE_RandomSameDrop& chances = panel.GetNode().Add<LE_RandomSameDrop>();
  chances.BuildInputs(*panel.body, place.size.x - 16);
  return chances;
}

}  // namespace mv::editor
