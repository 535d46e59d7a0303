// The videos that the player may watch for a reward.
#pragma once

#include "engine/scene/object.h"
#include "foundation/singleton.h"

namespace mv {

// TODO(backend): load and show them. Until then none is ever ready.
class AdmostManager : public Singleton<AdmostManager> {
 public:
  bool IsRewardedReady() const { return false; }
  /// Runs `successAction` once a video has been watched to the end, else `skipAction`, always on
  /// a later tick. With no video there, it is skipped.
  void ShowRewardedVideo(Callback /*success*/, Callback skip) {
    Detached().After(0, std::move(skip));
  }
  /// The same, skipped once `caller` is gone.
  void ShowRewardedVideo(const Referable& caller, Callback /*success*/, Callback skip) {
    Detached().After(0, [caller = caller.GetHandle(), skip = std::move(skip)] {
      if (caller.IsAlive()) skip();
    });
  }
};

}  // namespace mv
