// How a disco ball looks while it is at work. At rest it has an idle look like any other drop.
#pragma once

#include <array>

#include "board/records/board_types.h"
#include "engine/core/ref.h"

namespace mv {
class Node;
}

namespace mv::BasicMatch3 {

/// One look for each colour that a ball can blast, in the order of `kColors`, and a last one for
/// blasting with a power-up.
struct DiscoBallReferances {
  std::array<Ref<Node>, std::size(kColors) + 1> looks;

  Ref<Node>& For(DropType blasted) {
    return IsColor(blasted) ? looks[static_cast<int>(blasted) - 1] : looks.back();
  }
};

/// All null on a drop that is no disco ball.
struct DiscoBallLooks {
  /// Hidden children of `ball`.
  static DiscoBallLooks Build(Node& ball);

  /// For 'L', 'R', 'U' or 'D'; null for anything else.
  Node* Combo(char side) const;
  void HideAll();

  DiscoBallReferances transforming;
  DiscoBallReferances blastingIdle;
  /// Left, right, up, down.
  std::array<Ref<Node>, 4> combo;
};

}  // namespace mv::BasicMatch3
