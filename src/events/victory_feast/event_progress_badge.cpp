/*
 * Shows event progress on small badges and plays the gain between two event records, the one
 * before a level and the one after. BuildFamily has to bind the parts before Fill runs; Fill then
 * draws the old state and remembers the new one. StartAnimation sends the gain text to the bar,
 * Arrive fills the bar and steps the count, and PlayLevelUpAnimation celebrates a won stage.
 * Delays and tween completions chain these steps, which share the level and progress fields.
 * Virtual hooks supply what differs between the feast and the festival.
 */
#include "events/victory_feast/event_progress_badge.h"

#include <algorithm>
#include <string>

#include "backend/analytics/brontel_event_manager.h"
#include "engine/anim/animator.h"
#include "engine/audio/sound_manager.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/screen.h"
#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "events/event_pictures.h"
#include "foundation/localization/text_styles.h"
#include "foundation/widgets/animations.h"

namespace mv {
namespace {

constexpr Vec2 kBadgeSize{460, 210};
constexpr Place kPlate{Anchor::Right, {0, -30}, {330, 110}, {1, 0.5f}};
constexpr Place kStage{Anchor::Left, {0, 0}, {190, 190}, {0, 0.5f}};
constexpr Place kBar{Anchor::Right, {-50, -30}, {240, 64}, {1, 0.5f}};
constexpr Place kItem{Anchor::Left, {-30, 0}, {84, 84}};
constexpr Place kChest{Anchor::Right, {56, 0}, {104, 104}};
constexpr Place kCollected{Anchor::Right, {-120, 60}, {200, 80}, {0.5f, 0.5f}};
constexpr float kBarTextSize = 36;
constexpr float kCollectedSize = 64;

// Shares of a full bar. A little progress has to be visible, and a bar that is nearly full must
// not pass for a won one: with a cap of 30, a progress of 1 shows 0.1 instead of 0.033, and 29
// shows 0.93 instead of 0.967.
constexpr float kLeastFill = 0.1f;
constexpr float kMostOpenFill = 0.93f;
constexpr float kShownAsIs = 0.99f;

// The gain, from the call.
constexpr float kGainFadeInSeconds = 0.1f;
// The gain flies from 0.2 to 0.7 s after the call, and that sum is the header's kArrivalSeconds.
// The delays of the punch and the fade-out count from the take-off, so the text fades from 0.6 to
// 0.7 s and the bar is punched at 0.65, just before the landing.
constexpr float kFlyAfter = 0.2f;
constexpr float kPunchDelay = 0.45f;
constexpr float kPunch = 0.15f;
constexpr float kPunchSeconds = 1.2f;
constexpr float kGainFadeOutDelay = 0.4f;
constexpr float kGainFadeOutSeconds = 0.1f;
constexpr float kFlySeconds = 0.5f;
constexpr float kStageStartBurst = 0.7f;
constexpr float kStageStartSound = 1.0f;
constexpr float kStageStartBurstEnd = 1.7f;
// From the arrival.
constexpr float kBarSeconds = 0.8f;
// The level-up step runs at 0.7 + 0.7 = 1.4 s after the call and the won picture follows 0.42 s
// later, at 1.82, which is the header's kStageCompletePictureSeconds. Whoever changes one of these
// delays has to change that constant too.
constexpr float kLevelUpAfterArrival = 0.7f;
// From the level-up step.
constexpr float kCompletePictureAfter = 0.42f;
constexpr float kLevelUpBurstSeconds = 1;

/// How far apart the festival's box pictures stand, at the stage picture's size.
constexpr float kFestivalBoxSpacing = 62;
constexpr float kFestivalPunch = -0.1f;
constexpr float kFestivalPunchSeconds = 0.2f;
constexpr float kActionAfterPress = 0.1f;

constexpr std::string_view kLevelUpClip = "FeastBadgeChestLevelUpAnim";

// A level counts the stages won, so 0 to 2 also name the stage in progress. At 3 the last stage is
// won and there is none left to start or complete.
bool IsRunningStage(int stage) { return stage >= 0 && stage <= 2; }

std::string Count(int progress, int cap) {
  return std::to_string(progress) + "/" + std::to_string(cap);
}

/// The pictures of the fest's stages: stage 1 to 3, filling (1) or won (2).
std::string StagePicture(std::string_view event, int stage, int state) {
  // Two pictures to a stage: stage 2 won is (2 - 1) * 2 + 2 = 4, and stage 3 won is 6.
  return "events/" + std::string(event) + "/stage" + std::to_string((stage - 1) * 2 + state);
}

}  // namespace

float EventProgressBadge::TweenedFill(int progress, int cap) {
  if (cap <= 0) return 0;
  const float fill = std::clamp(static_cast<float>(progress) / static_cast<float>(cap), 0.f, 1.f);
  if (fill > 0 && fill < kLeastFill) return kLeastFill;
  if (fill > kMostOpenFill && fill < kShownAsIs) return kMostOpenFill;
  return fill;
}

// Unlike TweenedFill, this holds even a full bar at 0.93, so that the tween still has a stretch to
// fill when the gain lands. A progress of 0 stays at 0.
float EventProgressBadge::StartFill(int progress, int cap) {
  if (cap <= 0) return 0;
  const float fill = std::clamp(static_cast<float>(progress) / static_cast<float>(cap), 0.f, 1.f);
  if (fill < kLeastFill && progress > 0) return kLeastFill;
  return std::min(fill, kMostOpenFill);
}

void EventProgressBadge::BuildFamily(EventProgressBadge& badge) {
  Node& root = badge.GetNode();
  AddPanel(root, "Plate", "ui/panel_wood", kPlate);
  badge.stage = AddRect(root, "Stage", kStage).GetNode();
  Node& bar = AddImage(root, "Bar", "new_chest/bar_base", kBar).GetNode();
  badge.barParent = bar;
  Image& fill = AddImage(bar, "BarFill", "events/fest/bar_green", Place::Stretch(5));
  fill.type = ImageType::Filled;
  fill.fillMethod = FillMethod::LeftToRight;
  fill.fillAmount = 0;
  badge.imgBarFill = fill;
  badge.textBar = AddLabel(bar, "Count", "", Place::Stretch(), kBarTextSize, TextStyles::kOnDark);
  badge.imgItem = AddImage(bar, "Item", EventPictures::Fish(0), kItem);
  // The level-up clip finds the chest by its name.
  badge.imgChest = AddImage(bar, "Chest", EventPictures::Chest(0), kChest);
  Text& collected =
      AddLabel(root, "Collected", "", kCollected, kCollectedSize, TextStyles::kShinyTitle);
  collected.GetNode().SetActive(false);
  badge.textCollected = collected;
  Node& burst = badge.stage->AddChild("Transition");
  burst.Add<ParticleSystem>("events/fest_stage", Units::Pixels);
  burst.SetActive(false);
  badge.transitionPS = burst;
  badge.animator = root.Add<Animator>("events/fest_badge");
  // Off until Arrive has a level-up to play.
  badge.animator->SetEnabled(false);
  Button& button = AddButton(root, "LevelEnterButton", "", Place::Stretch());
  // The button covers the whole badge, and only a badge filled for the popup turns it on.
  button.GetNode().SetActive(false);
  badge.levelEnterButton = button.GetNode();
}

void EventProgressBadge::Fill(const MVGameEvent& oldEvent, const MVGameEvent& newEvent,
                              const MVGameEvent& capOf) {
  level = newEvent.currentLevel;
  progress = newEvent.currentProgress;
  oldLevel = oldEvent.currentLevel;
  oldProgress = oldEvent.currentProgress;
  // The cap belongs to the stage the bar starts in, even if this level completes it, so the count
  // runs up within the old stage. With three caps, an old level of 3 is clamped to index 2 and
  // uses the last cap again. The record needs at least one cap.
  progressCap =
      capOf.progressCaps.at(std::clamp<std::size_t>(oldLevel, 0, capOf.progressCaps.size() - 1));
  imgItem->SetPicture(ItemPicture(oldLevel));
  imgChest->SetPicture(EventPictures::Chest(oldLevel));
  textBar->SetText(Count(oldProgress, progressCap));
  imgBarFill->fillAmount = StartFill(oldProgress, progressCap);
  willLevelUp = level != oldLevel;
  ShowStageAtFilling(oldLevel, oldProgress);
}

void EventProgressBadge::StartAnimation() {
  // A badge filled with the same record twice stops here, so it never shows a "+0".
  if (progress == oldProgress) return;
  Text& gain = *textCollected;
  Node& flying = gain.GetNode();
  flying.SetActive(true);
  gain.color = gain.color->WithAlpha(0);
  Tween(gain).Fade(1, kGainFadeInSeconds);
  gain.SetText("+" + std::to_string(progress - oldProgress));

  After(kFlyAfter, [this] {
    Tween(*barParent)
        .PunchScale(Vec2(kPunch), kPunchSeconds, /*vibrato=*/1, /*elasticity=*/0)
        .Delay(kPunchDelay);
    Tween(*textCollected).Fade(0, kGainFadeOutSeconds).Delay(kGainFadeOutDelay);
    // The end of the flight is what calls Arrive, so the bar cannot start to fill before the text
    // has reached it.
    Tween(textCollected->GetNode())
        .Move(textBar->GetNode().Position(), kFlySeconds)
        .Ease(Ease::InBack)
        .OnComplete([this] { Arrive(); });
  });

  // An old progress of 0 means that this level opens the stage. The burst runs from 0.7 to 1.7 s,
  // and the picture changes under it at 1.12 s.
  if (oldProgress == 0 && IsRunningStage(oldLevel)) {
    After(kStageStartBurst, [this] { transitionPS->SetActive(true); });
    After(kStageStartSound, [] { Sounds().Play("ft_cardOpenedGem"); });
    After(kStageStartPictureSeconds, [this] { ShowStageStart(oldLevel); });
    After(kStageStartBurstEnd, [this] { transitionPS->SetActive(false); });
  }
}

void EventProgressBadge::Arrive() {
  if (willLevelUp) {
    animator->SetEnabled(true);
    animator->Play(kLevelUpClip);
  }
  Tween(*imgBarFill, &Image::fillAmount, TweenedFill(progress, progressCap), kBarSeconds);
  // The count takes one step for each point, spread over the 0.8 s of the bar: a gain of 10 steps
  // every 0.08 s, the first at once and the last at 0.72 s.
  const int steps = progress - oldProgress;
  for (int i = 0; i < steps; ++i) {
    After(kBarSeconds / static_cast<float>(steps) * static_cast<float>(i),
          [this, shown = oldProgress + i + 1] { textBar->SetText(Count(shown, progressCap)); });
  }
  // Scheduled for every gain; PlayLevelUpAnimation returns by itself when no stage was won.
  After(kLevelUpAfterArrival, [this] { PlayLevelUpAnimation(); });
}

void EventProgressBadge::PlayLevelUpAnimation() {
  if (!willLevelUp || !IsRunningStage(oldLevel)) return;
  transitionPS->SetActive(true);
  Sounds().Play("ft_cardOpenedGem");
  // The stage just won is the old level, because `level` has already moved on.
  After(kCompletePictureAfter, [this] { ShowStageComplete(oldLevel); });
  After(kLevelUpBurstSeconds, [this] { transitionPS->SetActive(false); });
}

void EventProgressBadge::SlideIn() {
  Node& node = GetNode();
  node.SetLocalScale(kSummaryScale);
  // Where the node stands now is taken as its home, so it must be laid out before this call. It is
  // moved aside before it is activated, or it would first appear at home.
  const Vec2 home = node.LocalPosition();
  node.SetLocalPosition(home + Vec2{kSlideInUnits * kPixelsPerUnit, 0});
  node.SetActive(true);
  Tween(node).MoveLocalX(home.x, kSlideInSeconds).Ease(Ease::OutBack).OnComplete([this] {
    StartAnimation();
  });
}

// The fest's badges.

void FestBadge::InitVictoryFeastBadge(const MVGameEvent& oldFeastEvent,
                                      const MVGameEvent& newFeastEvent, bool _forPopup) {
  // Once a badge has shown all three stages won, later calls leave it as it is. `level` still
  // holds the value of the last Fill here, so it says nothing on the first call, which
  // `filledOnce_` lets through.
  if (filledOnce_ && level > 2) return;
  filledOnce_ = true;
  forPopup = _forPopup;
  Fill(oldFeastEvent, newFeastEvent, newFeastEvent);
  if (forPopup) levelEnterButton->SetActive(true);
}

void FestBadge::AddButtonOnclickEvent(Callback buttonAction) {
  // The report and the feedback come at once and the action 0.1 s later, so the press is seen
  // before anything else happens. The delayed lambda holds its own copy of the action, and an
  // empty action is skipped.
  levelEnterButton->Require<Button>().onClick.Add(*this, [this, action = std::move(buttonAction)] {
    BrontelEventManager::Instance().FeastAndFWEventNoParamEvents(TapEvent());
    PressFeedback();
    After(kActionAfterPress, [action] {
      if (action) action();
    });
  });
}

// The victory feast.

VictoryFeastBadgePrefab& VictoryFeastBadgePrefab::Create(Node& parent, Vec2 position) {
  Node& node =
      AddRect(parent, "VictoryFeastBadge", {.position = position, .size = kBadgeSize}).GetNode();
  auto& badge = node.Add<VictoryFeastBadgePrefab>();
  BuildFamily(badge);
  badge.imgFeed = AddImage(*badge.stage, "Feed", StagePicture("feast", 1, 1), Place::Stretch());
  badge.imgFeed->GetNode().SetActive(false);
  // BuildFamily added the burst before this picture, so it has to become the last child again to
  // lie over the picture.
  badge.transitionPS->SetAsLastSibling();
  return badge;
}

const char* VictoryFeastBadgePrefab::ItemPicture(int eventLevel) const {
  return EventPictures::Fish(eventLevel);
}

void VictoryFeastBadgePrefab::ShowFeed(int stage, int state) {
  imgFeed->GetNode().SetActive(true);
  imgFeed->SetPicture(StagePicture("feast", stage, state));
  shownStage_ = (stage - 1) * 2 + state;
}

// `stage` counts the stages won. Level 1 without progress shows stage 1 won (2), level 1 with
// progress shows stage 2 filling (3), and a feast not yet begun shows no picture.
void VictoryFeastBadgePrefab::ShowStageAtFilling(int stage, int progress) {
  if (stage == 0 && progress == 0) {
    imgFeed->GetNode().SetActive(false);
    shownStage_ = 0;
    return;
  }
  if (progress > 0) return ShowFeed(stage + 1, 1);
  ShowFeed(stage, 2);
}

// Stages come in from 0 but pictures count from 1: stage 1 shows 3 when it starts and 4 when it is
// won.
void VictoryFeastBadgePrefab::ShowStageStart(int stage) { ShowFeed(stage + 1, 1); }
void VictoryFeastBadgePrefab::ShowStageComplete(int stage) { ShowFeed(stage + 1, 2); }

void VictoryFeastBadgePrefab::PressFeedback() { Animations::ButtonPress(GetNode()); }

// The firework festival.

void FireworkFestBadgePrefabBoxes::State(int state) {
  if (state < 0 || state > 2) return;
  fw1->SetActive(state == 1);
  fw2->SetActive(state == 2);
}

void FireworkFestBadgePrefabBoxes::Init(int state) {
  GetNode().SetActive(true);
  State(state);
}

FireworkFestBadgePrefab& FireworkFestBadgePrefab::Create(Node& parent, Vec2 position) {
  Node& node =
      AddRect(parent, "FireworkFestBadge", {.position = position, .size = kBadgeSize}).GetNode();
  auto& badge = node.Add<FireworkFestBadgePrefab>();
  BuildFamily(badge);
  for (int stage = 1; stage <= 3; ++stage) {
    // The popup lines the three boxes up; the badge shows one at a time, in its middle.
    const Vec2 centred{-kFestivalBoxSpacing * static_cast<float>(stage - 2), 0};
    // Box 1 moves 62 to the right, box 2 stays and box 3 moves 62 to the left, which undoes the
    // line-up.
    Node& box = AddRect(*badge.stage, "Box" + std::to_string(stage),
                        {.position = centred, .size = kStage.size})
                    .GetNode();
    auto& boxes = box.Add<FireworkFestBadgePrefabBoxes>();
    boxes.fw1 =
        AddImage(box, "Fw1", StagePicture("festival", stage, 1), Place::Stretch()).GetNode();
    boxes.fw2 =
        AddImage(box, "Fw2", StagePicture("festival", stage, 2), Place::Stretch()).GetNode();
    boxes.fw1->SetActive(false);
    boxes.fw2->SetActive(false);
    box.SetActive(false);
    badge.boxes.at(stage - 1) = boxes;
  }
  badge.transitionPS->SetAsLastSibling();
  return badge;
}

const char* FireworkFestBadgePrefab::ItemPicture(int eventLevel) const {
  return EventPictures::Firework(eventLevel);
}

// Chooses the box that ShowStageStart and ShowStageComplete work on, so it has to run before them.
// Level 3 falls back to the last box. Without progress the box is empty and the shown stage 0,
// where the feast would show the last stage won.
void FireworkFestBadgePrefab::ShowStageAtFilling(int stage, int progress) {
  activeBox = boxes.at(std::clamp(stage, 0, 2));
  activeBox->Init(progress > 0 ? 1 : 0);
  shownStage_ = progress > 0 ? stage * 2 + 1 : 0;
}

void FireworkFestBadgePrefab::ShowStageStart(int stage) {
  activeBox->State(1);
  shownStage_ = stage * 2 + 1;
}

void FireworkFestBadgePrefab::ShowStageComplete(int stage) {
  activeBox->State(2);
  shownStage_ = stage * 2 + 2;
}

void FireworkFestBadgePrefab::PressFeedback() {
  // The punch is negative, so the badge dips by a tenth and springs back.
  Tween(GetNode()).PunchScale(Vec2(kFestivalPunch), kFestivalPunchSeconds, 1, 0);
}

}  // namespace mv
