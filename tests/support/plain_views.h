// Stands in for the board's views in tests of the rules.
#pragma once

#include <functional>
#include <map>
#include <set>

#include "board/rules/board_view_state.h"

namespace mv::BasicMatch3 {

/// Every tile shows a drop at rest, unless the test says otherwise.
struct PlainViews : BoardViewState {
  Drop DropViewAt(int tileIndex) const override {
    const auto found = drops.find(tileIndex);
    return found != drops.end() ? found->second
                                : Drop{.exists = true, .isValidForDiscoBlast = true};
  }
  bool HasGrassView(int tileIndex) const override { return grass.contains(tileIndex); }
  bool CanDropReach(int tileIndex) const override { return canDropReach(tileIndex); }

  std::map<int, Drop> drops;
  std::set<int> grass;
  std::function<bool(int)> canDropReach = [](int) { return true; };
};

}  // namespace mv::BasicMatch3
