#include "shell/loading/loading_scene.h"

#include <optional>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "foundation/localization/labels.h"
#include "foundation/sorting_layers.h"
#include "shell/loading/loading_artwork.h"

namespace mv {
namespace {

constexpr float kOutroSeconds = 1.05f;
constexpr int kPawCount = 4;
constexpr float kPawStride = 96;

/// Outlives the scenes, so that nothing changes when one curtain relieves another: neither the
/// picture nor the sway of the idle.
struct CurtainMemory : Component {
  int index = LoadingScreenSelectRandomPanel::kRandom;
  /// On the game clock, when the idle of the last curtain began its first round, or will.
  std::optional<Moment> idleSince;
};

CurtainMemory& Memory() { return TheEngine().Service<CurtainMemory>(); }

/// The clips move the returned node. Its holder keeps the place, whatever the screen does.
Node& AddMover(NodeArg parent, const std::string& name, Anchor anchor, Vec2 position) {
  return AddRect(AddRect(parent, name + "Place", {anchor, position}), name).GetNode();
}

void AddLeaves(Node& root) {
  const struct {
    const char* name;
    Anchor corner;
    Vec2 scale;
  } sprays[] = {
      {"LeavesTopLeft", Anchor::TopLeft, {0.72f, -0.72f}},
      {"LeavesTopRight", Anchor::TopRight, {-0.72f, -0.72f}},
      {"LeavesBottomLeft", Anchor::BottomLeft, {0.9f, 0.9f}},
      {"LeavesBottomRight", Anchor::BottomRight, {-0.9f, 0.9f}},
  };
  for (const auto& spray : sprays) {
    Node& mover = AddMover(root, spray.name, spray.corner, glm::sign(spray.scale) * -50.f);
    mover.Parent()->SetLocalScale(spray.scale);
    AddImage(mover, "Leaves", "loading/leaves", {.pivot = {0.19f, 0.19f}});
  }
}

void AddCaption(Node& root) {
  Node& loading = AddMover(root, "Loading", Anchor::Bottom, {0, 300});
  AddLocalizedLabel(loading, "LoadingText", "Match3_Loading", {.size = {560, 120}}, 80);
  for (int i = 0; i < kPawCount; ++i) {
    const Vec2 step{(i - (kPawCount - 1) / 2.f) * kPawStride, i % 2 == 0 ? -128 : -100};
    AddImage(loading, fmt::format("Paw{}", i), "loading/paw", {.position = step, .size = {66, 66}})
        .GetNode()
        .SetLocalRotation(-90);
  }
}

}  // namespace

LoadingScene& LoadingScene::Create(Node& canvas) {
  Node& root = AddBlocker(canvas, "LoadingScene").GetNode();
  root.SetActive(false);
  root.Add<Canvas>(Sorting{Layer::Loading});
  // A scene hides its canvas while the curtain covers it, and must not hide the curtain with it.
  root.Add<CanvasGroup>().ignoreParentGroups = true;

  auto& screen = root.Add<LoadingScene>();
  screen.artwork_ = LoadingScreenSelectRandomPanel::Create(root);
  screen.artwork_->GetNode().Add<CanvasGroup>();
  AddLeaves(root);
  AddImage(AddMover(root, "Logo", Anchor::At({0.5f, 0.8f}), {0, 0}), "Name", "loading/logo");
  AddCaption(root);
  screen.animator_ = root.Add<Animator>("loading_screen");
  return screen;
}

CanvasGroup& LoadingScene::Group() { return GetNode().Require<CanvasGroup>(); }

void LoadingScene::PlayIntro() {
  const Playback& intro = Play("LoadingScreenIn");
  Memory().idleSince = Time().game + intro.end;
}

void LoadingScene::PlayIdle() {
  KeepArtwork();
  Playback& idle = Play("LoadingScreenIdle");
  std::optional<Moment>& since = Memory().idleSince;
  if (!since) since = Time().game;
  if (idle.end > 0) idle.elapsed = ((Time().game - *since) % idle.end + idle.end) % idle.end;
}

void LoadingScene::PlayOutro() {
  KeepArtwork();
  Play("LoadingScreenOut");
  Run(SwitchOffAfterOutro());
}

// Only a curtain that is not up yet can take the picture of the one before; the first of a run
// chooses it for those that follow.
void LoadingScene::KeepArtwork() {
  if (artwork_->IsRunning()) return;
  int& index = Memory().index;
  if (index == LoadingScreenSelectRandomPanel::kRandom) {
    index = DecorRandom().Range(0, kLoadingArtworkSets);
  }
  artwork_->SelectIndex(index);
}

Playback& LoadingScene::Play(std::string_view state) {
  StopRoutines();
  GetNode().SetActive(true);
  Playback& playback = animator_->Play(state);
  // In a scene that is still being built, no picture has been chosen yet.
  if (artwork_->IsRunning()) Memory().index = artwork_->ShownIndex();
  return playback;
}

// Not a delayed call: killing all tweens would then leave a clear curtain that swallows every tap.
Routine LoadingScene::SwitchOffAfterOutro() {
  co_await Seconds(kOutroSeconds);
  GetNode().SetActive(false);
}

}  // namespace mv
