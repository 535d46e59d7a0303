/*
 * Builds interface nodes in layers: AddRect makes and places the node, AddImage and AddLabel put a
 * picture or text on it, and AddPanel, AddFill and AddBlocker each adjust the result of the one
 * before. The Place also decides other settings: with neither a size nor a stretching anchor, a
 * picture takes its own size and a label does not shrink.
 */
#include "engine/ui/builders.h"

namespace mv {
namespace {

constexpr float kSmallestShrink = 0.5f;

// Anchors that differ along one axis are enough.
bool Stretches(const Place& place) { return place.anchor.min != place.anchor.max; }
// A stretched rectangle gets its extent from the parent, so a size of 0 still counts as one.
bool HasSize(const Place& place) { return Stretches(place) || place.size != Vec2(0); }

}  // namespace

// The size is relative to the parent here, so the margins come off it, and the centre moves by
// half their difference: 30 on the left and 10 on the right make it 40 narrower and shift it 10 to
// the right.
Place Place::Stretch(Padding margins) {
  const Vec2 shift{margins.left - margins.right, margins.bottom - margins.top};
  return {Anchor::Stretch, shift / 2.f, -margins.Size()};
}

RootCanvas& AddCanvas(Node& parent, std::string name, Sorting sorting) {
  return parent.AddChild(std::move(name)).Add<RootCanvas>(sorting);
}

RectTransform& AddRect(NodeArg parent, std::string name, const Place& place) {
  auto& rect = parent.node.AddChild(std::move(name)).Add<RectTransform>(place.size);
  rect.SetAnchor(place.anchor);
  rect.SetPivot(place.pivot);
  // Measured from the anchor to the pivot, so both are set first.
  rect.SetAnchoredPosition(place.position);
  return rect;
}

RectTransform& AddStretch(NodeArg parent, std::string name, Padding margins) {
  return AddRect(parent, std::move(name), Place::Stretch(margins));
}

Image& AddImage(NodeArg parent, std::string name, std::string_view picture, const Place& place) {
  auto& image = AddRect(parent, std::move(name), place).GetNode().Add<Image>(picture);
  if (!HasSize(place)) image.SetNativeSize();
  // The picture may be null, so it is checked before its borders are read.
  if (const Picture* shown = image.picture;
      shown && shown->borderLeftBottom + shown->borderRightTop != Vec2(0)) {
    image.type = ImageType::Sliced;
  }
  image.preserveAspect = !Stretches(place);
  return image;
}

Image& AddPanel(NodeArg parent, std::string name, std::string_view picture, const Place& place) {
  Image& image = AddImage(parent, std::move(name), picture, place);
  // AddImage keeps the aspect unless the place stretches, which could leave part of the panel's
  // rectangle bare.
  image.preserveAspect = false;
  image.blocksTaps = true;
  return image;
}

Image& AddFill(NodeArg parent, std::string name, Color color, const Place& place) {
  Image& image = AddPanel(parent, std::move(name), {}, place);
  image.color = color;
  return image;
}

Image& AddBlocker(NodeArg parent, std::string name, const Place& place) {
  return AddFill(parent, std::move(name), kClear, place);
}

Text& AddLabel(NodeArg parent, std::string name, std::string_view text, const Place& place,
               float fontSize, const TextStyle& style) {
  auto& label = AddRect(parent, std::move(name), place).GetNode().Add<Text>(text, fontSize, style);
  label.followsTreeOrder = true;
  // Without a size there is nothing to fit into. With one, a font size of 80 may go down to 40.
  if (HasSize(place))
    label.format.Edit().autoSize = FontSizeRange{fontSize * kSmallestShrink, fontSize};
  return label;
}

Text& AddParagraph(NodeArg parent, std::string name, std::string_view text, const Place& place,
                   float fontSize, const TextStyle& style) {
  Text& label = AddLabel(parent, std::move(name), text, place, fontSize, style);
  // Shrinking stays as AddLabel set it, so a paragraph with a size both wraps and shrinks.
  label.format.Edit().wordWrap = true;
  return label;
}

Toggle& AddToggle(NodeArg parent, std::string name, std::string_view box,
                  std::string_view checkmark, const Place& place) {
  auto& toggle = AddButton<Toggle>(parent, std::move(name), box, place);
  // A new toggle is off, so this hides the checkmark at once.
  toggle.SetCheckmark(AddImage(toggle, "Checkmark", checkmark).GetNode());
  return toggle;
}

RowLayout& AddRow(NodeArg parent, std::string name, const Place& place, float spacing) {
  return AddRect(parent, std::move(name), place).GetNode().Add<RowLayout>(spacing);
}

ColumnLayout& AddColumn(NodeArg parent, std::string name, const Place& place, float spacing) {
  return AddRect(parent, std::move(name), place).GetNode().Add<ColumnLayout>(spacing);
}

GridLayout& AddGrid(NodeArg parent, std::string name, const Place& place, Vec2 cellSize,
                    Vec2 spacing, int columns) {
  Node& node = AddRect(parent, std::move(name), place).GetNode();
  return node.Add<GridLayout>(cellSize, spacing, columns);
}

RectTransform& AddScrollContent(Node& window, ScrollAxes axes) {
  window.Add<RectClip>();
  // The pivot lies on the edge or corner that the anchor names, so content that grows keeps that
  // side in place: a vertical list has its pivot at the top and gets longer downwards.
  switch (axes) {
    case ScrollAxes::Horizontal:
      return AddRect(window, "Content", {.anchor = Anchor::LeftEdge, .pivot = {0, 0.5f}});
    case ScrollAxes::Vertical:
      return AddRect(window, "Content", {.anchor = Anchor::TopEdge, .pivot = {0.5f, 1}});
    default:
      return AddRect(window, "Content", {.anchor = Anchor::TopLeft, .pivot = {0, 1}});
  }
}

}  // namespace mv
