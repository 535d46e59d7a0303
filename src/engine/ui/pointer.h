// How the pointer reaches the interface.
//
// A touch hits the topmost node, in the order of drawing, that has an `Image` which blocks taps, or
// any image or text beside a running handler. From there it bubbles up to the nearest node with a
// handler of the right kind, and every such handler on that node hears of it.
#pragma once

#include "engine/scene/node.h"

namespace mv {

/// Positions are pixels of the virtual screen.
struct PointerEvent {
  Vec2 position{0, 0};
  Vec2 pressPosition{0, 0};
  /// Since the last tick.
  Vec2 delta{0, 0};

  /// `position` in the space of that node.
  Vec2 In(const Node& node) const;
};

/// Takes the touches that hit its node or something below it.
class PointerHandler : public Component {
 public:
  /// Grows the rectangle on every side, for what is smaller than a finger.
  float tapPadding = 0;
};

class PressHandler : public PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Wherever the press ends, and also when it turns into a drag of something else.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After `OnPointerUp`, if the pointer was let go over this same handler.
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

class DragHandler : public PointerHandler {
 public:
  /// On the press, which may never become a drag.
  virtual void OnDragPrepare(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  /// In each tick in which the pointer moves, the one that began the drag included.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  /// Positive steps scroll up and to the right.
  virtual void OnWheel(Vec2 /*steps*/) {}
};

/// The engine service that delivers the pointer. The first canvas starts it.
class PointerRouter : public Component {
 public:
  /// How far a press must travel to become a drag, in screen pixels.
  static constexpr float kDragThreshold = 20;

  /// The node that a touch at this screen position would hit, or null.
  Node* HitAt(Vec2 screenPixel) const;

  void OnCreate() override;

 private:
  void Route();
  void Hover(Node* receiver);
  void Press(Node* hit);
  void Drag();
  void Release(Node* hit);

  PointerEvent event_;
  Ref<Node> hovered_;
  Ref<Node> pressed_;
  Ref<Node> dragTarget_;
  bool dragging_ = false;
};

PointerRouter& ThePointer();

}  // namespace mv
