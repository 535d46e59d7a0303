// Commands that steer the test video which stands in for rewarded videos.

#include "backend/admost_manager.h"
#include "platform/video_supply.h"
#include "playtest/script.h"

namespace mv::playtest {
namespace {

/// Asks for a video as a screen would, and prints how it ended once it has.
void ShowVideo(Session& session) {
  session.Running();
  AdmostManager::Instance().ShowRewardedVideo([] { fmt::print("video: watched\n"); },
                                              [] { fmt::print("video: skipped\n"); });
}

/// "video show" asks for one; the rest set how the network behaves from its next load or show
/// on, as settings.json's "rewardedVideo" would from the start.
void Video(Session& session, Arguments& arguments) {
  const std::string name = arguments.Next();
  if (name == "show") return ShowVideo(session);
  const std::optional<VideoSupply> supply = VideoSupplyNamed(name);
  if (!supply) throw std::invalid_argument("expected ready, absent, watched, skipped or failing");
  session.platform.settings.rewardedVideo = *supply;
}

}  // namespace

std::vector<Command> VideoCommands() {
  return {{"video show|ready|absent|watched|skipped|failing", Video}};
}

}  // namespace mv::playtest
