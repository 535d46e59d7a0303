// The main menu's hidden developer menu: what switches developer mode on and off from the menu.
#pragma once

#include "engine/scene/node.h"

namespace mv {

// TODO(editor): the access code tapped on the menu's hot spots (`CheckCheat`), the cheat button
// and the tabbed panel of actions on the player's stored state, shown while developer mode is on.
class CheatsMainMenu : public Component {
 public:
  /// The one of the scene that `node` belongs to, made on first use.
  static CheatsMainMenu& Of(Node& node);

  /// Developer mode on, as the profile's cheat word asks, with the fanfare of finding it.
  void ActiveCheats();
  /// Developer mode off, as any other profile name asks, however it was switched on.
  void DisableCheats();

  /// The adventurer pack starts again, for five minutes, whatever became of the last one; its
  /// button and time show from the menu's next visit.
  void StartShortAdventurerPack();

  /// Developer mode was switched on from this menu in this visit.
  bool cheatDone = false;
};

}  // namespace mv
