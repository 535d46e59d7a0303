// A block of ice on the board, with the drop or the butterfly that is frozen in it.
#pragma once

#include "board/records/element_data.h"
#include "obstacles/layered_view.h"

namespace mv::BasicMatch3 {

class IcePrefab : public LayeredView {
 public:
  /// Once.
  void SetData(const IceData& data);
  void HandleHit();

  bool HoldsCaptive() const override { return containsButterfly; }
  bool ContainsColorDrop() const { return IsColor(HeldDrop()); }
  bool ContainsDiscoBall() const { return HeldDrop() == DropType::DiscoBall; }
  bool ContainsTripleFirework() const { return HeldDrop() == DropType::TripleFirework; }
  bool ContainsSingleFirework() const { return HeldDrop() == DropType::SingleFirework; }
  bool ContainsDoubleFirework() const {
    return HeldDrop() == DropType::DoubleFireworkHorizontal ||
           HeldDrop() == DropType::DoubleFireworkVertical;
  }
  /// A butterfly takes the place of whatever `dropData` says.
  DropType HeldDrop() const { return containsButterfly ? DropType::None : dropData.dropType; }

  DropData dropData;
  bool containsButterfly = false;
  /// The number of its look.
  int spriteIndex = 0;

 private:
  void Redraw();

  Ref<Node> block_;
};

}  // namespace mv::BasicMatch3
