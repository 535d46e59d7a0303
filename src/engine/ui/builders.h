// Short ways to write an interface as a node tree. Sizes are pixels of the virtual screen.
//
//   Node& canvas = AddCanvas(scene, "Canvas").GetNode();
//   AddFill(canvas, "Backdrop", kBlack.WithAlpha(0.78f));
//   Image& frame = AddPanel(canvas, "Frame", "ui/popup_frame", {.size = {900, 1100}});
//   AddLabel(frame, "Title", "Paused", {Anchor::Top, {0, -90}, {600, 120}}, 80, kTitleStyle);
//   AddImage(frame, "Cat", "heroes/portrait", {.position = {0, 80}});
//   AddButton(frame, "Resume", "ui/button_green", {Anchor::Bottom, {0, 160}, {480, 170}})
//       .onClick.Add(*this, [this] { Resume(); });
//
// Each adds one last child and returns its main component, which can itself be the next parent.
#pragma once

#include <string>
#include <string_view>

#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace mv {

/// A node, given as itself or as one of its components.
class NodeArg {
 public:
  NodeArg(Node& target) : node(target) {}
  NodeArg(const Component& component) : node(component.GetNode()) {}

  Node& node;
};

/// Where a rectangle goes in its parent.
struct Place {
  Anchor anchor = Anchor::Center;
  /// Of the pivot, from the anchor.
  Vec2 position{0, 0};
  /// Along an axis that stretches, how much larger than the parent it is. A picture given no size
  /// takes its own.
  Vec2 size{0, 0};
  Vec2 pivot{0.5f, 0.5f};

  /// The whole parent, less these margins.
  static Place Stretch(Padding margins = {});
  static Place Stretch(float margin) { return Stretch(Padding::All(margin)); }
};

RootCanvas& AddCanvas(Node& parent, std::string name, Sorting sorting = {});

/// An empty rectangle, to group things.
RectTransform& AddRect(NodeArg parent, std::string name, const Place& place = {});
/// An empty rectangle that covers its parent.
RectTransform& AddStretch(NodeArg parent, std::string name, Padding margins = {});

/// A picture that touches pass through. It is sliced if it has borders; otherwise it keeps its
/// aspect, unless it stretches with its parent.
Image& AddImage(NodeArg parent, std::string name, std::string_view picture,
                const Place& place = {});
/// A picture that fills its rectangle, sliced if it has borders, and blocks taps.
Image& AddPanel(NodeArg parent, std::string name, std::string_view picture,
                const Place& place = {});
/// A plain colour that blocks taps, over the whole parent unless told otherwise.
Image& AddFill(NodeArg parent, std::string name, Color color,
               const Place& place = Place::Stretch());
/// Invisible, and blocks taps.
Image& AddBlocker(NodeArg parent, std::string name, const Place& place = Place::Stretch());

/// One line, which shrinks to half its size at most to fit. Given no size, it never shrinks.
Text& AddLabel(NodeArg parent, std::string name, std::string_view text, const Place& place,
               float fontSize, const TextStyle& style = {});
/// A label that wraps.
Text& AddParagraph(NodeArg parent, std::string name, std::string_view text, const Place& place,
                   float fontSize, const TextStyle& style = {});

/// A panel with a button of that kind. Without a picture it is invisible.
template <std::derived_from<Button> Kind = Button>
Kind& AddButton(NodeArg parent, std::string name, std::string_view picture,
                const Place& place = {}) {
  Image& image = picture.empty() ? AddBlocker(parent, std::move(name), place)
                                 : AddPanel(parent, std::move(name), picture, place);
  return image.GetNode().Add<Kind>();
}
Toggle& AddToggle(NodeArg parent, std::string name, std::string_view box,
                  std::string_view checkmark, const Place& place = {});

RowLayout& AddRow(NodeArg parent, std::string name, const Place& place, float spacing = 0);
ColumnLayout& AddColumn(NodeArg parent, std::string name, const Place& place, float spacing = 0);
GridLayout& AddGrid(NodeArg parent, std::string name, const Place& place, Vec2 cellSize,
                    Vec2 spacing = {0, 0}, int columns = 0);

/// Makes `window` clip, and returns its new child "Content", which starts at the top left.
RectTransform& AddScrollContent(Node& window, ScrollAxes axes);

/// A clipped window with an empty `content`: size that, or give it a layout that fits.
template <std::derived_from<ScrollView> Kind = ScrollView>
Kind& AddScrollView(NodeArg parent, std::string name, const Place& place,
                    ScrollAxes axes = ScrollAxes::Vertical) {
  Node& window = AddBlocker(parent, std::move(name), place).GetNode();
  Kind& view = window.Add<Kind>();
  view.axes = axes;
  view.content = AddScrollContent(window, axes);
  return view;
}

}  // namespace mv
