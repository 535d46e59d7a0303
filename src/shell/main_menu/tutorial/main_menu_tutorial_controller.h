// The main menu's lessons, over a dimmed background with an arrow and a bubble: at level 2 how to
// open a level and press Play, at level 3 the star bar and its chests, and on a pre-game booster's
// unlock level what that booster does. What a lesson is about is lifted above the dimming.
//
//   MainMenuTutorialController& tutorial = MainMenuTutorialController::Create(canvas);
//   tutorial.mainPlayButton = playTab;
//   tutorial.Initialize();
//   if (level == 2 && player.hasWonLastGame) tutorial.LevelEnterTutorial();
//
// The level lessons are for right after a won level; they check that themselves. The parts that
// a lesson shows are set by whoever builds them: the menu's Play tab and star bar, and the
// level-enter popup's Play and booster buttons.
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "foundation/records/booster.h"

namespace mv {

class Button;
class CanvasGroup;
class Image;
class MVButton;
class Text;

class MainMenuTutorialController : public Component {
 public:
  /// A pre-game booster button of the level-enter popup, as the booster lesson sees it: what is
  /// lifted, and the first button below it, whose own click, which selects the booster, comes
  /// before the lesson's.
  struct BoosterButton {
    BoosterType boosterType = BoosterType::None;
    Ref<Node> node;
  };

  /// The boosters that have a lesson.
  static bool HasLesson(BoosterType type);

  /// Over the whole of `canvas`, above its popups.
  static MainMenuTutorialController& Create(Node& canvas);

  /// While the menu is built: notes the first pre-game booster that unlocks on the player's level.
  void Initialize();
  /// The booster lesson, when the level-enter popup has opened: once a visit.
  void Show();
  /// The player has selected the booster: the lesson ends.
  void OnClickHandlerForTutorial();
  /// The level-2 lesson: the Play tab.
  void LevelEnterTutorial();
  /// Play was pressed: at level 2 the lesson goes on to the level-enter popup's Play, at level 3
  /// it ends.
  void PlayPressTutorial();
  /// The level-3 lesson: the star bar and its chests.
  void ChestTutorial();
  void SkipButtonPressed();

  bool HasTutorial() const { return _hasTutorial; }
  /// A lesson ends once the button it waits for has gone, as when the back key closes its popup.
  void LateUpdate() override;
  /// Something is dimmed.
  bool IsShowing() const;

  // What the lessons show, set by the menu and the level-enter popup.

  Ref<Node> mainPlayButton;
  /// Where the arrow points at the Play tab; the tab itself when not set.
  Ref<Node> mainPlayButLoc;
  std::vector<Ref<Node>> animationsObjects;
  Ref<Node> progressBarObject;
  /// The first star chest; the first of `animationsObjects` when not set.
  Ref<Node> chest1Loc;
  std::vector<BoosterButton> boosterButtons;
  Ref<Node> playButton;
  /// What the lessons at the level-enter popup leave in sight: its panels, its title and its event
  /// strip. The bubble rests above them or below, never over them.
  std::vector<Ref<Node>> uncovered;

  // Its own parts.

  Ref<Image> bg;
  Color _bgColor{0, 0, 0, 0.7f};
  Ref<Node> briefPanel;
  Ref<CanvasGroup> briefGroup;
  Ref<Text> briefText;
  Ref<Node> arrow;
  Ref<Image> arrowImage;
  Ref<MVButton> skipButton;

  /// How far short of what it points at the arrow rests, unless told otherwise.
  static constexpr float kArrowDistance = 150;

  bool isMainPlayPressed = false;
  bool isProgressSkipped = false;

 private:
  void Dim(float seconds, float delay = 0);
  void ClearBg(float seconds, bool thenHide);
  void ShowBrief(std::string_view key, Vec2 world, float fadeDelay);
  void HideBrief();
  /// How the arrow comes into sight: its picture fades in over `fadeSeconds` (at once for 0), and
  /// when it `pops` it grows from nothing, overshooting.
  struct ArrowArrival {
    float fadeSeconds = 0;
    bool pops = false;
  };
  /// The arrow rests `distance` short of `world`, pointing at it along `degrees`, and bobs along
  /// the way it points.
  void PointArrow(Vec2 world, float degrees, ArrowArrival arrival, float distance = kArrowDistance);
  void HideArrow();
  /// Where the bubble rests, in this node's space, and at what scale, so that it covers neither
  /// `uncovered` nor the arrow: in the room above them or below, on the side asked for when the
  /// whole bubble fits there, else on the other, else shrunk into the larger room.
  struct BriefRest {
    Vec2 position;
    float scale = 1;
  };
  BriefRest ClearRestForBrief(bool above) const;
  void Highlight(Node& node, bool tappable);
  void RestoreHighlights();
  static bool HasWonLastGame();

  bool _hasTutorial = false;
  BoosterType _activeBooster = BoosterType::None;
  Ref<Button> _selectedButton;
  Ref<Node> _selectedNode;
  /// The lesson for this visit's booster has begun.
  bool _boosterLessonGiven = false;
  struct Lifted {
    Ref<Node> node;
    bool tappable = false;
    bool wasShown = false;
    /// The group that let taps through it, added for the lesson.
    Ref<CanvasGroup> passThrough;
  };
  std::vector<Lifted> lifted_;
};

}  // namespace mv
