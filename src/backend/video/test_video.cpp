/*
 * Builds the whole picture from nodes under a canvas of its own and plays it from one clock.
 * `Create` runs `Build`, which lays out the stage and poses the first frame. From then on `Update`
 * moves `elapsed_` on and hands it to `Pose`, which works out the actors' places from the time
 * alone. At five seconds `Finish` swaps Skip for Close and fires `completed`. The buttons, the
 * back key and the self-playing modes all end in `Close`, which fires `closed` and lets the node
 * fade before it is destroyed.
 */
#include "backend/video/test_video.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/builders.h"
#include "foundation/general_helper.h"
#include "foundation/localization/labels.h"
#include "foundation/sorting_layers.h"
#include "foundation/widgets/kit.h"

namespace mv {
namespace {

/// Over the loading curtain, which is over everything else.
constexpr Sorting kOverEverything{Layer::Loading, 1000};
constexpr Color kSurround = Color::Hex(0x0d0a26);

// The stage is the phone's own 1080 x 1920, kept in the middle of taller or wider screens.
constexpr Vec2 kStage{1080, 1920};
constexpr Vec2 kScreenSize{900, 1162};
constexpr Vec2 kScreenPosition{0, 40};
// 44 more than the screen both ways, so 22 pixels of wood show on every side.
constexpr Place kFrame{Anchor::Center, kScreenPosition, kScreenSize + Vec2{44, 44}};
constexpr Place kLabelPlate{Anchor::Center, {0, 700}, {560, 124}};
constexpr float kLabelSize = 64;
constexpr Place kCountdownBadge{Anchor::Center, {404, 618}, {150, 150}};
constexpr float kCountdownSize = 76;
constexpr Place kNote{Anchor::Center, {0, -636}, {900, 110}};
constexpr float kNoteSize = 40;
constexpr Place kButton{Anchor::Center, {0, -810}, {440, 170}};
constexpr Place kEarned{Anchor::Center, {0, 180}, {760, 140}};

// The actors, in the screen's own pixels from its middle. The meadow's path runs at -356.
constexpr float kGround = -356;
constexpr Vec2 kKittenSize{300, 340};
constexpr float kYarnSize = 120;
// Serves both as the height of the yarn's middle over the ground and as the radius it rolls on, so
// that its turning matches its travel.
constexpr float kYarnRadius = 56;
constexpr float kYarnFrom = -250, kYarnTo = 300;
// At -640 the kitten, 300 wide, ends at -490, just outside the screen's left edge at -450, so it
// runs in from out of sight.
constexpr float kKittenFrom = -640, kKittenTo = 130;
constexpr float kHopHeight = 70;
constexpr float kHopsPerSecond = 1.2f;
constexpr Vec2 kStarPlaces[] = {{-330, 420}, {40, 500}, {300, 150}};
constexpr float kStarSize = 70;
constexpr float kBurstSize = 260;

/// How long the player of a skipped video watches before skipping, and how long the reward of a
/// watched one stays up before it closes itself.
constexpr float kSkipsAfter = 1.5f;
constexpr float kClosesAfterEnd = 1;
constexpr float kFadeInSeconds = 0.25f;
constexpr float kFadeOutSeconds = 0.2f;

// Eases in and out: 0.25 gives 0.156 and 0.5 gives 0.5. The clamp lets a caller pass more than 1
// and stay at the end.
float Smooth(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return x * x * (3 - 2 * x);
}

void PlaceAt(Node& node, Vec2 position) { RectOf(node).SetAnchoredPosition(position); }

}  // namespace

// Nothing fires while it is being built, so the caller can set `completed` and `closed` on the
// video it gets back.
TestVideo& TestVideo::Create(Node& parent, VideoSupply supply) {
  RootCanvas& canvas = AddCanvas(parent, "TestVideo", kOverEverything);
  TestVideo& video = canvas.GetNode().Add<TestVideo>();
  video.Build(supply);
  return video;
}

void TestVideo::Build(VideoSupply supply) {
  supply_ = supply;
  Node& root = GetNode();
  // `Close` looks this group up on the same node to fade the picture out again.
  root.Add<CanvasGroup>(0).Fade(*this, 1, kFadeInSeconds).RealTime();
  AddFill(root, "Surround", kSurround);
  RectTransform& stage = AddRect(root, "Stage", {Anchor::Center, {0, 0}, kStage});

  AddPanel(stage, "Frame", "ui/panel_wood", kFrame);
  RectTransform& screen = AddRect(stage, "Screen", {Anchor::Center, kScreenPosition, kScreenSize});
  // Cuts off what lies outside the screen, such as the kitten before it has run in.
  screen.GetNode().Add<RectClip>();
  AddImage(screen, "Backdrop", "video/backdrop", Place::Stretch());
  for (int i = 0; i < 3; ++i) {
    stars_[i] = AddImage(screen, "Star", "success/star",
                         {Anchor::Center, kStarPlaces[i], {kStarSize, kStarSize}})
                    .GetNode();
  }
  yarn_ = AddImage(screen, "Yarn", "heroes/yarn", {Anchor::Center, {}, {kYarnSize, kYarnSize}})
              .GetNode();
  // The pivot is at the middle of the feet, so the position is where it stands and the squash in
  // `Pose` goes down towards the ground.
  kitten_ = AddImage(screen, "Kitten", "video/kitten", {Anchor::Center, {}, kKittenSize, {0.5f, 0}})
                .GetNode();
  burst_ =
      AddImage(screen, "Burst", "success/spark", {Anchor::Center, {}, {kBurstSize, kBurstSize}})
          .GetNode();
  burst_->SetActive(false);
  earned_ =
      AddLocalizedTitle(screen, "Earned", "TestVideo_Earned", kEarned, 84, TextStyles::kShinyTitle)
          .GetNode();
  earned_->SetActive(false);

  Image& plate = AddPanel(stage, "Label", "ui/panel_wood", kLabelPlate);
  AddLocalizedLabel(plate, "Text", "TestVideo_Label", Place::Stretch({40, 40, 10, 14}), kLabelSize,
                    TextStyles::kOnWood);
  countdownBadge_ = AddImage(stage, "Countdown", "ui/round_yellow", kCountdownBadge).GetNode();
  countdown_ = AddLabel(*countdownBadge_, "Seconds", "", Place::Stretch(24), kCountdownSize,
                        TextStyles::kOnWood);
  AddLocalizedParagraph(stage, "Note", "TestVideo_Note", kNote, kNoteSize, TextStyles::kOnDark);

  // Skip and Close share one place and one action; `Finish` changes which of them is active.
  MVButton& skip = AddStyledButton(stage, "Skip", ButtonColor::Grey, "TestVideo_Skip", kButton);
  skip.onClick.Add(*this, [this] { Close(); });
  skip_ = skip.GetNode();
  MVButton& close = AddStyledButton(stage, "Close", ButtonColor::Green, "TestVideo_Close", kButton);
  close.onClick.Add(*this, [this] { Close(); });
  close_ = close.GetNode();
  close_->SetActive(false);

  // `Close` must remove the action under this same name.
  GeneralHelper::Instance().AddNewBackButtonAction(
      *this, [this] { Close(); }, "TestVideo");
  // Without this the actors would stand in the middle, and the countdown would be empty, until the
  // first `Update`.
  Pose(0);
}

// The clock runs on past the end, because a watched video closes itself at 5 + 1 seconds; the pose
// is held at the last frame meanwhile.
void TestVideo::Update() {
  if (paused_ || isClosing_) return;
  elapsed_ += kTickSeconds;
  Pose(std::min(elapsed_, kLengthSeconds));
  if (!isFinished_ && elapsed_ >= kLengthSeconds) Finish();

  // At 1.5 seconds the end is not reached, so a skipped video closes without `completed`. `Ready`
  // matches neither case and waits for a tap.
  const bool skipsNow = supply_ == VideoSupply::Skipped && elapsed_ >= kSkipsAfter;
  const bool closesNow =
      supply_ == VideoSupply::Watched && elapsed_ >= kLengthSeconds + kClosesAfterEnd;
  if (skipsNow || closesNow) Close();
}

void TestVideo::Pose(float seconds) {
  const float progress = seconds / kLengthSeconds;
  const float yarnX = std::lerp(kYarnFrom, kYarnTo, Smooth(progress));
  PlaceAt(*yarn_, {yarnX, kGround + kYarnRadius});
  // Distance over radius is the angle in radians: the full 550 pixels over 56 make about 563
  // degrees, a little over one and a half turns.
  yarn_->SetLocalRotation(-(yarnX - kYarnFrom) / kYarnRadius * 180 / std::numbers::pi_v<float>);

  // The hero bounds along and gains on the yarn; it squashes a little as it lands.
  const float hop = std::abs(std::sin(std::numbers::pi_v<float> * kHopsPerSecond * 2 * seconds));
  // The factor 1.1 brings the kitten to its place after about 4.5 seconds, while the yarn still
  // rolls.
  const float kittenX = std::lerp(kKittenFrom, kKittenTo, Smooth(progress * 1.1f));
  PlaceAt(*kitten_, {kittenX, kGround + kHopHeight * hop});
  // On the ground `hop` is 0 and the scale 1.06 by 0.94; at the top it is 1 and the scale is even.
  kitten_->SetLocalScale({1 + 0.06f * (1 - hop), 0.94f + 0.06f * hop});
  kitten_->SetLocalRotation(-8 * hop);

  for (int i = 0; i < 3; ++i) {
    stars_[i]->SetLocalScale(0.7f + 0.3f * std::sin(seconds * 3.1f + static_cast<float>(i) * 2.1f));
  }

  // Rounds up, so 4.2 seconds in it still shows 1, and 0 comes just at the end. The text is set
  // only when the number changes.
  const int shown = static_cast<int>(std::ceil(kLengthSeconds - seconds));
  if (shown != shownCount_) {
    shownCount_ = shown;
    countdown_->SetText(std::to_string(shown));
  }
}

void TestVideo::Finish() {
  isFinished_ = true;
  countdownBadge_->SetActive(false);
  skip_->SetActive(false);
  close_->SetActive(true);
  // `Update` has just posed the last frame, so this is where the yarn came to rest.
  PlaceAt(*burst_, RectOf(*yarn_).AnchoredPosition());
  burst_->SetActive(true);
  burst_->SetLocalScale(0.2f);
  Tween(*burst_).Scale(1, 0.35f).Ease(Ease::OutBack).RealTime();
  Tween(*burst_).Spin(90, TestVideo::kLengthSeconds).Ease(Ease::Linear).RealTime();
  earned_->SetActive(true);
  earned_->SetLocalScale(0.3f);
  Tween(*earned_).Scale(1, 0.3f).Ease(Ease::OutBack).RealTime();
  // Last, so that the listener finds the video already in its finished state.
  completed();
}

void TestVideo::Close() {
  // Whichever way of closing comes first wins; later ones do nothing, so `closed` fires once.
  if (std::exchange(isClosing_, true)) return;
  GeneralHelper::Instance().RemoveBackButtonAction(*this, "TestVideo");
  // The game is the player's again at once; the picture fades off it.
  auto& group = GetNode().Require<CanvasGroup>();
  group.blocksTaps = false;
  group.interactable = false;
  group.Fade(*this, 0, kFadeOutSeconds).RealTime().OnComplete([this] { GetNode().Destroy(); });
  // The node still lives for the length of the fade when the listener hears this.
  closed();
}

}  // namespace mv
