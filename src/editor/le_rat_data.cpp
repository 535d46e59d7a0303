/*
 * Links each rat panel to one shared picker. A click on a panel's picture opens the picker with
 * that panel's index; a click on a slot turns slot and page into a rat number and hands it back to
 * the panel, which stores it, draws the figure and closes the picker. The picker also owns the
 * list of characters that decides which rat numbers exist. It must therefore be built before the
 * rat panels, whose Build registers them in it and looks up their first picture.
 */
#include "editor/le_rat_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/rats/rat_kinds.h"
#include "editor/le_panel_support.h"
#include "editor/le_ui_handle.h"
#include "editor/widgets/editor_panel.h"
#include "editor/widgets/editor_style.h"
#include "engine/anim/skeleton.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"

namespace mv::editor {
namespace {

// Must equal the size of ratImages, which is indexed by slot.
constexpr int kSlotsPerPage = 10;
// The value of Stone serves as the highest rat number; the picker is filled from 1 up to it, so a
// kind numbered above it would not be offered.
constexpr int kRatKinds = static_cast<int>(BasicMatch3::RatType::Stone);

bool IsCheeseRat(int ratNumber) {
  return ratNumber == static_cast<int>(BasicMatch3::RatType::CheeseYellow) ||
         ratNumber == static_cast<int>(BasicMatch3::RatType::CheeseRed);
}

/// The figure stands in its rest pose, as large as fits `box`, in the middle of it.
void ShowFigure(Skeleton& figure, std::string_view character, Vec2 box) {
  figure.SetCharacter(character);
  figure.GetNode().SetActive(!character.empty());
  if (character.empty()) return;
  // Scale and position start afresh, so a figure without measurable bounds does not keep those of
  // the rat shown before it.
  figure.GetNode().SetLocalScale(1);
  figure.GetNode().SetLocalPosition({0, 0});
  const Rect bounds = figure.Bounds();
  const Vec2 size = bounds.Size();
  if (size.x <= 0 || size.y <= 0) return;
  // The smaller ratio wins, so the whole figure fits and keeps its proportions: 200 x 400 in a box
  // of 100 x 100 gives min(0.5, 0.25) = 0.25.
  const float scale = std::min(box.x / size.x, box.y / size.y);
  figure.GetNode().SetLocalScale(scale);
  // The centre of the bounds need not be the figure's origin, so it is moved back onto the frame's
  // middle. It is multiplied by the scale because the position is in the frame's units: a centre
  // at (10, 200) with scale 0.25 gives (-2.5, -50).
  figure.GetNode().SetLocalPosition(-bounds.Center() * scale);
}

/// A frame at `place` that holds a figure.
Skeleton& AddFigure(NodeArg parent, std::string name, const Place& place) {
  RectTransform& frame = AddRect(parent, std::move(name), place);
  Node& figure = frame.GetNode().AddChild("Figure");
  return figure.Add<Skeleton>("", Units::Pixels);
}

/// The button that holds a picker slot's figure.
Node* SlotOf(const Skeleton& figure) {
  // Two steps up, matching AddFigure: the figure's parent is the frame, and the frame's parent is
  // the button.
  const Node* frame = figure.GetNode().Parent();
  return frame ? frame->Parent() : nullptr;
}

// Leaves a small rim around the figure: a frame of 100 gives a box of 92. A figure without a
// parent gets 60 x 60.
Vec2 FigureBox(const Skeleton& figure) {
  const Node* frame = figure.GetNode().Parent();
  return frame ? frame->Require<RectTransform>().Size() * 0.92f : Vec2{60, 60};
}

}  // namespace

// The rat panels.

void LE_RatData::SetRatData() {
  for (const auto& [input, value] : {std::pair{&ratHP_IF, &ratHP}, std::pair{&ratCD_IF, &ratCD},
                                     std::pair{&ratBCD_IF, &ratBCD}}) {
    if (!*input) continue;
    if ((*input)->IsEmpty()) {
      *value = 0;
    } else if (!(*input)->Read(*value)) {
      // Inputs before this one are already stored and those after it keep their old values: with
      // health 30 typed and an unreadable cooldown, ratHP is 30 while ratCD and ratBCD stay as
      // they were.
      return;
    }
  }
}

void LE_RatData::RatSelectionClicked(int ratNumber) {
  // Without a picker there is no character, so just -1 gets past the check below.
  const std::string_view character =
      ratSelectionPanel ? ratSelectionPanel->RatSprite(ratNumber) : std::string_view{};
  if (ratNumber != -1 && character.empty()) return;
  // Comes before the return for -1, since hiding this button is the whole effect of that number.
  if (CheeseLocationsButton) CheeseLocationsButton->SetActive(IsCheeseRat(ratNumber));
  if (ratNumber == -1) return;
  ratType = ratNumber;
  if (ratImage) ShowFigure(*ratImage, character, FigureBox(*ratImage));
  if (ratSelectionPanel) ratSelectionPanel->ClosePanel();
}

LE_RatData& LE_RatData::Build(NodeArg parent, const Place& place, int ratIndex,
                              LE_RatSelectionPanel& picker) {
  EditorPanel& panel = AddEditorPanel(parent, fmt::format("Rat{}", ratIndex + 1),
                                      fmt::format("Rat {}", ratIndex + 1), place);
  LE_RatData& rat = panel.GetNode().Add<LE_RatData>();
  rat.ratIndex = ratIndex;
  rat.ratSelectionPanel = picker;
  // The link runs both ways: the panel opens the picker, and the picker finds the panel by index.
  // at() throws for an index outside 0 to 3.
  picker.ratDatas.at(ratIndex) = rat;
  RectTransform& body = *panel.body;

  // The rat's picture, which opens the picker, at the left; its three numbers beside it, each
  // under its name.
  const float figure = place.size.y - 30;
  Button& choose = AddEditorButton(
      body, "Choose", {}, {Anchor::TopLeft, {6 + figure / 2, -2 - figure / 2}, {figure, figure}});
  rat.ratImage = AddFigure(choose, "Picture", {.size = {figure - 6, figure - 6}});
  choose.onClick.Add(rat, [&rat] {
    if (rat.ratSelectionPanel) rat.ratSelectionPanel->OpenPanel(rat.ratIndex);
  });
  // In the title bar, at the right: the view of the cells a cheese rat throws to.
  Button& cheese = AddEditorButton(panel.GetNode(), "CheeseLocations", "Cheese cells",
                                   {Anchor::TopRight, {-4, -3}, {96, 20}, {1, 1}});
  cheese.onClick.Add(rat, [&rat] {
    if (const LE_Controller* controller = ControllerOf(rat.GetNode());
        controller && controller->uiHandleRef) {
      controller->uiHandleRef->CheeseMode();
    }
  });
  rat.CheeseLocationsButton = cheese.GetNode();
  cheese.GetNode().SetActive(false);

  const float left = 6 + figure + 8;
  // With a panel 420 wide and a figure of 100, left is 114 and each column is (420 - 114 - 6) / 3
  // = 100, so the inputs start at 114, 214 and 314 and are 96 wide.
  const float column = (place.size.x - left - 6) / 3;
  const std::array<std::tuple<Ref<NumberInput> LE_RatData::*, const char*, const char*>, 3> inputs{{
      {&LE_RatData::ratHP_IF, "Health", "Health"},
      {&LE_RatData::ratCD_IF, "Cooldown", "Cooldown"},
      {&LE_RatData::ratBCD_IF, "FirstCooldown", "First"},
  }};
  for (std::size_t k = 0; k < inputs.size(); ++k) {
    const auto& [field, name, label] = inputs[k];
    const float x = left + column * k;
    AddLabel(body, fmt::format("{}Label", name), label,
             {Anchor::TopLeft, {x, -2}, {column - 4, 18}, {0, 1}}, kLabelFontSize, kLabelStyle);
    NumberInput& input =
        AddNumberInput(body, name, {}, {Anchor::TopLeft, {x, -20}, {column - 4, 42}, {0, 1}});
    input.onEndEdit.Add(rat, [&rat] { rat.SetRatData(); });
    rat.*field = input;
  }
  // Draws the starting rat and sets the cheese button by the same path as a pick, which needs
  // ratImage, the picker and the button to be in place.
  rat.RatSelectionClicked(rat.ratType);
  return rat;
}

// The picker.

std::string_view LE_RatSelectionPanel::RatSprite(int ratNumber) const {
  // Rat numbers count from 1, so 0 and -1 have no entry. The view returned points into ratSprites
  // and holds only while that list is unchanged.
  if (ratNumber < 1 || ratNumber > static_cast<int>(ratSprites.size())) return {};
  return ratSprites[ratNumber - 1];
}

void LE_RatSelectionPanel::OpenPanel(int ratIndex) {
  activeRatData = ratIndex;
  // The index of the last page, not the number of pages: 15 rats give 15 / 10 = 1, so pages 0 and
  // 1, shown as 1 / 2 and 2 / 2.
  maxPage = static_cast<int>(ratSprites.size()) / kSlotsPerPage;
  GetNode().SetActive(true);
  ShowPage();
}

void LE_RatSelectionPanel::NextClicked() {
  if (activePage >= maxPage) return;
  ++activePage;
  ShowPage();
}

void LE_RatSelectionPanel::PrevClicked() {
  if (activePage <= 0) return;
  --activePage;
  ShowPage();
}

void LE_RatSelectionPanel::ClosePanel() { GetNode().SetActive(false); }

void LE_RatSelectionPanel::ShowPage() {
  // The clamp keeps at() from throwing on an odd index; the panel may still be absent, and then no
  // slot is marked.
  const LE_RatData* editing = ratDatas.at(std::clamp(activeRatData, 0, 3)).Get();
  for (int i = 0; i < kSlotsPerPage; ++i) {
    Skeleton* figure = ratImages[i].Get();
    Node* slot = figure ? SlotOf(*figure) : nullptr;
    if (!slot) continue;
    // On page 1, slot 4 gives 1 x 10 + 4 + 1 = 15; slot 5 gives 16, which is blank and cannot be
    // clicked when there are 15 rats.
    const int ratNumber = activePage * kSlotsPerPage + i + 1;
    const std::string_view character = RatSprite(ratNumber);
    ShowFigure(*figure, character, FigureBox(*figure));
    if (Button* button = slot->Get<Button>()) {
      button->interactable = !character.empty();
      // The rat that the panel being edited has now.
      MarkChosen(*button, !character.empty() && editing && editing->ratType == ratNumber);
    }
    if (Node* number = slot->Find("Number")) {
      number->Require<Text>().SetText(character.empty() ? "" : fmt::format("{}", ratNumber));
    }
  }
  if (Node* page = GetNode().Find("Page")) {
    page->Require<Text>().SetText(fmt::format("{} / {}", activePage + 1, maxPage + 1));
  }
}

void LE_RatSelectionPanel::RatSelected(int selectedRat) {
  // Slots count from 1 here, so the third slot of page 1 is 3 + 10 = 13, the number ShowPage wrote
  // on it.
  const int ratNumber = selectedRat + activePage * kSlotsPerPage;
  if (RatSprite(ratNumber).empty()) return;
  if (LE_RatData* rat = ratDatas.at(std::clamp(activeRatData, 0, 3)).Get()) {
    rat->RatSelectionClicked(ratNumber);
  }
  ClosePanel();
}

LE_RatSelectionPanel& LE_RatSelectionPanel::Build(NodeArg parent, const Place& place) {
  EditorPanel& panel = AddEditorPanel(parent, "RatPicker", "Choose a rat", place);
  // It opens over the board, which must not show through it.
  MakeOpaque(panel);
  LE_RatSelectionPanel& picker = panel.GetNode().Add<LE_RatSelectionPanel>();
  for (int type = 1; type <= kRatKinds; ++type) {
    // Appended in order from 1, which puts rat n at entry n - 1, where RatSprite looks for it.
    picker.ratSprites.emplace_back(KindOf(static_cast<BasicMatch3::RatType>(type)).character);
  }
  RectTransform& body = *panel.body;
  const float gap = 6;
  // Five slots and four gaps fill the width inside margins of 6: a width of 336 gives (336 - 12 -
  // 24) / 5 = 60.
  const float slot = (place.size.x - 12 - gap * 4) / 5;
  for (int i = 0; i < kSlotsPerPage; ++i) {
    // Slot index 7 lands in column 2 of row 1, the third slot of the second row.
    const int column = i % 5, row = i / 5;
    Button& button =
        AddEditorButton(body, fmt::format("Slot{}", i + 1), {},
                        {Anchor::TopLeft,
                         {6 + (slot + gap) * column + slot / 2, -4 - (slot + gap) * row - slot / 2},
                         {slot, slot}});
    picker.ratImages[i] = AddFigure(button, "Picture", {.size = {slot - 6, slot - 6}});
    AddLabel(button, "Number", "", {Anchor::TopLeft, {4, -2}, {24, 16}, {0, 1}}, 13,
             TextStyle::Outlined(kBlack, 0.15f))
        .format.Edit()
        .alignment = TextAlignment::Left;
    // The index is captured by value, so each button keeps its own slot.
    button.onClick.Add(picker, [&picker, i] { picker.RatSelected(i + 1); });
  }
  // The page controls start below the two rows: with slots of 60 that is -4 - 132 - 4 = -140.
  const float y = -4 - (slot + gap) * 2 - 4;
  AddEditorButton(body, "Prev", "<", {Anchor::TopLeft, {6 + 30, y - 22}, {60, 44}})
      .onClick.Add(picker, [&picker] { picker.PrevClicked(); });
  AddLabel(body, "Page", "", {Anchor::Top, {0, y - 22}, {80, 24}}, kLabelFontSize, kLabelStyle);
  AddEditorButton(body, "Next", ">", {Anchor::TopRight, {-6 - 30, y - 22}, {60, 44}})
      .onClick.Add(picker, [&picker] { picker.NextClicked(); });
  AddEditorButton(panel.GetNode(), "ClosePicker", "X",
                  {Anchor::TopRight, {-3, -3}, {30, 30}, {1, 1}})
      .onClick.Add(picker, [&picker] { picker.ClosePanel(); });
  // No rat panel has registered yet, so this fills the first page without marking a slot.
  picker.ShowPage();
  panel.Hide();
  return picker;
}

}  // namespace mv::editor
