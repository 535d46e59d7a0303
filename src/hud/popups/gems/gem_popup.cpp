/*
 * Builds the gem counter button and moves it in and out to suit the offer. The entrances and the
 * two plain exits go through Refresh, which rewrites the count and stops any motion in progress,
 * so an exit starts from wherever the entrance had got to. All four exits hand their tween to
 * LeaveBy, which disables the button and later destroys the node.
 */
#include "hud/popups/gems/gem_popup.h"

#include "engine/scene/screen.h"
#include "foundation/localization/text_styles.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/widgets/kit.h"
#include "hud/popups/gems/update_gem_listener.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kTopY = 888;
constexpr float kOffScreen = 200;
constexpr float kDropSeconds = 0.3f;
constexpr float kSlideSeconds = 0.6f;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kPlusFadeSeconds = 0.2f;
constexpr float kLingerSeconds = 0.3f;

}  // namespace

void GemPopup::OnCreate() {
  bankButton = AddButton<MVButton>(*this, "GemButton", "ui/panel_cream", {.size = {400, 108}});
  bankButton->GetNode().Add<ButtonSelfAnimate>();
  AddImage(*bankButton, "Gem", "ui/gem", {Anchor::Left, {26, 4}, {128, 128}});
  textGemCount_ = AddLabel(*bankButton, "GemCount", {}, {.position = {12, 6}, .size = {210, 84}},
                           62, TextStyles::kCounter);
  textGemCount_->GetNode().Add<UpdateGemListener>();

  Image& plus =
      AddImage(*bankButton, "Plus", "ui/round_green", {Anchor::Right, {-18, 0}, Vec2(108)});
  AddImage(plus, "Sign", "ui/plus", {.position = {0, 4}, .size = Vec2(60)});
  imgPlus_ = plus.GetNode().Add<CanvasGroup>();
}

void GemPopup::ShowOutOfMoves() {
  Refresh();
  // On a screen 1920 high, the drop runs from 960 + 200 = 1160 down to 888.
  GetNode().SetLocalPosition({0, TheScreen().Size().y / 2 + kOffScreen});
  Tween(GetNode()).MoveLocalY(kTopY, kDropSeconds).Ease(Ease::OutBack);
}

void GemPopup::HideOutOfMoves() {
  Refresh();
  // Rises by a quarter of the screen height: at 1920, from 888 to 1368.
  LeaveBy(Tween(GetNode()).MoveLocalY(kTopY + TheScreen().Size().y / 4, kDropSeconds).Delay(0.1f));
}

void GemPopup::ShowBooster() {
  Refresh();
  GetNode().SetLocalPosition({-TheScreen().Size().x - kOffScreen, 0});
  Tween(GetNode()).MoveLocalX(0, kSlideSeconds).Delay(0.25f).Ease(Ease::OutBack);
}

void GemPopup::HideBooster() {
  Refresh();
  LeaveBy(Tween(GetNode())
              .MoveLocalX(TheScreen().Size().x + kOffScreen, kSlideSeconds)
              .Delay(0.2f)
              .Ease(Ease::InOutBack));
}

void GemPopup::HideOutOfMovesBank() {
  // This exit skips Refresh, so it stops the drop itself; otherwise the counter would go on
  // falling while it shrinks.
  KillTweensOf(GetNode());
  imgPlus_->Fade(*this, 0, kPlusFadeSeconds);
  // The plus fades first: 0.2 s, then 0.3 s of shrinking and 0.3 s of lingering, so the node goes
  // after about 0.8 s.
  LeaveBy(Shrink().Delay(kPlusFadeSeconds));
}

void GemPopup::HideBoosterBank() { LeaveBy(Shrink()); }

void GemPopup::Refresh() {
  textGemCount_->SetText(std::to_string(PlayerDataManager::Instance().GetGemCount()));
  // Must come before the caller's new tween, or two tweens would drive the same position.
  KillTweensOf(GetNode());
}

TweenHandle GemPopup::Shrink() {
  return Tween(GetNode()).Scale(0, kShrinkSeconds).Ease(Ease::InBack);
}

void GemPopup::LeaveBy(TweenHandle exit) {
  // The button stays in view during the exit, and BankFlow has already let go of the panel, so a
  // tap must no longer reach HandleGemButton.
  bankButton->interactable = false;
  exit.OnComplete([this] { After(kLingerSeconds, [this] { GetNode().Destroy(); }); });
}

}  // namespace mv::BasicMatch3
