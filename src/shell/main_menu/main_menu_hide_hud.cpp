/*
 * Slides the menu's bars, event buttons and fades out of view and back with tweens. Both hides go
 * through SlideBarsOut and both shows through SlideBarsHome, which measure from the home heights
 * that RecordHome stores on the first of these calls. Hide also moves the event buttons from the
 * star bar to `mainMenu`, and Show puts them back under the bar once its slide is over.
 */
#include "shell/main_menu/main_menu_hide_hud.h"

#include "engine/scene/screen.h"
#include "engine/ui/image.h"

namespace mv {
namespace {

// On a screen 1920 high, for example, Travel gives 0.75 * 1920 = 1440.
constexpr float kTravelShare = 0.75f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kFadeAlpha = 0.78f;
constexpr float kFadeSeconds = 1;
constexpr float kEventsFadeDelay = 0.3f;
constexpr float kEventsFadeSeconds = 0.3f;
/// How far the event buttons step out past the edges, in world units.
constexpr float kColumnStep = 8;
constexpr float kColumnsHideDelay = 0.2f;
constexpr float kColumnsReturnDelay = 0.2f;
constexpr float kColumnsShowDelay = 0.35f;
constexpr float kColumnsStepInDelay = 0.35f;

}  // namespace

float MainMenuHideHud::Travel() const { return kTravelShare * TheScreen().Size().y; }

// An index of 3 or more counts as raised: HudFade sets 4, and the end of a show's fade makes it
// the first sibling again. A missing fade counts as not raised.
bool MainMenuHideHud::IsFadeRaised() const {
  return fade && fade->GetNode().SiblingIndex() > kRestingFadeIndex;
}

void MainMenuHideHud::RecordHome() {
  // Only the first call records. A later one could find the bars in mid-slide, and taking those
  // heights as home would shift every slide after it.
  if (!std::exchange(firstTime_, false)) return;
  firstPosBottomBar_ = bottombar->LocalPosition().y;
  firstPosTopBar_ = topBar->LocalPosition().y;
  firstPosProgressBar_ = progressBar->LocalPosition().y;
  if (settingsButton) firstPosSettings_ = settingsButton->LocalPosition().y;
}

void MainMenuHideHud::SlideBarsOut(bool fadeBool) {
  hided = true;
  RecordHome();
  // A slide still running from a show is stopped first, or two tweens would pull the same bar
  // opposite ways. The targets are worked out from the recorded homes, so a second hide ends at
  // the same heights as the first.
  KillTweensOf(*bottombar);
  KillTweensOf(*topBar);
  KillTweensOf(*progressBar);
  if (fadeBool) HudFade();
  Tween(*bottombar).MoveLocalY(firstPosBottomBar_ - Travel(), kSlideSeconds);
  if (settingsButton) {
    KillTweensOf(*settingsButton);
    Tween(*settingsButton).MoveLocalY(firstPosSettings_ - Travel(), kSlideSeconds);
  }
  Tween(*topBar).MoveLocalY(firstPosTopBar_ + Travel(), kSlideSeconds);
  Tween(*progressBar).MoveLocalY(firstPosProgressBar_ + Travel(), kSlideSeconds);
}

void MainMenuHideHud::HudFade() {
  fade->GetNode().SetActive(true);
  KillTweensOf(*fade);
  Tween(*fade).Fade(kFadeAlpha, kFadeSeconds);
  // This makes IsFadeRaised true at once, while the alpha is still climbing towards its full
  // value.
  fade->GetNode().SetSiblingIndex(kRaisedFadeIndex);
}

void MainMenuHideHud::Hide(bool fadeBool) {
  SlideBarsOut(fadeBool);
  // The star bar is on its way up by now and would carry the event buttons along as its children.
  for (Node* column : {eventButtonsLeft.Get(), eventButtonsRight.Get()}) {
    column->SetParent(*mainMenu);
  }
  // Unlike the bars' slides, these steps count from wherever the columns stand, so Show places
  // them afresh before it steps them in.
  Tween(*eventButtonsLeft).MoveX(-kColumnStep, kSlideSeconds).Relative();
  Tween(*eventButtonsRight).MoveX(kColumnStep, kSlideSeconds).Relative();
  After(kColumnsHideDelay, [this] {
    eventButtonsLeft->SetActive(false);
    eventButtonsRight->SetActive(false);
  });
}

void MainMenuHideHud::HideForChapterComplete(bool fadeBool) { SlideBarsOut(fadeBool); }

void MainMenuHideHud::SlideBarsHome() {
  GetNode().SetActive(true);
  hided = false;
  // A show before any hide finds the bars where they have always been.
  RecordHome();
  KillTweensOf(*bottombar);
  KillTweensOf(*topBar);
  KillTweensOf(*progressBar);
  Tween(*bottombar).MoveLocalY(firstPosBottomBar_, kSlideSeconds);
  if (settingsButton) {
    KillTweensOf(*settingsButton);
    Tween(*settingsButton).MoveLocalY(firstPosSettings_, kSlideSeconds);
  }
  Tween(*topBar).MoveLocalY(firstPosTopBar_, kSlideSeconds);
  Tween(*progressBar).MoveLocalY(firstPosProgressBar_, kSlideSeconds);
  // An events fade already on its way out is left to finish rather than started over, which would
  // put off its end.
  if (!IsTweening(*eventsFade)) {
    Tween(*eventsFade).Fade(0, kEventsFadeSeconds).Delay(kEventsFadeDelay).OnComplete([this] {
      eventsFade->GetNode().SetActive(false);
      eventsFade->GetNode().SetAsFirstSibling();
    });
  }
  KillTweensOf(*fade);
  // `hided` is false from the start of the show, but a raised fade keeps its place until this
  // second has passed, so IsFadeRaised can still be true after IsHidden has turned false.
  Tween(*fade).Fade(0, kFadeSeconds).OnComplete([this] {
    fade->GetNode().SetActive(false);
    fade->GetNode().SetAsFirstSibling();
  });
}

void MainMenuHideHud::Show() {
  SlideBarsHome();
  // Puts a column one step outside its marker and leaves its height alone. With the left marker at
  // x = -10 the column starts at -18, and the relative step of 8 brings it to -10.
  const auto homeAt = [](Node& column, const Node& marker, float step) {
    column.SetPosition({marker.Position().x + step, column.Position().y});
  };
  homeAt(*eventButtonsLeft, *eventsButtonLeftFirstPos, -kColumnStep);
  homeAt(*eventButtonsRight, *eventsButtonRightFirstPos, kColumnStep);
  Tween(*eventButtonsLeft).MoveX(kColumnStep, kSlideSeconds).Relative().Delay(kColumnsReturnDelay);
  Tween(*eventButtonsRight)
      .MoveX(-kColumnStep, kSlideSeconds)
      .Relative()
      .Delay(kColumnsReturnDelay)
      .OnComplete([this] {
        // This runs 0.2 + 0.5 = 0.7 seconds after the call, when the star bar's half-second slide
        // is over, so both columns join a bar at rest. The right column's tween does it for the
        // two of them.
        for (auto [column, marker] : {std::pair{eventButtonsLeft, eventsButtonLeftFirstPos},
                                      std::pair{eventButtonsRight, eventsButtonRightFirstPos}}) {
          column->SetParent(*progressBar);
          column->SetPosition(marker->Position());
        }
      });
  After(kColumnsShowDelay, [this] {
    eventButtonsLeft->SetActive(true);
    eventButtonsRight->SetActive(true);
  });
}

void MainMenuHideHud::ShowForChapterComplete() {
  SlideBarsHome();
  // No step from the edges here: the columns go under the star bar at once and ride home with it,
  // and are switched on during the slide.
  for (auto [column, marker] : {std::pair{eventButtonsLeft, eventsButtonLeftFirstPos},
                                std::pair{eventButtonsRight, eventsButtonRightFirstPos}}) {
    column->SetParent(*progressBar);
    column->SetPosition(marker->Position());
  }
  After(kColumnsShowDelay, [this] {
    eventButtonsLeft->SetActive(true);
    eventButtonsRight->SetActive(true);
  });
}

void MainMenuHideHud::EventButtonsMove() {
  // The step is relative, so the columns must already stand one step outside their homes; from
  // home they would end 8 units too far in. Parents and active states are left as they are.
  Tween(*eventButtonsLeft).MoveX(kColumnStep, kSlideSeconds).Relative().Delay(kColumnsStepInDelay);
  Tween(*eventButtonsRight)
      .MoveX(-kColumnStep, kSlideSeconds)
      .Relative()
      .Delay(kColumnsStepInDelay);
}

}  // namespace mv
