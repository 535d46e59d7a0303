/*
 * Changes a running level from outside its normal turn flow and draws the frame rate over it. Each
 * action writes level state directly, then hands over to the level's own parts, which carry on
 * with hints, a shuffle, a win or a loss. The label shares `isCheatActive` with them: the flag
 * holds back the level's tick and the smoothing alike.
 */
#include "play/developer_hooks.h"

#include <fmt/format.h>

#include "battle/health_manager.h"
#include "board/rules/game_manager.h"
#include "engine/engine.h"
#include "engine/ui/builders.h"
#include "foundation/sorting_layers.h"
#include "hud/hud_controller.h"
#include "hud/popups/hud_popup_controller.h"
#include "hud/tutorial/tutorial_controller.h"
#include "platform/platform.h"
#include "play/board_shuffle.h"
#include "play/game_scene_controller.h"
#include "play/gravity/spawning.h"
#include "play/hints.h"
#include "play/success_sequence.h"
#include "play/turn_end.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kHintAfterPanelSeconds = 1;
/// Of each new frame's length, in the smoothed one.
constexpr float kFrameSmoothing = 0.1f;
/// Of the screen's height.
constexpr int kFrameRateLines = 40;

}  // namespace

void OnCheatClosed(GameSceneController& gsc) {
  gsc.isCheatActive = false;
  // A board without a hint is shuffled only once every spawner has its drop; until then a hint is
  // scheduled instead.
  if (gsc.hints.HasAnyHint() || !gsc.spawning.AllSpawnersHaveDrop()) {
    gsc.hints.ScheduleShowingHint(kHintAfterPanelSeconds, true);
  } else {
    gsc.shuffle.ShuffleBoard();
  }
}

void FinishGameForCheat(GameSceneController& gsc) {
  gsc.hm.allRatsDead = true;
  gsc.tutorialController->HideCurrentTutorial();
  gsc.tutorialController->RemoveSteps();
  gsc.hudController->KillAllRats();
  gsc.turnEnd.CheckLevelSuccess();
}

void LoseGameForCheat(GameSceneController& gsc) {
  HudPopupController& popups = *gsc.hudController->popupController;
  popups.canShowOutOfMovesPopup = false;
  gsc.GetGameManager().hudData.movesCount = 0;
  gsc.turnEnd.UpdateHUD();
  popups.ShowOutOfMovesPopup();
}

// Needs a length above 0, since it divides by it: `Update` returns before the call otherwise.
std::string FrameRateText(float deltaTime) {
  return fmt::format("{:.0f}/{:.1f}", 1 / deltaTime, deltaTime * 1000);
}

FrameRateLabel& FrameRateLabel::Create(Node& canvas, GameSceneController& gsc) {
  RectTransform& frame = AddStretch(canvas, "FrameRate");
  frame.GetNode().Add<Canvas>(Sorting{Layer::Loading, 1});
  FrameRateLabel& label = frame.GetNode().Add<FrameRateLabel>(gsc);
  Text& text = AddLabel(frame, "FrameRateText", "", Place::Stretch(), 0);
  text.format.Edit().alignment = TextAlignment::BottomLeft;
  text.format.Edit().autoSize.reset();
  label.text_ = text;
  label.isFPSVisible = Prefs().HasKey(kFrameRateKey);
  text.GetNode().SetActive(label.isFPSVisible);
  return label;
}

void FrameRateLabel::Update() {
  // Runs while the label is hidden too, so a figure is ready when it is switched on. From 0.010, a
  // frame of 0.020 gives 0.011.
  if (!gsc_.isCheatActive && !gsc_.success.isMergingAfterDiscoDropBlast)
    deltaTime += (TheEngine().frameSeconds - deltaTime) * kFrameSmoothing;
  if (!text_) return;
  text_->GetNode().SetActive(isFPSVisible);
  if (!isFPSVisible || deltaTime <= 0) return;
  // Whole division: a screen 1090 high gives a size of 27.
  text_->format.Edit().fontSize =
      static_cast<float>(static_cast<int>(TheScreen().Size().y) / kFrameRateLines);
  text_->SetText("<b>" + FrameRateText(deltaTime) + "</b>");
}

}  // namespace mv::BasicMatch3
