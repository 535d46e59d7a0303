/*
 * Keeps root canvases laid over the camera's view and changes a node's sorting for a time.
 * Refitting first compares the view and the screen size with those it last used, so repeated calls
 * cost little. Lifting stores the former sorting in a component on the node itself, and unlifting
 * restores it from there. Group flags are answered by walking up from a node through its parents.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer.h"

namespace mv {
namespace {

/// How a lifted node was sorted before.
struct Lifted : Component {
  Ref<Canvas> canvas;
  bool ownsCanvas = false;
  bool overrode = false;
  Sorting sorting;
};

}  // namespace

Canvas::Canvas() { inTreeOrder = followsTreeOrder = true; }

Canvas::Canvas(Sorting own) : Canvas() { OverrideSorting(own); }

void Canvas::OverrideSorting(Sorting own) {
  sorting = own;
  SetOverrideSorting(true);
}

void Canvas::OnCreate() {
  GetNode().GetOrAdd<RectTransform>();
  ThePointer();
}

void RootCanvas::OnCreate() {
  Canvas::OnCreate();
  Refit();
}

void RootCanvas::Refit() {
  const Rect view = MainCamera().View();
  const Vec2 screen = TheScreen().Size();
  if (view == fittedView_ && screen == fittedScreen_) return;
  fittedView_ = view;
  fittedScreen_ = screen;

  RectOf(*this).SetSize(screen);
  // The height alone sets the scale: a view 10 units tall over a screen of 1000 pixels gives 0.01.
  GetNode().SetLocalScale(view.Size().y / screen.y);
  GetNode().SetPosition(view.Center());
}

void RefitCanvases() {
  for (const auto& root : TheWorld().Roots()) {
    for (RootCanvas* canvas : root->GetAllInChildren<RootCanvas>()) canvas->Refit();
  }
}

void Lift(Node& node, Sorting sorting) {
  Lifted& lifted = node.GetOrAdd<Lifted>();
  // Only the first lift records the state. A second one would otherwise save the lifted sorting as
  // the original.
  if (!lifted.canvas) {
    // Has to be asked before the next line adds a canvas.
    lifted.ownsCanvas = !node.Get<Canvas>();
    lifted.canvas = node.GetOrAdd<Canvas>();
    lifted.overrode = lifted.canvas->OverridesSorting();
    lifted.sorting = lifted.canvas->sorting;
  }
  lifted.canvas->OverrideSorting(sorting);
}

void Unlift(Node& node) {
  Lifted* lifted = node.Get<Lifted>();
  if (!lifted) return;
  lifted->Destroy();
  if (Canvas* canvas = lifted->canvas.Get()) {
    canvas->sorting = lifted->sorting;
    canvas->SetOverrideSorting(lifted->overrode);
    if (lifted->ownsCanvas) canvas->Destroy();
  }
}

TweenHandle CanvasGroup::Fade(const Object& owner, float to, float seconds) {
  return owner.Tween(*this, &CanvasGroup::alpha, to, seconds);
}

bool GroupsAllow(const Node& node, bool CanvasGroup::*flag) {
  for (const Node* above = &node; above; above = above->Parent()) {
    const CanvasGroup* group = above->Get<CanvasGroup>();
    // A disabled group neither forbids anything nor ends the walk, even if it ignores its parents.
    if (!group || !group->IsEnabled()) continue;
    if (!(group->*flag)) return false;
    if (group->ignoreParentGroups) break;
  }
  return true;
}

}  // namespace mv
