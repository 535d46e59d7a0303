/*
 * Drives a covering button that darkens, takes taps and destroys itself after fading. An engine
 * service refers to the backdrop created last, and the static calls go through it, so an older one
 * is out of their reach once a newer one exists.
 */
#include "foundation/widgets/mv_fade.h"

#include "engine/engine.h"
#include "engine/ui/builders.h"
#include "foundation/widgets/animations.h"

namespace mv {
namespace {

constexpr float kFadeInSeconds = 0.2f;
constexpr float kFadeOutSeconds = 0.3f;
constexpr float kLingerSeconds = 0.1f;
/// Beyond the parent, which may be only the safe area.
constexpr float kOverhang = 400;

struct NewestFade : Component {
  Ref<MVFade> fade;
};

}  // namespace

MVFade& MVFade::Spawn(Node& parent) {
  Button& button = AddButton(parent, "MVFade", {}, Place::Stretch(-kOverhang));
  button.transition = ButtonTransition::None;
  return button.GetNode().Add<MVFade>();
}

void MVFade::OnCreate() {
  img = GetNode().Require<Image>();
  but = GetNode().Require<Button>();
  TheEngine().Service<NewestFade>().fade = this;
}

MVFade* MVFade::FadeInstance() { return TheEngine().Service<NewestFade>().fade.Get(); }

void MVFade::FadeIn() {
  if (MVFade* fade = FadeInstance()) {
    fade->Tween(*fade->img).Fade(Animations::kFadePanelColor.a, kFadeInSeconds);
  }
}

void MVFade::FadeOut(float delay) {
  MVFade* fade = FadeInstance();
  if (!fade) return;
  // The lambdas hold on to this backdrop and do not ask for the newest again, which may be another
  // by then. With a delay of 1 it is destroyed after 1 + 0.3 + 0.1 = 1.4 s.
  fade->Tween(*fade->img).Fade(0, kFadeOutSeconds).Delay(delay).OnComplete([fade] {
    fade->After(kLingerSeconds, [fade] { fade->GetNode().Destroy(); });
  });
}

void MVFade::SetButtonAction(const Referable& owner, Callback action) {
  MVFade* fade = FadeInstance();
  if (!fade) return;
  // Drops the handlers of every owner, so that a single action is left.
  fade->but->onClick.Clear();
  fade->but->onClick.Add(owner, std::move(action));
  fade->but->interactable = true;
}

void MVFade::SetInteractable(bool interactable) {
  if (MVFade* fade = FadeInstance()) fade->but->interactable = interactable;
}

int MVFade::GetSiblingIndex() { return FadeInstance() ? GetTransform()->SiblingIndex() : 0; }

Node* MVFade::GetTransform() { return FadeInstance() ? &FadeInstance()->GetNode() : nullptr; }

}  // namespace mv
