// Helpers for what sits inside a scroll view.
#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"

namespace mv {

/// Beside a scroll view, hands the drags that go across it to the scroll view around it. For a
/// tenth of a second after such a drag ends, the next drag still goes to the parent as well.
class MVNestedScrollRect : public DragHandler {
 public:
  explicit MVNestedScrollRect(Ref<ScrollView> parent) : parentScrollRect_(parent) {}

  void OnCreate() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDisable() override;

 private:
  void PassToParent(void (DragHandler::*step)(const PointerEvent&), const PointerEvent& event);

  Ref<ScrollView> parentScrollRect_;
  Ref<ScrollView> childScrollRect_;
  bool scrollingParent_ = false;
  TweenHandle handBack_;
};

/// Stays where it was in the world when it started, however its parent moves.
class SolidImage : public Component {
 public:
  void OnStart() override { startPosition_ = GetNode().Position(); }
  void LateUpdate() override;

 private:
  std::optional<Vec2> startPosition_;
};

}  // namespace mv
