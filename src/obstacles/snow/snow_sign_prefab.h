// The signpost in a snow area, which shows the drop that it asks for and how many are missing. Its
// node is at the foot of the post.
#pragma once

#include "board/records/board_types.h"
#include "engine/scene/component.h"

namespace mv {
class Animator;
class Text;
}  // namespace mv

namespace mv::BasicMatch3 {

class SnowSignPrefab : public Component {
 public:
  void SetData(DropType dropType, int count);
  void DisplayRemaining(int missing);
  void ShowSheckMark();
  void AnimateRemove();

  Ref<Node> dropImage;
  Ref<Text> countText;
  /// It is shaking.
  bool isCollecting = false;
  /// It began to shake only a few seconds ago.
  bool isDestroying = false;

 private:
  Ref<Node> checkMark_;
  Ref<Animator> animator_;
};

}  // namespace mv::BasicMatch3
