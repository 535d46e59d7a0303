/*
 * Turns the input of each tick into calls on the handlers of interface nodes. `Route` finds the
 * topmost node hit, then updates the hover, the press or drag, the release and the wheel in that
 * order. Press and drag receivers are looked up separately when the pointer goes down and kept
 * until it is released, so a button inside a scrolling area can get the press while the area gets
 * the drag. Handlers are collected afresh for each call.
 */
#include "engine/ui/pointer.h"

#include <ranges>

#include "engine/engine.h"
#include "engine/render/draw_order.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace mv {
namespace {

// Returns a separate list of references, so handlers may change the node's components while `Send`
// goes through it.
template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Node* node) {
  std::vector<Ref<Handler>> handlers;
  if (!node) return handlers;
  for (const auto& component : node->Components()) {
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (handler && handler->IsRunning()) handlers.push_back(handler);
  }
  return handlers;
}

// Gives null when neither the node nor anything above it has a running handler of that kind.
template <class Handler>
Node* Bubble(Node* node) {
  while (node && HandlersOn<Handler>(node).empty()) node = node->Parent();
  return node;
}

template <class Handler, class Parameter, class Argument>
void Send(const Node* node, void (Handler::*hook)(Parameter), const Argument& argument) {
  for (const Ref<Handler>& handler : HandlersOn<Handler>(node)) {
    // Asked again because an earlier handler in this loop may have stopped this one.
    if (handler->IsRunning()) Guarded("A pointer handler", [&] { (*handler.*hook)(argument); });
  }
}

bool IsHit(const PlacedRenderer& placed, Vec2 worldPoint) {
  if (!placed.renderer->followsTreeOrder || !placed.clip.Contains(worldPoint)) return false;
  const Node& node = placed.renderer->GetNode();
  const auto* image = dynamic_cast<const Image*>(placed.renderer);
  const auto* handler = node.Get<PointerHandler>();
  // An image that blocks taps counts as hit without any handler, and so hides what lies behind it.
  if (!(image && image->blocksTaps) && !(handler && handler->IsRunning())) return false;

  const auto* rect = node.Get<RectTransform>();
  // A node scaled to zero has no inverse, and so cannot be hit.
  if (!rect || !node.ToWorld().IsInvertible()) return false;
  const float padding = handler ? handler->tapPadding : 0;
  // Padding is in the node's own units: 10 makes a width of 40 into 60. The clip was tested
  // before, so padding does not reach beyond it.
  const Rect area{rect->LocalRect().min - padding, rect->LocalRect().max + padding};
  return area.Contains(node.ToWorld().Inverse().Point(worldPoint)) &&
         GroupsAllow(node, &CanvasGroup::blocksTaps);
}

}  // namespace

Vec2 PointerEvent::In(const Node& node) const {
  return node.WorldToLocal(MainCamera().ScreenToWorld(position));
}

PointerRouter& ThePointer() { return TheEngine().Service<PointerRouter>(); }

void PointerRouter::OnCreate() {
  // Starts from the present position, so the first tick does not report a jump from the origin.
  event_.position = TheInput().PointerPosition();
  TheEngine().inputRead.Add(*this, [this] { Route(); });
}

Node* PointerRouter::HitAt(Vec2 screenPixel) const {
  const Vec2 point = MainCamera().ScreenToWorld(screenPixel);
  const std::vector<PlacedRenderer> order = DrawOrder(TheWorld());
  // What is drawn last lies on top, so the search runs backwards.
  for (const PlacedRenderer& placed : order | std::views::reverse) {
    if (IsHit(placed, point)) return &placed.renderer->GetNode();
  }
  return nullptr;
}

void PointerRouter::Route() {
  const Input& input = TheInput();
  event_.delta = input.PointerPosition() - event_.position;
  event_.position = input.PointerPosition();
  const bool moved = event_.delta != Vec2(0);
  const bool wheeled = input.Wheel() != Vec2(0);
  // With a still pointer nothing is searched, so the hover stays as it is until the next input.
  if (!moved && !wheeled && !input.PointerPressed() && !input.PointerReleased()) return;

  // Nothing is freed before the tick ends, so this outlives whatever the handlers do.
  Node* hit = HitAt(event_.position);
  Hover(Bubble<PressHandler>(hit));
  if (input.PointerPressed()) {
    Press(hit);
  } else if (moved) {
    Drag();
  }
  // Not an alternative to the press: a press and release within one tick still make a click.
  if (input.PointerReleased()) Release(hit);
  if (wheeled) Send(Bubble<DragHandler>(hit), &DragHandler::OnWheel, input.Wheel());
}

void PointerRouter::Hover(Node* receiver) {
  if (hovered_ == receiver) return;
  Send(std::exchange(hovered_, receiver).Get(), &PressHandler::OnPointerExit, event_);
  Send(receiver, &PressHandler::OnPointerEnter, event_);
}

void PointerRouter::Press(Node* hit) {
  // Ends a press that is still open. With no node hit, it cannot count as a click.
  Release(nullptr);
  event_.pressPosition = event_.position;
  event_.delta = {0, 0};
  pressed_ = Bubble<PressHandler>(hit);
  dragTarget_ = Bubble<DragHandler>(hit);
  Send(pressed_.Get(), &PressHandler::OnPointerDown, event_);
  Send(dragTarget_.Get(), &DragHandler::OnDragPrepare, event_);
}

void PointerRouter::Drag() {
  if (!dragTarget_) return;
  if (!dragging_) {
    // Measured in a straight line from the press: 12 across and 16 up make exactly 20, which
    // begins the drag.
    if (glm::distance(event_.position, event_.pressPosition) < kDragThreshold) return;
    dragging_ = true;
    // When another node takes the drag, the press ends here and is forgotten, so no second
    // `OnPointerUp` follows. A node that handles both keeps its press until the release.
    if (pressed_ != dragTarget_) {
      Send(std::exchange(pressed_, nullptr).Get(), &PressHandler::OnPointerUp, event_);
    }
    Send(dragTarget_.Get(), &DragHandler::OnBeginDrag, event_);
  }
  Send(dragTarget_.Get(), &DragHandler::OnDrag, event_);
}

void PointerRouter::Release(Node* hit) {
  Node* pressed = std::exchange(pressed_, nullptr).Get();
  Node* dragTarget = std::exchange(dragTarget_, nullptr).Get();
  // Also true when both are null, but then `Send` has nobody to call.
  const bool isClick = pressed == Bubble<PressHandler>(hit);
  Send(pressed, &PressHandler::OnPointerUp, event_);
  // A drag never ends in a click, even over the node where it began.
  if (std::exchange(dragging_, false)) {
    Send(dragTarget, &DragHandler::OnEndDrag, event_);
  } else if (isClick) {
    Send(pressed, &PressHandler::OnPointerClick, event_);
  }
}

}  // namespace mv
