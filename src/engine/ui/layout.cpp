/*
 * Measures a node's children, optionally fits the node around them, and puts them in place.
 * `Rebuild` drives this: it settles the children that size themselves, then calls the subclass's
 * `Measure` and `Arrange` in that order. At the end of a tick it runs again only if the combined
 * revision of rectangle and children has moved on. `FitToText` does the like for a single text,
 * comparing strings instead.
 */
#include "engine/ui/layout.h"

#include "engine/text/text.h"

namespace mv {
namespace {

void FitTo(RectTransform& rect, Fit fit, Vec2 size) {
  if (fit == Fit::Width || fit == Fit::Both) rect.SetWidth(size.x);
  if (fit == Fit::Height || fit == Fit::Both) rect.SetHeight(size.y);
}

void PutCorner(RectTransform& item, Vec2 bottomLeft) {
  // The rectangle is relative to its node, so its minimum is taken off. If it starts at -50,
  // putting its corner at 0 places the node at 50.
  item.GetNode().SetLocalPosition(bottomLeft - item.LocalRect().min);
}

/// Lets a child that sizes itself do so before it is measured.
void SettleSize(const Node& child) {
  if (auto* fitter = child.Get<FitToText>()) fitter->Refit();
  if (auto* layout = child.Get<Layout>(); layout && layout->IsEnabled()) layout->Rebuild();
}

}  // namespace

void Layout::OnCreate() { rect_ = GetNode().GetOrAdd<RectTransform>(); }

void Layout::LateUpdate() {
  if (isStale_ || builtRevision_ != Revision()) Rebuild();
}

void Layout::Rebuild() {
  std::vector<RectTransform*> items;
  for (const auto& child : GetNode().Children()) {
    auto* rect = child->Get<RectTransform>();
    if (!rect || !child->IsActiveSelf() || child->IsDoomed() || child->Get<IgnoreLayout>())
      continue;
    SettleSize(*child);
    items.push_back(rect);
  }

  // `Measure` needs at least one item: a line subtracts one from an unsigned count, and a grid
  // clamps between 1 and the count.
  const Vec2 needed = items.empty() ? Vec2(0) : Measure(items);
  FitTo(*rect_, fit, needed + padding.Size());
  const Rect outer = rect_->LocalRect();
  const Rect inner{outer.min + Vec2(padding.left, padding.bottom),
                   outer.max - Vec2(padding.right, padding.top)};
  const Vec2 corner = inner.min + (inner.Size() - needed) * alignment;
  if (!items.empty()) Arrange(items, {corner, corner + needed}, inner);

  // Read last, because resizing items raises the revision. An earlier value would cause another
  // rebuild in the next tick.
  builtRevision_ = Revision();
  isStale_ = false;
}

Vec2 LineLayout::Measure(Items items) const {
  const int across = 1 - axis_;
  Vec2 size{0, 0};
  // Gaps lie only between items: three items of 50 with a spacing of 10 need 170.
  size[axis_] = spacing * (items.size() - 1);
  for (const RectTransform* item : items) {
    size[axis_] += item->Size()[axis_];
    size[across] = std::max(size[across], item->Size()[across]);
  }
  return size;
}

void LineLayout::Arrange(Items items, Rect block, Rect inner) const {
  const int across = 1 - axis_;
  float used = 0;
  for (RectTransform* item : items) {
    Vec2 size = item->Size();
    if (stretchAcross) {
      size[across] = inner.Size()[across];
      item->SetSize(size);
    }
    Vec2 corner = inner.min + (inner.Size() - size) * alignment;
    // Replaces the aligned value along the axis. Columns count down from the top because y points
    // up.
    corner[axis_] = axis_ == 0 ? block.min.x + used : block.max.y - used - size.y;
    PutCorner(*item, corner);
    used += size[axis_] + spacing;
  }
}

int GridLayout::ColumnsFor(int itemCount) const {
  // The last column has no gap after it, so one is added to the width: 320 with cells of 100 and
  // gaps of 10 gives 330 / 110, three columns.
  const int fitting = static_cast<int>((InnerWidth() + spacing.x) / (cellSize.x + spacing.x));
  return std::clamp(columns > 0 ? columns : fitting, 1, itemCount);
}

Vec2 GridLayout::Measure(Items items) const {
  const int count = static_cast<int>(items.size());
  const int across = ColumnsFor(count);
  // Rows are rounded up: 7 items in 3 columns give (7 + 2) / 3 = 3.
  return Vec2(across, (count + across - 1) / across) * (cellSize + spacing) - spacing;
}

void GridLayout::Arrange(Items items, Rect block, Rect /*inner*/) const {
  const int count = static_cast<int>(items.size());
  const int across = ColumnsFor(count);
  const Vec2 firstCorner{block.min.x, block.max.y - cellSize.y};
  for (int i = 0; i < count; ++i) {
    items[i]->SetSize(cellSize);
    PutCorner(*items[i], firstCorner + Vec2(i % across, -(i / across)) * (cellSize + spacing));
  }
}

void FitToText::OnCreate() {
  text_ = GetNode().Require<Text>();
  Refit();
}

void FitToText::LateUpdate() {
  if (text_->GetText() != fittedText_) Refit();
}

void FitToText::Refit() {
  fittedText_ = text_->GetText();
  RectTransform& rect = RectOf(*this);
  // When only the height is fitted, the text is measured at the width it has. The 0 passed as
  // width is never applied.
  const bool keepsWidth = fit_ == Fit::Height;
  FitTo(rect, fit_,
        keepsWidth ? Vec2(0, text_->PreferredHeight(rect.Size().x)) : text_->PreferredSize());
}

}  // namespace mv
