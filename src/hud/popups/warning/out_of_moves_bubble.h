// The hero's thought bubble, which lists the event progress that giving up would cost.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mv {
class CanvasGroup;
class Image;
class PleaPanel;
class Text;
}  // namespace mv

namespace mv::BasicMatch3 {

struct EventsAtStake;

class OutOfMovesBubble : public Component {
 public:
  /// In the place that the panel keeps for it.
  static OutOfMovesBubble& AddTo(const PleaPanel& panel);
  static OutOfMovesBubble& Of(const PleaPanel& panel);

  void Init(const EventsAtStake& stake);
  /// Appends its entry to `lead`: the little bubbles one by one, then the big one.
  void ShowAfter(TweenSequence lead);
  void Hide(float seconds);

  void OnCreate() override;

 private:
  Ref<CanvasGroup> bubble_;
  Ref<Text> bubbleText_;
  Ref<Node> sections_;
  std::vector<Ref<Image>> littleBubbles_;
  TweenHandle motion_;
};

}  // namespace mv::BasicMatch3
