// A recycling list: the items of a scroll view's content that leave the view at the top (or the
// right) come round again at the other end, so that a short list scrolls on for ever in that
// direction. In the other direction a vertical list stops, elastic, once its last item has
// passed the lower edge.
//
// It goes on the scroll view's node, beside the scroll view, once the content holds its items.
#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"

namespace mv {

class Layout;

class InfiniteScrollForStoryPage : public Component {
 public:
  /// Set up when the list starts, unless `InitByUser` is set; then only by `Init`.
  void OnStart() override;
  /// Takes the content's children as they stand now. Logs an error without a scroll view.
  void Init();
  /// Every change of the scroll view's position.
  void OnScroll(Vec2 position);

  bool InitByUser = false;

  Ref<ScrollView> _scrollRect;
  /// The content's layout, which stands aside once the items move by themselves.
  Ref<Layout> _layout;
  bool _isVertical = false;
  bool _isHorizontal = false;
  std::vector<Ref<RectTransform>> items;
  int _itemCount = 0;
  /// From one item to the next.
  float _recordOffsetX = 0, _recordOffsetY = 0;
  /// Half the length of the whole list.
  float _disableMarginX = 0, _disableMarginY = 0;
  /// How far beyond the top (or right) edge an item goes before it comes round.
  float _treshold = 100;
  bool _hasDisabledGridComponents = false;

 private:
  void MeasureOnFirstScroll();
  Vec2 PositionInView(const RectTransform& item) const;
};

}  // namespace mv
