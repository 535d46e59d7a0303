/*
 * Turns pointer events into the button's signals, with held_ to pair each onDown with an onUp.
 * Presses and clicks are ignored while the button is not interactable, but a release or a disable
 * still reaches LetGo, so a press begun earlier can end.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace mv {
namespace {

constexpr Color kPressedTint{0.84f, 0.84f, 0.84f, 1};

void Tint(const Node& node, Color tint) {
  if (Image* image = node.Get<Image>()) image->tint = tint;
}

}  // namespace

bool Button::IsInteractable() const {
  return interactable && GroupsAllow(GetNode(), &CanvasGroup::interactable);
}

void Button::Click() {
  if (IsRunning() && IsInteractable()) onClick.Emit();
}

void Button::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  held_ = true;
  if (transition == ButtonTransition::Tint) Tint(GetNode(), kPressedTint);
  onDown.Emit();
}

void Button::OnPointerUp(const PointerEvent&) { LetGo(); }

// Click is virtual, so a tap on a Toggle flips it.
void Button::OnPointerClick(const PointerEvent&) { Click(); }

void Button::OnPointerEnter(const PointerEvent&) { onEnter.Emit(); }

void Button::OnPointerExit(const PointerEvent&) { onExit.Emit(); }

void Button::OnDisable() { LetGo(); }

// held_ is cleared before onUp fires, so a release and then a disable, even one caused by a
// handler, give a single onUp.
void Button::LetGo() {
  if (!std::exchange(held_, false)) return;
  Tint(GetNode(), kWhite);
  onUp.Emit();
}

void Toggle::SetOn(bool isOn) {
  if (isOn == isOn_) return;
  SetOnWithoutNotify(isOn);
  onValueChanged.Emit(isOn);
}

void Toggle::SetOnWithoutNotify(bool isOn) {
  isOn_ = isOn;
  if (checkmark_) checkmark_->SetActive(isOn);
}

void Toggle::SetCheckmark(Node& checkmark) {
  checkmark_ = checkmark;
  checkmark.SetActive(isOn_);
}

void Toggle::Click() {
  if (!IsRunning() || !IsInteractable()) return;
  // Comes before onClick, so its handlers see the new state.
  SetOn(!isOn_);
  onClick.Emit();
}

}  // namespace mv
