/*
 * Builds the level's node tree and later takes the level apart. Building creates the controller
 * first and then hangs the board, the interface and their helpers on it, where the level parts
 * find them. Leaving runs as a routine that covers the screen, stops the tweens, returns the
 * pooled objects and then loads the next scene.
 */
#include "play/level_scene.h"

#include "board/drops/difficulty_manager.h"
#include "board_view/animations/board_animation_controller.h"
#include "board_view/board_view.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "engine/ui/builders.h"
#include "foundation/sorting_layers.h"
#include "hud/hud_controller.h"
#include "hud/level_background.h"
#include "hud/throws/animate_pre_game_booster.h"
#include "hud/top_bar/hud_top_bar.h"
#include "hud/tutorial/tutorial_controller.h"
#include "level_flow/level_starts.h"
#include "level_flow/level_success_story.h"
#include "level_flow/level_summary.h"
#include "level_flow/match3_scene_game_event_controller.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "level_flow/victory_feast_match3_cat_bubble_info.h"
#include "play/animation_locks.h"
#include "play/board_shuffle.h"
#include "play/developer_hooks.h"
#include "play/game_scene_controller.h"
#include "play/success_sequence.h"
#include "pool/pool_manager.h"
#include "shell/loading/loading_scene.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kCurtainSeconds = 1.05f;
/// A little more than the window, so that a drop that is pushed aside keeps its edge.
constexpr Vec2 kBoardMaskSize{kWindowSize * BoardView::kTileSize + 0.2f};

void BuildBoard(Node& root, GameSceneController& gsc) {
  gsc.boardView = root.AddChild("Board").Add<BoardView>();
  gsc.animController = root.AddChild("BoardAnimations").Add<BoardAnimationController>(gsc);
  gsc.boardMask = root.AddChild("BoardMask");
  gsc.boardMask->Add<SpriteMask>(kBoardMaskSize);
}

Image& BuildFocusMask(Node& canvas) {
  Image& mask = AddImage(canvas, "FocusMask", "board/focus_mask", Place::Stretch());
  // A canvas of its own sorts the mask at -1 in the animation layer, so things lifted into that
  // layer at a higher order, such as hinted drops at 11, show above it.
  mask.GetNode().Add<Canvas>(Sorting{Layer::Animation, -1});
  mask.GetNode().SetActive(false);
  return mask;
}

void BuildInterface(Node& root, GameSceneController& gsc) {
  Node& canvas = AddCanvas(root, "Canvas", {Layer::HUD}).GetNode();
  gsc.canvas = canvas;
  gsc.focusMask = BuildFocusMask(canvas);
  // Later lines use its top bar and its safe-area nodes, so the HUD comes before them.
  gsc.hudController = BuildHud(canvas, gsc);
  gsc.animatePreGameBoosters =
      AddStretch(canvas, "Throws").GetNode().Add<AnimatePreGameBooster>(gsc);
  gsc.gameEventController->festMatch3CatBubbleInfo =
      VictoryFeastMatch3CatBubbleInfo::Create(gsc.hudController->topBar->GetNode());
  gsc.shuffleText = BoardShuffle::BuildBanner(canvas);
  gsc.tutorialController = TutorialController::Build(canvas, gsc);
  gsc.levelStartPopup = AddStretch(canvas, "LevelStarts").GetNode().Add<LevelStarts>();
  gsc.success.story = LevelSuccessStory::Create(canvas);
  gsc.success.summary = LevelSummary::Create(canvas);
  gsc.newLoadingScene = LoadingScene::Create(canvas);
  FrameRateLabel::Create(canvas, gsc);

  gsc.safeAreaNodes = gsc.hudController->SafeAreaNodes();
  gsc.safeAreaNodes.push_back(gsc.shuffleText);
  gsc.background = BuildLevelBackground(root);
  gsc.safeAreaNodes.push_back(gsc.background);
}

// A routine, because it must live through the kill of all tweens.
Routine Leave(Ref<GameSceneController> gsc, std::string scene, float loadDelay) {
  gsc->locks.DisableUpdating();
  gsc->newLoadingScene->PlayIntro();
  // The caller has long returned by the time this resumes, which is why the parameters are held by
  // value.
  co_await Seconds(kCurtainSeconds);
  // Tweens go first, or one could still call back into a drop that has been released.
  KillAllTweens();
  Pool().ReleaseAllObjects();
  // With a delay of 2 seconds the load starts 1.05 + 2 = 3.05 seconds after the curtain began.
  if (loadDelay > 0) co_await Seconds(loadDelay);
  TheWorld().LoadScene(std::move(scene));
}

}  // namespace

void BuildLevelScene(Node& root) {
  root.AddChild("DifficultyManager").Add<DifficultyManager>();
  Node& controller = root.AddChild("GameSceneController");
  auto& gsc = controller.Add<GameSceneController>();
  // Has to precede `BuildInterface`, which hangs the cat bubble on the event controller.
  gsc.gameEventController = controller.Add<Match3SceneGameEventController>();
  gsc.questManager = controller.Add<QuestManagerMatch3Scene>();
  BuildBoard(root, gsc);
  BuildInterface(root, gsc);
}

GameSceneController* CurrentLevel() {
  const Node* scene = TheWorld().FindScene(kLevelScene);
  return scene ? scene->GetInChildren<GameSceneController>() : nullptr;
}

void LeaveLevel(GameSceneController& gsc, std::string scene, float loadDelay) {
  // The flag is set and tested in one step, so a second call changes neither the scene nor the
  // delay of the first.
  if (!std::exchange(gsc.isLeaving, true)) gsc.Run(Leave(gsc, std::move(scene), loadDelay));
}

}  // namespace mv::BasicMatch3
