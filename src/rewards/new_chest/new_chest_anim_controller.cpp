#include "rewards/new_chest/new_chest_anim_controller.h"

#include "engine/scene/node.h"

namespace mv {
namespace {

constexpr float kResetStarBarAfter = 1.2f;
constexpr float kCloseAfter = 1.5f;

}  // namespace

// TODO(rewards): the screen itself, its drop, its cards and its taps. Until it is there the chest
// is granted unseen, and the screen hands control back as it would once closed.
NewChestAnimController& NewChestAnimController::Build(Node& parent) {
  Node& node = parent.AddChild("ChestAnim");
  node.SetActive(false);
  return node.Add<NewChestAnimController>();
}

void NewChestAnimController::Init() {
  if (rewardType == ChestRewardType::Star) {
    hideHud();
    hideStarBarIcon(chestType);
    if (chestType == ChestType::Chest3) After(kResetStarBarAfter, [this] { resetStarBar(); });
  }
  After(kCloseAfter, [this] { CloseByRewardType(); });
}

// Nothing waits for a tap yet.
void NewChestAnimController::TapToOpenClicked() {}
void NewChestAnimController::TapToContinueClicked() {}

void NewChestAnimController::CloseByRewardType() {
  if (std::exchange(isClosed_, true)) return;
  GetNode().SetActive(false);
  closed();
}

}  // namespace mv
