// Clears the main menu for its full-screen moments (popups, chest screens, a story being read):
// the bottom bar slides down with the play page's cog, the top bar and the star bar slide up, the
// event buttons at the edges slide out, and a dark fade may cover the rest. Callers pair every hide
// with a show.
#pragma once

#include "engine/scene/node.h"

namespace mv {

class Image;

class MainMenuHideHud : public Component {
 public:
  /// The fade stands this high among its siblings while it covers the menu, and at most
  /// `kRestingFadeIndex` while it does not; the back key offers to quit only then.
  static constexpr int kRaisedFadeIndex = 4;
  static constexpr int kRestingFadeIndex = 2;

  /// `fadeBool` also darkens the menu.
  void Hide(bool fadeBool);
  /// For the chapter-chest sequence: the event buttons stay where they are.
  void HideForChapterComplete(bool fadeBool);
  void HudFade();
  void Show();
  void ShowForChapterComplete();
  /// The event buttons step in from the edges.
  void EventButtonsMove();

  bool IsFadeRaised() const;
  bool IsHidden() const { return hided; }

  Ref<Node> bottombar, topBar, progressBar;
  /// The play page's settings cog, which stands just over the bottom bar and goes with it.
  Ref<Node> settingsButton;
  Ref<Image> fade, eventsFade;
  /// Holds the event buttons while the menu is hidden.
  Ref<Node> mainMenu;
  /// At rest under the star bar.
  Ref<Node> eventButtonsLeft, eventButtonsRight;
  /// The event buttons' home places.
  Ref<Node> eventsButtonLeftFirstPos, eventsButtonRightFirstPos;

  bool hided = false;

 private:
  void RecordHome();
  void SlideBarsOut(bool fadeBool);
  void SlideBarsHome();
  /// The bars move by this share of the screen's height.
  float Travel() const;

  float firstPosSettings_ = 0;
  float firstPosBottomBar_ = 0, firstPosTopBar_ = 0, firstPosProgressBar_ = 0;
  bool firstTime_ = true;
};

}  // namespace mv
