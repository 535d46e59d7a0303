// Opens the main menu's chests that do not come from the star bar: the daily gift's chest on the
// new chest screen, and a chapter's chained chest on the classic one.
#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "foundation/records/quest.h"

namespace mv {

class ChestRewardAnim;
class ChestRewardM3Scene;
class NewChestAnimController;
class Node;

/// What a chapter's chest asks of the story page that holds it.
class ChapterChestStage {
 public:
  virtual ~ChapterChestStage() = default;
  /// The chest was tapped: the chain breaks, and the chapter's card turns colourful.
  virtual void ChestDropped() = 0;
  /// The chest has come down: the chapter cards fade out.
  virtual void FadeAllStories() = 0;
  /// The player passed the reward screen: the cards come back.
  virtual void RevealAllStories() = 0;
  /// The screen has gone: the menu's bars come back, the pages go to the play page and the
  /// start-up queue goes on.
  virtual void ChapterChestClosed() = 0;
};

/// Lives on a rectangle under the menu's canvas, above its pages: the screens it opens cover it.
class ChestRewardEx : public Component {
 public:
  /// The daily gift's chest of kind 1 to 3, drawn, granted and logged, then shown.
  void InitDGChest(ChestType chestType);
  /// The chained chest of `chapter` (from 1), which comes down along the story page's three
  /// points, in world space.
  void InitChapterChest(const std::array<Vec2, 3>& chestPaths, int chapter);
  /// Chapter chests that the level reached opens by itself; nothing in the game calls them.
  void Init();
  void InitChapter2();
  void InitChapter3();
  void InitChapter4();
  void InitChapter5();

  /// Draws and grants.
  Ref<ChestRewardM3Scene> crRef;
  /// Set by the story page.
  ChapterChestStage* stage = nullptr;
  bool isChestOpened = false;
  /// The last classic screen made.
  Ref<ChestRewardAnim> refChestRewardAnim;
  Ref<Node> objChestReward;
  /// The last daily-gift screen made.
  Ref<NewChestAnimController> refNewChestRewardAnim;
  Ref<Node> objNewChestReward;
  /// The daily gift's chest has closed: the daily gift's screen takes over again.
  Delegate<> dailyGiftChestFinished;

 private:
  ChestRewardAnim& BuildClassicScreen(ChestType chestType);
  void OpenReachedChapter(int which);
};

}  // namespace mv
