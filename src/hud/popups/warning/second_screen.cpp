/*
 * Keeps one reading of the stake and shows it as a warning over an open popup. CheckEvents takes
 * the reading, Enable shades the screen and lifts the choices and the hero above the shade, and
 * Disable undoes both. panel_ is set just while the warning is up and stands for its state.
 */
#include "hud/popups/warning/second_screen.h"

#include "backend/analytics/brontel_event_manager.h"
#include "engine/ui/builders.h"
#include "foundation/widgets/plea_panel.h"
#include "foundation/widgets/popup_cat.h"
#include "hud/popups/warning/out_of_moves_bubble.h"
#include "play/game_scene_controller.h"

namespace mv::BasicMatch3 {
namespace {

constexpr Sorting kShadeSorting{Layer::HUD, 999};
constexpr Sorting kLitSorting{Layer::Tutorial, 0};
constexpr float kShadeAlpha = 0.6f;
constexpr float kShadeSeconds = 0.2f;

}  // namespace

void SecondScreen::OnCreate() {
  fadeImg_ = AddFill(*this, "WarningShade", kBlack.WithAlpha(0));
  fadeImg_->GetNode().Add<Canvas>(kShadeSorting);
  fadeImg_->GetNode().SetActive(false);
}

void SecondScreen::CheckEvents() { stake_ = EventsAtStake::Of(*gsc.gameEventController); }

void SecondScreen::Enable(PleaPanel& panel, std::vector<Ref<Node>> choices, std::string_view tag) {
  const BrontelEventManager& analytics = BrontelEventManager::Instance();
  if (stake_.acornStreak > 0) analytics.AcornStreakBubbleOpened(tag, stake_.acornStreak);
  if (stake_.feastDiff > 0) {
    analytics.FeastEventBubbleOpenedEvent(tag, stake_.feastDiff, stake_.isFireworkFest);
  }

  panel_ = panel;
  lifted_ = std::move(choices);
  // The hero joins the list so that Disable lowers it along with the choices.
  lifted_.emplace_back(panel.cat->GetNode());
  for (const Ref<Node>& node : lifted_) Lift(*node, kLitSorting);
  OutOfMovesBubble& bubble = OutOfMovesBubble::Of(panel);
  bubble.Init(stake_);
  bubble.ShowAfter(panel.cat->PlayCatCancelAnimation());

  // A fade-out still running would switch the shade off when it ends.
  KillTweensOf(*fadeImg_);
  fadeImg_->GetNode().SetActive(true);
  Tween(*fadeImg_).Fade(kShadeAlpha, kShadeSeconds);
}

void SecondScreen::Disable(float bubbleFadeSeconds) {
  if (!IsShown()) return;
  // Emptying panel_ at once makes IsShown false before the fades are over, so a second call does
  // nothing.
  OutOfMovesBubble::Of(*std::exchange(panel_, nullptr)).Hide(bubbleFadeSeconds);
  for (const Ref<Node>& node : std::exchange(lifted_, {})) Unlift(*node);
  KillTweensOf(*fadeImg_);
  Tween(*fadeImg_).Fade(0, kShadeSeconds).OnComplete([this] {
    fadeImg_->GetNode().SetActive(false);
  });
}

void SecondScreen::ReportPlayOn() const {
  // Has to run before Disable, which empties panel_ and so silences the report.
  if (!IsShown()) return;
  const BrontelEventManager& analytics = BrontelEventManager::Instance();
  if (stake_.acornStreak > 0) analytics.AcornStreakBubblePlayOn(stake_.acornStreak);
  if (stake_.feastDiff > 0) {
    analytics.FeastEventBubblePlayonEvent(stake_.feastDiff, stake_.isFireworkFest);
  }
}

}  // namespace mv::BasicMatch3
