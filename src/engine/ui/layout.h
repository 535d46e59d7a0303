// Components that place an interface node's children: in a row, a column or a grid.
//
// A layout places the active children that have a rectangle, at the end of any tick in which one
// was added, removed, reordered, switched or resized. In between they may be moved freely.
#pragma once

#include <span>
#include <string>

#include "engine/ui/rect_transform.h"

namespace mv {

class Text;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;

  static constexpr Padding All(float pixels) { return {pixels, pixels, pixels, pixels}; }
  Vec2 Size() const { return {left + right, top + bottom}; }
};

/// The sides of a rectangle that take the size of what is in it.
enum class Fit { None, Width, Height, Both };

/// Marks a child that its parent's layout leaves alone.
class IgnoreLayout : public Component {};

class Layout : public Component {
 public:
  /// Places the children now, those of nested layouts first. Call it before reading their places
  /// in the tick that changed them, and after changing the settings of a layout already shown.
  void Rebuild();

  void OnCreate() override;
  void OnEnable() override { isStale_ = true; }
  void LateUpdate() override;

  Padding padding;
  /// Where the children stand when there is room to spare: (0, 0) is the bottom left.
  Vec2 alignment{0.5f, 0.5f};
  Fit fit = Fit::None;

 protected:
  using Items = std::span<RectTransform* const>;

  /// The room that the items need, without the padding.
  virtual Vec2 Measure(Items items) const = 0;
  /// `block` is that room, aligned inside `inner`.
  virtual void Arrange(Items items, Rect block, Rect inner) const = 0;

  /// The layout's own width, without the padding.
  float InnerWidth() const { return rect_->Size().x - padding.Size().x; }

 private:
  int Revision() const { return rect_->Revision() + GetNode().ChildrenRevision(); }

  Ref<RectTransform> rect_;
  int builtRevision_ = 0;
  bool isStale_ = true;
};

/// What rows and columns share. The children keep their own sizes.
class LineLayout : public Layout {
 public:
  float spacing;
  /// Makes every child as tall as the row, or as wide as the column.
  bool stretchAcross = false;

 protected:
  LineLayout(int axis, float gap) : spacing(gap), axis_(axis) {}

 private:
  Vec2 Measure(Items items) const override;
  void Arrange(Items items, Rect block, Rect inner) const override;

  int axis_;
};

/// From left to right.
class RowLayout : public LineLayout {
 public:
  explicit RowLayout(float gap = 0) : LineLayout(0, gap) {}
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
 public:
  explicit ColumnLayout(float gap = 0) : LineLayout(1, gap) {}
};

/// Row by row from the top left. Every child gets the size of a cell.
class GridLayout : public Layout {
 public:
  explicit GridLayout(Vec2 cell, Vec2 gap = {0, 0}, int columnCount = 0)
      : cellSize(cell), spacing(gap), columns(columnCount) {}

  Vec2 cellSize;
  Vec2 spacing;
  /// 0 for as many as fit.
  int columns;

 private:
  Vec2 Measure(Items items) const override;
  void Arrange(Items items, Rect block, Rect inner) const override;
  int ColumnsFor(int itemCount) const;
};

/// Keeps its node's rectangle the size of the node's `Text`.
class FitToText : public Component {
 public:
  explicit FitToText(Fit sides = Fit::Width) : fit_(sides) {}

  /// Fits now, instead of at the end of the tick.
  void Refit();

  void OnCreate() override;
  void LateUpdate() override;

 private:
  Fit fit_;
  Ref<Text> text_;
  std::string fittedText_;
};

}  // namespace mv
