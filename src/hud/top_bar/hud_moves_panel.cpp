/*
 * Shows the moves left as one number and animates it through tweens on a single node, the one
 * Counter returns. Both calls that change the count begin with CalmDown, so an earlier animation
 * cannot run on into the next. Five moves or fewer start a timed chain from Warn to Throb to
 * CalmDown, and nextWarningStep_ holds the step still to come.
 */
#include "hud/top_bar/hud_moves_panel.h"

#include "engine/audio/sound_manager.h"
#include "foundation/localization/labels.h"

namespace mv::BasicMatch3 {
namespace {

constexpr int kFewMoves = 5;

constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kCountDownScale = 1.4f;
constexpr float kCountDownSeconds = 0.11f;

constexpr float kWarningDegrees = 12;
constexpr float kWarningScale = 2.2f;
constexpr float kWarningSeconds = 0.22f;
// Just short of the warning's two passes, 2 x 0.22 = 0.44 seconds, so the throb takes over when
// the number is all but back at rest.
constexpr float kThrobDelay = 0.43f;
constexpr float kThrobSeconds = 1;
constexpr float kThrobScale = 1.16f;
// Even, so that the yoyo ends where it began, at scale 1.
constexpr int kThrobPasses = 6;

constexpr float kNumberSize = 104;
constexpr Vec2 kNumberBox{172, 140};
constexpr TextStyle kAlarmed{.faceColor = Color::Hex(0xff8a70),
                             .faceBottomColor = Color::Hex(0xf0202e),
                             .outlineWidth = 0.14f,
                             .outlineColor = Color::Hex(0x7d1022),
                             .shadowColor = Color::Hex(0x7d1022)};

}  // namespace

void HudMovesPanel::OnCreate() {
  AddImage(*this, "Sign", "hud/moves_sign");
  AddLocalizedLabel(*this, "Caption", "Match3_Moves", {.position = {0, 72}, .size = {190, 56}}, 44,
                    TextStyles::kOnWood);
  movesText = AddLabel(*this, "MovesCount", "", {.position = {0, -28}, .size = kNumberBox},
                       kNumberSize, TextStyles::kCounter);
  // A child of the normal number, so it scales and turns along with it.
  moves2Text = AddLabel(*movesText, "Alarm", "", {.size = kNumberBox}, kNumberSize, kAlarmed);
  moves2Text->GetNode().SetActive(false);
}

Node& HudMovesPanel::Counter() const { return movesText->GetNode(); }

void HudMovesPanel::SetMovesCount(int movesCount, bool animate) {
  CalmDown();
  if (movesCount == kFewMoves) {
    // The second time, it is because five more were bought.
    Sounds().Play(std::exchange(is5MovesSoundPlayed_, true) ? "Level Start" : "5moves_left");
  }
  // Zero counts as few too, and `animate` makes no difference down here.
  if (movesCount <= kFewMoves) {
    Warn();
  } else if (animate) {
    Tween(Counter()).Scale(kPulseScale, kPulseSeconds).Loops(2, LoopType::Yoyo);
  }
  ShowCount(movesCount);
}

void HudMovesPanel::StartRemainingMovesCountAnimation(int remainingMovesCount, int current) {
  CalmDown();
  if (remainingMovesCount < 1) return;
  // Two passes make one pulse. With 3 moves remaining and a `current` of 3 there are 6 passes, and
  // the 2nd, 4th and 6th show 2, 1 and 0.
  Tween(Counter())
      .Scale(kCountDownScale, kCountDownSeconds)
      .Loops(2 * remainingMovesCount, LoopType::Yoyo)
      // The number drops as each pulse shrinks back.
      .OnStepComplete([this, current, passes = std::make_shared<int>(0)] {
        if (++*passes % 2 == 0) ShowCount(current - *passes / 2);
      });
}

void HudMovesPanel::ShowCount(int count) {
  movesText->SetText(std::to_string(count));
  moves2Text->SetText(movesText->GetText());
}

// Drops the pending step as well as the tweens, or a throb could still start on a number that has
// since changed. Rotation and scale are set by hand because a tween may be killed midway.
void HudMovesPanel::CalmDown() {
  nextWarningStep_.Kill();
  KillTweensOf(Counter());
  Counter().SetLocalRotation(0);
  Counter().SetLocalScale(1);
  moves2Text->GetNode().SetActive(false);
}

void HudMovesPanel::Warn() {
  Tween(Counter()).RotateLocal(kWarningDegrees, kWarningSeconds).Loops(2, LoopType::Yoyo);
  Tween(Counter()).Scale(kWarningScale, kWarningSeconds).Loops(2, LoopType::Yoyo);
  nextWarningStep_ = After(kThrobDelay, [this] { Throb(); });
}

void HudMovesPanel::Throb() {
  // Has to come before the red number is switched on, since it switches it off.
  CalmDown();
  moves2Text->GetNode().SetActive(true);
  Tween(Counter())
      .Scale(kThrobScale, kThrobSeconds / kThrobPasses)
      .Ease(Ease::InOutSine)
      .Loops(kThrobPasses, LoopType::Yoyo);
  nextWarningStep_ = After(kThrobSeconds, [this] { CalmDown(); });
}

}  // namespace mv::BasicMatch3
