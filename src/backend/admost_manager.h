// The videos that the player may watch for a reward.
#pragma once

#include "foundation/singleton.h"

namespace mv {

// TODO(backend): load and show them. Until then none is ever ready.
class AdmostManager : public Singleton<AdmostManager> {
 public:
  bool IsRewardedReady() const { return false; }
  /// Exactly one of the two runs, once the video has closed: `onSucceeded` if it was watched to
  /// the end. With no video to show, the skip runs on the next tick.
  void ShowRewardedVideo(Callback /*onSucceeded*/, Callback onSkipped) {
    Later(std::move(onSkipped));
  }
};

}  // namespace mv
