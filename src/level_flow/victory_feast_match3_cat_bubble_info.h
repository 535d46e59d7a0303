// The hero's thought, during a level, that an event's goal is reached or that this level has given
// all it can. It shows for a few seconds and lets touches through.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace mv {
class Image;
class Text;
}  // namespace mv

namespace mv::BasicMatch3 {

class VictoryFeastMatch3CatBubbleInfo : public Component {
 public:
  /// The origin of `parent` is the middle of the hero's portrait.
  static VictoryFeastMatch3CatBubbleInfo& Create(Node& parent);

  // With false, each shows the chest of that event level instead of what is collected.
  void InitVictoryFeast(int level, bool isFish);
  void InitFireworkFest(int level, bool isFirework);

  void OnCreate() override;

 private:
  void Show(std::string_view picture, std::string_view textKey, bool hasFireworkBadge);
  void PopUp();
  void PopAway();

  std::vector<Ref<Node>> smallBubbles_;
  Ref<Node> bigBubble_, tick_, confetti_, fireworkBadge_;
  Ref<Image> goal_;
  Ref<Text> collectText_;
};

}  // namespace mv::BasicMatch3
