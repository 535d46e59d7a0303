// The base of the managers that belong to the level scene. One is placed in each level's scene and
// ends with it; `Instance()` finds that one, or makes one that outlives the scenes if there is
// none.
#pragma once

#include "foundation/singleton.h"

namespace mv::BasicMatch3 {

template <class T>
class Match3Manager : public Singleton<T> {
 public:
  /// The end of a level is no shutdown: the next one brings its own.
  void OnDestroy() override {}
};

}  // namespace mv::BasicMatch3
