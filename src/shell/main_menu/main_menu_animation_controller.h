// The start-up popup queue. Each visit of the main menu, the things that want the player's
// attention (stars to fly in, the rate-us question, an empty lives counter, a gift of gems, an
// event's opening) are queued in a fixed order and shown one after another: each popup calls
// `DecideNextAnim` as it closes, which runs the next entry.
//
// The entries live in the menu's popup host and end with the visit: a popup that leads straight
// into a level leaves nothing behind for the next visit, and a chest screen in the level that
// calls `DecideNextAnim` runs nothing.
#pragma once

#include "engine/scene/node.h"

namespace mv {

class MainMenuPopupController;
class MainMenuSceneController;
class MainMenuStoryPage;
class MainMenuTabBar;
class PageHost;
class PopupHost;
class StarsToProgressBar;
class TopHudLives;

class MainMenuAnimationController : public Component {
 public:
  /// Runs the next entry of the loaded menu's queue, with a moment's block on taps. Without a
  /// menu, nothing happens.
  static void DecideNextAnim();
  /// Gems that the server gave as a gift and that the player has not been shown yet.
  static int& GemGiftAmount();
  /// The rate-us question comes after a won level at levels 7, 31, 100 and 200, until the player
  /// has rated.
  static bool CanShowRateUsPopup();

  /// Once a visit, as the menu is built: the queue is filled a moment later, and its first entry
  /// runs.
  void InitAnims();
  void SetQueueElements();
  bool CanShowAnyEventPopup() const;
  void CheckRateUs();

  /// Blocks taps while the scene starts.
  Ref<Node> disableClickObject;
  /// Blocks taps while an entry opens its popup.
  Ref<Node> disableClickObjectt3;
  Ref<MainMenuPopupController> mmpcRef;
  Ref<MainMenuSceneController> mmscRef;
  Ref<MainMenuStoryPage> mmspRef;
  Ref<PageHost> hssRef;
  Ref<TopHudLives> thlRef;
  Ref<MainMenuTabBar> tabBar;
  Ref<StarsToProgressBar> starsToProgressBar;

  /// Set when the star step of the queue is over.
  bool isStarChestDone = false;

  /// The hero panel and the pages that show heroes wait for this.
  bool canInitHeroSelectionPanel = false;

 private:
  PopupHost& Host() const;
  void Enqueue(Callback entry);
  /// Shows the entry blocker, which goes `seconds` later.
  void BlockFor(float seconds);
  void ReleaseBlocker();

  void ShowChapterChest();
  void ShowStars();
  void ShowGemGift();
  /// The fest's start, or its end window once its last chest is won.
  void ShowVictoryFeast();
  /// An event's panel that opens over the hidden menu. One that is not there lets the queue go
  /// on.
  void OpenEventPanel(std::string_view key);
};

}  // namespace mv
