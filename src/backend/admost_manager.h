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
  void ShowRewardedVideo(Callback /*successAction*/, Callback skipAction) {
    Detached().After(0, std::move(skipAction));
  }
};

}  // namespace mv
