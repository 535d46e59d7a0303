// What the board knows of the obstacles and creatures on it: a list for each kind, searched by
// tile.
//
//   IcePrefab& ice = board.Place(board.createdIces, "Ice", tile);
//   if (IcePrefab* found = board.createdIces.At(tile)) ...
//   board.createdIces.RemoveAt(tile);
#pragma once

#include <algorithm>
#include <vector>

#include "board/records/board_types.h"
#include "engine/scene/node.h"

namespace mv::BasicMatch3 {

class ObstacleView : public Component {
 public:
  /// The tiles by which its list finds it. Large creatures answer for their whole body.
  virtual bool ContainsIndex(int tile) const { return tile == tileIndex; }
  /// A cage answers whether its bird is in it, and ice whether its butterfly is.
  virtual bool HoldsCaptive() const { return false; }
  /// Hits left, for a kind that has layers.
  virtual int Level() const { return 0; }

  /// Its anchor.
  int tileIndex = kNoTile;
};

/// A list whose kind does not matter to the caller. It keeps the order of creation.
class ObstacleViewList {
 public:
  /// The first one on that tile, or null.
  ObstacleView* Find(int tile) const {
    const auto found = Search(tile);
    return found == views_.end() ? nullptr : found->Get();
  }
  /// 0 if there is none on that tile.
  int LevelAt(int tile) const {
    const ObstacleView* view = Find(tile);
    return view ? view->Level() : 0;
  }
  bool Has(int tile) const { return Find(tile) != nullptr; }
  bool IsEmpty() const { return views_.empty(); }
  /// Forgets the first one on that tile. Its node stays, to play out its own end.
  void RemoveAt(int tile) {
    const auto found = Search(tile);
    if (found != views_.end()) views_.erase(found);
  }
  /// Shows or hides all that stand on that tile.
  void SetActiveAt(int tile, bool isActive) const {
    for (const Ref<ObstacleView>& view : views_) {
      if (view && view->ContainsIndex(tile)) view->GetNode().SetActive(isActive);
    }
  }
  template <class Predicate>
  bool Any(Predicate fits) const {
    return std::ranges::any_of(views_, [&](const auto& view) { return view && fits(*view); });
  }

 protected:
  using Views = std::vector<Ref<ObstacleView>>;

  Views::const_iterator Search(int tile) const {
    return std::ranges::find_if(
        views_, [=](const Ref<ObstacleView>& view) { return view && view->ContainsIndex(tile); });
  }

  Views views_;
};

/// `View` derives from `ObstacleView`, and need only be complete where these three are called.
template <class View>
class ObstacleViews : public ObstacleViewList {
 public:
  void Add(View& view) { views_.emplace_back(view); }
  /// The first one on that tile, or null.
  View* At(int tile) const { return static_cast<View*>(Find(tile)); }
  /// A copy, so that the list may change while it is walked.
  std::vector<View*> All() const {
    std::vector<View*> all;
    for (const Ref<ObstacleView>& view : views_) {
      if (view) all.push_back(static_cast<View*>(view.Get()));
    }
    return all;
  }
};

}  // namespace mv::BasicMatch3
