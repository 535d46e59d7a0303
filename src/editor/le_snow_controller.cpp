/*
 * Lays editable snow areas over the board and keeps them in snowList. The immediate AddSnow and
 * the delayed one behind LoadSnows both go through MakeArea, which has LE_Snow::Build make the
 * controls and Init size the frame, then scales and places it. The controls change the area's own
 * fields. The delete button reports through snowDestroy first, so that the list lets go of the
 * area before its node is destroyed.
 */
#include "editor/le_snow_controller.h"

#include <algorithm>
#include <charconv>

#include "editor/editor_pictures.h"
#include "editor/le_controller.h"
#include "editor/le_tile_data.h"
#include "editor/tile_child_prefabs.h"
#include "engine/core/log.h"
#include "engine/ui/builders.h"
#include "engine/ui/text_field.h"

namespace mv::editor {
namespace {

constexpr DropType kDefaultDrop = DropType::Red;
constexpr int kDefaultCount = 10;
/// A loaded level's areas appear once its cells have settled.
constexpr float kLoadDelaySeconds = 0.5f;

// The controls in the area's top left corner, in cell pixels.
constexpr float kControlSize = 22;
constexpr float kCountWidth = 44;
constexpr float kControlGap = 2;
constexpr float kCountFontSize = 16;
constexpr float kPickerDropSize = 26;
constexpr TextStyle kCountStyle = TextStyle::Outlined(Color::Hex(0x23314a), 0.1f);

// Cells are numbered along a row and then upwards, so with ten columns cell 23 is column 3 of row
// 2.
int Column(int index) { return index % LE_Controller::colums; }
int Row(int index) { return index / LE_Controller::colums; }

}  // namespace

// One area.

LE_Snow& LE_Snow::Build(Node& parent) {
  // The pivot is the lower left corner, so Init's resizing grows the area right and up, and
  // MakeArea can place it by that corner.
  RectTransform& frame =
      AddRect(parent, "Snow", {Anchor::Center, {0, 0}, {kCellPixels, kCellPixels}, {0, 0}});
  LE_Snow& snow = frame.GetNode().Add<LE_Snow>();
  snow.sprtDrops = kColorDrops;
  // The frost lets the pointer through, so the cells under it can still be painted.
  AddImage(frame, "Frost", kSnowArea, Place::Stretch());

  RectTransform& controls = AddRect(frame, "Controls",
                                    {Anchor::TopLeft,
                                     {kControlGap, -kControlGap},
                                     {kControlSize * 2 + kCountWidth, kControlSize},
                                     {0, 1}});
  AddButton(controls, "Delete", kSnowDelete, {Anchor::Left, {0, 0}, Vec2(kControlSize), {0, 0.5f}})
      .onClick.Add(snow, [&snow] { snow.DestroySnow(); });
  Button& drop =
      AddButton(controls, "Drop", kSnowDropButton,
                {Anchor::Left, {kControlSize + kControlGap, 0}, Vec2(kControlSize), {0, 0.5f}});
  drop.onClick.Add(snow, [&snow] { snow.DropSelectClicked(); });
  snow.dropImg = AddImage(drop, "DropImage", snow.sprtDrops[0],
                          {Anchor::Center, {0, 0}, Vec2(kControlSize - 6)});
  TextField& count = AddTextField(
      controls, "Count", kSnowCount,
      {Anchor::Left, {2 * (kControlSize + kControlGap), 0}, {kCountWidth, kControlSize}, {0, 0.5f}},
      kCountFontSize, kCountStyle, 4);
  count.characterLimit = 4;
  count.onEndEdit.Add(snow, [&snow](const std::string&) { snow.DropCountChanged(); });
  snow.ifDropCount = count;

  Image& picker = AddPanel(frame, "DropPicker", kSnowPicker,
                           {Anchor::TopLeft,
                            {kControlSize + kControlGap, -kControlSize - 4},
                            {6 * kPickerDropSize + 8, kPickerDropSize + 8},
                            {0, 1}});
  // Button i passes i + 1, the drop type's number. The buttons start at 4, 30 and so on to 134,
  // which fits the panel's width of 6 * 26 + 8 = 164.
  for (int i = 0; i < static_cast<int>(snow.sprtDrops.size()); ++i) {
    AddButton(picker, "Drop" + std::to_string(i + 1), snow.sprtDrops[i],
              {Anchor::Left, {4 + i * kPickerDropSize, 0}, Vec2(kPickerDropSize - 2), {0, 0.5f}})
        .onClick.Add(snow, [&snow, i] { snow.DropSelected(i + 1); });
  }
  snow.dropSelectionPanel = picker.GetNode();
  picker.GetNode().SetActive(false);
  return snow;
}

void LE_Snow::Init(std::vector<int> indexList) {
  dropType = kDefaultDrop;
  dropCount = kDefaultCount;
  if (ifDropCount) ifDropCount->SetText(std::to_string(dropCount));
  indexes = std::move(indexList);
  std::ranges::sort(indexes);
  // The list must not be empty; both AddSnow overloads return early for that. In a full rectangle
  // the smallest index is the bottom left cell and the largest the top right. With ten columns,
  // cells 22, 23, 32 and 33 give 2 columns and 2 rows, a frame of 100 by 100.
  firstIndex = indexes.front();
  lastIndex = indexes.back();
  columnCount = Column(lastIndex) - Column(firstIndex) + 1;
  rowCount = Row(lastIndex) - Row(firstIndex) + 1;
  if (auto* frame = GetNode().Get<RectTransform>()) {
    frame->SetSizeDelta({columnCount * kCellPixels, rowCount * kCellPixels});
  }
}

void LE_Snow::DropSelectClicked() {
  if (dropSelectionPanel) dropSelectionPanel->SetActive(true);
}

void LE_Snow::DropSelected(int dropIndex) {
  if (dropIndex < 1 || dropIndex > static_cast<int>(sprtDrops.size())) return;
  if (dropImg) dropImg->SetPicture(sprtDrops[dropIndex - 1]);
  dropType = static_cast<DropType>(dropIndex);
  if (dropSelectionPanel) dropSelectionPanel->SetActive(false);
}

void LE_Snow::DropCountChanged() {
  if (!ifDropCount) return;
  const std::string text = ifDropCount->GetText();
  if (text.empty()) return;
  int count = 0;
  // Parsing stops at the first character that is no digit, so "12a" yields 12 with `end` before
  // the "a"; the test for the end of the text turns that down too.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc{} || end != text.data() + text.size()) {
    LogWarning("The snow count \"{}\" is not a whole number; it stays {}", text, dropCount);
    return;
  }
  dropCount = count;
}

void LE_Snow::DestroySnow() {
  snowDestroy(*this);
  GetNode().Destroy();
}

// The areas.

LE_Snow& LE_SnowController::MakeArea(std::vector<int> indexes) {
  LE_Snow& snow = LE_Snow::Build(boardParent ? *boardParent : GetNode());
  snow.snowDestroy.Set(*this, [this](LE_Snow& gone) { DeleteSnow(gone); });
  std::ranges::sort(indexes);
  snow.Init(std::move(indexes));

  // The rectangle's lower left corner on the first cell's, at the board's cell size.
  const float pitch = leController ? leController->CellPitch() : kCellPixels;
  Node& area = snow.GetNode();
  // The frame is sized in cell pixels, so a pitch of 40 against 50 scales it by 0.8 and two cells
  // measure 80 on the board.
  area.SetLocalScale(pitch / kCellPixels);
  // Without a controller, or with a first cell beyond the board's tiles, there is nothing to align
  // to and the area stays where Build put it.
  const LE_TileData* first =
      leController && snow.firstIndex < static_cast<int>(leController->tiles.size())
          ? leController->tiles[snow.firstIndex].Get()
          : nullptr;
  if (first) {
    // The layer lies where the board lies, so the board's own space serves for both.
    const Vec2 centre = first->GetNode().LocalPosition();
    // Half a pitch leads from the cell's centre to its lower left corner: a centre of (100, 60)
    // with pitch 40 gives (80, 40).
    area.SetLocalPosition(centre - Vec2(pitch / 2));
  }
  return snow;
}

void LE_SnowController::AddSnow(std::vector<int> indexes) {
  if (indexes.empty()) return;
  LE_Snow& snow = MakeArea(std::move(indexes));
  snowList.push_back(snow);
  std::ranges::stable_sort(snowList, {}, [](const Ref<LE_Snow>& s) { return s->firstIndex; });
}

std::vector<int> LE_SnowController::RecordCells(int startIndex, int endIndex, int columnCount) {
  std::vector<int> cells;
  if (columnCount < 1 || endIndex < startIndex) return cells;
  // From 22 to 43 on a board 10 wide the width is 3 - 2 + 1 = 2 and the rows are 21 / 10 + 1 = 3,
  // so the cells are 22, 23, 32, 33, 42 and 43. From 25 to 33 the width is -1 and no cell is
  // added.
  const int width = endIndex % columnCount - startIndex % columnCount + 1;
  const int rows = (endIndex - startIndex) / columnCount + 1;
  for (int r = 0; r < rows; ++r) {
    for (int k = 0; k < width; ++k) cells.push_back(startIndex + r * columnCount + k);
  }
  return cells;
}

void LE_SnowController::LoadSnows(int startIndex, int endIndex, int dropCount, DropType dropType,
                                  int columnCount) {
  std::vector<int> cells = RecordCells(startIndex, endIndex, columnCount);
  if (cells.empty()) {
    LogWarning("A snow record from {} to {} covers no cell of a board {} wide; it is left out",
               startIndex, endIndex, columnCount);
    return;
  }
  AddSnow(std::move(cells), dropType, dropCount);
}

void LE_SnowController::AddSnow(std::vector<int> indexes, DropType dropType, int dropCount) {
  if (indexes.empty()) return;
  After(kLoadDelaySeconds, [this, indexes = std::move(indexes), dropType, dropCount] {
    LE_Snow& snow = MakeArea(indexes);
    // MakeArea has just set the default drop and count, so the record's values can only be written
    // after it.
    snow.dropCount = dropCount;
    snow.dropType = dropType;
    if (snow.ifDropCount) snow.ifDropCount->SetText(std::to_string(dropCount));
    // Brings the button's picture in line with the type; a type outside 1 to 6 leaves the picture
    // as it is.
    snow.DropSelected(static_cast<int>(dropType));
    snowList.push_back(snow);
  }).RealTime();
}

void LE_SnowController::DeleteSnow(LE_Snow& snow) {
  // References whose area is already gone are dropped in the same pass.
  std::erase_if(snowList, [&](const Ref<LE_Snow>& s) { return !s || s.Get() == &snow; });
}

void LE_SnowController::LateUpdate() {
  if (!boardParent || !leController || !leController->_board) return;
  const Node& board = leController->_board->GetNode();
  boardParent->SetLocalPosition(board.LocalPosition());
  boardParent->SetLocalScale(board.LocalScale());
}

void LE_SnowController::ToggleVisible() {
  for (const Ref<LE_Snow>& snow : snowList) {
    if (!snow) continue;
    Node& area = snow->GetNode();
    CanvasGroup& group = area.GetOrAdd<CanvasGroup>();
    group.alpha = _makeVisible ? 1.f : 0.f;
    area.SetActive(_makeVisible);
  }
  // The flag holds what the next call will do. It starts false, so the first call hides the areas
  // and the second shows them.
  _makeVisible = !_makeVisible;
}

}  // namespace mv::editor
