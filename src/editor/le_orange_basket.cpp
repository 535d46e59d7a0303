/*
 * Edits the orange and cover counts of one basket cell at a time. InitializeOrangeBasketData
 * selects a cell and fills the two inputs from it; finishing an edit in either input runs
 * SetOrangeBasketData, which checks both, writes them to that cell and redraws its view. The
 * counts live in the cell, and the panel keeps only a reference to it.
 */
#include "editor/le_orange_basket.h"

#include "editor/le_panel_support.h"
#include "editor/widgets/editor_panel.h"
#include "engine/text/text.h"

namespace mv::editor {
namespace {

constexpr int kMaxOranges = 8, kMaxCovers = 3;

/// Whether the input is empty or holds a number within the range; false also for a text that
/// is not a number, which the input reports.
bool EmptyOrWithin(const NumberInput& input, int low, int high) {
  // Starting from low lets an empty input, which gives no number, pass the range test.
  int value = low;
  return input.Read(value) && value >= low && value <= high;
}

}  // namespace

// Both inputs are used without a null check, so Build must have set them before this runs.
void LE_OrangeBasket::OnStart() {
  RegisterIntoCells(*this, &LE_TileData::orangeBasketSEttings);
  orangeCountIF->SetText("8");
  coverCountIF->SetText("0");
  GetNode().SetActive(false);
}

void LE_OrangeBasket::InitializeOrangeBasketData(LE_TileData& tile) {
  // A count being typed belongs to the basket it was typed for.
  orangeCountIF->EndEditing();
  coverCountIF->EndEditing();
  // Changed only after both EndEditing calls, since SetOrangeBasketData writes a finished edit to
  // selectedBasket.
  selectedBasket = tile;
  orangeCountIF->Show(tile.orangeBasketOrangeCount);
  coverCountIF->SetText(std::to_string(tile.orangeBasketCoverCount));
  RefreshBasketView();
}

void LE_OrangeBasket::SetOrangeBasketData() {
  if (!selectedBasket) return;
  // Both inputs are checked before either is stored, so a bad one leaves the whole basket
  // unchanged: 5 oranges with 4 covers writes nothing.
  if (!EmptyOrWithin(*orangeCountIF, 1, kMaxOranges) ||
      !EmptyOrWithin(*coverCountIF, 1, kMaxCovers)) {
    return;
  }
  orangeCountIF->Read(selectedBasket->orangeBasketOrangeCount);
  coverCountIF->Read(selectedBasket->orangeBasketCoverCount);
  RefreshBasketView();
}

// Needs selectedBasket to be set, as both callers see to.
void LE_OrangeBasket::RefreshBasketView() const {
  const LE_TileData& tile = *selectedBasket;
  for (const std::unique_ptr<Node>& view : tile.GetNode().Children()) {
    if (view->name.find("Orange") == std::string::npos || view->ChildCount() < 3) continue;
    // Children 0 and 1 follow the cover count: 1 hides both, 2 shows only child 1 and 3 shows
    // both. Another count leaves them as they are.
    switch (tile.orangeBasketCoverCount) {
      case 1:
        view->Child(0).SetActive(false);
        view->Child(1).SetActive(false);
        break;
      case 2:
        view->Child(0).SetActive(false);
        view->Child(1).SetActive(true);
        break;
      case 3:
        view->Child(0).SetActive(true);
        view->Child(1).SetActive(true);
        break;
      default:
        break;
    }
    if (Text* count = view->Child(2).GetInChildren<Text>()) {
      count->SetText(std::to_string(tile.orangeBasketOrangeCount));
    }
  }
}

LE_OrangeBasket& LE_OrangeBasket::Build(NodeArg parent, const Place& place) {
  EditorPanel& panel = AddEditorPanel(parent, "OrangeBasketPanel", "Orange basket", place);
  LE_OrangeBasket& basket = panel.GetNode().Add<LE_OrangeBasket>();
  basket.orangeCountIF = AddNumberInput(*panel.body, "OrangeCount", "Oranges 1-8",
                                        {Anchor::Top, {0, -6}, {place.size.x - 16, 42}, {0.5f, 1}});
  basket.coverCountIF = AddNumberInput(*panel.body, "CoverCount", "Covers 1-3",
                                       {Anchor::Top, {0, -52}, {place.size.x - 16, 42}, {0.5f, 1}});
  for (NumberInput* input : {basket.orangeCountIF.Get(), basket.coverCountIF.Get()}) {
    input->onEndEdit.Add(basket, [&basket] { basket.SetOrangeBasketData(); });
  }
  return basket;
}

}  // namespace mv::editor
