// What a screen that the main menu shares with other scenes (a chest, the bank, an event's screen)
// asks of the menu around it: the menu's bars put away and brought back, and its start-up queue
// moved on. The menu puts its chrome on its scene's root; in any other scene the calls do nothing.
//
//   MenuChrome::Of(GetNode()).HideBars(/*darken=*/true);
//   ...
//   MenuChrome::Of(GetNode()).ShowBars();
//   MenuChrome::Of(GetNode()).MoveQueueOn();
#pragma once

namespace mv {

class Node;

class MenuChrome {
 public:
  virtual ~MenuChrome() = default;

  /// Slides the bars away; `darken` also fades the menu under the screen. A hide and a show stop
  /// each other's slides, so the later call wins.
  virtual void HideBars(bool darken) = 0;
  virtual void ShowBars() = 0;
  /// Runs the next entry of the start-up queue. A screen that the queue opened calls it once, as
  /// it closes.
  virtual void MoveQueueOn() = 0;

  /// The chrome of the scene that `node` is in, or one that does nothing.
  static MenuChrome& Of(const Node& node);
};

}  // namespace mv
