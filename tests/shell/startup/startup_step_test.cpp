// The start-up as the player meets it: against a real server, without one, with a download that
// fails, and with a game too old to play.

#include "shell/startup/startup_step.h"

#include "backend/bundles/bundle_manager.h"
#include "backend/online_game.h"
#include "engine/ui/builders.h"
#include "foundation/connection_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/screens/scene_hand_over.h"
#include "shell/loading/loading_scene.h"
#include "shell/popups/bundle_error_popup.h"
#include "shell/popups/update_required_popup.h"
#include "shell/startup/startup_progress.h"

namespace mv {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;

class Startup : public OnlineGame {
 protected:
  /// Starts it as the game does, and notes each new target of the bar and when it is done.
  StartupStep& Begin() {
    platform.settings.probeUrl = server.Url() + "/v1/probe";  // as the game names its own server's
    ConnectionManager::Instance().Initialize();
    Node& canvas = AddCanvas(Scene(), "Canvas").GetNode();
    LoadingScene& curtain = LoadingScene::Create(canvas);
    curtain.PlayIdle();
    StartupStep& step = StartupStep::Create(Scene(), canvas, curtain);
    step.onDone.Set(step, [this] { doneAt = TheEngine().time.Seconds(); });
    step_ = step;
    return step;
  }
  /// Ticks until the bar has filled, noting the step's targets on the way.
  void TickUntilDone() {
    TickUntil([this] {
      if (targets.empty() || targets.back() != step_->MaxValue()) {
        targets.push_back(step_->MaxValue());
      }
      return doneAt >= 0;
    });
  }
  bool ErrorPopupShown() {
    Node* popup = Scene().Find(BundleErrorPopup::kKey);
    return popup && popup->IsActiveInHierarchy();
  }

  std::vector<float> targets;
  float doneAt = -1;
  Ref<StartupStep> step_;
};

TEST_F(Startup, OnlineItReadsTheProfileSendsTheOfflineChangesAndFills) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  player.SetPlayerLevel(12, false);
  Begin();
  TickUntilDone();
  // The two reads may land in one tick, so their steps are not each seen.
  ASSERT_GE(targets.size(), 5u);
  EXPECT_THAT(std::vector(targets.begin(), targets.begin() + 3),
              ElementsAre(FloatEq(0), FloatEq(0.1f), FloatEq(0.3f)));
  EXPECT_THAT(std::vector(targets.end() - 2, targets.end()),
              ElementsAre(FloatEq(0.95f), FloatEq(1)));
  EXPECT_TRUE(std::ranges::is_sorted(targets));
  EXPECT_TRUE(TheSceneHandOver().is2ndLoginScene);
  EXPECT_TRUE(TheSceneHandOver().comesFromLoginScene);
  EXPECT_TRUE(MVPlayfabAPI::Instance().IsClientLoggedIn());
  Settle();
  EXPECT_EQ(ServerGems(), PlayfabProfile::Instance().gemCount) << "an account was made at level 12";
}

TEST_F(Startup, WithTheServerGoneItPlaysOfflineAfterTwoSeconds) {
  PlayerDataManager::Instance().SetPlayerLevel(12, false);
  server.Kill();
  Begin();
  TickUntilDone();
  EXPECT_THAT(targets, ElementsAre(FloatEq(0), FloatEq(0.1f), FloatEq(1)));
  EXPECT_LT(doneAt, 4);
  EXPECT_FALSE(MVPlayfabAPI::Instance().IsClientLoggedIn());
}

TEST_F(Startup, AFailedDownloadHoldsTheBarUntilTheRetrySucceeds) {
  PlayerDataManager::Instance().SetPlayerLevel(12, false);
  StartupStep& step = Begin();
  RunFor(0.5f);
  BundleManager::Instance().ChangeState(BundleManagerState::Error);
  RunFor(5);
  EXPECT_TRUE(ErrorPopupShown());
  EXPECT_LT(step.progress->Shown(), 0.5f + 0.01f)
      << "half the bar at most, until the content is in";
  EXPECT_LT(doneAt, 0);

  HideBundleErrorPopup(*step.popups);  // as its button does, which retries
  TickUntilDone();
  EXPECT_FALSE(ErrorPopupShown());
  EXPECT_EQ(BundleManager::Instance().Status->State, BundleManagerState::Ready);
}

TEST_F(Startup, AGameTooOldToPlayStopsAtTheUpdatePopup) {
  ASSERT_EQ(server.Admin({"set-title-data", "iOSMinVer", "999.0"}), 0);
  ASSERT_EQ(server.Admin({"set-title-data", "AndroidMinVer", "999.0"}), 0);
  PlayerDataManager::Instance().SetPlayerLevel(12, false);
  StartupStep& step = Begin();
  TickUntil([&] { return step.progress->Shown() > 0.99f; }, "the bar to fill");
  RunFor(1);
  EXPECT_TRUE(step.updatePopup->IsShown());
  EXPECT_LT(doneAt, 0) << "nothing goes on past it";
}

}  // namespace
}  // namespace mv
