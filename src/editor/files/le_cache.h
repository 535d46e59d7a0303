// The editor's button that forgets the player: the lives and the player's record go back to their
// defaults, and every stored preference is deleted, so that a test-play starts as a new player.
#pragma once

#include "engine/scene/component.h"

namespace mv::editor {

class LE_cache : public Component {
 public:
  /// Five lives, told to the backend; the defaults of the player and of the lives, saved; then
  /// every key of the preference store deleted. The defaults stay in memory until the next save.
  void DeleteCache();
};

}  // namespace mv::editor
