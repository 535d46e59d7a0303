/*
 * Builds one overlay of dimming, bubble and arrow and runs three lessons through it. A lesson
 * starts by activating `bg`, whose active flag then tells the delayed steps that it is still on,
 * lifts its subjects through Highlight, and places the arrow and the bubble. Its ways out put the
 * lifted nodes back through RestoreHighlights and hide the shared parts; LateUpdate takes that way
 * when a lifted button has gone. Create comes first, Initialize before Show, and the nodes that a
 * lesson points at must be set before it starts.
 */
#include "shell/main_menu/tutorial/main_menu_tutorial_controller.h"

#include <algorithm>
#include <optional>

#include "backend/analytics/brontel_event_manager.h"
#include "engine/core/log.h"
#include "engine/scene/screen.h"
#include "engine/ui/rect_transform.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/sorting_layers.h"
#include "foundation/widgets/kit.h"

namespace mv {
namespace {

// Back to front: the dimming, what a lesson is about, then the arrow and the bubble.
constexpr Sorting kDimming{Layer::Tutorial, 0};
constexpr Sorting kHighlighted{Layer::Tutorial, 10};
constexpr Sorting kGuide{Layer::Tutorial, 20};

/// Just enough to see that the screen is held while the level-enter popup opens.
constexpr Color kHoldingColor{0, 0, 0, 0.03f};

// The arrow bobs towards what it points at.
constexpr float kArrowBob = 30;
constexpr float kArrowBobDelay = 0.3f;
constexpr float kArrowBobSeconds = 0.5f;
constexpr float kArrowPopSeconds = 0.28f;
constexpr float kDown = -90;
constexpr float kUp = 90;
constexpr float kLeft = 180;

constexpr float kBriefFadeSeconds = 0.3f;
constexpr float kBriefScale = 0.9f;
constexpr Place kBriefText{.position = {0, 2}, .size = {810, 172}};
constexpr float kBriefTextSize = 50;
constexpr Place kSkip{Anchor::Bottom, {0, -150}, {380, 150}, {0.5f, 1}};
/// The arrow's picture, with room for its bob either way.
constexpr float kArrowPicture = 140;
// 140 + 2 * 30 = 200, a square that holds the picture through its bob whichever way the arrow
// points, so ClearRestForBrief need not know the direction.
constexpr float kArrowBox = kArrowPicture + 2 * kArrowBob;
/// From the edge of the level-enter Play button: even at the end of its bob the arrow's picture
/// stays off the button.
constexpr float kArrowShortOfPlay = kArrowPicture / 2 + kArrowBob + 4;
/// Between the bubble and what it leaves in sight, and the screen's edge.
constexpr float kBriefMargin = 16;

// The booster lesson: the bubble drops into place clear of the level-enter popup, above it when
// there is room, and the arrow points at the booster from its right, from where the next booster
// would be.
constexpr float kBoosterDimSeconds = 0.2f;
constexpr float kBoosterBriefDrop = 100;
constexpr float kBoosterBriefDelay = 0.2f;
constexpr float kBoosterBriefSeconds = 0.3f;

// The level-2 lesson: the Play tab, then the level-enter popup's Play.
constexpr float kPlayTabDimDelay = 3.5f;
constexpr float kPlayTabDimSeconds = 0.5f;
constexpr float kPlayTabBriefDelay = 0.6f;
constexpr float kPlayTabBriefAbove = 400;
constexpr float kPlayTabArrowFadeSeconds = 0.2f;
constexpr float kHoldSeconds = 0.1f;
constexpr float kPopupOpensSeconds = 1.5f;
constexpr float kPopupPlayDimSeconds = 0.3f;
constexpr float kPopupPlayBriefMoveSeconds = 0.2f;
constexpr float kLevelThreeEndSeconds = 0.2f;

// The level-3 lesson: the star bar.
constexpr float kChestDimDelay = 1.5f;
constexpr float kChestDimSeconds = 0.5f;
constexpr float kChestBriefDelay = 2;
constexpr float kChestBriefBelow = 420;
constexpr float kSkipFadeSeconds = 0.27f;
constexpr float kSkipClearSeconds = 0.3f;

constexpr int kPlayPressedStep = 1;
constexpr int kSkipPressedStep = 3;

const char* ExplanationOf(BoosterType type) {
  switch (type) {
    case BoosterType::Disco:
      return "Booster_PreGame_Tutorial_Disco_Explanation";
    case BoosterType::Triple:
      return "Booster_PreGame_Tutorial_Triple_Explanation";
    case BoosterType::Double:
      return "Booster_PreGame_Tutorial_Double_Explanation";
    default:
      return "";
  }
}

}  // namespace

// ExplanationOf is the one list of lessons: a booster has one exactly when its key there is not
// empty, so a new lesson needs a new case and nothing here.
bool MainMenuTutorialController::HasLesson(BoosterType type) { return *ExplanationOf(type) != 0; }

MainMenuTutorialController& MainMenuTutorialController::Create(Node& canvas) {
  RectTransform& root = AddStretch(canvas, "MainMenuTutorial");
  root.GetNode().Add<Canvas>(kDimming);
  auto& tutorial = root.GetNode().Add<MainMenuTutorialController>();

  tutorial.bg = AddFill(root, "Bg", kClear);
  tutorial.bg->GetNode().SetActive(false);

  // The guide has a canvas of its own because lifted nodes sort between it and the dimming: 0 for
  // the dimming, 10 for them, 20 for the arrow and bubble.
  RectTransform& guide = AddStretch(root, "Guide");
  // Its pictures let taps through to whatever is lifted, or to the dimming.
  guide.GetNode().Add<Canvas>(kGuide);

  Image& sign = AddImage(guide, "Brief", "tutorial/sign");
  tutorial.briefPanel = sign.GetNode();
  tutorial.briefPanel->SetLocalScale(kBriefScale);
  tutorial.briefGroup = sign.GetNode().Add<CanvasGroup>(0);
  tutorial.briefText =
      AddParagraph(sign, "BriefText", "", kBriefText, kBriefTextSize, TextStyles::kOnCream);
  tutorial.briefPanel->SetActive(false);

  Node& arrow = AddRect(guide, "Arrow").GetNode();
  tutorial.arrow = arrow;
  tutorial.arrowImage = AddImage(arrow, "Image", "tutorial/arrow");
  arrow.SetActive(false);

  // A child of the bubble, so it moves, scales and fades with it. It stays hidden except in the
  // star bar's lesson, which turns it on late.
  tutorial.skipButton =
      AddStyledButton(sign, "Skip", ButtonColor::Green, "Main_Menu_Tut_Okay", kSkip);
  tutorial.skipButton->onClick.Add(tutorial, [&tutorial] { tutorial.SkipButtonPressed(); });
  tutorial.skipButton->GetNode().SetActive(false);
  return tutorial;
}

// True from the moment a lesson starts, even while the background is still clear and its dimming
// waits out a delay.
bool MainMenuTutorialController::IsShowing() const { return bg->GetNode().IsActiveInHierarchy(); }

bool MainMenuTutorialController::HasWonLastGame() {
  return PlayerDataManager::Instance().hasWonLastGame;
}

// The booster lesson.

void MainMenuTutorialController::Initialize() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  const int level = player.GetPlayerLevel(false);
  const auto boosters = player.GetPreGameBoosterItems();
  // Null entries are skipped. When several boosters unlock on this level, only the first in the
  // player's list that has a lesson is taught.
  const auto first = std::ranges::find_if(boosters, [level](const BoosterItemData* booster) {
    return booster && booster->unlockLevel == level && HasLesson(booster->type);
  });
  _hasTutorial = first != boosters.end();
  _activeBooster = _hasTutorial ? (*first)->type : BoosterType::None;
}

// Does nothing unless Initialize found a booster. `boosterButtons` must be filled by now, since
// the button to lift is looked up there.
void MainMenuTutorialController::Show() {
  if (!_hasTutorial || _boosterLessonGiven) return;
  const auto found = std::ranges::find_if(boosterButtons, [this](const BoosterButton& b) {
    return b.boosterType == _activeBooster && b.node && b.node->GetInChildren<Button>();
  });
  if (found == boosterButtons.end()) {
    LogWarning("The level-enter popup shows no {} for its lesson", ToString(_activeBooster));
    return;
  }
  // Set only once the button is found, so a call that came too early leaves the lesson free to be
  // given by a later one.
  _boosterLessonGiven = true;
  _selectedNode = found->node;
  _selectedButton = _selectedNode->GetInChildren<Button>();
  Node& button = *_selectedNode;

  bg->color = kClear;
  bg->GetNode().SetActive(true);
  Dim(kBoosterDimSeconds);
  _selectedButton->onClick.Add(*this, [this] { OnClickHandlerForTutorial(); });
  Highlight(button, /*tappable=*/true);
  // The arrow must be placed before ClearRestForBrief runs, which reads its active flag and
  // position to keep the bubble off it.
  PointArrow(button.Position(), kLeft, {.pops = true});

  const BriefRest rest = ClearRestForBrief(/*above=*/true);
  briefText->SetText(Localized(ExplanationOf(_activeBooster)));
  briefGroup->alpha = 0;
  briefPanel->SetLocalScale(rest.scale);
  // Starts 100 above its resting place and drops there while it fades in; both wait the same 0.2 s
  // so that they run together.
  briefPanel->SetLocalPosition(rest.position + Vec2{0, kBoosterBriefDrop});
  briefPanel->SetActive(true);
  briefGroup->Fade(*this, 1, kBoosterBriefSeconds).Delay(kBoosterBriefDelay);
  Tween(*briefPanel)
      .MoveLocalY(rest.position.y, kBoosterBriefSeconds)
      .Delay(kBoosterBriefDelay)
      .Ease(Ease::OutBack);
}

// Also the common way to break a lesson off, called by LateUpdate and by the level-2 lesson's
// delayed step. `_selectedButton` may therefore be empty, and the parts may already be hidden.
void MainMenuTutorialController::OnClickHandlerForTutorial() {
  if (Button* button = _selectedButton.Get()) button->onClick.Remove(*this);
  RestoreHighlights();
  bg->color = kClear;
  bg->GetNode().SetActive(false);
  HideBrief();
  HideArrow();
}

// The level-2 lesson.

void MainMenuTutorialController::LevelEnterTutorial() {
  if (!HasWonLastGame() || !mainPlayButton) return;
  Node& tab = *mainPlayButton;
  const Node& place = mainPlayButLoc ? *mainPlayButLoc : tab;
  bg->color = kClear;
  bg->GetNode().SetActive(true);
  // The cues come in turn: the arrow fades in at once, the bubble after 0.6 s, and the dimming
  // only after 3.5 s.
  Dim(kPlayTabDimSeconds, kPlayTabDimDelay);
  PointArrow(place.Position(), kDown, {.fadeSeconds = kPlayTabArrowFadeSeconds});
  Highlight(tab, /*tappable=*/true);
  // The offset is added in this node's space and the sum turned back to world space, so the 400 is
  // in the overlay's own units whatever the canvas scale.
  const Vec2 brief = GetNode().WorldToLocal(place.Position()) + Vec2{0, kPlayTabBriefAbove};
  ShowBrief("Main_Menu_Tut_1_1", GetNode().LocalToWorld(brief), kPlayTabBriefDelay);
}

void MainMenuTutorialController::PlayPressTutorial() {
  if (!HasWonLastGame()) return;
  // This flag alone chooses the lesson: false ends the star bar's, true carries the Play tab's on.
  // It has to be set before the call.
  if (!isMainPlayPressed) {
    // The star bar's lesson ends with the level.
    Tween(*bg).Color(kClear, kLevelThreeEndSeconds).OnComplete([this] {
      bg->GetNode().SetActive(false);
      RestoreHighlights();
      HideBrief();
      HideArrow();
    });
    return;
  }
  if (!bg->GetNode().IsActiveSelf()) return;  // the lesson was not on
  Tween(*bg).Color(kHoldingColor, kHoldSeconds);
  Tween(*arrowImage).Fade(0, kHoldSeconds);
  briefGroup->Fade(*this, 0, kHoldSeconds);
  // Stops the endless bob while the arrow is faded out; PointArrow starts a new one at the popup's
  // button.
  KillTweensOf(*arrow);
  // The Play tab goes back before the popup's Play is lifted, so that `lifted_` holds only the
  // button now waited for and LateUpdate doesn't end the lesson over the tab.
  RestoreHighlights();
  // Its Play takes the tap from the start, while the popup is still on its way.
  if (playButton) Highlight(*playButton, /*tappable=*/true);
  After(kPopupOpensSeconds, [this] {
    if (!bg->GetNode().IsActiveSelf()) return;  // it closed meanwhile, and the lesson with it
    // With no visible Play after 1.5 s there is nothing to point at, so the whole lesson ends
    // instead of leaving the screen held.
    if (!playButton || !playButton->IsActiveInHierarchy()) {
      OnClickHandlerForTutorial();
      return;
    }
    Dim(kPopupPlayDimSeconds);
    // From below, where it covers none of the hero's words, and stopping short of Play.
    const Rect play = playButton->Require<RectTransform>().WorldRect();
    // Aimed at the button's lower edge: the arrow rests 70 + 30 + 4 = 104 below it, bobs up to 74
    // below, and with half its picture being 70 keeps 4 units clear.
    PointArrow({play.Center().x, play.min.y}, kUp, {.fadeSeconds = kBriefFadeSeconds},
               kArrowShortOfPlay);
    briefText->SetText(Localized("Main_Menu_Tut_1_2"));
    const BriefRest rest = ClearRestForBrief(/*above=*/false);
    Tween(*briefPanel).MoveLocal(rest.position, kPopupPlayBriefMoveSeconds);
    Tween(*briefPanel).Scale(rest.scale, kPopupPlayBriefMoveSeconds);
    briefGroup->Fade(*this, 1, kBriefFadeSeconds);
  });
}

// The level-3 lesson.

void MainMenuTutorialController::ChestTutorial() {
  if (!HasWonLastGame()) return;
  bg->color = kClear;
  bg->GetNode().SetActive(true);
  Dim(kChestDimSeconds, kChestDimDelay);
  for (const Ref<Node>& chest : animationsObjects) {
    if (chest) Highlight(*chest, /*tappable=*/false);
  }
  if (progressBarObject) Highlight(*progressBarObject, /*tappable=*/false);

  // Falls back in order: the explicit location, the first animated object, then the star bar
  // itself.
  const Node* chest = chest1Loc ? chest1Loc.Get()
                      : !animationsObjects.empty() && animationsObjects.front()
                          ? animationsObjects.front().Get()
                          : progressBarObject.Get();
  if (!chest) return;
  const Vec2 chestAt = chest->Position();
  // Centred across the screen whatever the chest's x; only the height follows it. A chest at local
  // y 600 puts the bubble at 180.
  const Vec2 brief{0, GetNode().WorldToLocal(chestAt).y - kChestBriefBelow};
  ShowBrief("Main_Menu_Tut_2_1", GetNode().LocalToWorld(brief), kChestBriefDelay);
  // Waits 2 + 0.3 s, until the bubble has fully faded in, before offering the button and the
  // arrow. The lesson may have ended by then, hence the second look at its state.
  After(kChestBriefDelay + kBriefFadeSeconds, [this, chestAt] {
    if (isProgressSkipped || !bg->GetNode().IsActiveSelf()) return;
    skipButton->GetNode().SetActive(true);
    PointArrow(chestAt, kUp, {.fadeSeconds = kArrowPopSeconds, .pops = true});
  });
}

void MainMenuTutorialController::SkipButtonPressed() {
  skipButton->GetNode().SetActive(false);
  // Lets the step be reported and the closing run once, however often the button is pressed.
  if (isProgressSkipped) return;
  isProgressSkipped = true;
  BrontelEventManager::Instance().MainMenuTutorialEvents(kSkipPressedStep);
  // Nothing stays above the menu's popups once the lesson is over.
  RestoreHighlights();
  Tween(*arrowImage).Fade(0, kSkipFadeSeconds);
  briefGroup->Fade(*this, 0, kSkipFadeSeconds);
  // Clearing takes 0.3 s against 0.27 s for the fades above, so the parts are switched off only
  // after they have faded from sight.
  Tween(*bg).Color(kClear, kSkipClearSeconds).OnComplete([this] {
    bg->GetNode().SetActive(false);
    HideBrief();
    HideArrow();
  });
}

// Watches only the tappable nodes, as the star bar's lesson waits for its own button. A node that
// was destroyed counts as gone even if it was never seen.
void MainMenuTutorialController::LateUpdate() {
  bool waitsForNothing = false;
  for (Lifted& lifted : lifted_) {
    if (!lifted.tappable) continue;
    const bool shown = lifted.node && lifted.node->IsActiveInHierarchy();
    // A button may be lifted before its popup has come, but not once the popup has gone.
    if (!lifted.node || (lifted.wasShown && !shown)) waitsForNothing = true;
    lifted.wasShown = lifted.wasShown || shown;
  }
  // Kept out of the loop because ending the lesson empties `lifted_`, which would invalidate the
  // iteration.
  if (waitsForNothing) OnClickHandlerForTutorial();
}

// The parts.

void MainMenuTutorialController::Dim(float seconds, float delay) {
  Tween(*bg).Color(_bgColor, seconds).Delay(delay);
}

void MainMenuTutorialController::ShowBrief(std::string_view key, Vec2 world, float fadeDelay) {
  // A move or scale left over from an earlier lesson would otherwise pull the panel away from the
  // place set below.
  KillTweensOf(*briefPanel);
  briefText->SetText(Localized(key));
  briefGroup->alpha = 0;
  briefPanel->SetLocalScale(kBriefScale);
  briefPanel->SetPosition(world);
  briefPanel->SetActive(true);
  briefGroup->Fade(*this, 1, kBriefFadeSeconds).Delay(fadeDelay);
}

void MainMenuTutorialController::HideBrief() {
  KillTweensOf(*briefPanel);
  KillTweensOf(*briefGroup);
  briefPanel->SetActive(false);
  skipButton->GetNode().SetActive(false);
}

void MainMenuTutorialController::PointArrow(Vec2 world, float degrees, ArrowArrival arrival,
                                            float distance) {
  // The bob loops forever, so without this an earlier one would go on moving the arrow against the
  // new one.
  KillTweensOf(*arrow);
  KillTweensOf(*arrowImage);
  const Vec2 forward = Direction(degrees);
  // Steps back from the target against the pointing direction. For a target at (0, 0), pointing
  // down from the default 150, the arrow rests at (0, 150) and bobs to (0, 120).
  const Vec2 rest = GetNode().WorldToLocal(world) - forward * distance;
  arrow->SetLocalPosition(rest);
  arrow->SetLocalRotation(degrees);
  arrow->SetLocalScale(arrival.pops ? 0 : 1);
  arrow->SetActive(true);
  arrowImage->color = kWhite.WithAlpha(arrival.fadeSeconds > 0 ? 0 : 1);
  if (arrival.fadeSeconds > 0) Tween(*arrowImage).Color(kWhite, arrival.fadeSeconds);
  if (arrival.pops) Tween(*arrow).Scale(1, kArrowPopSeconds).Ease(Ease::OutBack);
  Tween(*arrow)
      .MoveLocal(rest + forward * kArrowBob, kArrowBobSeconds)
      .Delay(kArrowBobDelay)
      .Loops(kForever, LoopType::Yoyo);
  // Drawn over the bubble, its sibling under the guide.
  arrow->SetAsLastSibling();
}

// Works in this node's space on one rectangle around all that must stay in sight. Take a bubble
// 360 high at its usual scale and asked to go above: with 300 free above and 500 below, it goes
// below at full size; with 180 above and 120 below, it stays above at half size, scale 0.45.
MainMenuTutorialController::BriefRest MainMenuTutorialController::ClearRestForBrief(
    bool above) const {
  const Node& self = GetNode();
  // Two corners are enough as long as this node isn't rotated against the world.
  const auto toLocal = [&self](Rect world) {
    return Rect{self.WorldToLocal(world.min), self.WorldToLocal(world.max)};
  };
  std::optional<Rect> kept;
  const auto keep = [&kept](Rect rect) { kept = kept ? kept->Union(rect) : rect; };
  for (const Ref<Node>& part : uncovered) {
    const RectTransform* rect = part ? part->Get<RectTransform>() : nullptr;
    if (rect && part->IsActiveInHierarchy()) keep(toLocal(rect->WorldRect()));
  }
  if (arrow->IsActiveSelf()) keep(Rect::Around(arrow->LocalPosition(), Vec2(kArrowBox)));

  const Rect screen = self.Require<RectTransform>().LocalRect();
  const float top = screen.max.y - TheScreen().topInset - kBriefMargin;
  const float bottom = screen.min.y + TheScreen().bottomInset + kBriefMargin;
  // With nothing to keep clear, an empty rectangle at the origin stands in, and the bubble rests
  // just above or below the centre.
  const Rect around = kept.value_or(Rect::Around({}, {}));
  const float roomAbove = top - around.max.y - kBriefMargin;
  const float roomBelow = around.min.y - kBriefMargin - bottom;
  const float height = briefPanel->Require<RectTransform>().Size().y * kBriefScale;

  const float wanted = above ? roomAbove : roomBelow;
  const float other = above ? roomBelow : roomAbove;
  bool goesAbove = above;
  // Changes sides only when the wanted one is too small and the other either fits the bubble or is
  // at least larger.
  if (wanted < height && (other >= height || other > wanted)) goesAbove = !above;
  const float room = goesAbove ? roomAbove : roomBelow;
  // Never grows past the usual scale, and a negative room counts as none.
  const float scale = kBriefScale * std::clamp(room / height, 0.f, 1.f);
  const float half = height / kBriefScale * scale / 2;
  const float y =
      goesAbove ? around.max.y + kBriefMargin + half : around.min.y - kBriefMargin - half;
  return {{0, y}, scale};
}

void MainMenuTutorialController::HideArrow() {
  KillTweensOf(*arrow);
  KillTweensOf(*arrowImage);
  arrow->SetActive(false);
}

// Each call needs a later RestoreHighlights, which undoes both the lift and the added group. Only
// tappable nodes can end a lesson through LateUpdate.
void MainMenuTutorialController::Highlight(Node& node, bool tappable) {
  Lift(node, kHighlighted);
  Lifted lifted{.node = node, .tappable = tappable};
  // A group of its own would be passed over.
  if (!tappable && !node.Get<CanvasGroup>()) {
    CanvasGroup& group = node.Add<CanvasGroup>();
    group.blocksTaps = false;
    group.interactable = false;
    // Remembered only when added here, so that a group the node already had is never destroyed.
    lifted.passThrough = group;
  }
  lifted_.push_back(std::move(lifted));
}

void MainMenuTutorialController::RestoreHighlights() {
  // Taking the list out first leaves `lifted_` empty, so a repeated call does nothing. Nodes
  // destroyed in the meantime are skipped.
  for (Lifted& lifted : std::exchange(lifted_, {})) {
    if (Node* node = lifted.node.Get()) Unlift(*node);
    if (CanvasGroup* group = lifted.passThrough.Get()) group->Destroy();
  }
}

}  // namespace mv
