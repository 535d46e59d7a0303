/*
 * Builds the start-up's loading bar inside the curtain's caption and moves its fill towards a
 * target share. SetTarget only stores the goal; Update eases the width after it each frame. Once
 * filling up is allowed and the shown share is high enough, Complete takes over from Update, runs
 * the bar to its end and calls onFilled.
 */
#include "shell/startup/startup_progress.h"

#include "foundation/localization/labels.h"
#include "shell/loading/loading_popup.h"
#include "shell/loading/loading_scene.h"

namespace mv {
namespace {

/// How fast the fill closes on its target: this share of the gap each second.
constexpr float kFollowRate = 1.96f;
/// Below this share the fill's rounded ends would overlap, so it is not drawn.
constexpr float kVisibleShare = 0.03f;
constexpr float kFillUpSeconds = 0.06f;
constexpr float kPauseWhenFull = 0.1f;

constexpr Vec2 kBarSize{800, 104};
constexpr float kFillHeight = 62;
constexpr float kBarLift = 150;
constexpr Vec2 kTextSize{760, 110};
constexpr float kFontSize = 72;

}  // namespace

StartupProgress& StartupProgress::Create(LoadingScene& curtain) {
  // The curtain's caption moves as the curtain comes and goes; the bar takes its place there.
  Node* caption = curtain.GetNode().Find("Loading");
  if (!caption) throw std::logic_error("The loading curtain has no caption");
  // The bar brings its own labels, so the caption's word would show twice.
  if (Node* word = caption->Find("LoadingText")) word->SetActive(false);

  Node& root = AddRect(*caption, "StartupProgress").GetNode();
  auto& progress = root.Add<StartupProgress>();
  progress.loadingBar = root;

  Image& frame = AddImage(root, "LoadingBar", "loading/bar_frame",
                          {.position = {0, kBarLift}, .size = kBarSize});
  // Anchored and pivoted on the left, the fill grows rightwards; the inset centres it in the frame
  // at full width.
  progress.fill = RectOf(
      AddImage(frame, "Fill", "loading/bar_fill",
               {Anchor::Left, {(kBarSize.x - kFullWidth) / 2, 0}, {0, kFillHeight}, {0, 0.5f}}));
  progress.loadingText =
      AddLocalizedLabel(root, "LoadingText", "MAINMENU_loading", {.size = kTextSize}, kFontSize);
  progress.updatingText =
      AddLocalizedLabel(root, "UpdatingText", "MAINMENU_updating", {.size = kTextSize}, kFontSize);
  progress.updatingText->GetNode().SetActive(false);
  // Needs the fill to be set already; a width of 0 also hides it.
  progress.SetWidth(0);
  return progress;
}

void StartupProgress::SetTarget(float share, bool mayFillUp) {
  target_ = Clamp01(share);
  mayFillUp_ = mayFillUp;
}

float StartupProgress::Shown() const { return width_ / kFullWidth; }

void StartupProgress::Restart() {
  // Has no effect once Complete has begun.
  if (following_) SetWidth(0);
}

void StartupProgress::ShowUpdating(int done, int total) {
  loadingText->GetNode().SetActive(false);
  updatingText->GetNode().SetActive(true);
  updatingText->SetText(UpdatingCaption(done, total));
}

void StartupProgress::ShowLoading() {
  updatingText->GetNode().SetActive(false);
  loadingText->GetNode().SetActive(true);
}

void StartupProgress::Update() {
  if (!following_) return;
  // A frame of 0.1 s closes 19.6% of the gap. The clamp makes a frame longer than about 0.51 s
  // land on the target instead of passing it.
  SetWidth(Lerp(width_, target_ * kFullWidth, Clamp01(Time().delta * kFollowRate)));
  // Easing only nears its target, so completion is tested against a threshold.
  if (mayFillUp_ && Shown() >= kCompleteShare) Complete();
}

void StartupProgress::SetWidth(float width) {
  width_ = width;
  fill->SetWidth(width);
  fill->GetNode().SetActive(Shown() > kVisibleShare);
}

void StartupProgress::Complete() {
  // Stops Update first, so that the tween alone sets the width and Complete cannot start twice.
  following_ = false;
  Sequence()
      .Append(TweenValue(width_, kFullWidth, kFillUpSeconds, [this](float w) { SetWidth(w); }))
      .AppendCallback([this] { ShowLoading(); })
      .AppendInterval(kPauseWhenFull)
      .AppendCallback([this] { onFilled(); });
}

}  // namespace mv
