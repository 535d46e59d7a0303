/*
 * Keeps a short list circling inside a scroll view by moving the items themselves, without making
 * copies. Init collects the content's children and ties OnScroll to the view's changes. The first
 * change measures the gap between items and switches the layout off; after that, an item that has
 * gone too far is shifted by the whole list's length. Init therefore has to run once the content
 * holds its items.
 */
#include "menu_pages/story/infinite_scroll_for_story_page.h"

#include "engine/core/log.h"
#include "engine/ui/layout.h"

namespace mv {

void InfiniteScrollForStoryPage::OnStart() {
  if (!InitByUser) Init();
}

void InfiniteScrollForStoryPage::Init() {
  ScrollView* view = GetNode().Get<ScrollView>();
  if (!view || !view->content) {
    LogError("A recycling list needs a scroll view with content on {}", GetNode().Path());
    return;
  }
  _scrollRect = *view;
  Node& content = _scrollRect->content->GetNode();
  items.clear();
  for (const auto& child : content.Children()) {
    if (auto* rect = child->Get<RectTransform>()) items.push_back(*rect);
  }
  if (Layout* layout = content.Get<Layout>()) _layout = *layout;

  _isVertical = _scrollRect->ScrollsVertically();
  _isHorizontal = _scrollRect->ScrollsHorizontally();
  if (_isVertical && _isHorizontal) {
    LogError("A recycling list scrolls one way only, and {} scrolls both", GetNode().Path());
  }
  _itemCount = static_cast<int>(items.size());
  // The gaps are measured between the first two items; a shorter list scrolls as it did.
  if (_itemCount < 2) return;
  _scrollRect->onValueChanged.Add(*this, [this](Vec2 position) { OnScroll(position); });
  // Other movement would hold the view at the content's own ends, which do not travel with the
  // recycled items.
  _scrollRect->movement = ScrollMovement::Unrestricted;
}

// From here on the items are moved one by one, from where the layout last put them.
void InfiniteScrollForStoryPage::MeasureOnFirstScroll() {
  // The gaps are read from the positions, so these must be up to date first.
  if (_layout) _layout->Rebuild();
  if (_isVertical) {
    _recordOffsetY = items[0]->AnchoredPosition().y - items[1]->AnchoredPosition().y;
    _disableMarginY = _recordOffsetY * static_cast<float>(_itemCount) / 2;
  }
  if (_isHorizontal) {
    _recordOffsetX = items[1]->AnchoredPosition().x - items[0]->AnchoredPosition().x;
    _disableMarginX = _recordOffsetX * static_cast<float>(_itemCount) / 2;
  }
  // Left on, the layout could put the moved items back in their places.
  if (_layout) _layout->SetEnabled(false);
  _hasDisabledGridComponents = true;
}

// An item's anchored position stays the same while the content scrolls, so the margins are
// compared in the view's own space.
Vec2 InfiniteScrollForStoryPage::PositionInView(const RectTransform& item) const {
  return _scrollRect->GetNode().WorldToLocal(item.GetNode().Position());
}

void InfiniteScrollForStoryPage::OnScroll(Vec2 /*position*/) {
  if (!_scrollRect || _itemCount < 2) return;
  if (!_hasDisabledGridComponents) MeasureOnFirstScroll();
  Node& content = _scrollRect->content->GetNode();
  const auto nthChild = [&content](int index) -> Node& { return *content.Children()[index]; };
  const float lengthX = _recordOffsetX * static_cast<float>(_itemCount);
  const float lengthY = _recordOffsetY * static_cast<float>(_itemCount);

  for (const Ref<RectTransform>& item : items) {
    if (!item) continue;
    const Vec2 p = PositionInView(*item);
    if (_isHorizontal) {
      if (p.x > _disableMarginX + _treshold) {
        item->SetAnchoredPosition(item->AnchoredPosition() - Vec2{lengthX, 0});
        nthChild(_itemCount - 1).SetAsFirstSibling();
      } else if (p.x < -_disableMarginX) {
        item->SetAnchoredPosition(item->AnchoredPosition() + Vec2{lengthX, 0});
        nthChild(0).SetAsLastSibling();
      }
    }
    if (_isVertical) {
      // Five items 200 apart give a margin of 500 and a length of 1000: at 610, past 500 + 100, an
      // item drops to -390, still inside the lower margin.
      if (p.y > _disableMarginY + _treshold) {
        // Lifts the elastic stop that the lower edge may have set.
        _scrollRect->movement = ScrollMovement::Unrestricted;
        item->SetAnchoredPosition(item->AnchoredPosition() - Vec2{0, lengthY});
        nthChild(_itemCount - 1).SetAsFirstSibling();
      } else if (p.y < -_disableMarginY) {
        // The last item has come up past the lower edge: the list ends here.
        _scrollRect->movement = ScrollMovement::Elastic;
        return;
      }
    }
  }
}

}  // namespace mv
