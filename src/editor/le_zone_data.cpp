/*
 * Builds the row of inputs for one zone and keeps its numbers in step with their texts. Numbers
 * reach the fields when an input ends its edit, when Save reads the inputs again, or when Load
 * sets both sides. Activate fills a panel that is still empty with -1, once. The index methods
 * turn the stored corners into cell numbers, so they are only as fresh as the last read.
 */
#include "editor/le_zone_data.h"

#include <fmt/format.h>

#include <array>

#include "editor/le_controller.h"
#include "editor/widgets/editor_panel.h"
#include "editor/widgets/editor_style.h"

namespace mv::editor {

bool LE_ZoneData::x1Field() { return x1IF->ReadRequired(x1); }
bool LE_ZoneData::y1Field() { return y1IF->ReadRequired(y1); }
bool LE_ZoneData::x2Field() { return x2IF->ReadRequired(x2); }
bool LE_ZoneData::y2Field() { return y2IF->ReadRequired(y2); }
bool LE_ZoneData::mcField() { return moveCountIF->ReadRequired(moveCount); }

// Inputs before the failing one have already been read into their fields, so a false result can
// leave the zone partly updated.
bool LE_ZoneData::Save() { return x1Field() && x2Field() && y1Field() && y2Field() && mcField(); }

// Cells count row by row: with 30 columns, x1 = 8 and y1 = 2 give 8 + 2 * 30 = 68.
int LE_ZoneData::startIndex() const { return x1 + y1 * LE_Controller::colums; }
int LE_ZoneData::endIndex() const { return x2 + y2 * LE_Controller::colums; }
// Rows are maxX cells wide here. Without a controller the width is 0 and the result is just the
// column.
int LE_ZoneData::startIndexMulti() const { return x1 + y1 * (lecRef ? lecRef->maxX : 0); }
int LE_ZoneData::endIndexMulti() const { return x2 + y2 * (lecRef ? lecRef->maxX : 0); }

void LE_ZoneData::Load(int Qx1, int Qx2, int Qy1, int Qy2, int Qmc) {
  x1 = Qx1;
  x2 = Qx2;
  y1 = Qy1;
  y2 = Qy2;
  moveCount = Qmc;
  x1IF->SetText(std::to_string(x1));
  x2IF->SetText(std::to_string(x2));
  y1IF->SetText(std::to_string(y1));
  y2IF->SetText(std::to_string(y2));
  moveCountIF->SetText(std::to_string(moveCount));
}

void LE_ZoneData::OnEnable() {
  // Built after its component, a panel that starts shown is activated by its builder.
  if (x1IF) Activate();
}

void LE_ZoneData::Activate() {
  // The flag is set even when a load has already filled the inputs, so clearing them later does
  // not bring back -1.
  if (std::exchange(activated_, true) || !x1IF->IsEmpty()) return;
  // A panel that no load has filled starts unused, with numbers in every input so that a save
  // can read them.
  for (NumberInput* input : {x1IF.Get(), y1IF.Get(), x2IF.Get(), y2IF.Get(), moveCountIF.Get()}) {
    input->SetText("-1");
  }
  x1 = y1 = x2 = y2 = moveCount = -1;
}

void AddZoneHeadings(NodeArg parent, const Place& place) {
  RectTransform& row = AddRect(parent, "ZoneHeadings", place);
  const float width = (place.size.x - 66) / 5;
  float x = 64;
  for (const char* name : {"x1", "y1", "x2", "y2", "moves"}) {
    AddLabel(row, name, name, {Anchor::Left, {x + (width - 4) / 2, 0}, {width - 4, place.size.y}},
             kLabelFontSize, kTitleStyle);
    x += width;
  }
}

LE_ZoneData& AddZonePanel(NodeArg parent, int zoneIndex, const Place& place,
                          LE_Controller& controller) {
  EditorPanel& panel = AddEditorPanel(parent, fmt::format("Zone{}", zoneIndex + 1), {}, place);
  LE_ZoneData& zone = panel.GetNode().Add<LE_ZoneData>();
  zone.zoneIndex = zoneIndex;
  zone.lecRef = controller;
  AddLabel(panel, "Name", fmt::format("Zone {}", zoneIndex + 1),
           {Anchor::Left, {6, 0}, {58, place.size.y}, {0, 0.5f}}, kLabelFontSize, kTitleStyle)
      .format.Edit()
      .alignment = TextAlignment::Left;
  const std::array<std::pair<const char*, Ref<NumberInput> LE_ZoneData::*>, 5> inputs{{
      {"x1", &LE_ZoneData::x1IF},
      {"y1", &LE_ZoneData::y1IF},
      {"x2", &LE_ZoneData::x2IF},
      {"y2", &LE_ZoneData::y2IF},
      {"Moves", &LE_ZoneData::moveCountIF},
  }};
  // Must match the sum in AddZoneHeadings, or the headings drift off their inputs. A width of 366
  // gives five columns of 60, each a 56 wide input and a gap of 4.
  const float width = (place.size.x - 66) / inputs.size();
  float x = 64;
  for (const auto& [name, member] : inputs) {
    // The headings over the column of zones name the inputs.
    NumberInput& input =
        AddNumberInput(panel, name, {}, {Anchor::Left, {x, 0}, {width - 4, 42}, {0, 0.5f}});
    zone.*member = input;
    x += width;
  }
  zone.x1IF->onEndEdit.Add(zone, [&zone] { zone.x1Field(); });
  zone.y1IF->onEndEdit.Add(zone, [&zone] { zone.y1Field(); });
  zone.x2IF->onEndEdit.Add(zone, [&zone] { zone.x2Field(); });
  zone.y2IF->onEndEdit.Add(zone, [&zone] { zone.y2Field(); });
  zone.moveCountIF->onEndEdit.Add(zone, [&zone] { zone.mcField(); });
  if (zone.IsRunning()) zone.Activate();
  return zone;
}

}  // namespace mv::editor
