// The strip of running timed events over the level-enter popup: a flag with a badge for each
// event that the level can advance. It grows in as the popup shows and shrinks as it hides.
#pragma once

#include "engine/scene/node.h"

namespace mv {

class LevelEnterPopup;

// TODO(events): the badges of the acorn streak, the victory feast or firework fest, the rescue
// mission and the hidden treasure, and their flags; until the events run, the strip has nothing
// to show and the popup's content stays where it is.
class LevelEnterEvent : public Component {
 public:
  /// How far the popup's content moves up to make room for a flag.
  static constexpr float kFlagRoom = 120;

  /// Fills the strip from the running events.
  void Init();
  void ScaleUpEvents(float delay);
  void ScaleDownEvents();
  /// The kitty bank's badge follows the level's type at every showing.
  void CheckKittyBankBadge();

  bool IsEventActive() const { return eventActive_; }

  Ref<Node> levelEnterContainer;
  Ref<LevelEnterPopup> levelEnterPopup;

 private:
  bool eventActive_ = false;
};

}  // namespace mv
