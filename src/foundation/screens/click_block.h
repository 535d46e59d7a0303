// The one way a scene holds taps off: a blocker, an image that swallows every tap that reaches it,
// switched on and off under a reason. Each blocker keeps its own place, sorting and hit area; the
// reason says, in the log and to whoever asks, why taps go nowhere.
//
//   BlockClicks(*blocker, ClickBlockReason::StarsFlying, true, /*raise=*/true);
//   ...
//   BlockClicks(*blocker, ClickBlockReason::StarsFlying, false);
//   ClickBlockReasons(GetNode());  // what blocks taps in this scene now
#pragma once

#include <iosfwd>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace mv {

class Node;

enum class ClickBlockReason {
  /// A popup came or went, and the scene under it settles.
  PopupSettling,
  /// The next entry of a scene's popup queue is on its way.
  PopupQueue,
  /// The main menu is being built and the scene before it handed over.
  MenuStarting,
  /// A step of the menu's start-up queue plays.
  MenuQueue,
  /// Stars fly to the menu's star bar.
  StarsFlying,
  /// The level-enter popup or one of its panels moves.
  LevelEnterMotion,
  /// The heroes of the level-enter popup turn.
  HeroCarouselTurn,
  /// The bank slides over the level-enter popup, or back.
  LevelEnterBank,
  /// A booster is bought or chosen on the level-enter popup.
  LevelEnterPurchase,
  /// The level's booster panel slides in or out.
  BoosterPanel,
  /// A story chapter's picture opens or closes.
  StoryReading,
  /// A chest screen plays its opening or its rewards.
  ChestReward,
};

std::string_view NameOf(ClickBlockReason reason);
std::ostream& operator<<(std::ostream& out, ClickBlockReason reason);

/// Marks the blocker with the reason it was last switched on for.
class ClickBlock : public Component {
 public:
  ClickBlockReason reason = ClickBlockReason::PopupSettling;
};

/// Switches `blocker` on or off under `reason`. With `raise`, it goes last among its siblings as it
/// comes on, so that it covers them.
void BlockClicks(Node& blocker, ClickBlockReason reason, bool blocked, bool raise = false);

/// Why taps are held off now in the scene that `node` is in: the reason of each blocker that is on
/// there, in the order of the scene's tree.
std::vector<ClickBlockReason> ClickBlockReasons(const Node& node);

}  // namespace mv
