// The videos that the player may watch for a reward.
#pragma once

#include "foundation/singleton.h"

namespace mv {

// TODO(backend): load and show them. Until then none is ever ready.
class AdmostManager : public Singleton<AdmostManager> {
 public:
  bool IsRewardedReady() const { return false; }
};

}  // namespace mv
