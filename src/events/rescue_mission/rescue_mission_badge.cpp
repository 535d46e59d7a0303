/*
 * Draws the running mission's stage and steps on a plank and, after a win, animates the change.
 * Enabling the node applies a pending loss first and then reads the mission, so the picture shows
 * the progress that is left. The summary starts from that drawing: an ordinary step redraws at
 * once, while a checkpoint keeps the old stage until the slide has ended and the lock, chest and
 * rocks have their turn. On the level-enter popup a tap swaps the popup for the panel, and the
 * panel's closing brings it back.
 */
#include "events/rescue_mission/rescue_mission_badge.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/audio/sound_manager.h"
#include "engine/scene/screen.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "events/rescue_mission/rescue_mission_panel.h"
#include "events/rescue_mission/rescue_mission_strip.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/widgets/button_effects.h"
#include "level_entry/level_enter_popup.h"

namespace mv {
namespace {

// The stone stays on the plank once its glow is gone, so its colour goes back to plain white. A
// step that does not glow is left alone.
void StopGlow(Node& step) {
  GlowButton* glow = step.Get<GlowButton>();
  if (!glow) return;
  glow->Destroy();
  step.Require<Image>().color = kWhite;
}

}  // namespace

// The strip's own size replaces any size in `place`, because its parts sit at fixed offsets.
RescueMissionBadge& RescueMissionBadge::Create(Node& parent, const Place& place) {
  Place sized = place;
  sized.size = RescueMissionStrip::kSize;
  Node& node = AddRect(parent, "RescueMissionBadge", sized).GetNode();
  node.SetActive(false);
  auto& badge = node.Add<RescueMissionBadge>();
  node.SetActive(true);
  return badge;
}

void RescueMissionBadge::OnCreate() {
  const RescueMissionStrip strip = RescueMissionStrip::Build(GetNode());
  // The path ahead shows as dim stones; the steps won light up over them.
  for (const Ref<Node>& stone : strip.levels) stone->SetActive(true);
  // These are the lit stones; the strip's own `levels` are the dim ones switched on above.
  levels = strip.activeLevels;
  overlays = strip.overlays;
  rocks = strip.rocks;
  marker = strip.marker;
  Button& button = AddButton(GetNode(), "RescueMissionBadgeButton", "", Place::Stretch());
  button.onClick.Add(*this, [this] { ButtonClickHandler(); });
}

void RescueMissionBadge::OnEnable() {
  if (PlayerDataManager::Instance().IsGameEventActive(RescueMissionEvent::kType)) SetupBadge();
}

MVGameEvent& RescueMissionBadge::Mission() const {
  return PlayerDataManager::Instance().GetGameEventByType(RescueMissionEvent::kType);
}

void RescueMissionBadge::SetupBadge() {
  RescueMissionEvent::LoseUnwonLevel();
  ActivateOverlay();
  ActivateLevels();
}

void RescueMissionBadge::ActivateOverlay() {
  for (const Ref<Node>& overlay : overlays) overlay->SetActive(false);
  // A stage past the last overlay is held at the last: with three overlays, stage 3 gives index 2
  // and puts the rocks at -302.
  activeOverlay = std::min<int>(RescueMissionEvent::StageOf(Mission()), std::ssize(overlays) - 1);
  overlays[activeOverlay]->SetActive(true);
  rocks->SetLocalPosition({kRockXValues[activeOverlay], rocks->LocalPosition().y});
}

// Lights the steps up to and including the one to play next. At progress 3, steps 0 to 3 are lit,
// step 2 loses the glow of an earlier drawing and step 3 gains one. Once progress equals the
// number of steps, all are lit and no new glow is added.
void RescueMissionBadge::ActivateLevels() {
  const int progress = Mission().currentProgress;
  const int count = static_cast<int>(levels.size());
  for (int step = 0; step < count; ++step) levels[step]->SetActive(step <= progress);
  if (progress > 0 && progress <= count) {
    StopGlow(*levels[progress - 1]);
  }
  // The next step to play.
  if (progress < count && !levels[progress]->Get<GlowButton>()) {
    levels[progress]->Add<GlowButton>();
  }
}

void RescueMissionBadge::BadgeSummaryInit(const RescueMissionEvent::WinStep& step) {
  if (step.wasOver) return GetNode().Destroy();
  Node& node = GetNode();
  const float home = node.LocalPosition().x;
  node.SetLocalPosition({home + kSlideUnits * kPixelsPerUnit, node.LocalPosition().y});
  Tween(node).MoveLocalX(home, kSlideSeconds).Ease(Ease::OutBack).OnComplete([this, step] {
    if (step.chestLevel > 0) PlayMilestone();
  });
  // At a checkpoint the stage stays as it was, for its lock to open.
  if (step.chestLevel == 0) {
    // The win is already counted, so the drawing made when the badge was enabled is out of date.
    ActivateOverlay();
    ActivateLevels();
  }
}

// Runs when the slide ends: the lock opens 1 second later, and the chest 2.5 seconds after that.
// It relies on the overlay still being the stage that was just completed.
void RescueMissionBadge::PlayMilestone() {
  for (const Ref<Node>& step : levels) StopGlow(*step);
  for (const Ref<Node>& overlay : overlays) {
    if (!overlay->IsActiveSelf()) continue;
    After(kLockDelay, [this, overlay] {
      Sounds().Play("MainMenuStar2");
      Animator& lock = overlay->Require<Animator>();
      lock.SetEnabled(true);
      lock.Play("Close");
      After(kChestDelay, [overlay] {
        // The strip builds the chest holder as the overlay's first child and the opened picture as
        // the holder's first; both lookups by index depend on that order.
        Node& holder = overlay->Child(0);
        Animator* chest = holder.GetInChildren<Animator>();
        if (!chest) return;
        chest->SetEnabled(true);
        chest->Play("FeastBadgeChestLevelUpAnim");
        chest->GetNode().Child(0).SetActive(true);
      });
    });
  }
  After(kLockDelay, [this] {
    if (activeOverlay >= static_cast<int>(kRockXValues.size()) - 1) return;
    // The rocks leave together with the lock's opening, for instance from 285 to -8 after the
    // first stage; the last stage has nowhere further to go. The marker is their child, so it
    // rides along while it hops on its own spot.
    Tween(*rocks).MoveLocalX(kRockXValues[activeOverlay + 1], kRocksSeconds);
    Tween(*marker).JumpLocal(marker->LocalPosition(), kMarkerJumpUnits * kPixelsPerUnit, 1,
                             kMarkerJumpSeconds);
  });
}

void RescueMissionBadge::ButtonClickHandler() {
  // Without a level-enter popup, as when the badge was never given one, a tap does nothing.
  if (!levelEnterPopup) return;
  levelEnterPopup->Hide(/*forBoosterPopup=*/true);
  if (popup_) {
    popup_->Reopen();
    return;
  }
  Node& parent = *levelEnterPopup->GetNode().Parent();
  RescueMissionPanel& panel =
      RescueMissionPanel::Create(parent, RescueMissionPanel::Opening::LevelEnter);
  // Where the popup sorts on a canvas of its own, as the level's retry does over its cover, the
  // panel stands where it stood.
  if (const Canvas* canvas = levelEnterPopup->GetNode().Get<Canvas>();
      canvas && canvas->OverridesSorting()) {
    panel.GetNode().Add<Canvas>(canvas->sorting);
  }
  // The panel is kept and reopened on later taps, so this handler is set just once. The popup may
  // be gone by the time it runs.
  panel.closed.Set(*this, [popup = levelEnterPopup] {
    if (popup) popup->Show();
  });
  popup_ = panel;
}

}  // namespace mv
