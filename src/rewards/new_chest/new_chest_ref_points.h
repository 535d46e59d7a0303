// The fixed points of the new chest screen: where the chest comes from and lands, where its cards
// come out, and where a card stops to be shown before it goes to its slot.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace mv {

class NewChestRefPoints : public Component {
 public:
  Ref<Node> chestStartPos;
  Ref<Node> chestDropPos;
  Ref<Node> cardSpawnPos;
  /// A card that only fills its bar stops here; one that levels up or shows a new hero, a little
  /// higher, to leave room for its titles.
  Ref<Node> cardMiddleNormal;
  Ref<Node> cardMiddleLevelUp;
};

}  // namespace mv
