/*
 * Drops a sign with a localized text into view, fading it in on the way, and can add a throbbing
 * mark that invites a tap. Show and InviteTap only start tweens; Hide is what ends them and
 * switches both nodes off.
 */
#include "hud/tutorial/tutorial_brief.h"

#include "foundation/localization/labels.h"
#include "foundation/localization/localization_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kEntryDelay = 0.2f;
constexpr float kEntrySeconds = 0.3f;
constexpr float kEntryDrop = 100;

constexpr float kPopSeconds = 0.25f;
constexpr float kThrobScale = 1.15f;
constexpr float kThrobSeconds = 0.45f;

}  // namespace

void TutorialBrief::OnCreate() {
  group_ = GetNode().Add<CanvasGroup>();
  AddImage(*this, "Sign", "tutorial/sign");
  text_ = AddParagraph(*this, "BriefText", "", {.position = {0, 2}, .size = {810, 172}}, 50,
                       TextStyles::kOnCream);
  goOn_ = AddImage(*this, "GoOn", "tutorial/go_on", {.position = {0, -132}}).GetNode();
  // Comes last, because it needs the group and the mark to exist.
  Hide();
}

void TutorialBrief::Show(std::string_view textKey, float y) {
  Node& sign = GetNode();
  text_->SetText(Localized(textKey));
  group_->alpha = 0;
  sign.SetLocalPosition({0, y + kEntryDrop});
  sign.SetActive(true);
  group_->Fade(*this, 1, kEntrySeconds).Delay(kEntryDelay);
  Tween(sign).MoveLocalY(y, kEntrySeconds).Delay(kEntryDelay).Ease(Ease::OutBack);
}

void TutorialBrief::InviteTap() {
  goOn_->SetLocalScale(0);
  goOn_->SetActive(true);
  // The endless throb waits for the pop to finish, as both drive the same scale.
  Tween(*goOn_).Scale(1, kPopSeconds).Ease(Ease::OutBack).OnComplete([this] {
    Tween(*goOn_)
        .Scale(kThrobScale, kThrobSeconds)
        .Ease(Ease::InOutSine)
        .Loops(kForever, LoopType::Yoyo);
  });
}

void TutorialBrief::Hide() {
  KillTweensOf(*group_);
  // The mark is switched off by itself too, or it would reappear with the sign at the next Show.
  for (Node* node : {&GetNode(), goOn_.Get()}) {
    KillTweensOf(*node);
    node->SetActive(false);
  }
}

}  // namespace mv::BasicMatch3
