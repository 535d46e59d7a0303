// Tells the player of gems that came as a gift from the server, and how many. The gems are the
// player's already; the popup only announces them.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace mv {

class MVButton;
class Text;

class GemGiftPopup : public Component {
 public:
  /// As the last child of `layer`, switched on, with nothing shown yet.
  static GemGiftPopup& Build(Node& layer);

  /// Shows the amount, and the panel grows in.
  void Open(int amount);
  /// The button: the panel shrinks away, and `onClaimed` runs once.
  void Claim();

  Delegate<> onClaimed;

  Ref<Node> panel;
  Ref<Text> amountText;
  Ref<MVButton> button;

 private:
  bool claimed_ = false;
};

}  // namespace mv
