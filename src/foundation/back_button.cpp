// GeneralHelper: the back key.

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "foundation/general_helper.h"

namespace mv {
namespace {

/// Long enough for a popup to open or close.
constexpr float kBackLockSeconds = 0.55f;

}  // namespace

void GeneralHelper::Update() {
  if (TheInput().KeyPressed(kBackKey)) BackButtonPressed();
}

void GeneralHelper::AddNewBackButtonAction(const Referable& owner, Callback action,
                                           std::string_view name) {
  DropEndedBackActions();
  backActionStack_.push_back({owner.GetHandle(), std::string(name), std::move(action)});
  LockBackButton();
}

void GeneralHelper::RemoveBackButtonAction(const Referable& owner, std::string_view name) {
  const auto entry = std::ranges::find_if(backActionStack_, [&](const BackAction& candidate) {
    return candidate.owner == owner.GetHandle() && candidate.name == name;
  });
  if (entry != backActionStack_.end()) backActionStack_.erase(entry);
}

void GeneralHelper::BackButtonPressed() {
  if (!CanBackButtonAction()) return;
  DropEndedBackActions();
  if (backActionStack_.empty()) return backPressedWithNoAction.Emit();

  // Off the stack first: the action may remove itself or add another.
  const Callback action = std::move(backActionStack_.back().action);
  backActionStack_.pop_back();
  LockBackButton();
  action();
}

void GeneralHelper::CheckQuitAction() const {
  if (CanBackButtonAction() && canBackButtonPressed && quitPopupAction) quitPopupAction();
}

void GeneralHelper::DropEndedBackActions() {
  if (Node* scene = TheWorld().ActiveScene(); backActionScene_ != scene) {
    backActionScene_ = scene;
    ClearBackButtonStack();
  }
  std::erase_if(backActionStack_, [](const BackAction& entry) { return !entry.owner.IsAlive(); });
}

// A deadline, because a delayed call would be lost whenever a scene kills all tweens.
void GeneralHelper::LockBackButton() {
  backLockedUntil_ = Time().game + ToMoments(kBackLockSeconds);
}

bool GeneralHelper::CanBackButtonAction() const { return Time().game >= backLockedUntil_; }

}  // namespace mv
