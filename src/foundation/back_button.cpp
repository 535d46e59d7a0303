// GeneralHelper: the back key. What it does is up to the popup host of the newest scene.

#include "engine/input/input.h"
#include "foundation/general_helper.h"
#include "foundation/screens/popup_host.h"

namespace mv {

void GeneralHelper::Update() {
  if (TheInput().KeyPressed(kBackKey)) BackButtonPressed();
}

void GeneralHelper::AddNewBackButtonAction(const Referable& owner, Callback action,
                                           std::string_view name) {
  // Without a current host the action is dropped, not kept for a later one.
  if (PopupHost* host = PopupHost::Current()) host->AddNewBackButtonAction(owner, action, name);
}

void GeneralHelper::RemoveBackButtonAction(const Referable& owner, std::string_view name) {
  // The host is looked up at the time of the call, so the removal goes to whichever is current
  // now.
  if (PopupHost* host = PopupHost::Current()) host->RemoveBackButtonAction(owner, name);
}

void GeneralHelper::ClearBackButtonStack() {
  if (PopupHost* host = PopupHost::Current()) host->ClearBackButtonStack();
}

void GeneralHelper::BackButtonPressed() {
  if (PopupHost* host = PopupHost::Current()) host->BackButtonPressed();
}

bool GeneralHelper::CanBackButtonAction() const {
  const PopupHost* host = PopupHost::Current();
  // With no host there is nothing to hold the key back, so the answer is true.
  return !host || host->CanBackButtonAction();
}

void GeneralHelper::CheckQuitAction() const {
  // `quitPopupAction` may be unset, so it is tested before the call.
  if (CanBackButtonAction() && canBackButtonPressed && quitPopupAction) quitPopupAction();
}

}  // namespace mv
