// The cat that comments on the adventurer pack's and cat day's popups: it slides in from the
// left with a speech bubble, and away again as the popup closes. It stands over the popups.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace mv {

class Text;

class OfferMascot : public Component {
 public:
  /// The cat starts this far left of its rest, and leaves to this far, in world units.
  static constexpr float kEnterFrom = 7.5f;
  static constexpr float kLeaveTo = 7;
  static constexpr float kEnterSeconds = 0.4f;
  static constexpr float kBubbleAfter = 0.42f;
  static constexpr float kBubbleSeconds = 0.3f;
  static constexpr float kBubbleFrom = 0.3f;
  static constexpr float kLeaveAfter = 0.1f;
  static constexpr float kLeaveSeconds = 0.45f;

  /// Switched off, over the whole of `layer`.
  static OfferMascot& Create(Node& layer);

  /// In with the translated `text`.
  void Spawn(std::string_view text);
  /// Out, and off once it has gone.
  void Hide();

  Ref<Node> cat, catBubble;
  Ref<Text> textBubble;
  /// Where the cat rests, and where it goes to as it comes in.
  Ref<Node> initCatPos, endCatPos;
};

}  // namespace mv
