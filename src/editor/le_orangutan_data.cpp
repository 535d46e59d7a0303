/*
 * Edits twelve numbers and a drop colour that live in the selected head cell; the panel keeps no
 * copy of its own. The table kFields pairs each input with its cell field, and building, showing
 * and storing all walk it. Build hooks the end of every edit and every colour choice to
 * SetOrangutanData, which stores the values and redraws the plate through ShowOrangutanColour.
 * InitializeOrangutanData must have picked a cell before anything is stored.
 */
#include "editor/le_orangutan_data.h"

#include "editor/editor_pictures.h"
#include "editor/le_panel_support.h"
#include "editor/widgets/editor_panel.h"
#include "editor/widgets/editor_style.h"
#include "engine/ui/image.h"

namespace mv::editor {

using O = LE_OrangutanData;
using T = LE_TileData;
// The order is also the layout: Build puts entries 0 to 4 in the left column, 5 to 9 beside them
// and 10 and 11 on the last number row. A fixed number has no label because it shares the row of
// the chance five entries before it.
const std::array<O::Field, 12> LE_OrangutanData::kFields{{
    {&O::singleRatioIF, &T::orangSingleRatio, "SingleRatio", "Single"},
    {&O::doubleHRatioIF, &T::orangDoubleHRatio, "DoubleHRatio", "Double H"},
    {&O::doubleVRatioIF, &T::orangDoubleVRatio, "DoubleVRatio", "Double V"},
    {&O::tripleRatioIF, &T::orangTripleRatio, "TripleRatio", "Triple"},
    {&O::discoRatioIF, &T::orangDiscoRatio, "DiscoRatio", "Disco"},
    {&O::singleConstantIF, &T::orangSingleConstant, "SingleConstant", ""},
    {&O::doubleHConstantIF, &T::orangDoubleHConstant, "DoubleHConstant", ""},
    {&O::doubleVConstantIF, &T::orangDoubleVConstant, "DoubleVConstant", ""},
    {&O::tripleConstantIF, &T::orangTripleConstant, "TripleConstant", ""},
    {&O::discoConstantIF, &T::orangDiscoConstant, "DiscoConstant", ""},
    {&O::totalFWIF, &T::orangTotalFW, "TotalPowerUps", "Power-ups"},
    {&O::totalDropIF, &T::orangTotalDrop, "TotalDrops", "Drops"},
}};

void LE_OrangutanData::OnStart() {
  RegisterIntoCells(*this, &LE_TileData::orangutanSettings);
  GetNode().SetActive(false);
}

void LE_OrangutanData::InitializeOrangutanData(LE_TileData& tile) {
  // A number being typed belongs to the orangutan it was typed for.
  for (const Field& field : kFields) (this->*field.input)->EndEditing();
  // The selection moves only after the edits above have ended, since ending one can call
  // SetOrangutanData, which writes to whatever cell is selected at that moment.
  selectedOrangutan = tile;
  for (const Field& field : kFields) (this->*field.input)->Show(tile.*field.cell);
  selectedDrop->ShowChosen(tile.orangDropTypeIndex);
}

void LE_OrangutanData::SetOrangutanData() {
  if (!selectedOrangutan) return;
  LE_TileData& tile = *selectedOrangutan;
  for (const Field& field : kFields) {
    if (!(this->*field.input)->Read(tile.*field.cell)) return;
  }
  tile.orangDropTypeIndex = selectedDrop->Chosen();
  ShowOrangutanColour(tile);
}

void ShowOrangutanColour(const LE_TileData& head) {
  const int index = head.orangDropTypeIndex;
  const bool known = index >= 0 && index < static_cast<int>(kColorDrops.size());
  for (const std::unique_ptr<Node>& view : head.GetNode().Children()) {
    // Other children of the head cell are passed over; a matching view without a plate, or whose
    // plate has no image, is skipped too.
    if (view->name != kOrangutan) continue;
    Node* plate = view->Find("Colour");
    Image* colour = plate ? plate->Get<Image>() : nullptr;
    if (!colour) continue;
    // A colour the panel does not offer leaves the plate bare, rather than showing another.
    plate->SetActive(known);
    if (known) colour->SetPicture(kColorDrops[index]);
  }
}

LE_OrangutanData& LE_OrangutanData::Build(NodeArg parent, const Place& place) {
  EditorPanel& panel = AddEditorPanel(parent, "OrangutanPanel", "Orangutan", place);
  MakeOpaque(panel);
  LE_OrangutanData& orangutan = panel.GetNode().Add<LE_OrangutanData>();
  RectTransform& body = *panel.body;
  // Two columns, the chances and the fixed numbers, under their headings; then the totals.
  const float column = (place.size.x - 12) / 2;
  AddLabel(body, "Chances", "Chance",
           {Anchor::TopLeft, {6 + column * 0.72f, -2}, {80, 16}, {0.5f, 1}}, kLabelFontSize,
           kTitleStyle);
  AddLabel(body, "Constants", "Fixed",
           {Anchor::TopLeft, {6 + column * 1.5f, -2}, {80, 16}, {0.5f, 1}}, kLabelFontSize,
           kTitleStyle);
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    const Field& field = kFields[i];
    Place at;
    float labelWidth = 0;
    // Rows are 44 apart for inputs 42 high. Entry 7 gets i - 5 = 2, so y = -20 - 88 = -108, the
    // same as entry 2, which puts both Double V numbers side by side.
    if (i < 5) {
      at = {Anchor::TopLeft, {6, -20 - 44.f * i}, {column * 1.08f, 42}, {0, 1}};
      labelWidth = column * 0.62f;
    } else if (i < 10) {
      at = {
          Anchor::TopLeft, {6 + column * 1.16f, -20 - 44.f * (i - 5)}, {column * 0.8f, 42}, {0, 1}};
    } else {
      at = {Anchor::TopLeft, {6 + column * (i - 10), -20 - 44.f * 5}, {column - 4, 42}, {0, 1}};
      labelWidth = column * 0.55f;
    }
    NumberInput& input = AddNumberInput(body, field.name, field.label, at, labelWidth);
    input.onEndEdit.Add(orangutan, [&orangutan] { orangutan.SetOrangutanData(); });
    orangutan.*field.input = input;
  }
  std::vector<Option> colours;
  for (int index = 0; index < 6; ++index) {
    colours.push_back({index, "", std::string(EditorPicture(kColorDrops[index]))});
  }
  // The seventh row, from 284 to 326 units down the body, so `place` has to leave the body at
  // least that tall.
  orangutan.selectedDrop = AddOptionRow(
      body, "DropColour", {Anchor::TopLeft, {6, -20 - 44.f * 6}, {place.size.x - 12, 42}, {0, 1}},
      std::move(colours), {42, 42}, "Colour");
  orangutan.selectedDrop->ShowChosen(0);
  orangutan.selectedDrop->onChoose.Add(orangutan,
                                       [&orangutan](int) { orangutan.SetOrangutanData(); });
  return orangutan;
}

}  // namespace mv::editor
