// The main menu's lessons, over a dimmed background with an arrow and a bubble: at level 2 how to
// open a level and press Play, at level 3 the star bar and its chests, and on a pre-game booster's
// unlock level what that booster does.
#pragma once

#include "engine/scene/node.h"

namespace mv {

// TODO(shell): the lessons.
class MainMenuTutorialController : public Component {
 public:
  /// Over the whole of `canvas`.
  static MainMenuTutorialController& Create(Node& canvas);

  /// While the menu is built: notes a booster that unlocks on the player's level.
  void Initialize() {}
  /// The booster lesson, when the level-enter popup has opened.
  void Show() {}
  void OnClickHandlerForTutorial() {}
  /// The level-2 lesson.
  void LevelEnterTutorial() {}
  void PlayPressTutorial() {}
  /// The level-3 lesson.
  void ChestTutorial() {}
  void SkipButtonPressed() {}
  void HeroSelectTutorial() {}
  bool HasTutorial() const { return false; }
};

}  // namespace mv
