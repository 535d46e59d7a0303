#include "backend/admost_manager.h"
#include "backend/mv_playfab_api.h"
#include "backend/video/test_video.h"
#include "engine/audio/sound_manager.h"
#include "support/game_fixture.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RewardedVideo : public GameTest {
 protected:
  enum class Heard { Nothing, Success, Skip };

  // The playlist must be playing for its muting to be seen. The wait is a little longer than the
  // load delay, so the first request has been made and answered.
  RewardedVideo() {
    Sounds().StartPlaylist("gamePlaylist");
    Sounds().played.Add(Scene(),
                        [this](std::string_view name, float) { sounds.emplace_back(name); });
    Ads().Initialize();
    RunFor(AdmostManager::kLoadDelaySeconds + 0.1f);
  }

  static AdmostManager& Ads() { return AdmostManager::Instance(); }
  static bool IsMusicMuted() { return Sounds().PlaylistVolume() == 0; }
  // Null when no video is on screen.
  static TestVideo* Showing() { return TheWorld().Persistent().GetInChildren<TestVideo>(); }

  // The supply is set before the call that reads it, and what was heard earlier is forgotten.
  void Show(VideoSupply supply) {
    platform.settings.rewardedVideo = supply;
    heard.clear();
    Ads().ShowRewardedVideo([this] { heard.push_back(Heard::Success); },
                            [this] { heard.push_back(Heard::Skip); });
  }

  // Needs a video on screen. The press goes through the input queue at the button's centre, down
  // and up on separate ticks, and the half second after it lets the video close and its action
  // run.
  void TapButton(std::string_view name) {
    Node* button = Showing()->GetNode().Find(name);
    ASSERT_NE(button, nullptr) << name;
    const Vec2 at = ScreenRect(*button).Center();
    for (const auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}) {
      TheEngine().input.Push({kind, at, {}});
      Tick();
    }
    RunFor(0.5f);
  }

  std::vector<Heard> heard;
  std::vector<std::string> sounds;
};

TEST_F(RewardedVideo, EachWayAVideoEndsRunsOneActionOnALaterTickAndBringsTheMusicBack) {
  const struct {
    VideoSupply supply;
    Heard expected;
    float seconds;
    bool isRewardHeard;
  } cases[] = {
      {VideoSupply::Watched, Heard::Success, TestVideo::kLengthSeconds + 1.5f, true},
      {VideoSupply::Skipped, Heard::Skip, 2, false},
      {VideoSupply::Failing, Heard::Skip, 0.2f, false},
      {VideoSupply::Absent, Heard::Skip, 0.2f, false},
  };
  for (const auto& c : cases) {
    const std::string name(NameOf(c.supply));
    // Absent ends the ready video too: the network has none to give.
    RunFor(AdmostManager::kLoadDelaySeconds + 0.1f);
    sounds.clear();
    Show(c.supply);
    // Even a video that fails at once must not call back from inside ShowRewardedVideo.
    EXPECT_THAT(heard, IsEmpty()) << name;
    EXPECT_TRUE(IsMusicMuted()) << name;
    RunFor(c.seconds);
    EXPECT_THAT(heard, ElementsAre(c.expected)) << name;
    EXPECT_EQ(Showing(), nullptr) << name;
    EXPECT_FALSE(IsMusicMuted()) << name;
    EXPECT_EQ(std::ranges::count(sounds, "ChestCompleted"), c.isRewardHeard ? 1 : 0) << name;
  }
}

TEST_F(RewardedVideo, ThePlayerSkipsOrWatchesToTheEndAndCloses) {
  Show(VideoSupply::Ready);
  RunFor(1);
  ASSERT_NE(Showing(), nullptr);
  TapButton("Skip");
  EXPECT_THAT(heard, ElementsAre(Heard::Skip));
  // The skipped video is used up, and the next one comes only after the load delay.
  EXPECT_FALSE(Ads().IsRewardedReady());

  RunFor(AdmostManager::kLoadDelaySeconds + 0.1f);
  ASSERT_TRUE(Ads().IsRewardedReady());
  Show(VideoSupply::Ready);
  RunFor(TestVideo::kLengthSeconds + 3);
  // Earned, but the player has not closed it yet.
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_TRUE(IsMusicMuted());
  TapButton("Close");
  EXPECT_THAT(heard, ElementsAre(Heard::Success));
  EXPECT_FALSE(IsMusicMuted());
}

TEST_F(RewardedVideo, AVideoHoldsWhileTheGameIsInTheBackground) {
  Show(VideoSupply::Watched);
  RunFor(1);
  platform.pauseChanged.Emit(true);
  RunFor(TestVideo::kLengthSeconds + 5);
  ASSERT_NE(Showing(), nullptr);
  // One second was played before the pause; the length plus five seconds that ran since must not
  // count.
  EXPECT_NEAR(Showing()->Elapsed(), 1, 0.05f);
  platform.pauseChanged.Emit(false);
  RunFor(TestVideo::kLengthSeconds + 1);
  EXPECT_THAT(heard, ElementsAre(Heard::Success));
}

TEST_F(RewardedVideo, OnlyTheLatestCallerHearsAndOnceItsScreenIsGoneNobody) {
  Show(VideoSupply::Watched);
  std::vector<int> latest;
  // Asked while the first video is still showing: its end goes to these actions, and the first
  // caller's are dropped.
  Ads().ShowRewardedVideo([&] { latest.push_back(1); }, [&] { latest.push_back(2); });
  RunFor(TestVideo::kLengthSeconds + 1.5f);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_THAT(latest, ElementsAre(1));

  RunFor(AdmostManager::kLoadDelaySeconds + 0.1f);
  Node& screen = Scene().AddChild("Screen");
  // The screen is passed as the owner of the actions; once it is destroyed neither runs, yet the
  // music must still come back.
  Ads().ShowRewardedVideo(
      screen, [&] { latest.push_back(3); }, [&] { latest.push_back(4); });
  screen.Destroy();
  RunFor(TestVideo::kLengthSeconds + 1.5f);
  EXPECT_THAT(latest, ElementsAre(1));
  EXPECT_FALSE(IsMusicMuted());
}

TEST_F(RewardedVideo, EachChangeOfTheNetworksStateAsksForOneMoreVideoLater) {
  // The fixture's first request found a video. Without any, each request fails, which changes the
  // state, which asks again.
  int requests = 0;
  const LogListener listener{[&](LogLevel, std::string_view line) {
    if (line == "Admost: loading a rewarded video") ++requests;
  }};
  Show(VideoSupply::Failing);  // uses the ready video up: a change
  RunFor(0.5f);
  platform.settings.rewardedVideo = VideoSupply::Absent;
  Show(VideoSupply::Absent);  // its own load fails: one more change while the first one waits
  // The two changes are half a second apart, and so are the requests they cause. The extra 0.2
  // seconds, on top of the half second already run, takes in both.
  RunFor(AdmostManager::kLoadDelaySeconds + 0.2f);
  EXPECT_EQ(requests, 2) << "one for each change";
  RunFor(AdmostManager::kLoadDelaySeconds);
  EXPECT_EQ(requests, 4) << "each failed request changes the state once, and asks once more";
}

TEST_F(RewardedVideo, TheUserIdIsALinkedDeviceOfFourOrMoreCharactersOrElseThisOne) {
  platform.deviceId = "this-device";
  const struct {
    const char* linked;
    const char* expected;
  } cases[] = {{"", "this-device"}, {"abc", "this-device"}, {"abcd", "abcd"}};
  // Three characters are too few and four are enough.
  for (const auto& c : cases) {
    Prefs().SetString(MVPlayfabAPI::kLinkedDeviceIdKey, c.linked);
    EXPECT_EQ(Ads().GetUserID(), c.expected) << c.linked;
  }
}

}  // namespace
}  // namespace mv
