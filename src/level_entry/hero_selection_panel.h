// The hero part of the level-enter popup: the hero the player has chosen, standing on a stage,
// greyed with a lock while the hero is not unlocked yet.
#pragma once

#include "engine/scene/node.h"

namespace mv {

class LevelEnterPopup;
class Skeleton;
enum class CatType;

// TODO(menu_pages): the hero selection panel, with the level's group of three heroes to swipe
// through, the recommended hero's badge and its chest rewards; this shows the selected hero only.
class HeroSelectionPanel : public Component {
 public:
  /// Builds the stage inside `parent`, which is the popup's hero panel.
  static HeroSelectionPanel& Build(Node& parent, LevelEnterPopup& popup);

  /// Shows the selected hero, and has the popup check it, as it does whenever the hero in front
  /// changes.
  void GetFrontPanel();
  /// The hero in front.
  CatType FrontHero() const;

  // TODO(menu_pages): the recommended hero's badge, which plays once the panel has arrived.
  void PlayBadgeAnimation() {}

  bool canPlayBadgeAnim = false;
  Ref<Node> disableClickObj;

 private:
  Ref<LevelEnterPopup> popup_;
  Ref<Skeleton> hero_;
  Ref<Node> lock_;
};

}  // namespace mv
