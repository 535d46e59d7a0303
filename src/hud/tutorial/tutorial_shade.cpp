/*
 * Covers the layer with a dark fill that is drawn only outside a set of mask images, the holes.
 * Each hole has a matching rim, and the pairs are pooled in cutOuts_: Open hands them out in order
 * and Hide takes them all back. A tile hole is placed once, while a window is moved in LateUpdate
 * to follow its subject.
 */
#include "hud/tutorial/tutorial_shade.h"

#include "engine/ui/builders.h"

namespace mv::BasicMatch3 {
namespace {

constexpr Color kShadeColor{0, 0, 0, 0.8f};
constexpr float kFadeSeconds = 0.2f;
/// A little more than a tile, so that neighbours leave no seam and no speck between their corners.
constexpr Vec2 kTileHoleSize{136, 136};
/// The clear margin of both pictures, into which the rim glows.
constexpr float kMargin = 24;

RectTransform& AddLayer(Node& parent, std::string name) {
  return AddRect(parent, std::move(name), {.anchor = Anchor::Stretch, .pivot = {0.5f, 0}});
}

}  // namespace

TutorialShade& TutorialShade::Build(Node& layer) {
  Node& node = AddLayer(layer, "Shade").GetNode();
  node.SetActive(false);
  node.Add<MaskScope>();
  auto& shade = node.Add<TutorialShade>();
  shade.cover_ = AddLayer(node, "Cover").GetNode().Add<CanvasGroup>();
  AddFill(*shade.cover_, "Dark", kShadeColor).maskInteraction = MaskInteraction::VisibleOutsideMask;
  return shade;
}

void TutorialShade::Show() {
  cover_->alpha = 0;
  cover_->Fade(*this, 1, kFadeSeconds);
  GetNode().SetActive(true);
}

void TutorialShade::Hide() {
  KillTweensOf(*cover_);
  GetNode().SetActive(false);
  for (CutOut& cutOut : cutOuts_) {
    cutOut.hole->SetActive(false);
    cutOut.rim->SetActive(false);
    // The pair may serve a tile next, and an old subject would drag that hole along.
    cutOut.subject = nullptr;
  }
  openCount_ = 0;
}

void TutorialShade::OpenTileHole(Vec2 center) { MoveTo(Open("tile", kTileHoleSize), center); }

void TutorialShade::OpenWindow(Node& subject, Rect area) {
  CutOut& window = Open("window", area.Size());
  // This only says what to follow; the window gets its place in LateUpdate.
  window.subject = subject;
  window.offset = area.Center();
}

void TutorialShade::LateUpdate() {
  for (const CutOut& cutOut : cutOuts_) {
    if (!cutOut.subject) continue;
    MoveTo(cutOut, GetNode().WorldToLocal(cutOut.subject->Position()) + cutOut.offset);
  }
}

// The result points into cutOuts_, which a later call may reallocate, so it must not be kept.
TutorialShade::CutOut& TutorialShade::Open(const char* shape, Vec2 size) {
  if (openCount_ == cutOuts_.size()) {
    Image& hole = AddImage(*this, "Hole", "tutorial/hole_tile", {Anchor::Bottom});
    hole.isMask = true;
    // The rim hangs under the cover to fade with it. It is not drawn inside any hole, which is
    // what joins the rims of cut-outs that touch.
    Image& rim = AddImage(*cover_, "Rim", "tutorial/rim_tile", {Anchor::Bottom});
    rim.maskInteraction = MaskInteraction::VisibleOutsideMask;
    cutOuts_.push_back({hole.GetNode(), rim.GetNode()});
  }
  CutOut& cutOut = cutOuts_[openCount_++];
  // A pooled pair may have had the other shape before, so both pictures are set each time.
  cutOut.hole->Require<Image>().SetPicture(std::string("tutorial/hole_") + shape);
  cutOut.rim->Require<Image>().SetPicture(std::string("tutorial/rim_") + shape);
  for (Node* part : {cutOut.hole.Get(), cutOut.rim.Get()}) {
    // A tile hole of 136 gets pictures of 136 + 2 * 24 = 184 pixels.
    RectOf(*part).SetSize(size + 2 * kMargin);
    part->SetActive(true);
  }
  return cutOut;
}

void TutorialShade::MoveTo(const CutOut& cutOut, Vec2 center) {
  cutOut.hole->SetLocalPosition(center);
  cutOut.rim->SetLocalPosition(center);
}

}  // namespace mv::BasicMatch3
